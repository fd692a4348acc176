// The weight and balance and fuel planning in the window: the feature that
// owns their pages, made with the window's services and the performance's
// values it reads, and its pages built at their places in the design.
#include "app/form1.h"
#include "app/pagewiring.h"
#include "app/windowservices.h"
#include "platform/vbtext.h"
#include "weightbalance/weightbalancefeature.h"

namespace xev {

namespace {
// The flap configuration the envelope is chosen by: an empty entry takes the
// aircraft's default, which then stays in the list.
QString envelopeFlapText(AppState& st) {
  PerfConfiguration& config = st.perf.config;
  const AircraftState& ac = st.aircraft;
  if (config.FlapIndex >= 0 && config.FlapIndex < kFlapListSize) {
    QString& entry = config.FlapList[std::size_t(config.FlapIndex)];
    if (entry.isEmpty()) entry = ac.ACFlap[std::size_t(ac.safeIndex())];
  }
  return config.flapText();
}

// The gross weight the last computation read from its inputs, in pounds.
std::optional<QString> grossWeight(const PerfComputation& c) {
  if (!c.held || !c.hasGrossWeightRow) return std::nullopt;
  return Format(c.grossWeightLb, "0");
}

// The results of the last computation, as computed.
std::vector<ResultLine> resultLines(const PerfComputation& c) {
  if (!c.held) return {};
  return std::vector<ResultLine>(c.lines.begin(), c.lines.end());
}
}  // namespace

void buildSeatPage(Designer& d, Form1& f, LatePages& late) {
  WindowServices& window = f.services;
  f.weightBalance = std::make_unique<WeightBalanceFeature>(
      f, f.files, f.st.wb, f.st.fuel, late,
      WeightBalanceFeature::Services{
          .mainMenu = window,
          .settingsGate = window,
          .browser = f.comms,
          .mail = f.comms,
          .crewBoxes = window,
          .performanceResults = window,
          .altimeter = [&f] { return f.st.perf.env.Altimeter; },
          .envelopeFlapText = [&f] { return envelopeFlapText(f.st); },
          .grossWeight = [&f] { return grossWeight(f.st.perfComputation); },
          .resultLines = [&f] { return resultLines(f.st.perfComputation); },
      });
  f.weightBalance->buildSeatPage(d);
}

void buildStationPages(Designer& d, Form1& f) { f.weightBalance->buildStationPages(d); }

void Form1::Button1320_Click() { weightBalance->openWeightBalance(); }
void Form1::Button1946_Click() { weightBalance->openTankering(); }
void Form1::SaveAC() { weightBalance->SaveAC(); }

}  // namespace xev
