// Print on a performance page: the card is the kept computation's (its
// results and the conditions it was computed for, each with its unit),
// whatever the pages and the grid show since; figures no longer current are
// neither printed nor mailed, and a card that cannot print is reported
// without ending the key's work.
#include <QAbstractButton>
#include <QLineEdit>
#include <QRadioButton>

#include "ui/navprofile.h"
#include "performance/inputs/perfresultspage.h"
#include "ui/programprinter.h"
#include "app/shellfixture.h"
#include "platform/clock.h"
#include "platform/flexgrid.h"
#include "platform/vbtext.h"
#include "support/pdfread.h"

namespace xev {
namespace {

class PrintKeyCard : public testing::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    layOut();
    toMainMenu();
    setPrintToPdfFolder(dir.filePath("printed"));
    QDir().mkpath(dir.filePath("printed"));
  }
  void TearDown() override {
    setPrintToPdfFolder({});
    ShellFixture::TearDown();
  }
  // The results page as the computation leaves it, Print lit: after the
  // boxes are filled, since their change handlers light keys of their own.
  void toResultsPage() {
    form->Framesoff();
    form->showAtPagePosition(form->performance->perfResultsPage->PerfFrame);
    form->SetNavButton("A1B1B2B3B6");
  }
  // A takeoff computed on N123XV for runway 27, 9000 ft, -0.4 %, -3 C, a
  // headwind of 12 kt and flap 15, with no gross-weight input: its landing
  // weight 16500 lb. What the computation kept is what it was made from now.
  void keepTakeoff() {
    form->st.aircraft.ACName[0] = "N123XV";
    form->st.aircraft.ACType[0] = "XV60";
    form->st.aircraft.CurrentAC = 0;
    form->st.perf.env.OATC = -3;
    form->st.perf.env.FieldElev = 0;
    form->st.perf.env.PressAlt = 0;
    form->st.perf.config.FlapList[1] = "15";
    form->st.perf.config.FlapIndex = 1;
    PerfComputation& c = form->st.perfComputation;
    c = PerfComputation{};
    c.held = true;
    c.basis = form->performance->perfBasisNow();
    c.conditions.airport = "KXVA";
    c.conditions.runwayNumber = "27";
    c.conditions.runwayLengthText = "9000";
    c.conditions.slopeText = "-0.4";
    c.conditions.headwind = 12;
    c.landingWgt = 16500;
    c.lines[0] = {"V1", "112 ", "Kts"};
  }
  void setBox(const char* name, const QString& text, int index = -1) {
    auto* box = qobject_cast<QLineEdit*>(form->controls.widget(name, index));
    ASSERT_TRUE(box) << name;
    box->setText(text);
  }
};

TEST_F(PrintKeyCard, TheCardIsTheKeptComputationsWhateverThePagesShowSince) {
  keepTakeoff();
  // The boxes and the grid as they stand later say other things: the card
  // does not read them.
  setBox("AirportID", "KZZZ");
  setBox("RLength", "4000");
  setBox("Slope", "2");
  form->performance->perfResultsPage->PerformGrid->setTextMatrix(0, 1, "999");

  toResultsPage();
  form->NavButton_Click(kNavKeyPrint);

  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join('|').toStdString();
  const testing::PdfDocument doc = testing::readPdf(dir.filePath("printed/job-1.pdf"));
  ASSERT_TRUE(doc.read);
  EXPECT_EQ(doc.lineWith("N123XV"), "N123XV KXVA XV60 " + ShortDateText(clock().localNow().date()));
  EXPECT_TRUE(doc.lineWith("Runway").startsWith("Runway 27 Conditions")) << doc.lineWith("Runway").toStdString();
  // No gross-weight input among the charts' inputs: the landing weight, in
  // the pounds it is in.
  EXPECT_EQ(doc.lineWith("V1"), "V1 112 Kts Gross Weight 16500 Lbs");
  EXPECT_EQ(doc.lineWith("Flaps"), "Flaps 15");
  EXPECT_EQ(doc.lineWith("PA"), "PA 0 Ft");
  EXPECT_EQ(doc.lineWith("Elevation"), "Field Elevation Ft");
  EXPECT_EQ(doc.lineWith("Headwind"), "Headwind 12 Kts");
  EXPECT_EQ(doc.lineWith("Temperature"), "Temperature -3 C");
  EXPECT_EQ(doc.lineWith("Length"), "Runway Length 9000 Ft");
  EXPECT_EQ(doc.lineWith("Slope"), "Runway Slope -0.4 %");
}

// Figures that no longer answer for the aircraft, its loading or the inputs
// go out neither on paper nor by mail, and the crew is told why.
TEST_F(PrintKeyCard, FiguresNoLongerCurrentAreNeitherPrintedNorMailed) {
  struct Change {
    const char* name;
    void (*apply)(Form1&);
    const char* what;
  };
  const Change changes[] = {
      {"aircraft", [](Form1& f) { f.st.aircraft.CurrentAC = 1, f.st.aircraft.ACName[1] = "N456XV"; },
       "Not current: the aircraft is now N456XV (computed for N123XV)."},
      {"field conditions", [](Form1& f) { f.st.perf.env.OATC = 30; },
       "Not current: the field conditions changed since these results."},
      {"configuration", [](Form1& f) { f.st.perf.config.FlapIndex = 0; },
       "Not current: the configuration changed since these results."},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    keepTakeoff();
    c.apply(*form);
    messages.shown.clear();
    toResultsPage();
    form->NavButton_Click(kNavKeyPrint);
    ASSERT_EQ(messages.shown.size(), 1u) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(messages.shown[0].text.startsWith(
        "The takeoff/landing card was not printed or mailed: its figures are not current.\n"));
    EXPECT_TRUE(messages.shown[0].text.contains(c.what)) << messages.shown[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("printed/job-1.pdf")));
  }
}

TEST_F(PrintKeyCard, WithNothingComputedNoCardGoes) {
  toResultsPage();
  form->NavButton_Click(kNavKeyPrint);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "The takeoff/landing card was not printed or mailed: no performance has been computed.");
  EXPECT_FALSE(QFile::exists(dir.filePath("printed/job-1.pdf")));
}

TEST_F(PrintKeyCard, ACardThatCannotPrintIsReported) {
  keepTakeoff();
  setPrintToPdfFolder(dir.filePath("no/such/folder"));
  toResultsPage();
  form->NavButton_Click(kNavKeyPrint);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "The takeoff/landing card was not printed: the printer did not start the job.");
}

}  // namespace
}  // namespace xev
