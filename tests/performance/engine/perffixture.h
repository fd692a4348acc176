// A performance state and inputs for the slot, row-lookup and takeoff-path
// tests: the demo aircraft, or a fixture aircraft of the obstacle fixtures,
// in a standard-day environment with the crew's entries set by the test.
#pragma once
#include <QString>
#include <initializer_list>

#include "datafiles/datafiles.h"
#include "performance/engine/chartchain.h"
#include "performance/engine/chartfixtures.h"
#include "performance/engine/perfinputs.h"
#include "performance/engine/perfstate.h"
#include "support/testpaths.h"

namespace enginetest {

inline QString obstacleFixtureDir() { return fixtureDir() + QStringLiteral("/obstacles"); }

struct PerfFixture {
  xev::PerfState perf;
  xev::PerfInputs in;
  xev::DataFiles files;

  PerfFixture(const QString& folder, const QString& acType, const QString& flap, int segment = 0) {
    useFolder(files, folder);
    files.currentAircraftType = [acType] { return acType; };
    in.aircraft.acType = acType;
    in.aircraft.acName = QStringLiteral("N1") + acType;
    in.aircraft.currentAC = 1;
    in.aircraft.haveACInfo = true;
    in.weights.StaWgt21 = QStringLiteral("9000");
    in.weights.StaWgt22 = QStringLiteral("16000");
    in.weights.StaWgt25 = QStringLiteral("13000");
    in.weights.StaWgt36 = QStringLiteral("2");
    in.entries.RLengthText = QStringLiteral("5000");
    perf.config.Segment = segment;
    perf.config.FlapList[0] = flap;
    perf.config.FlapIndex = 0;
    perf.env.RwyLength = 5000;
    perf.env.OATC = 15;
    perf.env.Altimeter = 29.92f;
  }

  // Picks the charts in positions 1, 2, ... in order.
  void pick(std::initializer_list<const char*> titles) {
    int i = xev::kFirstChartPosition;
    for (const char* t : titles) {
      perf.config.ChartTitle[std::size_t(i)] = QString::fromUtf8(t);
      perf.config.ChartTick[std::size_t(i)] = 1;
      ++i;
    }
  }

  QStringList rows() const {
    QStringList out;
    for (int r = 1; r <= perf.rows.RowCount; ++r) out << perf.rows.RowName[std::size_t(r)];
    return out;
  }

  int slotOf(const QString& name) const {
    for (int s = 0; s < xev::kSlotCount; ++s)
      if (perf.params.ParamName[std::size_t(s)] == name) return s;
    return -1;
  }
};

inline PerfFixture demoXJ100Takeoff() { return PerfFixture(testpaths::demoDir(), "XJ100", "15", 0); }

}  // namespace enginetest
