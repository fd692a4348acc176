// A box whose text is used at every keystroke: a refused key puts the box
// back, and the keys typed on behind it make no figure until the crew takes
// characters out; the keypad's whole-text writes count as keys; the page's
// own writing ends a refused entry.
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/qstring_print.h"
#include "platform/textentry.h"
#include "platform/typednumber.h"

namespace xev {
namespace {

struct Step {
  enum Kind { Keys, Backspace, SelectAllAndType, Keypad, PageWrites } kind;
  QString text;
};

struct EntryCase {
  const char* name;
  std::vector<Step> steps;
  QString box;       // the box afterwards
  QString figure;    // the last text the box took (what the page uses)
  bool refused;      // the entry stays refused
};

const std::vector<EntryCase>& cases() {
  static const std::vector<EntryCase> rows = {
      {"a number typed", {{Step::Keys, "1400"}}, "1400", "1400", false},
      {"an exponent: no keys after it are taken", {{Step::Keys, "1e400"}}, "1", "1", true},
      {"a decimal comma in a whole-number box", {{Step::Keys, "1,5"}}, "1", "1", true},
      {"a refused first key", {{Step::Keys, "-15"}}, "", "", true},
      {"corrected by Backspace", {{Step::Keys, "1e4"}, {Step::Backspace, {}}, {Step::Keys, "5"}}, "5", "5", false},
      {"Backspace in the empty box starts again", {{Step::Keys, "-1"}, {Step::Backspace, {}}, {Step::Keys, "7"}},
       "7", "7", false},
      {"typed over", {{Step::Keys, "12x3"}, {Step::SelectAllAndType, "250"}}, "250", "250", false},
      {"typed over with no number", {{Step::Keys, "12"}, {Step::SelectAllAndType, "x9"}}, "12", "12", true},
      {"the keypad's keys after a refused one", {{Step::Keys, "2"}, {Step::Keypad, "-2"}, {Step::Keypad, "25"}},
       "2", "2", true},
      {"the page's own text ends a refused entry", {{Step::Keys, "3e"}, {Step::PageWrites, "900"}, {Step::Keys, "1"}},
       "9001", "9001", false},
  };
  return rows;
}

class KeystrokeEntries : public ::testing::TestWithParam<EntryCase> {};

TEST_P(KeystrokeEntries, TakeANumberOrStayRefusedUntilCorrected) {
  const EntryCase& c = GetParam();
  QLineEdit box;
  auto* entry = new KeystrokeEntry(&box, [](const QString& text) -> std::optional<QString> {
    if (text.isEmpty() || (typedNumber(text) && *typedNumber(text) >= 0)) return std::nullopt;
    return QStringLiteral("Weight \"%1\" is not a number.").arg(text);
  });
  QString figure;
  QStringList said;
  entry->taken = [&](const QString& t) { figure = t; };
  entry->refused = [&](const QString& why) { said << why; };
  for (const Step& s : c.steps) {
    switch (s.kind) {
      case Step::Keys: QTest::keyClicks(&box, s.text); break;
      case Step::Backspace: QTest::keyClick(&box, Qt::Key_Backspace); break;
      case Step::SelectAllAndType:
        box.selectAll();
        QTest::keyClicks(&box, s.text);
        break;
      case Step::Keypad: box.setText(s.text); break;
      case Step::PageWrites: entry->write(s.text); break;
    }
  }
  EXPECT_EQ(box.text(), c.box);
  EXPECT_EQ(figure, c.figure);
  EXPECT_EQ(entry->isRefused(), c.refused);
  if (c.refused) {
    ASSERT_FALSE(said.isEmpty());
    // Every key behind the refused one is refused with the same words.
    for (const QString& s : said) EXPECT_EQ(s, said.front());
  }
}

INSTANTIATE_TEST_SUITE_P(Typed, KeystrokeEntries, ::testing::ValuesIn(cases()), [](const auto& info) {
  std::string n;
  for (char ch : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return n;
});

}  // namespace
}  // namespace xev
