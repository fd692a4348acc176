// A laid-out main window whose current aircraft (XJ100, default flap 15)
// reads its chart directory from the test's program folder, with helpers to
// write that directory and to open the configuration page as the key road
// does.
#pragma once
#include <QDir>
#include <QFile>
#include <QStringList>

#include "performance/inputs/departurepage.h"
#include "app/shellfixture.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/weatherpage.h"
#include "platform/qstring_print.h"

namespace xev::testing {

// The bezel keys the performance pages are walked with.
inline constexpr int kUpArrow = 0, kDownArrow = 5, kBackKey = 7, kNextKey = 13;

// One directory record: title, segment, flap, ice option, runway condition,
// and the names of its inputs.
struct Chart {
  QString title;
  int segment = 0;
  int flap = 0;
  int ice = 0;
  int rwyCond = 0;
  QString acId = QStringLiteral("XJ100");
  QStringList axes = {};  // the chart's input names (up to eight)
};

class InputsFixture : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    Folders& folders = form->files.folders;
    folders.DataFolder = dir.path();
    folders.ACFolder = dir.path();
    AircraftState& ac = form->st.aircraft;
    ac.ACName[0] = "N101XJ";
    ac.ACType[0] = "XJ100";
    ac.ACFlap[0] = "15";
    ac.CurrentAC = 0;
    ac.HaveACInfo = 1;
    layOut();
    toMainMenu();
    // The field these pages are opened for unless a test types its own:
    // 0 C at sea level, given as a crew gives them (an empty box is none).
    weather().OAT->setText("0");
    weather().Elevation->setText("0");
  }

  WeatherPage& weather() { return *form->performance->weatherPage; }
  ConfigurationPage& configuration() { return *form->performance->configurationPage; }
  DeparturePage& departure() { return *form->performance->departurePage; }
  PerfConfiguration& config() { return form->st.perf.config; }
  PerfEnvironment& env() { return form->st.perf.env; }

  // Writes the aircraft's chart directory, records in the given order.
  void writeDirectory(const std::vector<Chart>& charts, const QString& name = "XEVCharts_XJ100.qtz") {
    QFile f(QDir(dir.path()).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("\"# test chart directory, not for flight\"\r\n");
    int n = 0;
    for (const Chart& c : charts) {
      QStringList fields = {"0x00000000", "0x0000", QString::number(++n), c.acId, c.title, "1"};
      for (int axis = 0; axis < 8; ++axis) fields << c.axes.value(axis, "<none>");
      fields << "FT" << "";
      QStringList quoted;
      for (const QString& field : fields) quoted << "\"" + field + "\"";
      const QString line = quoted.join(',') + QStringLiteral(",%1,%2,%3,%4\r\n")
                                                  .arg(c.segment).arg(c.rwyCond).arg(c.flap).arg(c.ice);
      f.write(line.toUtf8());
    }
  }

  // What the road from the departure page to "Configuration" does: the
  // environment step, then the page alone at the page position.
  bool openConfiguration() {
    if (!weather().ShowMain()) return false;
    form->Framesoff();
    form->showAtPagePosition(configuration().Main);
    return true;
  }

  // The listed charts, each "+title" when ticked and "-title" when not.
  QStringList listed() {
    QStringList out;
    for (int i = kFirstChartPosition; i <= kLastChartPosition; ++i) {
      const QString& title = config().ChartTitle[std::size_t(i)];
      if (title.isEmpty()) continue;
      EXPECT_EQ(configuration().Yes_[std::size_t(i)]->text(), title);
      EXPECT_EQ(configuration().Yes_[std::size_t(i)]->isChecked(), config().ChartTick[std::size_t(i)] == 1);
      out << (config().ChartTick[std::size_t(i)] == 1 ? "+" : "-") + title;
    }
    return out;
  }
};

}  // namespace xev::testing
