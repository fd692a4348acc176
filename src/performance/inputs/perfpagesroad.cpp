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
#include "performance/inputs/chartselection.h"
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
  // number has no configuration page. The key cannot go on, and the crew
  // is told why rather than left pressing it.
  const AircraftState& aircraft = pages_.shell.common().aircraft;
  const QString& folder = pages_.files.folders.ACFolder;
  if (!aircraftHasCharts(folder, aircraft.currentType())) {
    MsgBox(missingDirectoryMessage(aircraft.currentName(),
                                   {chartDirectoryFileName(true, aircraft.CurrentAC, aircraft.currentType()),
                                    chartDirectoryFileName(false, 0, {})},
                                   folder));
    return;
  }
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
    // The configuration page stays, and the crew is told why: a damaged or
    // missing directory, no chart for a choice, or charts listed of which
    // none is computed.
    pages_.feature.configurationPage->tellWhyNoChart();
    return;
  }
  ParameterSlots& p = pages_.perf.params;
  p.ParamIdx = 0;
  button2assignment();
  const ReplacedRows replaced = keepTypedRows(typed);
  rowsBuiltFor_ = rowsBuiltNow();
  ShowParameters(0);
  p.ParamIdxStart = p.ParamIdx;
  pages_.shell.showAtPagePosition(Chart4Frame);
  pages_.feature.configurationPage->Main->hide();
  if (p.GrossWeightSlot >= 0 && p.GrossWeightSlot < kInputPageRows)
    giveFocus(TCondition[std::size_t(p.GrossWeightSlot)]);
  if (const QString message = replacedRowsMessage(replaced); !message.isEmpty()) MsgBox(message);
}

PerfInputsPage::RowsBuiltFor PerfInputsPage::rowsBuiltNow() const {
  const CommonState& common = pages_.shell.common();
  return {common.aircraft.currentName(), common.settings.MetricUnits, pages_.perf.config.Segment,
          common.settings.Landing80 == 1};
}

QString PerfInputsPage::replacedRowsMessage(const ReplacedRows& replaced) {
  QStringList sentences;
  const QString offers = QStringLiteral(": the inputs page now offers ");
  auto say = [&](const QString& why, const QStringList& rows) {
    if (!rows.isEmpty()) sentences << why + offers + rows.join(QStringLiteral(", ")) + QLatin1Char('.');
  };
  say(QStringLiteral("The field conditions or the configuration changed since these entries were typed"),
      replaced.conditions);
  say(QStringLiteral("The loading is now heavier than the weight typed"), replaced.loading);
  say(QStringLiteral("A choice ticked is no longer offered"), replaced.choices);
  return sentences.join(QLatin1Char(' '));
}

PerfInputsPage::TypedRows PerfInputsPage::typedRows() const {
  const ParameterSlots& p = pages_.perf.params;
  TypedRows out;
  // Rows never built, or built before another aircraft was selected, hold
  // nothing of this trip's.
  out.builtFor = rowsBuiltFor_;
  if (!rowsBuiltFor_) return out;
  const bool metric = rowsBuiltFor_->metricUnits == 1;
  const double basicWeight = ValComma(pages_.stations().StaWgt[stationslot::BasicWeight]);
  for (int i = 0; i < kInputRows; ++i) {
    const auto s = std::size_t(i);
    const QString caption = LCondition[s]->text();
    if (!rowOfChartSet(i) || isOptionRow(caption)) continue;
    const QString text = TCondition[s]->text();
    if (text == p.HandedText[s]) continue;
    // An emptied row, or an entry the row refuses, gave nothing to keep: it
    // is offered again.
    if (weightRefusal(caption, text, basicWeight, metric) || inputRowRefusal(caption, text)) continue;
    out.rows.push_back({caption, text, p.HandedText[s], Val(conditionText({caption, text}, metric)),
                        offeredLoading_[s]});
  }
  // The choices, by the chart input each row was built for, as the keyword
  // table captioned them under the rule the rows were built with.
  for (int i = 0; i < kInputPageRows; ++i) {
    const QString& name = builtName_[std::size_t(i)];
    if (!rowOfChartSet(i) || !isOptionRow(name)) continue;
    for (const GroupAssignment& a : groupAssignments(name, rowsBuiltFor_->landing80)) {
      TickedOption kept{name, a.group, {}, {}, a.withAI115 && AI115->isChecked()};
      for (int k = 0; k <= optionGroupHighestMember(a.group); ++k) {
        if (const QCheckBox* m = member(a.group, k)) {
          kept.ticked[std::size_t(k)] = m->isChecked();
          kept.captions[std::size_t(k)] = m->text();
        }
      }
      out.options.push_back(kept);
    }
  }
  return out;
}

