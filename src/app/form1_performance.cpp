// The performance feature in the window: made before the first of its pages
// is built, handed the shell, the data files, the performance state, the
// weight and balance's values and the window's services, and asked to build
// each of its pages at its place in the design order. The main menu's Field
// Conditions, Performance and Departure open through it.
#include "app/form1.h"
#include "app/pagewiring.h"
#include "app/windowservices.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/performancefeature.h"
#include "weightbalance/wbstate.h"

namespace xev {

void makePerformanceFeature(Form1& f, LatePages& late) {
  PerfLoadingReads loading{
      .stations = [&f]() -> const StationTable& { return f.st.wb.stations; },
      .enteredLoading = [&f]() -> const Loading* { return f.st.wb.loadingEntered ? &f.st.wb.loading : nullptr; },
  };
  f.performance = std::make_unique<PerformanceFeature>(f, f.files, f.st.perf, f.st.departure, f.st.perfComputation,
                                                       std::move(loading), late, f.services, f.services, f.services);
}

void buildDeparturePage(Designer& d, Form1& f) { f.performance->buildDeparturePage(d); }

void buildWeatherPages(Designer& d, Form1& f) { f.performance->buildWeatherPages(d); }

void buildPerfResultsPage(Designer& d, Form1& f) { f.performance->buildResultsPage(d); }

void buildPerfInputsPage(Designer& d, Form1& f) { f.performance->buildInputsPage(d); }

void connectPerfInputsPage(Form1& f) {
  f.ShowParameters = [&f](int StartButton) { f.performance->perfInputsPage->ShowParameters(StartButton); };
}

void buildAirportSelect(Designer& d, Form1& f) { f.performance->buildAirportSelect(d); }

PerfInputs perfInputs(const Form1& f) { return f.performance->perfInputs(); }

void Form1::AccessButton10_Click() { performance->openFieldConditions(); }

void Form1::AccessButton11_Click() { performance->openPerformance(); }

void Form1::AccessButton12_Click() { performance->openDeparture(); }

PerfCurrency Form1::performanceCurrency() { return performance->performanceCurrency(); }

}  // namespace xev
