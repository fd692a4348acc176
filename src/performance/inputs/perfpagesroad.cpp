// The road through the performance pages: the "Configuration" page opened from the departure page or the main
// menu, Next from it to the inputs page, the inputs page's rows handed to the
// computation, Back from the inputs page to it, and Back from the results to
// the inputs page, rebuilt when an input changed since.
#include <algorithm>

#include "ui/designer.h"
#include "ui/focusevents.h"
#include "datafiles/datafiles.h"
#include "performance/engine/perfstate.h"
#include "performance/inputs/perfpagecontext.h"
#include "performance/inputs/performancefeature.h"
#include "performance/inputs/perfresultspage.h"
#include "performance/engine/chartdirectory.h"
#include "performance/engine/resultrows.h"
#include "performance/engine/slotvalues.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/weatherpage.h"
#include "performance/inputs/windowperfinputs.h"
#include "platform/messagebox.h"
#include "platform/vbtext.h"
#include "ui/shell.h"
#include "weightbalance/stationtable.h"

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
  // The rows are built anew from the charts: what the crew typed into them
  // is kept aside first, so that a look at the configuration or the field
  // conditions does not take it away.
  const TypedRows typed = typedRows();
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
  const QStringList replaced = keepTypedRows(typed);
  rowsAircraft_ = pages_.shell.common().aircraft.currentName();
  rowsMetricUnits_ = pages_.shell.common().settings.MetricUnits;
  ShowParameters(0);
  p.ParamIdxStart = p.ParamIdx;
  pages_.shell.showAtPagePosition(Chart4Frame);
  pages_.feature.configurationPage->Main->hide();
  if (p.GrossWeightSlot >= 0 && p.GrossWeightSlot < kInputPageRows)
    giveFocus(TCondition[std::size_t(p.GrossWeightSlot)]);
  if (!replaced.isEmpty())
    MsgBox(QStringLiteral("The field conditions or the configuration changed since these entries were typed: the "
                          "inputs page now offers ") +
           replaced.join(QStringLiteral(", ")) + QStringLiteral("."));
}

PerfInputsPage::TypedRows PerfInputsPage::typedRows() const {
  const ParameterSlots& p = pages_.perf.params;
  TypedRows out;
  out.aircraft = rowsAircraft_;
  out.metricUnits = rowsMetricUnits_;
  const double basicWeight = ValComma(pages_.stations().StaWgt[stationslot::BasicWeight]);
  for (int i = 0; i < kInputRows; ++i) {
    const auto s = std::size_t(i);
    const QString caption = LCondition[s]->text();
    if (!rowOfChartSet(i) || isOptionRow(caption)) continue;
    const QString text = TCondition[s]->text();
    if (text == p.HandedText[s]) continue;
    // An emptied row, or an entry the row refuses, gave nothing to keep: it
    // is offered again.
    if (weightRefusal(caption, text, basicWeight, rowsMetricUnits_ == 1) || inputRowRefusal(caption, text)) continue;
    out.rows.push_back({caption, text, p.HandedText[s]});
  }
  // The choices, by the chart input each row was built for, as the keyword
  // table captions them.
  out.landing80 = pages_.shell.common().settings.Landing80 == 1;
  for (int i = 0; i < kInputPageRows; ++i) {
    const QString& name = builtName_[std::size_t(i)];
    if (!rowOfChartSet(i) || !isOptionRow(name)) continue;
    for (const GroupAssignment& a : groupAssignments(name, out.landing80)) {
      TickedOption kept{name, a.group, {}, a.withAI115 && AI115->isChecked()};
      for (int k = 0; k <= optionGroupHighestMember(a.group); ++k)
        if (const QCheckBox* m = member(a.group, k)) kept.ticked[std::size_t(k)] = m->isChecked();
      out.options.push_back(kept);
    }
  }
  return out;
}

void PerfInputsPage::keepTickedOptions(const TypedRows& typed) {
  // A group captioned otherwise (the 80 % rule switched) offers other
  // choices: its default stands.
  if (typed.landing80 != (pages_.shell.common().settings.Landing80 == 1)) return;
  for (const TickedOption& kept : typed.options) {
    const bool rowThere = std::find(builtName_.begin(), builtName_.end(), kept.row) != builtName_.end();
    const auto ticked = std::find(kept.ticked.begin(), kept.ticked.end(), true);
    if (!rowThere || ticked == kept.ticked.end()) continue;
    const int index = int(ticked - kept.ticked.begin());
    // The same row under the same rule offers the same members.
    if (!member(kept.group, index)) continue;
    tickMember(kept.group, index);
    if (kept.ai115) AI115->setChecked(true);
  }
}

QStringList PerfInputsPage::keepTypedRows(const TypedRows& typed) {
  QStringList replaced;
  // Entries typed for another aircraft, or in the other units, are no
  // entries for these rows.
  if (typed.aircraft != pages_.shell.common().aircraft.currentName() ||
      typed.metricUnits != pages_.shell.common().settings.MetricUnits)
    return replaced;
  keepTickedOptions(typed);
  const ParameterSlots& p = pages_.perf.params;
  const PerfInputs in = perfInputs(pages_);
  for (const TypedRow& row : typed.rows) {
    for (int i = 0; i < kInputRows; ++i) {
      const auto s = std::size_t(i);
      if (!rowOfChartSet(i) || LCondition[s]->text() != row.caption) continue;
      // A weight typed in place of the loading's is what the figures are
      // for, whatever the loading has become (as Back from the results
      // keeps it); a condition whose offer changed takes the new offer.
      if (p.HandedText[s] == row.offered || loadingSlotValue(row.caption, in)) {
        TCondition[s]->setText(row.text);
      } else {
        replaced << row.caption + QLatin1Char(' ') + p.HandedText[s] + QStringLiteral(" in place of the ") + row.text +
                        QStringLiteral(" typed");
      }
      break;
    }
  }
  return replaced;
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
