// The performance pages in the window: built with the other pages, each at
// its place in the design order, all handed one context (the shell, the data
// files, the performance state, the weight and balance's values, the way to
// one another and the window's own calls). The main menu's Field Conditions,
// the departure page and the computation are launched from here.
#include "app/form1.h"
#include "app/pagewiring.h"
#include "performance/engine/calcperf.h"
#include "performance/inputs/airportselectpage.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/departurepage.h"
#include "performance/inputs/pagereaders.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/perfpagecontext.h"
#include "performance/inputs/perfresultspage.h"
#include "performance/inputs/stationcaptions.h"
#include "performance/inputs/weatherpage.h"
#include "performance/inputs/windowperfinputs.h"
#include "performance/engine/wind.h"
#include "platform/messagebox.h"
#include "ui/designer.h"
#include "ui/navprofile.h"

namespace xev {

namespace {
// Where the pages are designed: beside the head with the other pages.
constexpr int kDesignLeft = 8400;  // twips
constexpr int kDepartureDesignTop = 33000, kResultsDesignTop = 40000, kWeatherDesignTop = 44000,
              kConfigurationDesignTop = 48000, kAirportDesignTop = 56000, kInputsDesignTop = 68000;
constexpr int kAirportIdLength = 4;
constexpr int kFirstRunwayConditionSlot = 26;

// The context the performance pages share, made by the first of them built.
// Each page is reached through the window's hold on it.
PerfPages& perfPagesOf(Form1& f) {
  if (f.perfPages) return *f.perfPages;
  f.perfPages = std::make_unique<PerfPages>(PerfPages{
      .shell = f,
      .files = f.files,
      .perf = f.st.perf,
      .departure = f.st.departure,
      .stations = [&f]() -> const StationTable& { return f.st.wb.stations; },
      .enteredLoading = [&f]() -> const Loading* { return f.st.wb.loadingEntered ? &f.st.wb.loading : nullptr; },
      .weather = [&f]() -> WeatherPage* { return f.weatherPage; },
      .configuration = [&f]() -> ConfigurationPage* { return f.configurationPage; },
      .results = [&f]() -> PerfResultsPage* { return f.perfResultsPage; },
      .departurePage = [&f]() -> DeparturePage* { return f.departurePage; },
      .airport = [&f]() -> AirportSelectPage* { return f.airportSelectPage; },
      .readers = [&f]() -> PageReaders* { return f.pageReaders; },
      .SaveCompany = [&f] { return f.SaveCompany(); },
      .ShowDP = [&f] { f.ShowDP(); },
      .enablePortalKeys =
          [&f] {
            f.AccessButton3->setEnabled(true);
            f.Button2572->setEnabled(true);
          },
  });
  return *f.perfPages;
}
}  // namespace

void buildDeparturePage(Designer& d, Form1& f) {
  perfPagesOf(f);
  f.departurePage = new DeparturePage(d, f.controls, &f, kDesignLeft, kDepartureDesignTop);
  ownedByFrame(f.departurePage, f.departurePage->Departure);
}

void buildWeatherPages(Designer& d, Form1& f) {
  PerfPages& pages = perfPagesOf(f);
  f.weatherPage = new WeatherPage(pages, d, kDesignLeft, kWeatherDesignTop);
  ownedByFrame(f.weatherPage, f.weatherPage->FirstFrame);
  f.configurationPage = new ConfigurationPage(pages, d, kDesignLeft, kConfigurationDesignTop);
  ownedByFrame(f.configurationPage, f.configurationPage->Main);
}

void buildPerfResultsPage(Designer& d, Form1& f) {
  perfPagesOf(f);
  auto* page = new PerfResultsPage(d, f.controls, &f, kDesignLeft, kResultsDesignTop);
  f.perfResultsPage = ownedByFrame(page, page->PerfFrame);
}

void buildPerfInputsPage(Designer& d, Form1& f) {
  PerfInputsPage* page = new PerfInputsPage(perfPagesOf(f), d, kDesignLeft, kInputsDesignTop);
  f.perfInputsPage = ownedByFrame(page, page->Chart4Frame);
}

void connectPerfInputsPage(Form1& f) {
  f.ShowParameters = [&f](int StartButton) { f.perfInputsPage->ShowParameters(StartButton); };
}

void buildAirportSelect(Designer& d, Form1& f) {
  PerfPages& pages = perfPagesOf(f);
  f.airportSelectPage = new AirportSelectPage(pages, d, kDesignLeft, kAirportDesignTop);
  ownedByFrame(f.airportSelectPage, f.airportSelectPage->AirportSelect);
  f.pageReaders = new PageReaders(pages, d);
  ownedByFrame(f.pageReaders, f.pageReaders->Label11);
}

PerfInputs perfInputs(const Form1& f) { return perfInputs(*f.perfPages); }

void Form1::AccessButton10_Click() {
  NavButton[kNavKeyTest]->setText("CLR");
  weatherPage->RWcond->setText(stationNameText(st.wb.stations, kFirstRunwayConditionSlot));
  configurationPage->Perfstartup();
  weatherPage->Weather();
}

void Form1::ShowDP() {
  NavButton[kNavKeyEnter]->setText("Enter");
  const bool airport = airportSelectPage && airportSelectPage->AirportID->text().size() == kAirportIdLength;
  SetNavButton(airport ? "A1A6B1B7C1C3" : "A1B1B7C1C3");
  Framesoff();
  departurePage->showUnits(st.settings.MetricUnits == 1);
  showAtPagePosition(departurePage->Departure);
  departurePage->FtNMGradient->setFocus();
}

namespace {
// The inputs page's row that carries the landing weight, or -1.
int landingWeightRow(const CalcPerfEntries& entries) {
  for (int i = 0; i < kInputRows; ++i)
    if (entries.rows[std::size_t(i)].caption == QLatin1String("Landing Weight")) return i;
  return -1;
}

QString textOf(const QLineEdit* box) { return box ? box->text() : QString(); }
QString textOf(const QAbstractButton* button) { return button ? button->text() : QString(); }
}  // namespace

PerfBasis Form1::perfBasisNow() {
  PerfBasis b;
  const AircraftState& ac = st.aircraft;
  b.currentAC = ac.CurrentAC;
  b.acName = ac.currentName();
  b.acType = ac.currentType();
  b.metricUnits = st.settings.MetricUnits;
  if (perfPages && weatherPage) b.weights = xev::perfInputs(*this).weights;
  // The inputs page once there are figures to compare it with (reading it
  // builds it).
  if (st.perfComputation.held && perfInputsPage.ifBuilt()) {
    const CalcPerfEntries entries = perfInputsPage->calcEntries();
    b.rows = entries.rows;
    b.boxes = entries.boxes;
  }
  const PerfState& perf = st.perf;
  b.options = perf.options;
  b.segment = perf.config.Segment;
  b.flapIndex = perf.config.FlapIndex;
  b.flap = perf.config.flapText();
  b.iceIndex = perf.config.IceIndex;
  b.rwyCondIndex = perf.config.RwyCondIndex;
  b.chartTick = perf.config.ChartTick;
  const PerfEnvironment& e = perf.env;
  b.fieldElev = e.FieldElev;
  b.rwyLength = e.RwyLength;
  b.rwyNumber = e.RwyNumber;
  b.windDir = e.WindDir;
  b.windSpd = e.WindSpd;
  b.dpTop = e.DPTop;
  b.tempUnit = e.TempUnit;
  b.rwySlope = e.RwySlope;
  b.oatC = e.OATC;
  b.dewPointC = e.DewPointC;
  b.reqGradient = e.ReqGradient;
  b.altimeter = e.Altimeter;
  b.pressAlt = e.PressAlt;
  return b;
}

PerfCurrency Form1::performanceCurrency() {
  if (!st.perfComputation.held) return {};
  return perfCurrency(st.perfComputation, perfBasisNow());
}

void Form1::keepComputation(const PerfInputs& in, const CalcPerfEntries& entries, const ResultLines& lines,
                            const CalcPerfOutcome& out) {
  PerfComputation c;
  c.held = true;
  c.lines = lines;
  const PerfState& perf = st.perf;
  const ParameterSlots& p = perf.params;
  const int g = p.GrossWeightSlot;
  if (g >= 0 && g < kInputRows && !entries.rows[std::size_t(g)].caption.isEmpty()) {
    c.hasGrossWeightRow = true;
    c.grossWeightText = entries.rows[std::size_t(g)].text;
    c.grossWeightLb = p.ParamValue[std::size_t(g)];
  }
  const int l = landingWeightRow(entries);
  c.hasLandingWeightRow = l >= 0 && out.haveLandingWgt;
  if (c.hasLandingWeightRow) {
    c.landingWeightText = entries.rows[std::size_t(l)].text;
    c.landingWgt = out.landingWgt;
    c.landingWeightTyped = entries.rows[std::size_t(l)].text != p.HandedText[std::size_t(l)];
  } else {
    c.landingWgt = in.weights.LandingWgt;
  }
  if (perf.search.WeightLimitHeld) c.perfGrossWgt = perf.search.WeightLimit;
  PerfConditions& k = c.conditions;
  if (airportSelectPage) {
    k.airport = airportSelectPage->AirportID->text();
    k.runwayId = airportSelectPage->RunwayID->text();
  }
  k.runwayNumber = textOf(weatherPage->RNumber);
  k.runwayConditionCaption = textOf(weatherPage->RWcond);
  k.flapCaption = textOf(configurationPage->Flap);
  k.iceCaption = textOf(configurationPage->Ice);
  if (const QCheckBox* ai = perfInputsPage->member(OptionGroup::AI, perf.options.AISel)) k.antiIceCaption = ai->text();
  k.celsius = weatherPage->TempScale[0] && weatherPage->TempScale[0]->isChecked();
  k.elevationText = textOf(weatherPage->Elevation);
  k.runwayLengthText = textOf(weatherPage->RLength);
  k.slopeText = textOf(weatherPage->Slope);
  k.barometricText = textOf(weatherPage->Barometric);
  k.baroUnitCaption = weatherPage->baroLabel ? weatherPage->baroLabel->text() : QString();
  k.headwind = Headwindcomp(perf.env.RwyNumber, perf.env.WindDir, perf.env.WindSpd).headwind;
  // Held before the basis is read: the inputs page is read for it.
  st.perfComputation.held = true;
  c.basis = perfBasisNow();
  c.basis.weights = in.weights;
  st.perfComputation = std::move(c);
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
  const PerfInputs in = xev::perfInputs(*this);
  const CalcPerfEntries entries = perfInputsPage->calcEntries();
  const CalcPerfOutcome out = xev::CalcPerf(perf, files, in, entries, lines);
  if (out.recomputed) {
    perfResultsPage->showLines(lines);
    keepComputation(in, entries, lines, out);
  }
  if (out.captionToAircraftName) perfResultsPage->setCaption(st.aircraft.currentName());
  perfResultsPage->PerformGrid->show();
  frame->show();
  CheckAlerts();
  Text14->setFocus();
  // One message names every chart file the rows could not be computed from.
  if (!out.unreadableCharts.empty()) MsgBox(unreadableChartsMessage(out.unreadableCharts));
}

void Form1::HighlightLowest() {
  perfResultsPage->HighlightLowest(st.perf.search.WeightLimit, st.perf.env.RwyLength, st.settings.MetricUnits != 0);
}

}  // namespace xev
