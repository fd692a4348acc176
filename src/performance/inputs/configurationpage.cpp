// The configuration page: its design, the chart selection run on every
// choice, and the selector keys. The selection rules are chartselection.h's;
// here the page reads its boxes and keys and writes the results back.
#include "performance/inputs/configurationpage.h"

#include "performance/inputs/departurepage.h"
#include "ui/designer.h"
#include "datafiles/datafiles.h"
#include "performance/engine/perfstate.h"
#include "performance/inputs/perfpagecontext.h"
#include "performance/inputs/performancefeature.h"
#include "ui/shell.h"
#include "performance/engine/chartdirectory.h"
#include "performance/inputs/chartselection.h"
#include "performance/inputs/stationcaptions.h"
#include "performance/inputs/weatherpage.h"
#include "platform/messagebox.h"

namespace xev {

namespace {
constexpr int kPageWidth = 5550, kPageHeight = 3780;  // twips
constexpr int kKeyLeft = 1275, kKeyWidth = 3000, kKeyHeight = 900;
constexpr int kKeyTop[] = {300, 1440, 2580};
constexpr double kKeyFontPoints = 14;

enum KeyRow { SegmentRow, FlapRow, IceRow };
}  // namespace

ConfigurationPage::ConfigurationPage(PerfPages& pages, Designer& d, int left, int top) : pages_(pages) {
  Main = d.frame(&pages.shell.mainWindow(), "Main", designCaption(), left, top, kPageWidth, kPageHeight);
  auto key = [&](const char* name, int index, const char* caption, KeyRow row) {
    auto* b = d.button(Main, name, index, caption, kKeyLeft, kKeyTop[row], kKeyWidth, kKeyHeight, kKeyFontPoints);
    QFont font = b->font();
    font.setBold(true);
    b->setFont(font);
    return b;
  };
  Seg[0] = key("Seg", 0, "Takeoff", SegmentRow);
  Flap = key("Flap", -1, "Flaps 0", FlapRow);
  Ice = key("Ice", -1, "Ice Off", IceRow);
  // The chart list is kept on tick boxes that are never shown: the
  // selection is automatic.
  for (int k = 0; k < kTickBoxCount; ++k) {
    Yes_[std::size_t(k)] = d.checkBox(Main, "Yes_", k, "", 0, 0, 0, 0);
    Yes_[std::size_t(k)]->hide();
  }
  connectEvents();
}

void ConfigurationPage::connectEvents() {
  QObject::connect(Seg[0], &QPushButton::clicked, Main, [this] { Seg_Click(0); });
  QObject::connect(Flap, &QPushButton::clicked, Main, [this] { Flap_Click(); });
  QObject::connect(Ice, &QPushButton::clicked, Main, [this] { Ice_Click(); });
}

void ConfigurationPage::Perfstartup() {
  PerfState& perf = pages_.perf;
  AircraftState& aircraft = pages_.shell.common().aircraft;
  PerfConfiguration& c = perf.config;
  WeatherPage& weather = *pages_.feature.weatherPage;
  DeparturePage& departure = *pages_.feature.departurePage;

  pages_.shell.placeAtPagePosition(Main);

  // The runway values the engine reads. An entry that does not fit is
  // refused by the environment step before any computation; until then it
  // counts as none.
  perf.env.RwyLength = runwayLengthFeet(weather.RLength->text(), pages_.shell.common().settings.MetricUnits).value_or(0);
  perf.env.ReqGradient =
      requiredGradient(departure.RequiredGradient->text(), departure.BankNeeded[1]->isChecked()).value_or(0);
  perf.rows.ResultsValid = 0;

  const OptionChoice ice = optionOrFirst([this](int slot) { return stationWeightText(pages_.stations(), slot); }, c.IceIndex);
  Ice->setText(ice.caption);
  c.IceIndex = ice.index;

  if (aircraft.PerfInitDone == 0) {
    for (int s = 0; s < kFlapsOffered; ++s) c.FlapList[std::size_t(s)].clear();
    aircraft.PerfInitDone = 1;
  }

  Seg[0]->setText(segmentCaption(c.Segment));
  if (c.Segment == 0) {
    c.FlapList[0] = defaultFlapText(aircraft.ACFlap[std::size_t(aircraft.safeIndex())]);
    Flap->setText(flapKeyCaption(c.flapText()));
  }

  const OptionChoice condition =
      optionOrFirst([this](int slot) { return stationNameText(pages_.stations(), slot); }, c.RwyCondIndex);
  weather.RWcond->setText(condition.caption);
  c.RwyCondIndex = condition.index;

  clearcharts();
  // An aircraft without a chart directory lists no charts; nor does a
  // damaged one, whose records after the damage would be missing without a
  // word: it is named when the crew comes to this page.
  const QString acType = aircraft.currentType();
  directoryName_ = chartDirectoryFileName(aircraft.HaveACInfo == 1, aircraft.CurrentAC, acType);
  directory_ = readChartDirectory(pages_.files, directoryName_);
  const ChartDirectory& dir = directory_;
  const QString problemBefore = directoryProblem_;
  directoryProblem_ = unusableDirectoryMessage(dir);
  // Another damage (another aircraft's directory, or the file changed) is
  // news to the crew.
  if (directoryProblem_ != problemBefore) directoryProblemTold_ = false;
  static const std::vector<ChartDirRecord> kNoRecords;
  listed_ = selectCharts(directoryProblem_.isEmpty() ? dir.records : kNoRecords,
                         {acType, c.Segment, c.FlapIndex, c.IceIndex, c.RwyCondIndex}, c.FlapList);
  for (std::size_t k = 0; k < listed_.size(); ++k) {
    const std::size_t slot = k + kFirstChartPosition;
    c.ChartTitle[slot] = listed_[k];
    Yes_[slot]->setText(listed_[k]);
  }

  Flap->setText(flapKeyCaption(c.Segment, c.flapText()));
  Ice->setVisible(!Ice->text().isEmpty());
  Seg[0]->show();
  Flap->show();
  SelectAll();
}

void ConfigurationPage::tellWhyNoChart() {
  const QString aircraft = pages_.shell.common().aircraft.currentName();
  if (!directoryProblem_.isEmpty()) {
    // Named once for each opening of the page; each Next after says why it
    // does not go on.
    if (directoryProblemTold_) MsgBox(damagedDirectoryNextMessage(aircraft));
    else tellDirectoryProblem();
    return;
  }
  // The page opens on either of two names, while the selection reads the
  // one the aircraft list gives (its number without a list).
  if (!directory_.found) {
    MsgBox(missingDirectoryMessage(aircraft, {directoryName_}, pages_.files.folders.ACFolder));
    return;
  }
  if (const QString why = noRowsMessage(); !why.isEmpty()) MsgBox(why);
}

QString ConfigurationPage::noRowsMessage() const {
  if (!directoryProblem_.isEmpty() || !directory_.found) return {};
  const PerfState& perf = pages_.perf;
  const PerfConfiguration& c = perf.config;
  const AircraftState& aircraft = pages_.shell.common().aircraft;
  const SelectionAsked asked{{aircraft.currentType(), c.Segment, c.FlapIndex, c.IceIndex, c.RwyCondIndex},
                             c.flapText(),
                             {Seg[0]->text(), Flap->text(), Ice->text(), pages_.feature.weatherPage->RWcond->text()},
                             aircraft.currentName(),
                             {perf.env.ReqGradient, perf.env.DPTop}};
  return xev::noRowsMessage(directory_.records, listed_, asked);
}

void ConfigurationPage::clearcharts() {
  xev::clearcharts(pages_.perf);
  for (QCheckBox* tick : Yes_) {
    tick->setText(QString());
    tick->setChecked(false);
    tick->hide();
  }
}

void ConfigurationPage::SelectAll() {
  if (!isShown(Main)) return;
  PerfConfiguration& c = pages_.perf.config;
  const std::array<int, kChartPositions> ticks = chartTicks(c.ChartTitle, pages_.perf.env.ReqGradient,
                                                            pages_.perf.env.DPTop);
  for (int i = kFirstChartPosition; i <= kLastChartPosition; ++i) {
    const auto s = std::size_t(i);
    Yes_[s]->setChecked(ticks[s] == 1);
    c.ChartTick[s] = ticks[s];
  }
}

void ConfigurationPage::SegAssign() {
  PerfConfiguration& c = pages_.perf.config;
  c.Segment = segmentAfter(Seg[0]->text(), c.Segment);
  c.FlapIndex = 0;
  pages_.shell.common().aircraft.PerfInitDone = 0;  // the new segment's flap list is built afresh
  Perfstartup();
}

void ConfigurationPage::fFlap() {
  PerfConfiguration& c = pages_.perf.config;
  c.FlapIndex = flapIndexAfter(c.FlapList, c.FlapIndex);
  Flap->setText(flapKeyCaption(c.flapText()));
  Flap->show();
  Perfstartup();
}

void ConfigurationPage::fIce() {
  PerfConfiguration& c = pages_.perf.config;
  c.IceIndex = iceIndexAfter(c.IceIndex);
  Perfstartup();
}

void ConfigurationPage::fRWcond() {
  PerfConfiguration& c = pages_.perf.config;
  c.RwyCondIndex = runwayConditionAfter(c.RwyCondIndex);
  Perfstartup();
}

void ConfigurationPage::Seg_Click(int) { SegAssign(); }
void ConfigurationPage::Flap_Click() { fFlap(); }
void ConfigurationPage::Ice_Click() { fIce(); }

}  // namespace xev
