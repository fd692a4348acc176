// Calc on the tankering page: the demo aircraft's fuel-flow table read from
// its file and the 29 tankering rows computed, each row scanning the whole
// table (32 points) for its tankered weight. Goal: under 5 ms a table, so
// that the grid fills at once under the crew's finger.
#include <benchmark/benchmark.h>

#include "datafiles/datafiles.h"
#include "weightbalance/fuelflow.h"
#include "weightbalance/tankering.h"

namespace {

using namespace xev;

const QString kType = QStringLiteral("XJ100");
const QString kTable = QStringLiteral("XJ100_FF70370.qtz");

DataFiles demoFiles() {
  DataFiles files;
  files.folders.programFolder = QStringLiteral(XEV_DEMO_DIR);
  files.folders.DataFolder = files.folders.programFolder;
  files.folders.ACFolder = files.folders.programFolder;
  files.currentAircraftType = [] { return kType; };
  return files;
}

const TankeringPrices kPrices{4.10, 5.85, 0.10, 300, 2.5};

void BM_TankCalcFromFile(benchmark::State& state) {
  DataFiles files = demoFiles();
  for (auto _ : state) {
    const FuelFlowFile table = readFuelFlowFile(files, kType, kTable, FuelFlowKind::Table);
    const FuelFlowLookup base = CalcFFMTOW(table.records, "0", 12500);
    benchmark::DoNotOptimize(computeTankeringTable(kPrices, table.records, "0", 12500, base.flow));
  }
}
BENCHMARK(BM_TankCalcFromFile)->Unit(benchmark::kMicrosecond);

void BM_TankeringRows(benchmark::State& state) {
  DataFiles files = demoFiles();
  const FuelFlowFile table = readFuelFlowFile(files, kType, kTable, FuelFlowKind::Table);
  if (!table.usable()) state.SkipWithError("demo fuel-flow table missing");
  const int base = table.usable() ? CalcFFMTOW(table.records, "0", 12500).flow : 0;
  for (auto _ : state) benchmark::DoNotOptimize(computeTankeringTable(kPrices, table.records, "0", 12500, base));
}
BENCHMARK(BM_TankeringRows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
