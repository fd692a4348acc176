// Print on a performance page: the card is made from the pages' boxes and
// keys as they stand and the results grid, and a card that cannot print is
// reported without ending the key's work.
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
    form->showAtPagePosition(form->perfResultsPage->PerfFrame);
    form->SetNavButton("A1B1B2B3B6");
  }
  void setBox(const char* name, const QString& text, int index = -1) {
    auto* box = qobject_cast<QLineEdit*>(form->controls.widget(name, index));
    ASSERT_TRUE(box) << name;
    box->setText(text);
  }
};

TEST_F(PrintKeyCard, TheCardShowsThePagesAndTheResults) {
  form->st.aircraft.ACName[0] = "N123XV";
  form->st.aircraft.ACType[0] = "XV60";
  form->st.aircraft.CurrentAC = 0;
  setBox("AirportID", "KXVA");
  setBox("RunwayID", "");
  setBox("RNumber", "27");
  setBox("RLength", "9000");
  setBox("Slope", "-0.4");
  auto* celsius = qobject_cast<QRadioButton*>(form->controls.widget("TempScale", 0));
  ASSERT_TRUE(celsius);
  celsius->setChecked(true);
  FlexGrid* grid = form->perfResultsPage->PerformGrid;
  ASSERT_TRUE(grid);
  grid->setRows(2);
  grid->setTextMatrix(0, 0, "V1");
  grid->setTextMatrix(0, 1, "112");
  grid->setTextMatrix(0, 2, "Kts");
  form->st.perf.env.OATC = -3;
  form->st.perf.env.FieldElev = 0;
  form->st.perf.env.PressAlt = 0;
  form->st.perf.env.RwyNumber = 27;
  form->st.perf.env.WindDir = 270;
  form->st.perf.env.WindSpd = 12;
  form->st.perf.params.GrossWeightSlot = -1;
  form->st.perf.LandingWgt = 16500;  // as the last computation left it
  form->st.perf.config.FlapList[1] = "15";
  form->st.perf.config.FlapIndex = 1;

  toResultsPage();
  form->NavButton_Click(kNavKeyPrint);

  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join('|').toStdString();
  const testing::PdfDocument doc = testing::readPdf(dir.filePath("printed/job-1.pdf"));
  ASSERT_TRUE(doc.read);
  EXPECT_EQ(doc.lineWith("N123XV"), "N123XV KXVA XV60 " + ShortDateText(clock().localNow().date()));
  EXPECT_TRUE(doc.lineWith("Runway").startsWith("Runway 27 Conditions")) << doc.lineWith("Runway").toStdString();
  // No gross-weight input among the charts' inputs: the landing weight.
  EXPECT_EQ(doc.lineWith("V1"), "V1 112 Kts Gross Weight 16500");
  EXPECT_EQ(doc.lineWith("Flaps"), "Flaps 15");
  EXPECT_EQ(doc.lineWith("PA"), "PA 0 Ft");
  EXPECT_EQ(doc.lineWith("Elevation"), "Field Elevation Ft");
  EXPECT_EQ(doc.lineWith("Headwind"), "Headwind 12 Kts");
  EXPECT_EQ(doc.lineWith("Temperature"), "Temperature -3 C");
  EXPECT_EQ(doc.lineWith("Length"), "Runway Length 9000 Ft");
  EXPECT_EQ(doc.lineWith("Slope"), "Runway Slope -0.4");
}

TEST_F(PrintKeyCard, ACardThatCannotPrintIsReported) {
  setPrintToPdfFolder(dir.filePath("no/such/folder"));
  toResultsPage();
  form->NavButton_Click(kNavKeyPrint);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "The takeoff/landing card was not printed: the printer did not start the job.");
}

}  // namespace
}  // namespace xev
