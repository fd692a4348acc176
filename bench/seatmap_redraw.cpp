// A click on a seat redraws the whole cabin and recomputes the passenger sums
// (each reading its files and pictures from disk again). Timed here on the
// 26-row cabin of the demo N202XT, every seat occupied. Goal: well under
// 50 ms together, so that a click feels immediate.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "app/form1.h"
#include "weightbalance/weightbalancefeature.h"
#include "app/aircraftselectpage.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "weightbalance/paxpage.h"

namespace {

// A clock on which every wait is over at once.
class LeapingClock : public xev::ManualClock {
 public:
  void idle(int) override { advance(60 * 1000); }
};

// The window on the demo data, N202XT current, its seat page shown with a
// passenger of every kind in every seat.
struct CabinWindow {
  QTemporaryDir program, shared;
  LeapingClock clock;
  xev::RecordingMessageSeam messages;
  std::unique_ptr<xev::Form1> form;

  CabinWindow() {
    const QDir demo(QStringLiteral(XEV_DEMO_DIR));
    QDirIterator it(demo.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      const QString target = program.filePath(demo.relativeFilePath(path));
      QDir().mkpath(QFileInfo(target).absolutePath());
      QFile::copy(path, target);
    }
    xev::setClock(&clock);
    xev::setMessages(&messages);
    form = std::make_unique<xev::Form1>(program.path(), shared.path());
    form->endProgram = [] {};
    form->Form_Load();
    form->aircraftSelectPage->List2->setCurrentRow(1);
    form->aircraftSelectPage->ACSelection();
    form->Framesoff();
    form->showAtPagePosition(form->weightBalance->paxPage->Pax);
    form->weightBalance->paxPage->SeatsStartup();
    const char* occupants[] = {"M", "F", "C", "X", "185", ""};
    xev::SeatMap& map = form->st.wb.seats;
    for (int r = 0; r < xev::kSeatRows; ++r)
      for (int c = 1; c <= 4; ++c) map.SeatAssign(c, r) = occupants[(r + c) % 6];
    xev::rebuildPictures(map);
  }
  ~CabinWindow() {
    form.reset();
    xev::setMessages(nullptr);
    xev::setClock(nullptr);
  }
};

void BM_RedrawAndSums(benchmark::State& state) {
  CabinWindow w;
  xev::PaxPage& page = *w.form->weightBalance->paxPage;
  for (auto _ : state) {
    page.CreateLayout();
    page.CalculatePaxMnt();
    benchmark::DoNotOptimize(w.form->st.wb.pax.PaxMoment);
  }
  if (w.form->st.wb.pax.PaxCount == 0 || page.SeatsGrid->Rows() != xev::kSeatRows)
    state.SkipWithError("the demo cabin did not load");
}
BENCHMARK(BM_RedrawAndSums)->Unit(benchmark::kMillisecond);

void BM_RedrawOnly(benchmark::State& state) {
  CabinWindow w;
  for (auto _ : state) w.form->weightBalance->paxPage->CreateLayout();
}
BENCHMARK(BM_RedrawOnly)->Unit(benchmark::kMillisecond);

void BM_SumsOnly(benchmark::State& state) {
  CabinWindow w;
  for (auto _ : state) w.form->weightBalance->paxPage->CalculatePaxMnt();
}
BENCHMARK(BM_SumsOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
