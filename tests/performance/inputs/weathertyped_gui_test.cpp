// What the crew types into the weather page, box by box, against the inputs
// fingers and keypads produce: a text that is not a number the box can hold
// stops the way to the Configuration page with a message naming the box,
// and nothing of it reaches the engine; a real number in range is taken.
#include <QTest>
#include <functional>

#include "inputsfixture.h"
#include "performance/engine/altimeter.h"
#include "support/crewinputs.h"

namespace xev {
namespace {

using testing::beyondADoubleEntry;
using testing::controlEntry;
using testing::elevenNinesEntry;
using testing::emojiEntry;
using testing::fractionEntry;
using testing::lettersEntry;
using testing::thousandsOfDigitsEntry;

class WeatherTyped : public testing::InputsFixture {
 protected:
  void SetUp() override {
    InputsFixture::SetUp();
    writeDirectory({{"T/O 15", 0, 15}});
  }
  void typeStandardWeather() {
    const std::pair<const char*, const char*> boxes[] = {
        {"WindDirection", "270"}, {"WindSpeed", "10"}, {"OAT", "15"},  {"DP", "-5"},       {"Barometric", "29.92"},
        {"Elevation", "0"},       {"Slope", "0"},      {"RLength", "6000"}, {"RNumber", "27"}};
    for (const auto& [name, text] : boxes) box(name)->setText(QString::fromLatin1(text));
  }
  QLineEdit* box(const char* name) { return qobject_cast<QLineEdit*>(form->controls.widget(name)); }
};

struct WeatherTypedCase {
  const char* name;
  const char* box;
  QString text;
  QString message;                                 // empty: accepted
  std::function<double(const PerfEnvironment&)> read;  // the value taken, when accepted
  double expected = 0;
};

TEST_F(WeatherTyped, EveryBoxTakesANumberItCanHoldOrNamesTheEntry) {
  const QString nines = elevenNinesEntry(), digits24 = QString(24, QLatin1Char('9')) + QStringLiteral("...");
  auto oat = [](const PerfEnvironment& e) { return double(e.OATC); };
  auto slope = [](const PerfEnvironment& e) { return double(e.RwySlope); };
  auto altimeter = [](const PerfEnvironment& e) { return double(e.Altimeter); };
  const std::vector<WeatherTypedCase> cases = {
      {"OAT of letters", "OAT", lettersEntry(), "OAT \"abc\" is not a usable number.", {}},
      {"OAT number then letters", "OAT", "15C", "OAT \"15C\" is not a usable number.", {}},
      // Nobody gave an empty OAT; 0 C is typed as 0.
      {"empty OAT is none given", "OAT", "",
       "No OAT was given. Enter it: an empty box is never read as 0 (type 0 where 0 is meant).", {}},
      {"blank OAT is none given", "OAT", "  ",
       "No OAT was given. Enter it: an empty box is never read as 0 (type 0 where 0 is meant).", {}},
      {"OAT of 0 typed", "OAT", "0", "", oat, 0},
      {"empty elevation is none given", "Elevation", "",
       "No Field Elevation was given. Enter it: an empty box is never read as 0 (type 0 where 0 is meant).", {}},
      {"OAT with a decimal comma", "OAT", "1,5", "", oat, 1.5},
      {"OAT of a fraction", "OAT", fractionEntry(), "OAT \"\u00bd\" is not a usable number.", {}},
      {"OAT of an emoji", "OAT", emojiEntry(), "OAT \"" + emojiEntry() + "\" is not a usable number.", {}},
      {"OAT with a control character", "OAT", controlEntry(), "OAT \"1 2\" is not a usable number.", {}},
      {"OAT beyond a double", "OAT", beyondADoubleEntry(), "OAT \"1e400\" is not a usable number.", {}},
      {"OAT of eleven nines", "OAT", nines,
       "OAT \"99999999999\" is out of range: enter a temperature from -90 to 60 \u00b0C.", {}},
      {"OAT of 5000 digits", "OAT", thousandsOfDigitsEntry(), "OAT \"" + digits24 + "\" is not a usable number.", {}},
      {"dew point of letters", "DP", lettersEntry(), "Dew Point \"abc\" is not a usable number.", {}},
      {"wind speed of letters", "WindSpeed", lettersEntry(), "Wind Speed \"abc\" is not a usable number.", {}},
      // A comma in a box of whole knots, feet or degrees may be a thousands
      // separator: it is refused rather than read either way.
      {"wind speed with a comma", "WindSpeed", "1,5", "Wind Speed \"1,5\" is not a usable number.", {}},
      {"wind speed of eleven nines", "WindSpeed", nines,
       "Wind Speed \"99999999999\" is out of range: enter a number from 0 to 99.", {}},
      {"wind direction of an emoji", "WindDirection", emojiEntry(),
       "Wind Direction \"" + emojiEntry() + "\" is not a usable number.", {}},
      {"elevation of letters", "Elevation", lettersEntry(), "Field Elevation \"abc\" is not a usable number.", {}},
      {"elevation with a comma", "Elevation", "1,500", "Field Elevation \"1,500\" is not a usable number.", {}},
      {"runway length of letters", "RLength", lettersEntry(), "Runway Length \"abc\" is not a usable number.", {}},
      {"slope of eleven nines", "Slope", nines,
       "Runway Slope \"99999999999\" is out of range: enter a slope from -25 to 25 %.", {}},
      {"slope of letters", "Slope", lettersEntry(), "Runway Slope \"abc\" is not a usable number.", {}},
      {"slope with a decimal comma", "Slope", "1,5", "", slope, 1.5},
      {"slope unknown to the airport page", "Slope", "NA", "", slope, 0},
      {"altimeter of letters", "Barometric", lettersEntry(), altimeterRefusedMessage(), {}},
      {"altimeter of a fraction", "Barometric", fractionEntry(), altimeterRefusedMessage(), {}},
      {"altimeter of an emoji", "Barometric", emojiEntry(), altimeterRefusedMessage(), {}},
      {"altimeter beyond a double", "Barometric", beyondADoubleEntry(), altimeterRefusedMessage(), {}},
      {"altimeter of eleven nines", "Barometric", nines, altimeterRefusedMessage(), {}},
      {"altimeter of 5000 digits", "Barometric", thousandsOfDigitsEntry(), altimeterRefusedMessage(), {}},
      {"empty altimeter is standard", "Barometric", "", "", altimeter, 29.92},
      {"altimeter with a decimal comma", "Barometric", "29,92", "", altimeter, 29.92},
  };
  form->AccessButton10->click();
  for (const WeatherTypedCase& c : cases) {
    SCOPED_TRACE(c.name);
    messages.shown.clear();
    form->AccessButton10->click();
    typeStandardWeather();
    box(c.box)->setText(c.text);
    env().OATC = -999;  // a stand-in the step overwrites only when it takes the entries
    env().RwySlope = -999;
    const bool opened = openConfiguration();
    if (c.message.isEmpty()) {
      EXPECT_TRUE(opened);
      EXPECT_TRUE(messages.shown.empty());
      EXPECT_NEAR(c.read(env()), c.expected, 0.0005);
      continue;
    }
    EXPECT_FALSE(opened);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, c.message);
    EXPECT_EQ(form->focusWidget(), box(c.box));
    EXPECT_EQ(box(c.box)->text(), c.text);
    EXPECT_FLOAT_EQ(env().OATC, -999);  // nothing of the refused entries reached the engine
    EXPECT_FLOAT_EQ(env().RwySlope, -999);
  }
}

// In Fahrenheit the range is told in Fahrenheit.
TEST_F(WeatherTyped, ATemperatureOutOfRangeIsToldInTheScaleChosen) {
  form->AccessButton10->click();
  typeStandardWeather();
  weather().TempScale[1]->setChecked(true);
  weather().DP->setText("-200");
  EXPECT_FALSE(openConfiguration());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Dew Point \"-200\" is out of range: enter a temperature from -130 to 140 \u00b0F.");
}

