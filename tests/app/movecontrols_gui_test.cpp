// The screen-fit page: opened and closed by the corner hot spot, arrows that
// nudge the fit factors (repeating only while held), Save and Default that
// store the fit in the settings-password file, and the docking switch.
#include <QPointer>
#include <QTest>

#include "ui/designer.h"
#include "ui/navprofile.h"
#include "datafiles/datafiles.h"
#include "datafiles/settingsfile.h"
#include "keysfixture.h"
#include "app/screenfitpage.h"

namespace xev {
namespace {

using testing::KeysFixture;

class MoveControlsPage : public KeysFixture {
 protected:
  // Records 5 and 6 of the settings-password file just saved.
  std::pair<QString, QString> storedFactors() const {
    DataFiles files;
    files.folders.programFolder = dir.path();
    files.StripJunk("XEVPassword.qtz", 3);
    PasswordValues v;
    readFirstPasswordRecord(files.channel(3), v[0]);
    for (int i = 1; i < kPasswordRecordCount; ++i) readPasswordRecord(files.channel(3), v[std::size_t(i)]);
    return {v[4], v[5]};
  }
  Single fx() const { return form->st.layout.FitFactorX; }
  Single fy() const { return form->st.layout.FitFactorY; }
};

TEST_F(MoveControlsPage, HotSpotOpensItOverTheMainMenuWithTheFontArrowsAndClosesIt) {
  QTest::mouseClick(form->Image1, Qt::LeftButton);
  EXPECT_TRUE(isShown(form->screenFitPage->MoveControls));
  EXPECT_TRUE(isShown(form->NewFirstFrame));  // the page beneath stays
  EXPECT_EQ(form->screenFitPage->MoveControls->geometry(), Designer::designRect(2244, 1032, 2925, 3375));
  EXPECT_FALSE(form->RightSide[0]->isHidden());
  EXPECT_FALSE(form->RightSide[5]->isHidden());

  QTest::mouseClick(form->Image1, Qt::LeftButton);
  EXPECT_FALSE(isShown(form->screenFitPage->MoveControls));
  EXPECT_TRUE(form->RightSide[0]->isHidden());
  EXPECT_TRUE(form->RightSide[5]->isHidden());
}

TEST_F(MoveControlsPage, OverAnotherPageTheFontArrowsStayAsTheyWere) {
  openUserInformation();
  form->Image1_Click();
  EXPECT_TRUE(isShown(form->screenFitPage->MoveControls));
  EXPECT_TRUE(form->RightSide[0]->isHidden());
}

struct NudgeRow {
  const char* name;
  int arrow;
  Single dx, dy;
};

const NudgeRow kNudges[] = {
    {"LeftNarrows", 0, -0.001f, 0},
    {"UpLowers", 1, 0, -0.001f},
    {"RightWidens", 2, 0.001f, 0},
    {"DownHeightens", 3, 0, 0.001f},
};

class NudgeArrows : public MoveControlsPage, public ::testing::WithParamInterface<NudgeRow> {};

TEST_P(NudgeArrows, OneClickIsOneStepAndANewLayout) {
  form->Image1_Click();
  QTest::mouseClick(form->screenFitPage->Image2[std::size_t(GetParam().arrow)], Qt::LeftButton);
  EXPECT_FLOAT_EQ(fx(), 1 + GetParam().dx);
  EXPECT_FLOAT_EQ(fy(), 1 + GetParam().dy);
  EXPECT_EQ(form->st.layout.ScaleX, fx());  // the layout ran with the new factors
  EXPECT_EQ(form->st.layout.ScaleY, fy());
  EXPECT_FALSE(form->screenFitPage->NudgeHeld);
  QTest::qWait(150);
  EXPECT_FLOAT_EQ(fx(), 1 + GetParam().dx) << "a released arrow repeats no more";
}

INSTANTIATE_TEST_SUITE_P(Arrows, NudgeArrows, ::testing::ValuesIn(kNudges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoveControlsPage, AHeldArrowRepeatsUntilReleasedOrTheWindowLosesTheMouse) {
  form->Image1_Click();
  QTest::mousePress(form->screenFitPage->Image2[2], Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return fx() > 1.0025f; }, 3000));
  QTest::mouseRelease(form->screenFitPage->Image2[2], Qt::LeftButton);
  const Single released = fx();
  QTest::qWait(150);
  EXPECT_EQ(fx(), released);

  QTest::mousePress(form->screenFitPage->Image2[3], Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return fy() > 1.0015f; }, 3000));
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(form.get(), &leave);  // the pointer left the window, button still down
  EXPECT_FALSE(form->screenFitPage->NudgeHeld);
  const Single left = fy();
  QTest::qWait(150);
  EXPECT_EQ(fy(), left);
}

