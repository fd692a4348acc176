// Speed of the holdover lookup the Next key runs: the table named by the key
// read through the data-file layer and the band found for the temperature;
// and the brand list a fluid type loads.
#include <benchmark/benchmark.h>

#include "deicing/holdoverfiles.h"
#include "deicing/holdoverlookup.h"

using namespace xev;

namespace {

DataFiles demoFiles() {
  DataFiles files;
  files.folders.programFolder = QStringLiteral(XEV_DEMO_DIR);
  files.folders.DataFolder = files.folders.programFolder;
  files.folders.ACFolder = files.folders.programFolder;
  files.currentAircraftType = [] { return QStringLiteral("XJ100"); };
  return files;
}

void BM_HoldoverTableLookup(benchmark::State& state) {
  DataFiles files = demoFiles();
  const QString key = HoldoverKey({"4", "012", "100", "01"}, 2);
  for (auto _ : state) {
    const auto table = readHoldoverTable(files, key);
    benchmark::DoNotOptimize(findHoldoverBand(table.records, -5));
  }
}
BENCHMARK(BM_HoldoverTableLookup);

void BM_FluidBrandList(benchmark::State& state) {
  DataFiles files = demoFiles();
  for (auto _ : state) benchmark::DoNotOptimize(readFluidBrands(files, QStringLiteral("Type_4")));
}
BENCHMARK(BM_FluidBrandList);

}  // namespace

BENCHMARK_MAIN();
