// The bezel keys' dispatch on the shell's own pages: an inert key does
// nothing at all; an active key first resets the side keys, the arrows, the
// weather page and the message poll, then acts by the page on screen.
#include <QFile>

#include "ui/navprofile.h"
#include "keysfixture.h"
#include "performance/inputs/airportselectpage.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/weatherpage.h"
#include "app/aircraftselectpage.h"
#include "app/companyinfopage.h"
#include "app/screenfitpage.h"

namespace xev {
namespace {

using testing::KeysFixture;

class Dispatch : public KeysFixture {
 protected:
  // The bezel in the state the common steps reset.
  void dirtyBezel() {
    for (auto* key : form->LeftSide) setForeColor(key, kVbYellow);
    form->RightSide[0]->show();
    form->RightSide[5]->show();
    form->Timer3->start(60000);
  }
  bool bezelReset() const {
    for (auto* key : form->LeftSide)
      if (foreColor(key) != kVbWindowText) return false;
    return form->RightSide[0]->isHidden() && form->RightSide[5]->isHidden() && !form->Timer3->isActive();
  }
};

TEST_F(Dispatch, AnInertKeyDoesNothingAtAll) {
  openUserInformation();
  form->SetNavButton("C3");
  dirtyBezel();
  for (int key : {0, 6, 7, 9, 12}) form->NavButton_Click(key);
  EXPECT_TRUE(isShown(form->companyInfoPage->CompanyInfo));
  EXPECT_EQ(foreColor(form->LeftSide[2]), kVbYellow);
  EXPECT_FALSE(form->RightSide[0]->isHidden());
  EXPECT_TRUE(form->Timer3->isActive());
}

TEST_F(Dispatch, AnActiveKeyResetsTheBezelWhateverThePage) {
  for (int key : {2, 8, 11, 15}) {
    // Keys whose pages are not on screen; lit again each time, since the HOT
    // key lights a profile of its own.
    form->SetNavButton("A2A3B2B5C2");
    dirtyBezel();
    form->NavButton_Click(key);
    EXPECT_TRUE(bezelReset()) << "key " << key;
  }
}

TEST_F(Dispatch, MainReturnsToTheMainMenuFromAnyPage) {
  openUserInformation();
  form->Image1_Click();
  dirtyBezel();
  QTest::mouseClick(form->NavButton[kNavKeyMain], Qt::LeftButton);
  EXPECT_TRUE(isShown(form->NewFirstFrame));
  EXPECT_FALSE(isShown(form->companyInfoPage->CompanyInfo));
  EXPECT_FALSE(isShown(form->screenFitPage->MoveControls));
  EXPECT_EQ(form->st.shell.NavCodeString, "C3");
  EXPECT_EQ(form->NavButton[kNavKeyTest]->text(), "Test");
  EXPECT_TRUE(bezelReset());
}

TEST_F(Dispatch, SaveOnTheUserInformationPageSavesTheSettings) {
  openUserInformation();
  form->companyInfoPage->Text1[12]->setText("Captain Example");
  form->NavButton_Click(kNavKeySave);
  EXPECT_TRUE(QFile::exists(dir.filePath("CIinfo.qtz")));
  EXPECT_TRUE(QFile::exists(dir.filePath("XEVPassword.qtz")));
  EXPECT_TRUE(isShown(form->NewFirstFrame));
}

TEST_F(Dispatch, SaveOnTheAircraftPageMakesTheChoiceCurrent) {
  form->st.aircraft.ACName[0] = "N101XJ";
  form->st.aircraft.ACName[1] = "N202XT";
  form->aircraftSelectPage->List2->addItems({"N101XJ", "N202XT"});
  form->Button4450_Click();
  form->aircraftSelectPage->List2->setCurrentRow(1);
  form->NavButton_Click(kNavKeySave);
  EXPECT_EQ(form->st.aircraft.CurrentAC, 1);
  EXPECT_EQ(form->Button4450->text(), "N202XT");
}

TEST_F(Dispatch, BackOnTheSettingsPagesReturnsToTheMainMenu) {
  openUserInformation();
  form->SetNavButton("B1");
  form->NavButton_Click(7);
  EXPECT_TRUE(isShown(form->NewFirstFrame));
  EXPECT_EQ(form->st.shell.NavCodeString, "C3");
}

TEST_F(Dispatch, CloseNarrowsAWideWindowAndFreesThePortalButtons) {
  const Single normal = form->st.layout.NormalWidth;
  form->setWindowWidthTwips(normal + 3000);
  form->SetNavButton("B6");
  for (auto* b : {form->Button2572, form->AccessButton3, form->Button2400}) b->setEnabled(false);
  form->NavButton_Click(12);
  EXPECT_EQ(form->windowWidthTwips(), normal);
  EXPECT_EQ(form->st.shell.NavCodeString, "C3");  // the main menu's own keys: the lamp test
  for (auto* b : {form->Button2572, form->AccessButton3, form->Button2400}) EXPECT_TRUE(b->isEnabled());
}

TEST_F(Dispatch, CloseAtNormalWidthDoesNothingButTheCommonSteps) {
  form->SetNavButton("A1B6");
  setForeColor(form->NavButton[12], kVbYellow);  // lit by hand: the profile leaves it inert here
  form->NavButton_Click(12);
  EXPECT_EQ(form->st.shell.NavCodeString, "A1B6");
  EXPECT_TRUE(isShown(form->NewFirstFrame));
}

TEST_F(Dispatch, ClrOnTheDeparturePageEmptiesTheGradientAndTheTop) {
  form->performance->ShowDP();
  auto* gradient = qobject_cast<QLineEdit*>(form->controls.widget("FtNMGradient"));
  auto* top = qobject_cast<QLineEdit*>(form->controls.widget("DPtop"));
  ASSERT_TRUE(gradient && top);
  gradient->setText("320");
  top->setText("4500");
  setForeColor(form->NavButton[16], kVbYellow);
  form->NavButton_Click(16);
  EXPECT_EQ(gradient->text(), "");
  EXPECT_EQ(top->text(), "");
  EXPECT_TRUE(isShown(form->controls.widget("Departure")));
}

// Next on the performance inputs page recomputes only when the results no
// longer match the inputs.
class NextOnTheInputsPage : public Dispatch {
 protected:
  void SetUp() override {
    Dispatch::SetUp();
    inputs = form->performance->perfInputsPage->Chart4Frame;
    form->Framesoff();
    form->showAtPagePosition(inputs);
    form->SetNavButton("A1B7");
  }
  QFrame* inputs = nullptr;
};

TEST_F(NextOnTheInputsPage, CurrentResultsAreShownWithoutRecomputing) {
  form->st.perf.rows.ResultsValid = 1;
  form->NavButton_Click(13);
  EXPECT_TRUE(isShown(form->controls.widget("PerfFrame")));
  EXPECT_FALSE(isShown(inputs));
  EXPECT_EQ(form->st.shell.NavCodeString, "A1B1B2B3B6");
  EXPECT_EQ(form->st.shell.PerfAlert, 0);
}

TEST_F(NextOnTheInputsPage, StaleResultsAreComputedAgain) {
  form->st.perf.rows.ResultsValid = 0;
  form->NavButton_Click(13);
  EXPECT_EQ(form->st.shell.PerfAlert, 1);
  EXPECT_TRUE(isShown(form->controls.widget("PerfFrame")));
}

// CLR on the weather page: the altimeter back to standard, every other box
// emptied; with the airport list open only the airport and runway go.
class ClrOnTheWeatherPage : public Dispatch {
 protected:
  void SetUp() override {
    Dispatch::SetUp();
    WeatherPage& w = *form->performance->weatherPage;
    boxes = {w.WindDirection, w.WindSpeed, w.OAT, w.DP, w.Barometric, w.Elevation, w.Slope, w.RLength, w.RNumber};
    const QStringList typed = {"240", "12", "22", "10", "30.04", "1200", "0.5", "6500", "24"};
    for (int i = 0; i < boxes.size(); ++i) boxes[i]->setText(typed[i]);
    form->Framesoff();
    form->showAtPagePosition(w.FirstFrame);
    setForeColor(form->NavButton[16], kVbYellow);
  }
  QList<QLineEdit*> boxes;
};

TEST_F(ClrOnTheWeatherPage, ResetsTheAltimeterAndEmptiesTheRest) {
  form->NavButton_Click(16);
  for (QLineEdit* box : boxes)
    EXPECT_EQ(box->text(), box == form->performance->weatherPage->Barometric ? "29.92" : "") << box->objectName().toStdString();
}

TEST_F(ClrOnTheWeatherPage, WithTheAirportListOpenClearsOnlyTheAirport) {
  AirportSelectPage& list = *form->performance->airportSelectPage;
  list.AirportID->setText("KXYZ");  // typed before the list opened: nothing is fetched
  list.RunwayID->setText("24");
  list.List1->addItem("24");
  form->showAtPagePosition(list.AirportSelect);
  const QStringList before = [&] {
    QStringList t;
    for (QLineEdit* box : boxes) t << box->text();
    return t;
  }();
  form->NavButton_Click(16);
  EXPECT_EQ(list.AirportID->text(), "");
  EXPECT_EQ(list.RunwayID->text(), "");
  EXPECT_EQ(list.Label9->text(), "METAR");
  EXPECT_EQ(list.List1->count(), 0);
  for (int i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i]->text(), before[i]) << i;
}

TEST_F(Dispatch, ClrOnTheMainMenuChangesNoBox) {
  openUserInformation();
  form->companyInfoPage->Text1[12]->setText("Kept");
  form->MainMenuAppear();
  form->ResetMainButtons();
  form->NavButton_Click(16);
  EXPECT_EQ(form->companyInfoPage->Text1[12]->text(), "Kept");
}

}  // namespace
}  // namespace xev
