// fInput in the window: the rows and slots of the demo aircraft's picked
// charts, the key profile it lights, and the messages for what it refuses.
#include "performance/inputs/departurepage.h"
#include "performance/engine/resultrows.h"
#include "performance/inputs/perfinputspage.h"
#include "shellfixture.h"
#include "support/testpaths.h"

namespace xev {
namespace {

class PerfInputTest : public testing::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    form->files.folders.DataFolder = testpaths::demoDir();
    form->files.folders.ACFolder = testpaths::demoDir();
    form->st.aircraft.ACName[1] = "N101XJ";
    form->st.aircraft.ACType[1] = "XJ100";
    form->st.aircraft.CurrentAC = 1;
    form->st.aircraft.HaveACInfo = 1;
    form->files.currentAircraftType = [this] { return form->st.aircraft.currentType(); };
    PerfConfiguration& c = form->st.perf.config;
    c.FlapList[0] = "15";
    c.FlapIndex = 0;
  }
  void pick(int position, const char* title) {
    form->st.perf.config.ChartTitle[std::size_t(position)] = title;
    form->st.perf.config.ChartTick[std::size_t(position)] = 1;
  }
};

TEST_F(PerfInputTest, BuildsTheRowsOfThePickedCharts) {
  pick(1, "T/O Distance");
  pick(2, "V1");
  form->performance->perfInputsPage->fInput();
  EXPECT_EQ(form->st.perf.rows.RowCount, 2);
  EXPECT_EQ(form->st.perf.params.ParamName[9], "Pressure Altitude");
  EXPECT_EQ(form->st.shell.NavCodeString, "A1B1B6B7C1C3");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PerfInputTest, RefusedRowsAreReported) {
  form->st.aircraft.ACType[1] = "GIII";
  pick(1, "T/O DATA");
  for (int i = 11; i <= 17; ++i) pick(i, "Extra");
  form->performance->perfInputsPage->fInput();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, tooManyRowsMessage());
  EXPECT_EQ(form->st.perf.rows.RowCount, kMaxResultRows);
}

// The departure page's entries reach the takeoff path: an obstacle picked
// on the page, and a missing range file reported to the crew.
TEST_F(PerfInputTest, TakeoffPathReadsTheDeparturePage) {
  DeparturePage& page = *form->performance->departurePage;
  page.Command5->click();  // obstacle mode
  page.FtNMGradient->setText("300");
  page.DPtop->setText("3000");
  form->st.perf.env.DPTop = 300;
  form->st.perf.env.ReqGradient = 10;
  form->st.perf.env.RwyLength = 5000;
  pick(1, "Takeoff Path");
  form->performance->perfInputsPage->fInput();
  EXPECT_FLOAT_EQ(form->st.perf.env.ReqGradient, 4.9f);
  EXPECT_EQ(form->st.perf.rows.RowName[1], "2nd Segment");
  EXPECT_TRUE(messages.shown.empty());

  form->st.aircraft.ACType[1] = "XJ101";  // no range file of that type
  form->st.perf.env.ReqGradient = 10;
  form->performance->perfInputsPage->fInput();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "The obstacle range file of this aircraft is missing.");
}

}  // namespace
}  // namespace xev
