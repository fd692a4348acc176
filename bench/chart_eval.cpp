// Speed of the chart engine: one evaluation of a demo chart with curve
// families from parsed data, a chained chart without families, the parsing
// of a point file (510 points) through the data-file layer, and the lookup
// of a parsed chart in the cache.
#include <benchmark/benchmark.h>

#include "datafiles/datafiles.h"
#include "performance/engine/chartcache.h"
#include "performance/engine/chartchain.h"
#include "performance/engine/chartpoints.h"
#include "performance/engine/chartrequestbuilder.h"

using namespace xev;
using enginetest::request;

namespace {

DataFiles demoFiles() {
  DataFiles files;
  files.folders.programFolder = QStringLiteral(XEV_DEMO_DIR);
  files.folders.DataFolder = files.folders.programFolder;
  files.folders.ACFolder = files.folders.programFolder;
  return files;
}

void evaluate(benchmark::State& state, const char* type, int chartNum, const ChartRequest& req) {
  DataFiles files = demoFiles();
  const DigitisedChart chart = readDigitisedChart(files, QString::fromUtf8(type), chartNum);
  if (!chart.usable()) {
    state.SkipWithError("demo chart missing");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(evaluateChart(req, chart));
  state.counters["points"] = double(chart.points.points.size());
}

// XT200 T/O distance: major (weight) and minor (OAT) families on page 1,
// 400 points there, then the slope page.
void BM_EvaluateMajorAndMinorFamilies(benchmark::State& state) {
  evaluate(state, "XT200", 1,
           request(2, {3300, 7, 0.5f}, "Gross Weight", "12345", "OAT Celsius", "17", "T/O Distance"));
}
BENCHMARK(BM_EvaluateMajorAndMinorFamilies);

// XJ100 T/O distance: weight family on page 1 (270 points), wind and slope pages.
void BM_EvaluateMajorFamilyThreeSteps(benchmark::State& state) {
  evaluate(state, "XJ100", 1,
           request(3, {3300, 17, 8, 0.5f}, "Gross Weight", "14321", "", "", "T/O Distance"));
}
BENCHMARK(BM_EvaluateMajorFamilyThreeSteps);

// XJ100 accel-stop: weight and wind families (300 points on page 1).
void BM_EvaluateAccelStopFamilies(benchmark::State& state) {
  evaluate(state, "XJ100", 2,
           request(2, {3300, 17, 0.5f}, "Gross Weight", "14321", "Wind Component", "8",
                   "Accel-Stop Distance"));
}
BENCHMARK(BM_EvaluateAccelStopFamilies);

// XJ100 DistantA: the obstacle chart the takeoff path scans over.
void BM_EvaluateObstacleChart(benchmark::State& state) {
  evaluate(state, "XJ100", 11, request(1, {21000, 935}, "", "", "", "", "DistantA"));
}
BENCHMARK(BM_EvaluateObstacleChart);

void BM_ParsePointFile(benchmark::State& state) {
  DataFiles files = demoFiles();
  for (auto _ : state)
    benchmark::DoNotOptimize(readDigitisedChart(files, QStringLiteral("XT200"), 1));
}
BENCHMARK(BM_ParsePointFile);

// A parsed chart asked for the first time in a computation: its files are
// looked at on disk.
void BM_CachedChartLookup(benchmark::State& state) {
  DataFiles files = demoFiles();
  ChartCache cache;
  cache.chart(files, QStringLiteral("XT200"), 1);
  for (auto _ : state) benchmark::DoNotOptimize(cache.chart(files, QStringLiteral("XT200"), 1));
}
BENCHMARK(BM_CachedChartLookup);

// The same chart asked for again in the same computation, as every row and
// search step does.
void BM_CachedChartLookupInAComputation(benchmark::State& state) {
  DataFiles files = demoFiles();
  ChartCache cache;
  const ChartCache::Computation computation(cache);
  const QString type = QStringLiteral("XT200");
  cache.chart(files, type, 1);
  for (auto _ : state) benchmark::DoNotOptimize(cache.chart(files, type, 1));
}
BENCHMARK(BM_CachedChartLookupInAComputation);

}  // namespace

BENCHMARK_MAIN();
