// The performance computation in the window: the input page's rows handed to
// the engine, the results page placed and shown, its grid filled with the
// lines the engine wrote, and the limiting values painted.
#include "ui/designer.h"
#include "app/form1.h"
#include "app/perfresultspage.h"
#include "performance/engine/calcperf.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/windowperfinputs.h"

namespace xev {

namespace {
// Where the page is designed: beside the head with the other pages.
constexpr int kDesignLeft = 8400, kDesignTop = 40000;  // twips

}  // namespace

void buildPerfResultsPage(Designer& d, Form1& f) {
  auto* page = new PerfResultsPage(d, f.controls, &f, kDesignLeft, kDesignTop);
  f.perfResultsPage = ownedByFrame(page, page->PerfFrame);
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
  const CalcPerfOutcome out = xev::CalcPerf(perf, files, xev::perfInputs(*this), perfInputsPage->calcEntries(), lines);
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
