// The performance computation in the window: the input page's rows handed to
// the engine, the results page placed and shown, its grid filled with the
// lines the engine wrote, and the limiting values painted.
#include <QAbstractButton>

#include "app/designer.h"
#include "app/form1.h"
#include "app/perfresultspage.h"
#include "performance/engine/calcperf.h"
#include "performance/inputs/perfinputspage.h"

namespace xev {

namespace {
// Where the page is designed: beside the head with the other pages.
constexpr int kDesignLeft = 8400, kDesignTop = 40000;  // twips

QAbstractButton* buttonNamed(Form1& f, const char* name, int index) {
  ControlEntry* e = f.controls.find(name, index);
  return e ? qobject_cast<QAbstractButton*>(e->widget) : nullptr;
}

// The rows of the input page (LCondition, TCondition) as the crew left
// them; without the page, the slots as they would be offered. A row the
// current chart set does not name is handed over empty: its label and box
// still hold an earlier chart set's name and entry, and a stale "Landing
// Weight" would otherwise cap this computation's weights.
CalcPerfEntries entriesFromWindow(Form1& f) {
  CalcPerfEntries out;
  const ParameterSlots& p = f.st.perf.params;
  for (int i = 0; i < kInputRows; ++i) {
    const bool named = f.perfInputsPage ? f.perfInputsPage->rowOfChartSet(i) : !p.ParamName[std::size_t(i)].isEmpty();
    if (!named) continue;
    ControlEntry* label = f.controls.find("LCondition", i);
    ControlEntry* box = f.controls.find("TCondition", i);
    auto* caption = label ? qobject_cast<QLabel*>(label->widget) : nullptr;
    auto* text = box ? qobject_cast<QLineEdit*>(box->widget) : nullptr;
    InputRowTexts& row = out.rows[std::size_t(i)];
    if (caption && text) {
      row = {caption->text(), text->text()};
    } else {
      // The value the page would offer: the slot's text, or its number.
      const QString& cond = p.CondValue[std::size_t(i)];
      const double value = p.ParamValue[std::size_t(i)];
      row = {p.ParamName[std::size_t(i)], cond.isEmpty() && value != 0 ? CStr(value) : cond};
    }
  }
  if (QAbstractButton* ap2 = buttonNamed(f, "AP_", 2)) {
    // "80%" counts only while the factor row shows it (the 80 % rule on).
    out.boxes.ap2Available = !ap2->isHidden();
    out.boxes.ap2Checked = ap2->isChecked();
  }
  if (QAbstractButton* ai115 = buttonNamed(f, "AI115", -1)) out.boxes.ai115 = ai115->isChecked();
  return out;
}
}  // namespace

void buildPerfResultsPage(Designer& d, Form1& f) {
  f.perfResultsPage = new PerfResultsPage(d, f.controls, &f, kDesignLeft, kDesignTop);
  ownedByFrame(f.perfResultsPage, f.perfResultsPage->PerfFrame);
}

void Form1::CalcPerf() {
  PerfState& perf = st.perf;
  SetNavButton(perf.config.Segment != 0 ? "A1B1B3B6" : "A1B1B2B3B6");
  QFrame* frame = perfResultsPage->PerfFrame;
  perfInputsPage->Chart4Frame->hide();
  perfResultsPage->setCaption(st.aircraft.currentName());
  showAtPagePosition(frame);

  const bool current = perf.rows.ResultsValid == 1;
  if (!current) perfResultsPage->ResultsLayout();
  ResultLines lines;
  const CalcPerfOutcome out = xev::CalcPerf(perf, files, perfInputs(), entriesFromWindow(*this), lines);
  if (out.haveLandingWgt) perf.LandingWgt = out.landingWgt;
  if (out.recomputed) perfResultsPage->showLines(lines);
  if (out.captionToAircraftName) perfResultsPage->setCaption(st.aircraft.currentName());
  perfResultsPage->PerformGrid->show();
  frame->show();
  Text14->setFocus();
}

void Form1::HighlightLowest() {
  perfResultsPage->HighlightLowest(st.perf.search.WeightLimit, st.perf.env.RwyLength, st.settings.MetricUnits != 0);
}

}  // namespace xev
