// Speed of full computations, from the crew's entries to the filled result
// lines: the rows and slots built with the takeoff path (fInput), then every
// row through its chart with the maximum-weight, balanced-field-length and
// second-segment searches (CalcPerf). Parsed charts stay in the engine's
// chart cache between computations, as they do in the program; the first
// computation reads them.
//
// Every benchmark reports the chart evaluations one computation makes, so
// that "time per computation / (evaluations x one evaluation)" can be read
// from one run: what the computation costs beyond its arithmetic.
#include <benchmark/benchmark.h>

#include "performance/engine/calcperf.h"
#include "performance/engine/chartchain.h"
#include "performance/engine/demotakeoff.h"
#include "performance/engine/resultrows.h"

using namespace xev;
using enginetest::ComputationFixture;
using enginetest::DemoComputation;

namespace {

// One computation as the crew runs it: Next on the configuration page, then
// Next on the input page.
void computeOnce(ComputationFixture& c) {
  c.buildInputs();
  c.compute();
}

// The demo XJ100 takeoff with a procedure top high enough that no obstacle
// chart answers at once: the path scans heights and distances for the
// lowest level-off gradient.
DemoComputation levelOffScanTakeoff() {
  DemoComputation c = enginetest::demoTakeoff();
  c.perf.env.DPTop = 4000;
  c.in.entries.departure.DPtopText = QStringLiteral("4000");
  return c;
}

// The demo XT200 twin turboprop at flap 10 with the same departure.
ComputationFixture xt200Takeoff() {
  ComputationFixture c(testpaths::demoDir(), QStringLiteral("XT200"), QStringLiteral("10"), 0);
  c.in.aircraft.acName = QStringLiteral("N202XT");
  c.in.weights.StaWgt21 = QStringLiteral("11000");
  c.in.weights.StaWgt22 = QStringLiteral("17000");
  c.in.weights.StaWgt25 = QStringLiteral("13500");
  c.in.entries.departure.DPtopText = QStringLiteral("2500");
  c.in.entries.departure.RequiredGradientText = QStringLiteral("2.5");
  c.in.entries.departure.obstacleMode = false;
  PerfEnvironment& e = c.perf.env;
  e.FieldElev = 1000;
  e.RwySlope = 0.5f;
  e.WindSpd = 10;
  e.OATC = 25;
  e.PressAlt = 2000;
  e.DPTop = 2500;
  e.ReqGradient = 2.5f;
  c.pick({"T/O Distance", "Accel-Stop Distance", "Accel-Go", "V1", "Vr", "V2", "2nd Segment",
          "Takeoff Path"});
  c.typed.insert(QStringLiteral("Gross Weight"), QStringLiteral("15500"));
  return c;
}

// Runs `made` computations with the charts cached (the first one, not timed,
// reads them). The rows and the environment are put back as the
// configuration page leaves them before each computation.
template <typename Fixture>
void cachedComputations(benchmark::State& state, Fixture c, const char* expectedLine) {
  computeOnce(c);
  if (expectedLine && c.lineOf(QString::fromUtf8(expectedLine)) < 0) {
    state.SkipWithError("the computation did not give its search line");
    return;
  }
  const Fixture fresh = c;
  std::uint64_t evaluations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    c.perf.rows = fresh.perf.rows;
    c.perf.env = fresh.perf.env;
    c.perf.path = fresh.perf.path;
    const std::uint64_t before = chartEvaluationCount();
    state.ResumeTiming();
    computeOnce(c);
    benchmark::DoNotOptimize(c.lines);
    evaluations = chartEvaluationCount() - before;
  }
  state.counters["evaluations"] = double(evaluations);
  state.counters["cached charts"] = c.perf.charts.size();
}

// Phase 1 of the takeoff path: a distant obstacle chart answers at once.
void BM_FullTakeoffComputation(benchmark::State& state) {
  cachedComputations(state, enginetest::demoTakeoff(), "Max Wgt 2nd Seg");
}
BENCHMARK(BM_FullTakeoffComputation)->Unit(benchmark::kMicrosecond);

// Phase 2: the level-off scan over heights and distances.
void BM_TakeoffLevelOffScan(benchmark::State& state) {
  cachedComputations(state, levelOffScanTakeoff(), "Max Wgt Final Seg");
}
BENCHMARK(BM_TakeoffLevelOffScan)->Unit(benchmark::kMicrosecond);

void BM_XT200Takeoff(benchmark::State& state) {
  cachedComputations(state, xt200Takeoff(), "Max Wgt 2nd Seg");
}
BENCHMARK(BM_XT200Takeoff)->Unit(benchmark::kMicrosecond);

void BM_Landing(benchmark::State& state) { cachedComputations(state, enginetest::demoLanding(), "Vref"); }
BENCHMARK(BM_Landing)->Unit(benchmark::kMicrosecond);

// The same phase-1 takeoff with every chart read from its file, as the first
// computation after start-up (or after a chart file changed) does.
void BM_FullTakeoffComputationReadingCharts(benchmark::State& state) {
  const DemoComputation fresh = enginetest::demoTakeoff();
  std::uint64_t evaluations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    DemoComputation c = fresh;
    c.perf.charts.clear();
    const std::uint64_t before = chartEvaluationCount();
    state.ResumeTiming();
    computeOnce(c);
    benchmark::DoNotOptimize(c.lines);
    evaluations = chartEvaluationCount() - before;
  }
  state.counters["evaluations"] = double(evaluations);
}
BENCHMARK(BM_FullTakeoffComputationReadingCharts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
