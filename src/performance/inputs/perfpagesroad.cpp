// The road through the performance pages: the inputs page built into the
// window, the "Configuration" page opened from the departure page or the main
// menu, Next from it to the inputs page, the inputs page's rows handed to the
// computation, Back from the inputs page to it, and Back from the results to
// the inputs page, rebuilt when an input changed since.
#include "ui/designer.h"
#include "ui/focusevents.h"
#include "app/form1.h"
#include "app/perfresultspage.h"
#include "performance/engine/chartdirectory.h"
#include "performance/engine/resultrows.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/weatherpage.h"
#include "performance/inputs/windowperfinputs.h"
#include "platform/messagebox.h"

namespace xev {

namespace {
// Where the page is designed: beside the head with the other pages.
constexpr int kDesignLeft = 8400, kDesignTop = 68000;  // twips
constexpr int kLowerArrow = 5;
}  // namespace

void buildPerfInputsPage(Designer& d, Form1& f) {
  PerfInputsPage* page = new PerfInputsPage(f, d, kDesignLeft, kDesignTop);
  f.perfInputsPage = ownedByFrame(page, page->Chart4Frame);
}

void connectPerfInputsPage(Form1& f) {
  f.ShowParameters = [&f](int StartButton) { f.perfInputsPage->ShowParameters(StartButton); };
}

void ConfigurationPage::CalcTO() {
  // Only these two names: an aircraft whose directory is named by its
  // number has no configuration page.
  if (!aircraftHasCharts(f_.files.folders.ACFolder, f_.st.aircraft.currentType())) return;
  if (!f_.weatherPage->ShowMain()) return;  // an entry was refused; its page is shown
  f_.Framesoff();
  f_.showAtPagePosition(Main);
  f_.Text14->setFocus();
}

void PerfInputsPage::fInput() {
  f_.SetNavButton("A1B1B6B7C1C3");
  const FInputResult res = xev::fInput(f_.st.perf, f_.files, perfInputs(f_));
  if (res.rowsRefused) MsgBox(res.refusedMessage);
  if (!res.pathNote.isEmpty()) MsgBox(res.pathNote);
  if (!res.haveRows) return;  // the configuration page stays
  ParameterSlots& p = f_.st.perf.params;
  p.ParamIdx = 0;
  button2assignment();
  ShowParameters(0);
  p.ParamIdxStart = p.ParamIdx;
  f_.showAtPagePosition(Chart4Frame);
  f_.configurationPage->Main->hide();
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
  f_.configurationPage->CalcTO();
}

void PerfInputsPage::fBack3() {
  f_.SetNavButton("A1B1B6B7C1C3");
  f_.perfResultsPage->PerfFrame->hide();
  if (f_.st.perf.rows.ResultsValid == 1) {
    // The page still holds the inputs that gave the results. A font key on
    // the results page lays the whole window out again, which stacks the
    // rows at their design places: they are placed once more, the first
    // page, as the arrow lit below offers.
    restoreLayout();
    f_.showAtPagePosition(Chart4Frame);
  } else {
    fInput();
    f_.st.perf.search.WeightLimit = 0;
    f_.st.perf.search.TrialWeight = 0;
  }
  if (!LCondition[kSecondPageStart]->text().isEmpty()) f_.FlashBtn(f_.RightSide[kLowerArrow], "Y");
  const int gross = f_.st.perf.params.GrossWeightSlot;
  if (gross >= 0 && gross < kInputPageRows) giveFocus(TCondition[std::size_t(gross)]);
}

}  // namespace xev