TEST_F(MoveControlsPage, SaveDerivesTheFactorsFromATypedSize) {
  form->Image1_Click();
  form->screenFitPage->Text5[0]->setText("600");
  form->screenFitPage->Text5[1]->setText("825");
  QTest::mouseClick(form->screenFitPage->Command6[0], Qt::LeftButton);
  EXPECT_FLOAT_EQ(fx(), 600.0f / 550);
  EXPECT_FLOAT_EQ(fy(), 825.0f / 750);
  EXPECT_EQ(storedFactors(), std::make_pair(fitFactorText(fx()), fitFactorText(fy())));
  EXPECT_FALSE(isShown(form->screenFitPage->MoveControls));
  EXPECT_TRUE(isShown(form->NewFirstFrame));
  EXPECT_EQ(form->focusWidget(), form->Text14);
  EXPECT_EQ(form->frameGeometry().size(), QSize(550, 750)) << "the typed size acts at the next start";
}

TEST_F(MoveControlsPage, NudgedFactorsAreSavedAsTheyStand) {
  form->Image1_Click();
  form->screenFitPage->Text5[0]->setText("600");
  form->screenFitPage->Image2_MouseDown(2);
  form->screenFitPage->Image2_MouseUp(2);
  form->screenFitPage->Command6_Click(0);
  EXPECT_FLOAT_EQ(fx(), 1.001f);
  EXPECT_FLOAT_EQ(fy(), 1.0f);
  EXPECT_EQ(storedFactors(), std::make_pair(fitFactorText(1.001f), fitFactorText(1.0f)));
}

TEST_F(MoveControlsPage, DefaultStoresTheDesignFitWithoutANewLayout) {
  form->Image1_Click();
  form->screenFitPage->Image2_MouseDown(0);
  form->screenFitPage->Image2_MouseUp(0);
  form->screenFitPage->Text5[0]->setText("700");
  form->st.layout.FitFactorX = 1.25f;
  form->screenFitPage->Command6_Click(1);
  EXPECT_EQ(form->screenFitPage->Text5[0]->text(), "550");
  EXPECT_EQ(form->screenFitPage->Text5[1]->text(), "750");
  EXPECT_EQ(fx(), 1.0f);
  EXPECT_EQ(fy(), 1.0f);
  EXPECT_EQ(storedFactors(), std::make_pair(fitFactorText(1.0f), fitFactorText(1.0f)));
  EXPECT_FLOAT_EQ(form->st.layout.ScaleX, 0.999f);  // the last layout's factors stay in force
}

TEST_F(MoveControlsPage, TypingAWindowSizeResetsTheFactors) {
  form->st.layout.FitFactorX = 1.2f;
  form->st.layout.FitFactorY = 0.9f;
  form->screenFitPage->Text5[1]->setText("700");
  EXPECT_EQ(fx(), 1.0f);
  EXPECT_EQ(fy(), 1.0f);
}

TEST_F(MoveControlsPage, DockingSwitchTogglesTheFlagAndItsTip) {
  form->st.settings.DockingOn = 0;
  QTest::mouseClick(form->Image4, Qt::LeftButton);
  EXPECT_EQ(form->st.settings.DockingOn, 1);
  EXPECT_EQ(form->Image4->toolTip(), "Docking On");
  EXPECT_EQ(foreColor(form->NavButton[kNavKeySave]), kVbWindowText);  // not on the settings page
  QTest::mouseClick(form->Image4, Qt::LeftButton);
  EXPECT_EQ(form->st.settings.DockingOn, 0);
  EXPECT_EQ(form->Image4->toolTip(), "Docking Off");

  openUserInformation();
  form->Image4_Click();
  EXPECT_EQ(form->st.settings.DockingOn, 1);
  EXPECT_EQ(foreColor(form->NavButton[kNavKeySave]), kVbYellow);  // the flag waits for Save
}

}  // namespace
}  // namespace xev

namespace xev {
namespace {

// Closing the program with a fit arrow held: the window's own event filters
// (the arrow's release among them) are gone before its controls are torn
// down, so none of them runs on a window half destroyed.
TEST_F(MoveControlsPage, TheWindowsFiltersGoBeforeItsControlsAtExit) {
  form->Image1_Click();
  form->screenFitPage->Image2_MouseDown(0);
  ASSERT_TRUE(form->screenFitPage->NudgeHeld);
  QList<QPointer<QObject>> filters;
  for (QObject* f : form->findChildren<QObject*>(Form1::kWindowFilterName, Qt::FindDirectChildrenOnly))
    filters << f;
  ASSERT_GE(filters.size(), 2);  // the arrow's release on the window and on its page, the key preview...
  int filtersLeft = -1;
  QObject::connect(form->screenFitPage->MoveControls, &QObject::destroyed, [&] {
    filtersLeft = 0;
    for (const QPointer<QObject>& f : filters) filtersLeft += f ? 1 : 0;
  });
  form.reset();
  EXPECT_EQ(filtersLeft, 0);
}

}  // namespace
}  // namespace xev
