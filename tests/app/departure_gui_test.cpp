// The departure climb-gradient page in the window: its two modes, the
// gradients it writes as the crew types, the key profile and the Close key
// rule while it is shown, and how it looks. With XEV_SCREENSHOT_DIR set the
// window showing the page is saved there as a PNG.
#include <QFontMetrics>
#include <QLocale>
#include <QWidget>
#include <tuple>

#include "performance/inputs/departurepage.h"
#include "absurdnumbers.h"
#include "ui/navprofile.h"
#include "performance/inputs/airportselectpage.h"
#include "shellfixture.h"
#include "support/pagelook.h"

namespace xev {
namespace {

using testing::ShellFixture;

class DepartureTest : public ShellFixture {
 protected:
  DeparturePage& page() { return *form->performance->departurePage; }
};

TEST_F(DepartureTest, DesignStateIsProcedureModeWithTheDesignChoices) {
  ASSERT_NE(form->performance->departurePage, nullptr);
  const ControlEntry* e = form->controls.find("Departure");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->widget, page().Departure);
  EXPECT_EQ(page().Command5->text(), "DP / ODP / SID");
  EXPECT_EQ(page().Label6->text(), "Ft MSL");
  EXPECT_TRUE(page().Chg19[0]->isChecked());
  EXPECT_TRUE(page().BankNeeded[0]->isChecked());
  EXPECT_TRUE(page().Dry[1]->isChecked());
  EXPECT_FALSE(page().obstacleMode());
  // The Up and Down keys step through the boxes in the window's list order.
  const int gross = form->controls.indexOf(page().GrossGradient);
  EXPECT_LT(gross, form->controls.indexOf(page().DPtop));
  EXPECT_LT(form->controls.indexOf(page().DPtop), form->controls.indexOf(page().FtNMGradient));
}

TEST_F(DepartureTest, FeetPerNauticalMileGiveGrossAndNet) {
  page().FtNMGradient->setText("200");
  EXPECT_EQ(page().GrossGradient->text(), "3.3");
  EXPECT_EQ(page().RequiredGradient->text(), "2.5");
  page().FtNMGradient->setText("300");
  EXPECT_EQ(page().GrossGradient->text(), "4.9");
  EXPECT_EQ(page().RequiredGradient->text(), "4.1");
  page().Chg19[1]->click();  // "24%"
  EXPECT_EQ(page().RequiredGradient->text(), "3.7");
  page().GrossGradient->setText("5");  // a gross gradient typed directly
  EXPECT_EQ(page().RequiredGradient->text(), "3.8");
}

// Numbers no Double holds, or absurd ones, typed into any box of the page:
// the page works on (an overflow gives no gradient) instead of an error
// leaving the change handler.
using testing::AbsurdNumber;

class DepartureBoxes : public DepartureTest, public ::testing::WithParamInterface<std::tuple<AbsurdNumber, bool>> {};

TEST_P(DepartureBoxes, TakeAbsurdNumbersWithoutFailing) {
  const auto& [entry, obstacle] = GetParam();
  if (obstacle) page().Command5->click();
  for (QLineEdit* box : {page().FtNMGradient, page().GrossGradient, page().DPtop}) {
    page().FtNMGradient->setText("200");
    page().DPtop->setText("10000");
    EXPECT_NO_THROW(box->setText(entry.text)) << box->objectName().toStdString();
  }
  page().FtNMGradient->setText("300");  // and the page still works
  if (obstacle) {
    page().DPtop->setText("6000");
    EXPECT_EQ(page().RequiredGradient->text(), "5.0");
  } else {
    EXPECT_EQ(page().GrossGradient->text(), "4.9");
  }
}

INSTANTIATE_TEST_SUITE_P(Entries, DepartureBoxes, ::testing::Combine(::testing::ValuesIn(testing::kAbsurdNumbers), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "ObstacleMode" : "ProcedureMode");
                         });

