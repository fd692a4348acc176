// Editing a station weight re-runs the whole weight-and-balance summary on
// every keystroke. Timed here: the model work of one refresh on the demo
// N303XJ (XJ100, its fuselage tank on a moment table): the totals with the
// tank's table read from disk, the envelope file read and checked, the ten
// rows, the trip path with its table reads, and the three CG limit checks.
// Goal: under 2 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "datafiles/datafiles.h"
#include "weightbalance/cglimits.h"
#include "weightbalance/envelope.h"
#include "weightbalance/summaryrows.h"
#include "weightbalance/tripcg.h"
#include "weightbalance/wbtotals.h"

namespace {

using namespace xev;

StationTable n303xj() {
  StationTable t;
  auto set = [&](int slot, const char* name, const char* weight, const char* arm) {
    t.StaName[std::size_t(slot)] = name;
    t.StaWgt[std::size_t(slot)] = weight;
    t.StaArm[std::size_t(slot)] = arm;
  };
  set(6, "Pilot", "190", "120");
  set(7, "Copilot", "190", "120");
  for (int s = 8; s <= 10; ++s) set(s, "Pax", "180", "260");
  set(11, "Wing", "2400", "300");
  set(12, "Fuselage", "1200", "MN");
  set(15, "Taxi", "150", "");
  set(16, "Nose", "80", "40");
  set(17, "Aft", "200", "420");
  set(21, "Basic", "10520", "290");
  set(22, "MTOW", "16500", "");
  set(23, "MZFW", "12500", "");
  set(24, "MRW", "16700", "");
  set(25, "MLW", "15600", "");
  return t;
}

void BM_SummaryRefresh(benchmark::State& state) {
  DataFiles files;
  files.folders.programFolder = files.folders.DataFolder = files.folders.ACFolder = QStringLiteral(XEV_DEMO_DIR);
  const StationTable t = n303xj();
  const QString type = QStringLiteral("XJ100");
  auto tables = [&](int tank) { return loadMomentTable(files, type, tank); };
  for (auto _ : state) {
    TotalsInputs ti;
    ti.acType = type;
    ti.momentTable = tables;
    WBTotals totals;
    calculateWeights(t, ti, totals);
    calculateMoments(t, ti, totals);
    const EnvelopeLoad env = loadEnvelope(files, QStringLiteral("XJ100_CG.qtz"));
    RowInputs ri;
    ri.PaxWeight = totals.PaxWeight;
    ri.FuelLoadWgt = totals.FuelLoadWgt;
    ri.BagsWgt = totals.BagsWgt;
    ri.acType = type;
    ri.burnText = QStringLiteral("2000");
    const SummaryRows rows = summaryRows(t, ri);
    TripInputs in;
    in.totals = totals;
    in.acType = type;
    in.burnText = ri.burnText;
    in.momentTable = tables;
    const TripPath trip = computeTrip(t, in);
    const CGUnits units{true, 250, 80};
    for (const TripPoint* p : {&trip.zeroFuel, &trip.takeoff, &trip.landing}) {
      const CGLimitSearch limits = findCGLimits(env.env, p->weight, searchedEdges(env.env, false));
      benchmark::DoNotOptimize(cgBlockRow(p->cg, limits, units));
    }
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_SummaryRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
