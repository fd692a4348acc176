// The performance inputs page in the window, and the road through the
// performance pages: the "Configuration" page opened from the departure page
// or the main menu, Back from the inputs page to it, and Back from the
// results to the inputs page, rebuilt when an input changed since.
#include "app/designer.h"
#include "app/focusevents.h"
#include "app/form1.h"
#include "app/perfresultspage.h"
#include "performance/engine/chartdirectory.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/weatherpage.h"

namespace xev {

namespace {
// Where the page is designed: beside the head with the other pages.
constexpr int kDesignLeft = 8400, kDesignTop = 68000;  // twips
constexpr int kLowerArrow = 5;
}  // namespace

void Form1::buildPerfInputs(Designer& d) {
  perfInputsPage = new PerfInputsPage(*this, d, kDesignLeft, kDesignTop);
  // The page object holds only pointers to the frame's controls.
  PerfInputsPage* page = perfInputsPage;
  QObject::connect(page->Chart4Frame, &QObject::destroyed, [page] { delete page; });
  ShowParameters = [this](int StartButton) { perfInputsPage->ShowParameters(StartButton); };
}

void Form1::CalcTO() {
  // Only these two names: an aircraft whose directory is named by its
  // number has no configuration page.
  if (!aircraftHasCharts(files.folders.ACFolder, st.aircraft.currentType())) return;
  if (!weatherPage->ShowMain()) return;  // an entry was refused; its page is shown
  Framesoff();
  showAtPagePosition(configurationPage->Main);
  Text14->setFocus();
}

void Form1::fBack2Perf() {
  perfInputsPage->Chart4Frame->hide();
  CalcTO();
}

void Form1::fBack3() {
  SetNavButton("A1B1B6B7C1C3");
  perfResultsPage->PerfFrame->hide();
  if (st.perf.rows.ResultsValid == 1) {
    // The page still holds the inputs that gave the results. A font key on
    // the results page lays the whole window out again, which stacks the
    // rows at their design places: they are placed once more, the first
    // page, as the arrow lit below offers.
    perfInputsPage->restoreLayout();
    showAtPagePosition(perfInputsPage->Chart4Frame);
  } else {
    fInput();
    st.perf.search.WeightLimit = 0;
    st.perf.search.TrialWeight = 0;
  }
  if (!perfInputsPage->LCondition[kSecondPageStart]->text().isEmpty()) FlashBtn(RightSide[kLowerArrow], "Y");
  const int gross = st.perf.params.GrossWeightSlot;
  if (gross >= 0 && gross < kInputPageRows) giveFocus(perfInputsPage->TCondition[std::size_t(gross)]);
}

}  // namespace xev
