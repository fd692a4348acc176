// Every box of the window against what fingers and keypads put into one:
// letters, an empty box, a decimal comma, a fraction, an emoji, a control
// character, a number beyond a Double, eleven nines and a 5,000-digit paste.
// No change handler lets an error out into the event loop, which would end
// the program; each box is also typed into key by key, as the crew types.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "startupfixture.h"
#include "support/crewinputs.h"

namespace xev::testing {
namespace {

class EveryBox : public StartupFixture {};

std::vector<QString> crewInputs() {
  return {lettersEntry(),       "",
          "1,5",                fractionEntry(),
          emojiEntry(),         controlEntry(),
          beyondADoubleEntry(), elevenNinesEntry(),
          thousandsOfDigitsEntry(), "-1e400",
          "&HFFFFFFFFF"};
}

TEST_F(EveryBox, NoTextEndsTheProgram) {
  Form1& f = startOnWholeDemo();
  messages.shown.clear();
  QList<QLineEdit*> boxes = f.findChildren<QLineEdit*>();
  ASSERT_GT(boxes.size(), 50);
  int typedInto = 0;
  for (QLineEdit* box : boxes) {
    if (!box->isEnabled() && !box->isReadOnly()) box->setEnabled(true);
    const QString before = box->text();
    for (const QString& text : crewInputs()) {
      EXPECT_NO_THROW(box->setText(text)) << box->objectName().toStdString();
      EXPECT_NO_THROW(box->insert(text)) << box->objectName().toStdString();
    }
    // Key by key, for the handlers that run on key releases.
    EXPECT_NO_THROW(QTest::keyClicks(box, "1e400")) << box->objectName().toStdString();
    EXPECT_NO_THROW(box->setText(before));
    ++typedInto;
  }
  for (QComboBox* combo : f.findChildren<QComboBox*>()) {
    if (!combo->isEditable()) continue;
    for (const QString& text : crewInputs())
      EXPECT_NO_THROW(combo->setEditText(text)) << combo->objectName().toStdString();
  }
  EXPECT_GT(typedInto, 0);
}

}  // namespace
}  // namespace xev::testing