// The altimeter box is read on every keystroke: no text ends the program,
// and the box is never rewritten while it is typed; the point is put into a
// setting typed without it once, when the crew leaves the box, not until a
// figure falls into a range.
TEST_F(WeatherTyped, TheAltimeterBoxSurvivesEveryKeystroke) {
  form->AccessButton10->click();
  for (const QString& text : {beyondADoubleEntry(), elevenNinesEntry(), thousandsOfDigitsEntry(), emojiEntry()}) {
    weather().Barometric->setText(text);
    EXPECT_EQ(weather().Barometric->text(), text);
    emit weather().Barometric->editingFinished();
    EXPECT_EQ(weather().Barometric->text(), text);
  }
  weather().Barometric->setText("2992");
  EXPECT_EQ(weather().Barometric->text(), "2992");
  emit weather().Barometric->editingFinished();
  EXPECT_EQ(weather().Barometric->text(), "29.92");
}

// Typed key by key, the altimeter box keeps every key where the crew put it:
// the figure it gives is read from the whole entry, and what is no setting
// is refused at Next by the box's name.
TEST_F(WeatherTyped, TheAltimeterBoxKeepsEveryKeyTyped) {
  struct Typed {
    const char* keys;
    const char* kept;                // the box as typed
    const char* shown;               // the box once the crew leaves it
    std::optional<Single> inHg;      // none: refused
  };
  const Typed rows[] = {
      {"2992", "2992", "29.92", 29.92f},
      {"29.92", "29.92", "29.92", 29.92f},
      {"1013", "1013", "1013", 29.9141f},
      {"99999999999", "99999999999", "99999999999", std::nullopt},
      {"999999", "999999", "999999", std::nullopt},
  };
  for (const Typed& t : rows) {
    SCOPED_TRACE(t.keys);
    form->AccessButton10->click();
    weather().Barometric->clear();
    QTest::keyClicks(weather().Barometric, t.keys);
    EXPECT_EQ(weather().Barometric->text(), t.kept);
    const AltimeterReading r = fBarometric(weather().Barometric->text());
    EXPECT_EQ(r.accepted, t.inHg.has_value());
    if (t.inHg) {
      EXPECT_NEAR(r.inHg, *t.inHg, 0.0005);
    }
    emit weather().Barometric->editingFinished();
    EXPECT_EQ(weather().Barometric->text(), t.shown);
  }
}

}  // namespace
}  // namespace xev
