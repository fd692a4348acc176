// A holdover time and its clock from the keys alone, on the demo holdover
// data: the main menu's Hold Over Time, Agree, Type IV, the brand, the
// precipitation and the visibility chosen with the arrow keys, the
// temperature on the on-screen keypad, Next; the time shown for those
// conditions, Start Clock, the countdown following the test's clock while
// the main menu is shown and the HOT key brings it back, and Reset stops it.
#include <QComboBox>

#include "app/crewkeys.h"
#include "holdoverfixture.h"
#include "support/testpaths.h"

namespace xev {
namespace {

using testing::clickNavKey;
using testing::clickOn;

class HoldoverFromKeys : public testing::HoldoverFixture {
 protected:
  void SetUp() override {
    HoldoverFixture::SetUp();
    form->files.folders.DataFolder = testpaths::demoDir();
    testing::activate(*form);
  }
  // Down arrows on a list until it shows `item`, as the crew steps to it.
  static void arrowTo(QComboBox* box, const QString& item) {
    ASSERT_GE(box->findText(item), 0) << item.toStdString();
    for (int i = 0; i <= box->count() && box->currentText() != item; ++i) QTest::keyClick(box, Qt::Key_Down);
    ASSERT_EQ(box->currentText(), item);
  }
  QString countdown() { return result().Label21[0]->text() + result().Label21[1]->text(); }
  // Waits for the page's own one-second timer to show `text` on the clock.
  bool clockShows(const QString& text) {
    return QTest::qWaitFor([&] { return countdown() == text; }, 5000);
  }
};

// Type IV Everclear IV 100/0 in snow at -5 C, night, one mile: moderate
// snow, whose demo table gives 0:23 to 0:49.
TEST_F(HoldoverFromKeys, TheTimeForTheConditionsAndItsClockStartedFollowedAndStopped) {
  Form1& f = *form;
  clickOn(f.HOTCalculate);
  ASSERT_TRUE(form->controls.shown("HOT", 2)) << "the season page";
  clickOn(season().Command1[0]);  // Agree
  clickOn(input().Option1[3]);    // Type IV
  arrowTo(input().DeiceBrand, "Everclear IV (demo)");
  clickOn(input().DeiceMix[1]);   // 100/0
  arrowTo(input().DeiceCond, "Snow/Snow Grains");  // past Active Frost, brand-free
  clickOn(f.NumButton[11]);       // minus
  clickOn(f.NumButton[5]);
  EXPECT_EQ(input().DeiceOAT->text(), "-5");
  clickOn(input().DeiceDay[0]);   // night
  arrowTo(input().DeiceVisibility, "1");
  clickNavKey(f, testing::kNextKey);
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  ASSERT_TRUE(form->controls.shown("HOT", 1)) << "the result page";
  EXPECT_EQ(result().Label22[0]->text(), "0:23");
  EXPECT_EQ(result().Label22[1]->text(), "0:49");
  EXPECT_EQ(result().Text6->text(), "0:23");

  clickOn(result().Command10);  // Start Clock, from now (10:20)
  EXPECT_EQ(result().Command10->text(), "Reset");
  EXPECT_EQ(result().Label23->text(), "10:20");
  EXPECT_EQ(countdown(), "0:23:00");
  EXPECT_EQ(keyColour(kNavKeyHot), kVbGreen);
  clock.advance(60000);
  EXPECT_TRUE(clockShows("0:22:00")) << countdown().toStdString();
  screenshot("holdover-keys-clock.png");

  // The clock runs on behind the main menu; the HOT key brings it back.
  clickNavKey(f, testing::kMainKey);
  ASSERT_TRUE(isShown(f.NewFirstFrame));
  clock.advance(120000);
  EXPECT_TRUE(clockShows("0:20:00")) << countdown().toStdString();
  clickNavKey(f, kNavKeyHot);
  ASSERT_TRUE(form->controls.shown("HOT", 1));
  EXPECT_EQ(countdown(), "0:20:00");

  clickOn(result().Command10);  // Reset
  EXPECT_EQ(result().Command10->text(), "Start Clock");
  EXPECT_FALSE(result().Timer1->isActive());
  EXPECT_EQ(keys().HOTClockOn, 0);
  EXPECT_EQ(keyColour(kNavKeyHot), kVbWindowText);
  const QString stopped = countdown();
  clock.advance(60000);
  QTest::qWait(1200);  // a second of the page's timer, were it running
  EXPECT_EQ(countdown(), stopped);
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
}

}  // namespace
}  // namespace xev