void PerfInputsPage::keepTickedOptions(const TypedRows& typed, ReplacedRows& replaced) {
  const bool landing80 = pages_.shell.common().settings.Landing80 == 1;
  for (const TickedOption& kept : typed.options) {
    const bool rowThere = std::find(builtName_.begin(), builtName_.end(), kept.row) != builtName_.end();
    const auto ticked = std::find(kept.ticked.begin(), kept.ticked.end(), true);
    if (!rowThere || ticked == kept.ticked.end()) continue;
    const int index = int(ticked - kept.ticked.begin());
    // A tick is put back only onto a member the rebuilt row shows: a member
    // the crew cannot see is never computed ("80%" once the 80 % rule is
    // off). Its row then keeps the default the rebuild gave it, 115 % box
    // and all, and the crew is told.
    if (memberShownOnRow(kept.row, kept.group, index, landing80) && member(kept.group, index)) {
      tickMember(kept.group, index);
      if (kept.ai115) AI115->setChecked(true);
      continue;
    }
    int defaultMember = -1;
    for (const GroupAssignment& a : groupAssignments(kept.row, landing80))
      if (a.group == kept.group) defaultMember = a.defaultMember;
    // The default itself was ticked: nothing the crew chose is lost.
    if (defaultMember < 0 || defaultMember == index) continue;
    const QCheckBox* now = member(kept.group, defaultMember);
    QString item = kept.row + QLatin1Char(' ') + (now ? now->text() : QString()) + QStringLiteral(" in place of the ") +
                   kept.captions[std::size_t(index)] + QStringLiteral(" ticked");
    if (kept.group == OptionGroup::AP && !landing80) item += QStringLiteral(" (the 80 % landing rule is off)");
    replaced.choices << item;
  }
}

PerfInputsPage::ReplacedRows PerfInputsPage::keepTypedRows(const TypedRows& typed) {
  ReplacedRows replaced;
  // Entries typed for another aircraft (selected since, even if selected
  // back), for the other segment, or in the other units, are no entries for
  // these rows: every row is offered afresh.
  if (!typed.builtFor) return replaced;
  const RowsBuiltFor now = rowsBuiltNow();
  if (typed.builtFor->aircraft != now.aircraft || typed.builtFor->segment != now.segment ||
      typed.builtFor->metricUnits != now.metricUnits)
    return replaced;
  keepTickedOptions(typed, replaced);
  const ParameterSlots& p = pages_.perf.params;
  const PerfInputs in = perfInputs(pages_);
  for (const TypedRow& row : typed.rows) {
    for (int i = 0; i < kInputRows; ++i) {
      const auto s = std::size_t(i);
      if (!rowOfChartSet(i) || LCondition[s]->text() != row.caption) continue;
      const QString offer = row.caption + QLatin1Char(' ') + p.HandedText[s] + QStringLiteral(" in place of the ") +
                            row.text + QStringLiteral(" typed");
      // A weight typed in place of the loading's is what the figures are
      // for (as Back from the results keeps it), until the loading's weight
      // has changed to one above it; a condition whose offer changed takes
      // the new offer.
      const std::optional<double> weightNow = loadingWeightForRow(row.caption, in.weights);
      if (weightNow && row.loadingThen && loadingOutweighsTyped(row.typedLb, *row.loadingThen, *weightNow))
        replaced.loading << offer;
      else if (p.HandedText[s] == row.offered || loadingSlotValue(row.caption, in))
        TCondition[s]->setText(row.text);
      else
        replaced.conditions << offer;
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
  // "80%" counts only while the factor row shows it (the 80 % rule on), on
  // whichever page of rows is on view: the crew may page on to another
  // row before Next, and the member ticked is the one computed.
  const bool landing80 = pages_.shell.common().settings.Landing80 == 1;
  for (int i = 0; i < kInputPageRows && !out.boxes.ap2Available; ++i)
    out.boxes.ap2Available = rowOfChartSet(i) && memberShownOnRow(builtName_[std::size_t(i)], OptionGroup::AP, 2, landing80);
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
    const QStringList outweighed = offerLoading();
    pages_.shell.showAtPagePosition(Chart4Frame);
    if (const QString message = replacedRowsMessage({{}, outweighed, {}}); !message.isEmpty()) MsgBox(message);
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
