// The performance feature: its pages built at their places in the design,
// the main menu's launchers, the departure page, the computation and what is
// kept of it, and the bezel keys its pages answer.
#include "performance/inputs/performancefeature.h"

#include <QListWidget>

#include "datafiles/datafiles.h"
#include "performance/engine/calcperf.h"
#include "performance/engine/wind.h"
#include "performance/inputs/airportselectpage.h"
#include "performance/inputs/chartselection.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/departurepage.h"
#include "performance/inputs/pagereaders.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/perfresultspage.h"
#include "performance/inputs/stationcaptions.h"
#include "performance/inputs/unitswitch.h"
#include "performance/inputs/weatherpage.h"
#include "performance/inputs/windowperfinputs.h"
#include "platform/messagebox.h"
#include "platform/vberror.h"
#include "ui/designer.h"
#include "ui/forecolor.h"
#include "ui/navprofile.h"
#include "ui/shell.h"

namespace xev {

namespace {
// Where the pages are designed: beside the head with the other pages.
constexpr int kDesignLeft = 8400;  // twips
constexpr int kDepartureDesignTop = 33000, kResultsDesignTop = 40000, kWeatherDesignTop = 44000,
              kConfigurationDesignTop = 48000, kAirportDesignTop = 56000, kInputsDesignTop = 68000;
constexpr int kAirportIdLength = 4;
constexpr int kFirstRunwayConditionSlot = 26;

// The bezel's navigation keys the pages answer, by the window's numbers.
constexpr int kRwyKey = kNavKeyRwy, kBackKey = 7, kCloseKey = kNavKeyClose, kNextKey = 13,
              kEnterKey = kNavKeyEnter, kMakeDefaultKey = 15, kTestClrKey = kNavKeyTest;

// The inputs page's row that carries the landing weight, or -1.
int landingWeightRow(const CalcPerfEntries& entries) {
  for (int i = 0; i < kInputRows; ++i)
    if (entries.rows[std::size_t(i)].caption == QLatin1String("Landing Weight")) return i;
  return -1;
}

QString textOf(const QLineEdit* box) { return box ? box->text() : QString(); }
QString textOf(const QAbstractButton* button) { return button ? button->text() : QString(); }

// Empties a box, its change handler running as for any edit.
void setBoxText(QLineEdit* box, const QString& text) {
  if (box) box->setText(text);
}
}  // namespace

PerformanceFeature::PerformanceFeature(Shell& shell, DataFiles& files, PerfState& perf,
                                       DepartureFileState& departure, PerfComputation& computation,
                                       PerfLoadingReads loading, LatePages& late, MainMenu& mainMenu,
                                       UserInformation& userInformation, RecordedFocus& recordedFocus)
    : perfResultsPage(late),
      perfInputsPage(late),
      shell_(shell),
      files_(files),
      perf_(perf),
      computation_(computation),
      pages_{.shell = shell,
             .files = files,
             .perf = perf,
             .departure = departure,
             .stations = std::move(loading.stations),
             .enteredLoading = std::move(loading.enteredLoading),
             .feature = *this,
             .mainMenu = mainMenu,
             .userInformation = userInformation,
             .recordedFocus = recordedFocus} {}

// ---- building ----------------------------------------------------------------

void PerformanceFeature::buildDeparturePage(Designer& d) {
  departurePage = new DeparturePage(d, shell_.pageControls(), &shell_.mainWindow(), kDesignLeft, kDepartureDesignTop);
  ownedByFrame(departurePage, departurePage->Departure);
}

void PerformanceFeature::buildWeatherPages(Designer& d) {
  weatherPage = new WeatherPage(pages_, d, kDesignLeft, kWeatherDesignTop);
  ownedByFrame(weatherPage, weatherPage->FirstFrame);
  configurationPage = new ConfigurationPage(pages_, d, kDesignLeft, kConfigurationDesignTop);
  ownedByFrame(configurationPage, configurationPage->Main);
}

void PerformanceFeature::buildResultsPage(Designer& d) {
  auto* page = new PerfResultsPage(d, shell_.pageControls(), &shell_.mainWindow(), kDesignLeft, kResultsDesignTop);
  perfResultsPage = ownedByFrame(page, page->PerfFrame);
}

void PerformanceFeature::buildInputsPage(Designer& d) {
  auto* page = new PerfInputsPage(pages_, d, kDesignLeft, kInputsDesignTop);
  perfInputsPage = ownedByFrame(page, page->Chart4Frame);
}

void PerformanceFeature::buildAirportSelect(Designer& d) {
  airportSelectPage = new AirportSelectPage(pages_, d, kDesignLeft, kAirportDesignTop);
  ownedByFrame(airportSelectPage, airportSelectPage->AirportSelect);
  pageReaders = new PageReaders(pages_, d);
  ownedByFrame(pageReaders, pageReaders->Label11);
}

// ---- the main menu's launchers -------------------------------------------------

void PerformanceFeature::openFieldConditions() {
  shell_.setKeyCaption(kNavKeyTest, "CLR");
  weatherPage->RWcond->setText(stationNameText(pages_.stations(), kFirstRunwayConditionSlot));
  configurationPage->Perfstartup();
  weatherPage->Weather();
}

void PerformanceFeature::openPerformance() {
  shell_.setKeyCaption(kNavKeyTest, "CLR");
  configurationPage->CalcTO();
}

void PerformanceFeature::openDeparture() {
  shell_.setKeyCaption(kNavKeyTest, "CLR");
  ShowDP();
}

// ---- the bezel -------------------------------------------------------------------

bool PerformanceFeature::frameInFront(const char* frame) const {
  // A page another lies over (the airport list over the weather page, the
  // holdover clock or the address page over any) takes no key.
  return isInFront(frameWidget(frame));
}

const QWidget* PerformanceFeature::frameWidget(const char* frame) const {
  const QLatin1String name(frame);
  // A page built on first use that has not been built is not on screen.
  const QWidget* w = nullptr;
  if (name == QLatin1String("Departure")) w = departurePage ? departurePage->Departure : nullptr;
  else if (name == QLatin1String("FirstFrame")) w = weatherPage ? weatherPage->FirstFrame : nullptr;
  else if (name == QLatin1String("Main")) w = configurationPage ? configurationPage->Main : nullptr;
  else if (name == QLatin1String("AirportSelect")) w = airportSelectPage ? airportSelectPage->AirportSelect : nullptr;
  else if (name == QLatin1String("Chart4Frame")) w = perfInputsPage.ifBuilt() ? perfInputsPage.ifBuilt()->Chart4Frame : nullptr;
  else if (name == QLatin1String("PerfFrame")) w = perfResultsPage.ifBuilt() ? perfResultsPage.ifBuilt()->PerfFrame : nullptr;
  return w;
}

bool PerformanceFeature::takesKey(int key) const {
  switch (key) {
    case kRwyKey:
    case kMakeDefaultKey:
      return true;
    case kBackKey:
      return frameInFront("Departure") || frameInFront("Main") || frameInFront("Chart4Frame") || frameInFront("PerfFrame");
    case kCloseKey:
    case kEnterKey:
      return frameInFront("AirportSelect");
    case kNextKey:
      // The airport list lights Next as the field conditions' own: it lies
      // over the page it was opened from, and Next leaves both.
      return frameInFront("FirstFrame") || frameInFront("AirportSelect") || frameInFront("Departure") ||
             frameInFront("Main") || frameInFront("Chart4Frame");
    case kTestClrKey:
      return frameInFront("AirportSelect") || frameInFront("FirstFrame") || frameInFront("Departure") ||
             frameInFront("Chart4Frame");
    default:
      return false;
  }
}

void PerformanceFeature::NavKey(int key, KeySteps& step) {
  switch (key) {
    case kRwyKey:
      step("Rwy key inert", [&] { shell_.setKeyColour(kRwyKey, kVbWindowText); });
      step("show AirportSelect", [&] { shell_.showAtPagePosition(airportSelectPage->AirportSelect); });
      step("FetchMetar", [&] { airportSelectPage->FetchMetar(); });
      return;
    case kBackKey:
      if (frameInFront("Departure"))
        step("Weather", [&] { weatherPage->Weather(); });
      else if (frameInFront("Main"))
        step("ShowDP", [&] { ShowDP(); });
      else if (frameInFront("Chart4Frame"))
        step("fBack2Perf", [&] { perfInputsPage->fBack2Perf(); });
      else if (frameInFront("PerfFrame"))
        step("fBack3", [&] { perfInputsPage->fBack3(); });
      return;
    case kCloseKey:
      if (frameInFront("AirportSelect")) step("ExitArptSelect(0)", [&] { airportSelectPage->ExitArptSelect(0); });
      return;
    case kEnterKey:
      if (frameInFront("AirportSelect")) step("ExitArptSelect(1)", [&] { airportSelectPage->ExitArptSelect(1); });
      return;
    case kNextKey:
      if (frameInFront("FirstFrame") || frameInFront("AirportSelect")) {
        step("ShowDP", [&] {
          ShowDP();
          fieldConditionsLeft();
        });
      } else if (frameInFront("Departure")) {
        step("CalcTO", [&] { configurationPage->CalcTO(); });
      } else if (frameInFront("Main")) {
        step("fInput", [&] { perfInputsPage->fInput(); });
      } else if (frameInFront("Chart4Frame")) {
        if (perf_.rows.ResultsValid == 1 && performanceCurrency().current()) {
          // The results still match the inputs: shown again, not recomputed.
          step("show PerfFrame", [&] {
            perfResultsPage->PerfFrame->raise();
            perfResultsPage->PerfFrame->show();
          });
          step("hide Chart4Frame", [&] { perfInputsPage->Chart4Frame->hide(); });
          step("SetNavButton", [&] { shell_.SetNavButton("A1B1B2B3B6"); });
          return;
        }
        // The inputs page's Next when its results no longer match the
        // inputs, or are no longer current for what they read (the loading,
        // a value of the set-up, though no row changed): the performance
        // computation, once the entries are acceptable. This is the remedy
        // every "not current" note names.
        if (!perfInputsPage->entriesAcceptable()) return;
        perf_.rows.ResultsValid = 0;
        // A weight above the aircraft's maximum is computed, and said.
        resumeNext([&] {
          for (const QString& warning : perfInputsPage->weightWarnings()) MsgBox(warning);
        });
        shell_.common().shell.PerfAlert = 1;
        step("CheckAlerts", [&] { shell_.CheckAlerts(); });
        step("ResultsLayout", [&] { perfResultsPage->ResultsLayout(); });
        step("CalcPerf", [&] { CalcPerf(); });
        step("HighlightLowest", [&] { HighlightLowest(); });
      }
      return;
    case kMakeDefaultKey:
      step("ExitArptSelect(2)", [&] { airportSelectPage->ExitArptSelect(2); });
      return;
    case kTestClrKey:
      clearBoxesShown(step);
      return;
    default:
      return;
  }
}

// CLR: the boxes of the page shown emptied.
void PerformanceFeature::clearBoxesShown(KeySteps& step) {
  // The airport list lies over the weather page it was opened from.
  if (frameInFront("FirstFrame") || frameInFront("AirportSelect")) {
    if (frameInFront("AirportSelect")) {
      AirportSelectPage* airport = airportSelectPage;
      step("AirportID", [&] { setBoxText(airport->AirportID, ""); });
      step("RunwayID", [&] { setBoxText(airport->RunwayID, ""); });
      step("Label9", [&] {
        if (airport->Label9) airport->Label9->setText("METAR");
      });
      step("List1", [&] {
        if (airport->List1) airport->List1->clear();
      });
      return;
    }
    WeatherPage* w = weatherPage;
    step("WindDirection", [&] { setBoxText(w->WindDirection, ""); });
    step("WindSpeed", [&] { setBoxText(w->WindSpeed, ""); });
    step("OAT", [&] { setBoxText(w->OAT, ""); });
    step("DP", [&] { setBoxText(w->DP, ""); });
    step("Barometric", [&] { setBoxText(w->Barometric, "29.92"); });
    step("Elevation", [&] { setBoxText(w->Elevation, ""); });
    step("Slope", [&] { setBoxText(w->Slope, ""); });
    step("RLength", [&] { setBoxText(w->RLength, ""); });
    step("RNumber", [&] { setBoxText(w->RNumber, ""); });
  } else if (frameInFront("Departure")) {
    step("FtNMGradient", [&] { setBoxText(departurePage->FtNMGradient, ""); });
    step("DPtop", [&] { setBoxText(departurePage->DPtop, ""); });
  } else if (frameInFront("Chart4Frame")) {
    PerfInputsPage* inputs = perfInputsPage.ifBuilt();
    for (int i = 0; i < perf_.params.ParamIdx; ++i)
      step("TCondition", [&] {
        if (i < int(inputs->TCondition.size())) setBoxText(inputs->TCondition[std::size_t(i)], "");
      });
  }
}

void PerformanceFeature::closeOverAirportPage(KeySteps& step) {
  const bool picked = airportSelectPage && airportSelectPage->RunwayID && !airportSelectPage->RunwayID->text().isEmpty();
  step("SetNavButton", [&] { shell_.SetNavButton(picked ? "A1A6B1B6B7C1C2C3" : "A1A6B1B6B7C2C3"); });
  step("ExitArptSelect(0)", [&] { airportSelectPage->ExitArptSelect(0); });
}

// ---- the departure page and the computation ----------------------------------------

void PerformanceFeature::ShowDP() {
  shell_.setKeyCaption(kNavKeyEnter, "Enter");
  const bool airport = airportSelectPage && airportSelectPage->AirportID->text().size() == kAirportIdLength;
  shell_.SetNavButton(airport ? "A1A6B1B7C1C3" : "A1B1B7C1C3");
  shell_.Framesoff();
  departurePage->showUnits(shell_.common().settings.MetricUnits == 1);
  shell_.showAtPagePosition(departurePage->Departure);
  departurePage->FtNMGradient->setFocus();
}

PerfInputs PerformanceFeature::perfInputs() const { return xev::perfInputs(pages_); }

PerfBasis PerformanceFeature::perfBasisNow() {
  PerfBasis b;
  const AircraftState& ac = shell_.common().aircraft;
  b.currentAC = ac.CurrentAC;
  b.acName = ac.currentName();
  b.acType = ac.currentType();
  b.metricUnits = shell_.common().settings.MetricUnits;
  if (weatherPage) b.weights = perfInputs().weights;
  // The inputs page once there are figures to compare it with (reading it
  // builds it).
  if (computation_.held && perfInputsPage.ifBuilt()) {
    const CalcPerfEntries entries = perfInputsPage->calcEntries();
    b.rows = entries.rows;
    b.boxes = entries.boxes;
  }
  const PerfState& perf = perf_;
  b.options = perf.options;
  b.segment = perf.config.Segment;
  b.flapIndex = perf.config.FlapIndex;
  b.flap = perf.config.flapText();
  b.iceIndex = perf.config.IceIndex;
  b.rwyCondIndex = perf.config.RwyCondIndex;
  // The charts the choices select, as the configuration page ticks them
  // when shown: the ticks themselves are cleared whenever the field
  // conditions are opened, and set again only while that page is shown.
  const std::array<int, kChartPositions> ticks =
      chartTicks(perf.config.ChartTitle, perf.env.ReqGradient, perf.env.DPTop);
  for (int i = kFirstChartPosition; i <= kLastChartPosition; ++i)
    if (ticks[std::size_t(i)] == 1 && !perf.config.ChartTitle[std::size_t(i)].isEmpty())
      b.charts << perf.config.ChartTitle[std::size_t(i)];
  const PerfEnvironment& e = perf.env;
  b.fieldElev = e.FieldElev;
  b.rwyLength = e.RwyLength;
  b.rwyNumber = e.RwyNumber;
  b.windDir = e.WindDir;
  b.windSpd = e.WindSpd;
  b.dpTop = e.DPTop;
  b.rwySlope = e.RwySlope;
  b.oatC = e.OATC;
  b.dewPointC = e.DewPointC;
  b.reqGradient = e.ReqGradient;
  b.altimeter = e.Altimeter;
  b.pressAlt = e.PressAlt;
  if (weatherPage) b.fieldEntries = weatherPage->fieldEntries();
  return b;
}

PerfCurrency PerformanceFeature::performanceCurrency() {
  if (!computation_.held) return {};
  return perfCurrency(computation_, perfBasisNow());
}

void PerformanceFeature::keepComputation(const PerfInputs& in, const CalcPerfEntries& entries,
                                         const ResultLines& lines, const CalcPerfOutcome& out) {
  PerfComputation c;
  c.held = true;
  c.lines = lines;
  const PerfState& perf = perf_;
  const ParameterSlots& p = perf.params;
  const int g = p.GrossWeightSlot;
  if (g >= 0 && g < kInputRows && !entries.rows[std::size_t(g)].caption.isEmpty()) {
    c.hasGrossWeightRow = true;
    c.grossWeightText = entries.rows[std::size_t(g)].text;
    c.grossWeightLb = p.ParamValue[std::size_t(g)];
    // A weight of the crew's own in place of the one offered; a row left
    // without a number gave no weight at all (its rows say so).
    const InputRowTexts& row = entries.rows[std::size_t(g)];
    c.grossWeightTyped =
        row.text != p.HandedText[std::size_t(g)] && !conditionText(row, in.MetricUnits == 1).isEmpty();
  }
  // The rows typed over in place of what the loading or the field offered.
  const bool metric = in.MetricUnits == 1;
  for (int s = 0; s < kInputRows; ++s) {
    const InputRowTexts& row = entries.rows[std::size_t(s)];
    if (row.caption.isEmpty() || row.text == p.HandedText[std::size_t(s)]) continue;
    const QString read = conditionText(row, metric);
    if (read.isEmpty()) continue;  // no number: no weight nor altitude given
    if (loadingWeightForRow(row.caption, in.weights)) c.typedWeights.push_back({row.caption, Val(read)});
    if (row.caption == QLatin1String("Pressure Altitude")) c.pressureAltitudeTyped = true;
  }
  c.loadingRead = loadingReadBy(entries);
  c.conditionsRead = out.conditions;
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
  k.elevationText = textOf(weatherPage->Elevation);
  k.runwayLengthText = textOf(weatherPage->RLength);
  k.slopeText = textOf(weatherPage->Slope);
  k.barometricText = textOf(weatherPage->Barometric);
  k.baroUnitCaption = weatherPage->baroLabel ? weatherPage->baroLabel->text() : QString();
  k.headwind = Headwindcomp(perf.env.RwyNumber, perf.env.WindDir, perf.env.WindSpd).headwind;
  // Held before the basis is read: the inputs page is read for it.
  computation_.held = true;
  c.basis = perfBasisNow();
  c.basis.weights = in.weights;
  // The field conditions the figures are for: those the environment was
  // made from, whatever the weather page's boxes hold by now.
  c.basis.fieldEntries = perf.env.madeFrom;
  computation_ = std::move(c);
}

LoadingValuesRead PerformanceFeature::loadingReadBy(const CalcPerfEntries& entries) const {
  const ParameterSlots& p = perf_.params;
  LoadingValuesRead read;
  for (int s = 0; s < kSlotCount; ++s) {
    const QString& name = p.ParamName[std::size_t(s)];
    const LoadingValuesRead byName = loadingValuesReadBy(name);
    if (byName == LoadingValuesRead{}) continue;
    // A row of the inputs page reads the loading only as it was offered;
    // the crew's own figure in its place reads none of it. A slot beyond
    // the rows is read as its name says.
    if (s < kInputRows) {
      const InputRowTexts& row = entries.rows[std::size_t(s)];
      if (row.caption != name || row.text != p.HandedText[std::size_t(s)]) continue;
    }
    read |= byName;
  }
  return read;
}

void PerformanceFeature::CalcPerf() {
  PerfState& perf = perf_;
  shell_.SetNavButton(perf.config.Segment != 0 ? "A1B1B3B6" : "A1B1B2B3B6");
  QFrame* frame = perfResultsPage->PerfFrame;
  perfInputsPage->Chart4Frame->hide();
  const AircraftState& ac = shell_.common().aircraft;
  perfResultsPage->setCaption(ac.currentName());
  shell_.showAtPagePosition(frame);

  const bool current = perf.rows.ResultsValid == 1;
  if (!current) perfResultsPage->ResultsLayout();
  ResultLines lines;
  const PerfInputs in = perfInputs();
  const CalcPerfEntries entries = perfInputsPage->calcEntries();
  const CalcPerfOutcome out = xev::CalcPerf(perf, files_, in, entries, lines);
  if (out.recomputed) {
    perfResultsPage->showLines(lines);
    keepComputation(in, entries, lines, out);
  }
  if (out.captionToAircraftName) perfResultsPage->setCaption(ac.currentName());
  perfResultsPage->PerformGrid->show();
  frame->show();
  shell_.CheckAlerts();
  shell_.focusKeyCapture();
  // One message names every chart file the rows could not be computed from.
  if (!out.unreadableCharts.empty()) MsgBox(unreadableChartsMessage(out.unreadableCharts));
}

void PerformanceFeature::HighlightLowest() {
  perfResultsPage->HighlightLowest(perf_.search.WeightLimit, perf_.env.RwyLength,
                                   shell_.common().settings.MetricUnits != 0);
}

// ---- what the rest of the program asks -----------------------------------------------

QString PerformanceFeature::weightsUsedNote() {
  if (!computation_.held || !weatherPage) return {};
  return weightsUsedText(computation_, perfInputs().weights);
}

QString PerformanceFeature::typedWeightWarning() {
  if (!computation_.held || !weatherPage) return {};
  return typedWeightWarnings(computation_, perfInputs().weights);
}

void PerformanceFeature::fieldConditionsLeft() {
  if (!computation_.held || !weatherPage || !computation_.basis.fieldEntries) return;
  if (*computation_.basis.fieldEntries == weatherPage->fieldEntries()) return;
  shell_.CheckAlerts();
}

void PerformanceFeature::forgetTypedRows() {
  if (PerfInputsPage* inputs = perfInputsPage.ifBuilt()) inputs->forgetTypedRows();
}

CardEntries PerformanceFeature::cardEntries() const {
  CardEntries e;
  if (weatherPage) {
    e.elevationText = textOf(weatherPage->Elevation);
    e.runwayLengthText = textOf(weatherPage->RLength);
  }
  if (configurationPage) {
    e.flapCaption = textOf(configurationPage->Flap);
    e.iceCaption = textOf(configurationPage->Ice);
  }
  if (airportSelectPage) e.airportId = textOf(airportSelectPage->AirportID);
  return e;
}

bool PerformanceFeature::departureShown() const { return isShown(frameWidget("Departure")); }

QString PerformanceFeature::unitSwitchNote(bool metric) const {
  if (!weatherPage) return {};
  return unitSwitchMessage(boxesReadInUnits(*weatherPage, departurePage, perfInputsPage.ifBuilt()), metric);
}

}  // namespace xev
