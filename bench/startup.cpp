// Start-up's own work, without its two splash waits: building the main
// window and running Form_Load on the demo data. The clock jumps over every
// wait, so what is timed is reading the settings files and the aircraft
// list, preparing the pages and laying the window out; taking the window
// down again between runs is not start-up and is not timed. Goal: 10 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QPushButton>
#include <optional>

#include "app/form1.h"
#include "platform/clock.h"
#include "platform/messagebox.h"

namespace {

// A clock on which every wait is over at once.
class LeapingClock : public xev::ManualClock {
 public:
  void idle(int) override { advance(60 * 1000); }
};

void formLoadOnDemoData(benchmark::State& state, xev::Form1::PageBuilding building) {
  QTemporaryDir program, shared;
  const QDir demo(QStringLiteral(XEV_DEMO_DIR));
  for (const QString& name : demo.entryList(QDir::Files))
    QFile::copy(demo.filePath(name), program.filePath(name));
  LeapingClock clock;
  xev::RecordingMessageSeam messages;
  xev::setClock(&clock);
  xev::setMessages(&messages);
  for (auto _ : state) {
    std::optional<xev::Form1> form;
    form.emplace(program.path(), shared.path(), nullptr, building);
    form->endProgram = [] {};
    form->Form_Load();
    benchmark::DoNotOptimize(form->Button4450->text());
    state.PauseTiming();
    if (!messages.shown.empty()) state.SkipWithError("start-up showed a message");
    form.reset();
    state.ResumeTiming();
  }
  xev::setMessages(nullptr);
  xev::setClock(nullptr);
}

void BM_FormLoadOnDemoData(benchmark::State& state) {
  formLoadOnDemoData(state, xev::Form1::PageBuilding::OnFirstUse);
}
BENCHMARK(BM_FormLoadOnDemoData)->Unit(benchmark::kMillisecond);

// The same with every page built with the window, the pages that wait for
// their first use among them: what waiting saves start-up.
void BM_FormLoadOnDemoDataEveryPageBuilt(benchmark::State& state) {
  formLoadOnDemoData(state, xev::Form1::PageBuilding::WithTheWindow);
}
BENCHMARK(BM_FormLoadOnDemoDataEveryPageBuilt)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
