// The road through the performance pages: the "Configuration" page opened from the departure page or the main
// menu, Next from it to the inputs page, the inputs page's rows handed to the
// computation, Back from the inputs page to it, and Back from the results to
// the inputs page, rebuilt when an input changed since.
#include "ui/designer.h"
#include "ui/focusevents.h"
#include "datafiles/datafiles.h"
#include "performance/engine/perfstate.h"
#include "performance/inputs/perfpagecontext.h"
#include "performance/inputs/performancefeature.h"
#include "performance/inputs/perfresultspage.h"
#include "performance/engine/chartdirectory.h"
#include "performance/engine/resultrows.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/weatherpage.h"
#include "performance/inputs/windowperfinputs.h"
#include "platform/messagebox.h"
#include "ui/shell.h"

namespace xev {

namespace {
constexpr int kLowerArrow = 5;
}  // namespace

void ConfigurationPage::CalcTO() {
  // Only these two names: an aircraft whose directory is named by its
  // number has no configuration page.
  if (!aircraftHasCharts(pages_.files.folders.ACFolder, pages_.shell.common().aircraft.currentType())) return;
  if (!pages_.feature.weatherPage->ShowMain()) return;  // an entry was refused; its page is shown
  pages_.shell.Framesoff();
  pages_.shell.showAtPagePosition(Main);
  pages_.shell.focusKeyCapture();
  directoryProblemTold_ = false;  // a new opening of the page
  tellDirectoryProblem();
}

void ConfigurationPage::tellDirectoryProblem() {
  if (directoryProblem_.isEmpty() || directoryProblemTold_) return;
  directoryProblemTold_ = true;
  MsgBox(directoryProblem_);
}

void PerfInputsPage::fInput() {
  // The takeoff path reads the number of engines: nothing is built from a
  // set-up value refused and kept unsaved.
  if (const std::optional<QString> problem = perfSetUpProblem(pages_)) {
    MsgBox(*problem);
    return;
  }
  pages_.shell.SetNavButton("A1B1B6B7C1C3");
  const FInputResult res = xev::fInput(pages_.perf, pages_.files, perfInputs(pages_));
  if (res.rowsRefused) MsgBox(res.refusedMessage);
  if (!res.pathNote.isEmpty()) MsgBox(res.pathNote);
  if (!res.haveRows) {
    // The configuration page stays; a damaged directory is why, told when
    // the page was opened.
    pages_.feature.configurationPage->tellDirectoryProblem();
    return;
  }
  ParameterSlots& p = pages_.perf.params;
  p.ParamIdx = 0;
  button2assignment();
  ShowParameters(0);
  p.ParamIdxStart = p.ParamIdx;
  pages_.shell.showAtPagePosition(Chart4Frame);
  pages_.feature.configurationPage->Main->hide();
  if (p.GrossWeightSlot >= 0 && p.GrossWeightSlot < kInputPageRows)
    giveFocus(TCondition[std::size_t(p.GrossWeightSlot)]);
}

CalcPerfEntries PerfInputsPage::calcEntries() const {
  CalcPerfEntries out;
  for (int i = 0; i < kInputRows; ++i) {
    if (!rowOfChartSet(i)) continue;
    const auto s = std::size_t(i);
    out.rows[s] = {LCondition[s]->text(), TCondition[s]->text()};
  }
  // "80%" counts only while the factor row shows it (the 80 % rule on).
  out.boxes.ap2Available = !AP_[2]->isHidden();
  out.boxes.ap2Checked = AP_[2]->isChecked();
  out.boxes.ai115 = AI115->isChecked();
  return out;
}

void PerfInputsPage::fBack2Perf() {
  Chart4Frame->hide();
  pages_.feature.configurationPage->CalcTO();
}

void PerfInputsPage::fBack3() {
  pages_.shell.SetNavButton("A1B1B6B7C1C3");
  pages_.feature.perfResultsPage->PerfFrame->hide();
  if (pages_.perf.rows.ResultsValid == 1) {
    // The page still holds the inputs that gave the results. A font key on
    // the results page lays the whole window out again, which stacks the
    // rows at their design places: they are placed once more, the first
    // page, as the arrow lit below offers.
    restoreLayout();
    // A loading changed since (the fuel page's plan, the weight and
    // balance) is offered in its rows, the crew's other entries kept, so
    // that Next computes with it.
    offerLoading();
    pages_.shell.showAtPagePosition(Chart4Frame);
  } else {
    fInput();
    pages_.perf.search.WeightLimit = 0;
    pages_.perf.search.TrialWeight = 0;
  }
  if (!LCondition[kSecondPageStart]->text().isEmpty()) pages_.shell.flashRightKey(kLowerArrow, "Y");
  const int gross = pages_.perf.params.GrossWeightSlot;
  if (gross >= 0 && gross < kInputPageRows) giveFocus(TCondition[std::size_t(gross)]);
}

}  // namespace xev
