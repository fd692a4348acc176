// The holdover pages against what fingers type and what damaged files hold:
// the temperature and selected-time boxes take only what they can hold, and
// a holdover file that cannot be read whole is named, with no time shown
// from it.
#include <gtest/gtest.h>

#include "deicing/holdoverfiles.h"
#include "deicing/holdoverstaging.h"
#include "platform/typednumber.h"
#include "holdoverfixture.h"
#include "support/crewinputs.h"

namespace xev::testing {
namespace {

class HoldoverBadInput : public HoldoverFixture {
 protected:
  // Type IV, Brand Twelve, 100/0, Light Freezing Rain: the table
  // "4-012-100-05" with the bands (100, -3) and (-3, -10).
  void toTemperature() {
    writeTable("4-012-100-05", "100,-3,\"0:20\",\"2:40\"\n-3,-10,\"0:10\",\"1:15\"");
    openInputPage();
    chooseFluid(4, "Brand Twelve", 1);
    choosePrecipitation("Light Freezing Rain");
  }
  bool resultShown() { return form->controls.shown("HOT", 1); }
};

// Every refusal names the box: none given, no number, out of range.
const QString kNotGiven = "Incomplete Information: no OAT has been entered.";

struct OatCase {
  const char* name;
  QString text;
  bool accepted;      // Next opens the result page
  const char* low;    // the range's low end, when accepted
  QString refusal{};  // the message's text, when refused; empty: the text is no number
};

TEST_F(HoldoverBadInput, TheTemperatureBoxTakesOnlyATemperature) {
  const std::vector<OatCase> cases = {
      {"a temperature", "-5", true, "0:10"},
      {"a temperature with a point", "2.5", true, "0:20"},
      {"letters", lettersEntry(), false, ""},
      {"empty", "", false, "", kNotGiven},
      {"blanks", "   ", false, "", kNotGiven},
      {"the prompt", "OAT", false, "", kNotGiven},
      {"number then letters", "12abc", false, ""},
      {"decimal comma", "1,5", false, "", "OAT \"1,5\" is not a number."},
      {"exponent", "5e1", false, "", "OAT \"5e1\" is not a number."},
      {"letters alone", "abc", false, "", "OAT \"abc\" is not a number."},
      {"fraction", fractionEntry(), false, ""},
      {"emoji", emojiEntry(), false, ""},
      {"control character", controlEntry(), false, ""},
      {"beyond a double", beyondADoubleEntry(), false, ""},
      {"5000 digits", thousandsOfDigitsEntry(), false, ""},
      // Temperatures no airfield has are refused by their range.
      {"eleven nines", elevenNinesEntry(), false, "",
       "OAT \"99999999999\" is out of range: enter a number from -70 to 59."},
      {"sixty", "60", false, "", "OAT \"60\" is out of range: enter a number from -70 to 59."},
      {"below the coldest", "-71", false, "", "OAT \"-71\" is out of range: enter a number from -70 to 59."},
      {"the warmest taken", "59", true, "0:20"},
      // No band holds it: the page opens with no time and no clock.
      {"below every band", "-45", true, "N/A"},
  };
  toTemperature();
  for (const OatCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (resultShown()) back();
    messages.shown.clear();
    input().DeiceOAT->setText(c.text);
    next();
    EXPECT_EQ(resultShown(), c.accepted);
    if (c.accepted) {
      EXPECT_TRUE(messages.shown.empty());
      EXPECT_EQ(result().Label22[0]->text(), c.low);
      EXPECT_EQ(result().Command10->isEnabled(), QString(c.low) != "N/A");
      continue;
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, c.refusal.isEmpty() ? notANumberMessage("OAT", c.text.trimmed()) : c.refusal);
    EXPECT_TRUE(messages.shown[0].text.contains("OAT")) << messages.shown[0].text.toStdString();
    EXPECT_EQ(messages.shown[0].title, "Enter OAT");
    EXPECT_EQ(input().DeiceOAT->text(), c.text);
  }
}

// The selected time is read when the clock starts: only hours and two-digit
// minutes start it.
TEST_F(HoldoverBadInput, TheSelectedTimeStartsTheClockOnlyAsHoursAndMinutes) {
  toTemperature();
  input().DeiceOAT->setText("-5");
  next();
  ASSERT_TRUE(resultShown());
  const std::vector<std::pair<QString, bool>> times = {
      {"0:45", true},         {lettersEntry(), false},       {"", false},
      {"1,5", false},         {fractionEntry(), false},      {emojiEntry(), false},
      {controlEntry(), false}, {beyondADoubleEntry(), false}, {elevenNinesEntry(), false},
      {thousandsOfDigitsEntry(), false}, {"24:00", false},
  };
  for (const auto& [text, starts] : times) {
    SCOPED_TRACE(quotedEntry(text).toStdString());
    if (result().Command10->text() == "Reset") result().Command10->click();
    messages.shown.clear();
    result().Text6->setText(text);
    result().Command10->click();
    EXPECT_EQ(result().Command10->text(), starts ? "Reset" : "Start Clock");
    EXPECT_EQ(messages.shown.size(), starts ? 0u : 1u);
    if (!starts && !messages.shown.empty()) {
      EXPECT_EQ(messages.shown[0].text, "The selected time must be hours and two-digit minutes, as in 1:05.");
    }
  }
}

// ---- damaged files ------------------------------------------------------------------

struct DamagedHotCase {
  const char* name;
  QByteArray bytes;  // the whole file
  const char* what;  // the message's last words
};


std::vector<DamagedHotCase> damagedTables() {
  const QByteArray whole =
      "\"# test holdover data\"\r\n\"0x00000000\",\"0x0000\",100,-3,\"0:20\",\"2:40\"\r\n"
      "\"0x00000000\",\"0x0000\",-3,-10,\"0:10\",\"1:15\"\r\n";
  return {
      {"empty", "", "it holds no record"},
      {"cut in half", whole.left(whole.size() / 2),
       "1 of its records cannot be read (record 1: it is cut short or holds too few or too many fields)"},
      {"random bytes", randomBytes(12345, 400), ""},
      {"junk records", "\"0x00000000\",\"0x0000\",\"warm\",\"cold\",\"long\",\"short\"\r\n"
                       "\"0x00000000\",\"0x0000\",1e400,-3,\"0:20\",\"2:40\"\r\n",
       "2 of its records cannot be read (record 1: its upper bound holds \"warm\" where a number belongs; record 2: "
       "its upper bound holds \"1e400\", a number beyond what it can hold)"},
  };
}

TEST_F(HoldoverBadInput, ADamagedHoldoverTableIsNamedAndGivesNoTime) {
  for (const DamagedHotCase& c : damagedTables()) {
    SCOPED_TRACE(c.name);
    if (resultShown()) back();
    openInputPage();
    chooseFluid(4, "Brand Twelve", 1);
    choosePrecipitation("Light Freezing Rain");
    QFile f(QDir(hotFolder()).filePath("4-012-100-05.qtz"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.bytes);
    f.close();
    messages.shown.clear();
    input().DeiceOAT->setText("-5");
    next();
    ASSERT_EQ(messages.shown.size(), 1u);
    const QString& m = messages.shown[0].text;
    EXPECT_TRUE(m.startsWith("The holdover data file 4-012-100-05.qtz in " + hotFolder() + " is damaged: ")) << m.toStdString();
    EXPECT_TRUE(m.endsWith(QString::fromLatin1(c.what) + (QString(c.what).isEmpty() ? "" : "."))) << m.toStdString();
    // No time from it, no clock to start.
    EXPECT_EQ(result().Label22[0]->text(), "N/A");
    EXPECT_EQ(result().Label22[1]->text(), "N/A");
    EXPECT_FALSE(result().Command10->isEnabled());
  }
}

TEST_F(HoldoverBadInput, ADamagedBrandListOrSeasonFileIsNamed) {
  writeHot("Type_4.qtz", "\"Type 4\",\"Brand Twelve\",12\n\"Type 4\",\"Brand\",\"twelve\"");
  openInputPage();
  messages.shown.clear();
  input().Option1[3]->click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "The holdover data file Type_4.qtz in " + hotFolder() +
                                        " is damaged: 1 of its records cannot be read (record 2: its brand code holds "
                                        "\"twelve\" where a number belongs).");
  EXPECT_EQ(input().DeiceBrand->count(), 1);  // the brands that read whole are still offered

  form->NavButton_Click(kMainKey);
  writeSeason("2026,2027,\"United States FAA\"\n20x6,2027,\"Elsewhere\"");
  messages.shown.clear();
  openSeasonPage();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "The holdover data file 3-000-000-00.qtz in " + hotFolder() +
                                        " is damaged: 1 of its records cannot be read (record 2: its first year holds "
                                        "\"20x6\" where a number belongs).");
  EXPECT_FALSE(form->controls.shown("HOT", 2));
}

}  // namespace
}  // namespace xev::testing