TEST_F(DepartureTest, ObstacleModeGivesHeightOverDistance) {
  page().FtNMGradient->setText("200");
  page().Command5->click();
  EXPECT_EQ(page().Command5->text(), "Controlling Obstacle");
  EXPECT_EQ(page().Label6->text(), "Ft");
  EXPECT_EQ(page().Label1[24]->text(), "Obstacle Height");
  EXPECT_EQ(page().Label1[17]->text(), "Ft AGL");
  EXPECT_EQ(page().Label1[23]->text(), "Horizontal Distance");
  EXPECT_TRUE(page().Chg19[0]->isHidden());
  EXPECT_TRUE(page().Label1[21]->isHidden());
  // The switch empties every box: nothing typed in one mode is read in the other.
  for (QLineEdit* box : {page().FtNMGradient, page().GrossGradient, page().RequiredGradient, page().DPtop})
    EXPECT_TRUE(box->text().isEmpty());

  page().FtNMGradient->setText("500");
  page().DPtop->setText("10000");
  EXPECT_EQ(page().RequiredGradient->text(), "5.0");
  EXPECT_TRUE(page().GrossGradient->text().isEmpty());
  page().DPtop->setText("0");  // no distance: the gradient stays
  EXPECT_EQ(page().RequiredGradient->text(), "5.0");

  const DepartureEntries e = page().entries();
  EXPECT_TRUE(e.obstacleMode);
  EXPECT_TRUE(e.dry);
  EXPECT_EQ(e.RequiredGradientText, "5.0");

  page().Command5->click();
  EXPECT_EQ(page().Label6->text(), "Ft MSL");
  EXPECT_FALSE(page().Chg19[1]->isHidden());
}

TEST_F(DepartureTest, HiddenMarginChoiceIsKept) {
  page().Chg19[1]->click();
  page().Command5->click();
  page().Command5->click();
  EXPECT_TRUE(page().Chg19[1]->isChecked());
}

TEST_F(DepartureTest, CommaLocaleStillShowsAPoint) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  page().FtNMGradient->setText("300");
  EXPECT_EQ(page().GrossGradient->text(), "4.9");
  QLocale::setDefault(before);
}

TEST_F(DepartureTest, ShowDPShowsThePageWithItsKeyProfile) {
  layOut();
  toMainMenu();
  form->performance->airportSelectPage->AirportID->setText("KXYZ");
  form->performance->ShowDP();
  EXPECT_TRUE(isShown(page().Departure));
  EXPECT_TRUE(form->NewFirstFrame->isHidden());
  EXPECT_EQ(form->NavButton[kNavKeyEnter]->text(), "Enter");
  EXPECT_EQ(form->st.shell.NavCodeString, "A1A6B1B7C1C3");
  EXPECT_EQ(page().Departure->pos(), form->NewFirstFrame->pos());

  form->performance->airportSelectPage->AirportID->setText("KX");
  form->performance->ShowDP();
  EXPECT_EQ(form->st.shell.NavCodeString, "A1B1B7C1C3");
  // The Close key lights while the page is shown.
  form->SetNavButton("B6");
  EXPECT_EQ(keyColour(kNavKeyClose), kVbYellow);
}

// Every caption, box and option fits the page and nothing overlaps.
TEST_F(DepartureTest, LookOfThePage) {
  layOut();
  toMainMenu();
  form->performance->ShowDP();
  page().FtNMGradient->setText("300");
  page().DPtop->setText("4500");
  ASSERT_GE(page().Departure->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 20);
  testlook::expectTidyPage(page().Departure);
  if (!testing::screenshotFolder().isEmpty()) {
    testing::saveScreenshot(form.get(), "departure.png");
    page().Command5->click();
    page().FtNMGradient->setText("500");
    page().DPtop->setText("10000");
    testing::saveScreenshot(form.get(), "departure-obstacle.png");
  }
}

TEST_F(DepartureTest, DepartureKeyOfTheMainMenuOpensThePage) {
  layOut();
  toMainMenu();
  form->AccessButton12->click();
  EXPECT_TRUE(isShown(form->performance->departurePage->Departure));
  EXPECT_EQ(form->NavButton[kNavKeyTest]->text(), "CLR");
}

}  // namespace
}  // namespace xev
