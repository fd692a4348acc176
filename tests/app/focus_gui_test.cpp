// The focus index and the Up/Down step through the boxes of a data-entry
// page: the scan starts from the box recorded last, passes over boxes that
// are hidden or disabled, wraps going down and not going up; the box being
// edited is cyan until a later colouring focus handler whitens it.
#include "ui/navprofile.h"
#include "keysfixture.h"
#include "app/companyinfopage.h"

namespace xev {
namespace {

using testing::KeysFixture;

constexpr VbColor kCyan = 0xFFFF00;
constexpr VbColor kWhite = 0xFFFFFF;

class FocusSteps : public KeysFixture {
 protected:
  void SetUp() override {
    KeysFixture::SetUp();
    openUserInformation();
  }
  QLineEdit* box(int i) const { return form->companyInfoPage->Text1[std::size_t(i)]; }
  int focusIndex() const { return form->st.shell.FocusIndex; }
};

TEST_F(FocusSteps, DownWalksThePageInListOrderThenParksOnTheCaptureBox) {
  ASSERT_EQ(focusIndex(), 0);
  const QWidget* expected[] = {box(7), box(6), box(12), box(17), box(8), form->Text14, form->Text14};
  for (const QWidget* w : expected) {
    press(Qt::Key_Down);
    EXPECT_EQ(form->focusWidget(), w) << w->objectName().toStdString();
  }
  // The capture box has no focus handler: the index stays on the last box.
  EXPECT_EQ(focusIndex(), positionOf(box(8)));
  press(Qt::Key_Up);  // the scan starts from the recorded box, not from the capture box
  EXPECT_EQ(form->focusWidget(), box(17));
}

TEST_F(FocusSteps, UpWithNothingBeforeTheBoxDoesNothing) {
  box(7)->setFocus();
  ASSERT_EQ(focusIndex(), positionOf(box(7)));
  press(Qt::Key_Up);
  EXPECT_EQ(form->focusWidget(), box(7));
}

TEST_F(FocusSteps, DownWithNothingAfterTheBoxWrapsToTheFirst) {
  form->st.shell.FocusIndex = form->controls.count() - 1;
  press(Qt::Key_Down);
  EXPECT_EQ(form->focusWidget(), box(7));
}

TEST_F(FocusSteps, DisabledAndHiddenBoxesArePassedOver) {
  box(7)->setFocus();
  box(6)->setEnabled(false);
  box(12)->hide();
  press(Qt::Key_Down);
  EXPECT_EQ(form->focusWidget(), box(17));
}

TEST_F(FocusSteps, OutsideTheDataEntryPagesTheFocusStays) {
  box(7)->setFocus();
  form->MainMenuAppear();
  const int recorded = focusIndex();
  QWidget* focused = form->focusWidget();
  press(Qt::Key_Down);
  EXPECT_EQ(form->focusWidget(), focused);
  EXPECT_EQ(focusIndex(), recorded);
}

TEST_F(FocusSteps, TheEditedBoxIsCyanUntilTheNextColouringHandlerRuns) {
  press(Qt::Key_Down);
  EXPECT_EQ(backColor(box(7)), kCyan);
  press(Qt::Key_Down);
  EXPECT_EQ(backColor(box(7)), kWhite);
  EXPECT_EQ(backColor(box(6)), kCyan);
  form->Text14->setFocus();  // no focus handler: the box stays cyan
  EXPECT_EQ(backColor(box(6)), kCyan);
  box(12)->setFocus();
  EXPECT_EQ(backColor(box(6)), kWhite);
  EXPECT_EQ(backColor(box(12)), kCyan);
}

TEST_F(FocusSteps, EnterStepsToTheNextBoxAsDownDoes) {
  form->SetNavButton("A1C1");  // ENTER lit, as the risk and board pages light it
  box(7)->setFocus();
  form->NavButton_Click(kNavKeyEnter);
  EXPECT_EQ(form->focusWidget(), box(6));
  EXPECT_EQ(focusIndex(), positionOf(box(6)));
}

TEST_F(FocusSteps, TheStepWorksWhileTheWindowIsInactive) {
  // The program, not the crew, moves the focus here; the box still counts as edited.
  QApplication::setActiveWindow(nullptr);
  form->EnterButton(0);
  EXPECT_EQ(focusIndex(), positionOf(box(7)));
  EXPECT_EQ(backColor(box(7)), kCyan);
}

}  // namespace
}  // namespace xev

namespace xev {
namespace {

// Boxes of pages built by other parts take their handler from the focus table.
TEST_F(KeysFixture, TheDeparturePagesBoxesRecordAndColourTheirFocus) {
  QWidget* box = form->controls.widget("FtNMGradient");
  ASSERT_NE(box, nullptr);
  box->parentWidget()->show();
  box->setFocus();
  EXPECT_EQ(form->st.shell.FocusIndex, positionOf(box));
  EXPECT_EQ(backColor(box), VbColor(0xFFFF00));
  QWidget* other = form->controls.widget("DPtop");
  ASSERT_NE(other, nullptr);
  other->setFocus();
  EXPECT_EQ(backColor(box), VbColor(0xFFFFFF));
  EXPECT_EQ(form->st.shell.FocusIndex, positionOf(other));
}

}  // namespace
}  // namespace xev
