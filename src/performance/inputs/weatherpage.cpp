// The weather entry page: its design and its handlers. The arithmetic is in
// weatherentries.h and the engine's altimeter and atmosphere helpers; the
// handlers move texts and values.
#include "performance/inputs/weatherpage.h"

#include <QButtonGroup>

#include "performance/inputs/departurepage.h"
#include "ui/designer.h"
#include "ui/focusevents.h"
#include "performance/engine/perfstate.h"
#include "performance/inputs/perfpagecontext.h"
#include "performance/inputs/performancefeature.h"
#include "ui/shell.h"
#include "performance/engine/altimeter.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/weatherentries.h"
#include "platform/messagebox.h"
#include "platform/vberror.h"

namespace xev {

namespace {
constexpr int kPageWidth = 5550, kPageHeight = 3780;  // twips
constexpr int kCaptionLeft = 120, kCaptionWidth = 2100;
// Each box has its unit beside it: the first box's in a narrow column
// before the separator, the second box's after it.
constexpr int kFirstBox = 2280, kFirstUnit = 3075, kSeparator = 3375, kSecondBox = 3600, kUnit = 4395;
constexpr int kBoxWidth = 780, kFirstUnitWidth = 300, kSeparatorWidth = 210, kUnitWidth = 900, kOptionWidth = 480;
constexpr int kBoxHeight = 405, kLabelHeight = 285, kLabelDrop = 60;
constexpr int kRowTop[] = {150, 735, 1320, 1905, 2490, 3075};
constexpr int kConditionKeyWidth = 2220, kConditionKeyHeight = 465;
constexpr double kPageFontPoints = 9.75;

enum Row { WindRow, TemperatureRow, PressureRow, FieldRow, RunwayRow, ConditionRow };

// The boxes that stand on the departure page; the rest are this page's.
bool onDeparturePage(const QString& box) {
  return box == QLatin1String("DPtop") || box == QLatin1String("FtNMGradient") ||
         box == QLatin1String("RequiredGradient");
}

QString maintenanceSettingMessage(const QString& entry) {
  return QStringLiteral("The altimeter entry \"%1\" is the maintenance setting, not an altimeter setting. "
                        "Enter the altimeter setting to compute takeoff or landing data.")
      .arg(entry);
}
}  // namespace

WeatherPage::WeatherPage(PerfPages& pages, Designer& d, int left, int top) : pages_(pages) {
  FirstFrame = d.frame(&pages.shell.mainWindow(), "FirstFrame", designCaption(), left, top, kPageWidth, kPageHeight);
  auto caption = [&](Row row, const char* text) {
    Label[std::size_t(row)] = d.label(FirstFrame, "Label", row, text, kCaptionLeft, kRowTop[row] + kLabelDrop,
                                      kCaptionWidth, kLabelHeight, kPageFontPoints);
  };
  auto box = [&](const char* name, Row row, int leftAt) {
    auto* t = d.textBox(FirstFrame, name, -1, "", leftAt, kRowTop[row], kBoxWidth, kBoxHeight, kPageFontPoints);
    t->setAlignment(Qt::AlignRight);
    return t;
  };
  auto between = [&](int index, const char* text, Row row) {
    auto* l = d.label(FirstFrame, "Separator", index, text, kSeparator, kRowTop[row] + kLabelDrop,
                      kSeparatorWidth, kLabelHeight, kPageFontPoints);
    l->setAlignment(Qt::AlignHCenter);
    Separator[std::size_t(index)] = l;
  };

  caption(WindRow, "Wind Direction / Speed");
  caption(TemperatureRow, "OAT / Dew Point");
  caption(PressureRow, "Barometric Pressure");
  caption(FieldRow, "Field Elev/Rwy Slope");
  caption(RunwayRow, "Runway Length / Num");
  caption(ConditionRow, "Runway Condition");

  auto firstUnit = [&](const char* name, const QString& text, Row row) {
    return d.label(FirstFrame, name, -1, text, kFirstUnit, kRowTop[row] + kLabelDrop, kFirstUnitWidth, kLabelHeight,
                   kPageFontPoints);
  };
  auto secondUnit = [&](const char* name, const QString& text, Row row) {
    return d.label(FirstFrame, name, -1, text, kUnit, kRowTop[row] + kLabelDrop, kUnitWidth, kLabelHeight,
                   kPageFontPoints);
  };

  // The boxes in the order the Up and Down keys step through them.
  WindDirection = box("WindDirection", WindRow, kFirstBox);
  WindDirectionUnit = firstUnit("WindDirectionUnit", QStringLiteral("\u00b0"), WindRow);
  between(0, "@", WindRow);
  WindSpeed = box("WindSpeed", WindRow, kSecondBox);
  KnotsLabel = secondUnit("KnotsLabel", QStringLiteral("Kt"), WindRow);
  OAT = box("OAT", TemperatureRow, kFirstBox);
  between(1, "/", TemperatureRow);
  DP = box("DP", TemperatureRow, kSecondBox);
  auto* scale = new QButtonGroup(FirstFrame);
  TempScale[0] = d.optionButton(FirstFrame, scale, "TempScale", 0, "C", kUnit, kRowTop[TemperatureRow],
                                kOptionWidth, kBoxHeight, kPageFontPoints);
  TempScale[1] = d.optionButton(FirstFrame, scale, "TempScale", 1, "F", kUnit + kOptionWidth,
                                kRowTop[TemperatureRow], kOptionWidth, kBoxHeight, kPageFontPoints);
  TempScale[0]->setChecked(true);
  Barometric = box("Barometric", PressureRow, kFirstBox);
  baroLabel = d.label(FirstFrame, "baroLabel", -1, inchCaption(), kFirstUnit, kRowTop[PressureRow] + kLabelDrop,
                      kUnitWidth, kLabelHeight, kPageFontPoints);
  Elevation = box("Elevation", FieldRow, kFirstBox);
  ElevationUnit = firstUnit("ElevationUnit", lengthUnitCaption(false), FieldRow);
  between(2, "/", FieldRow);
  Slope = box("Slope", FieldRow, kSecondBox);
  SlopeUnit = secondUnit("SlopeUnit", QStringLiteral("%"), FieldRow);
  RLength = box("RLength", RunwayRow, kFirstBox);
  RLengthUnit = firstUnit("RLengthUnit", lengthUnitCaption(false), RunwayRow);
  between(3, "/", RunwayRow);
  RNumber = box("RNumber", RunwayRow, kSecondBox);
  RWcond = d.button(FirstFrame, "RWcond", -1, designRunwayCondition(), kFirstBox, kRowTop[ConditionRow] - 30,
                    kConditionKeyWidth, kConditionKeyHeight, kPageFontPoints);
  connectEvents();
}

// The unit follows the option chosen: Celsius is 0, not the option's own
// value (-1 when chosen), which would mark Celsius entries as Fahrenheit.
void WeatherPage::ToggleTempC() { pages_.perf.env.TempUnit = 0; }
void WeatherPage::ToggleTempF() { pages_.perf.env.TempUnit = -1; }

void WeatherPage::connectEvents() {
  // An error in a handler ends that handler, never the program.
  QObject::connect(Barometric, &QLineEdit::textChanged, FirstFrame, [this] { resumeNext([&] { Barometric_Change(); }); });
  QObject::connect(Barometric, &QLineEdit::editingFinished, FirstFrame,
                   [this] { resumeNext([&] { Barometric_Left(); }); });
  QObject::connect(RWcond, &QPushButton::clicked, FirstFrame, [this] { resumeNext([&] { RWcond_Click(); }); });
  QObject::connect(TempScale[0], &QRadioButton::toggled, FirstFrame, [this](bool on) {
    if (on) ToggleTempC();
  });
  QObject::connect(TempScale[1], &QRadioButton::toggled, FirstFrame, [this](bool on) {
    if (on) ToggleTempF();
  });
}

void WeatherPage::showUnits() {
  const bool metric = pages_.shell.common().settings.MetricUnits == 1;
  ElevationUnit->setText(lengthUnitCaption(metric));
  RLengthUnit->setText(lengthUnitCaption(metric));
}

void WeatherPage::Weather() {
  showUnits();
  pages_.shell.Framesoff();
  pages_.shell.showAtPagePosition(FirstFrame);
  pages_.shell.SetNavButton("A1A2B7C1C3");  // Main, Rwy, Next, ENTER, Test
  giveFocus(WindDirection);
  WindDirection->setCursorPosition(int(WindDirection->text().size()));
}

void WeatherPage::Barometric_Change() {
  const AltimeterReading r = fBarometric(Barometric->text());
  // A refused entry is usually one still being typed ("10" on the way to
  // "1013"): it changes nothing yet, and moving on refuses it with a message.
  // The box is never rewritten while it is typed: "99999" rewritten as
  // 999.99 would put the keys after it behind the point, and eleven nines
  // would end as a plausible setting. It is shown with its point when the
  // crew leaves it, and at Next.
  if (r.accepted) {
    pages_.perf.env.Altimeter = r.inHg;
    baroLabel->setText(r.unitCaption);
  }
  Barometric->show();
  baroLabel->show();
}

void WeatherPage::Barometric_Left() {
  const AltimeterReading r = fBarometric(Barometric->text());
  if (r.accepted && !r.rewrittenText.isEmpty()) Barometric->setText(r.rewrittenText);
}

void WeatherPage::refuseEntry(const EntryRefusal& refusal) {
  if (onDeparturePage(refusal.box))
    pages_.feature.ShowDP();
  else
    Weather();
  MsgBox(refusal.message);
  // The box is one of this page's or the departure page's.
  QLineEdit* box = FirstFrame->findChild<QLineEdit*>(refusal.box);
  if (!box && pages_.feature.departurePage)
    box = pages_.feature.departurePage->Departure->findChild<QLineEdit*>(refusal.box);
  if (box) {
    giveFocus(box);
    box->selectAll();
  }
}

bool WeatherPage::ShowMain() {
  PerfState& perf = pages_.perf;
  const SettingsState& settings = pages_.shell.common().settings;
  DeparturePage& departure = *pages_.feature.departurePage;
  perf.rows.ResultsValid = 0;

  const HeightValues heights =
      departureHeights({Slope->text(), Elevation->text(), departure.FtNMGradient->text(), departure.DPtop->text(),
                        departure.RequiredGradient->text(), departure.obstacleMode(), settings.MetricUnits,
                        departure.GrossGradient->text()});
  if (heights.refusal) {
    refuseEntry(*heights.refusal);
    return false;
  }
  // Runs the box's change handler, which in obstacle mode recomputes the
  // required gradient; the gradient is read after it.
  if (heights.DPtopShows) departure.DPtop->setText(*heights.DPtopShows);

  const WeatherValues v =
      weatherValues({departure.RequiredGradient->text(), RLength->text(), RNumber->text(), WindSpeed->text(),
                     WindDirection->text(), Barometric->text(), OAT->text(), DP->text(), TempScale[1]->isChecked(),
                     settings.MetricUnits});
  if (v.altimeter.maintenance) {
    // The weight-and-balance pages read the maintenance setting; nothing
    // is computed with it.
    perf.env.Altimeter = v.altimeter.inHg;
    refuseEntry({QStringLiteral("Barometric"), maintenanceSettingMessage(Barometric->text())});
    return false;
  }
  if (v.refusal) {
    refuseEntry(*v.refusal);
    return false;
  }
  if (!v.altimeter.rewrittenText.isEmpty()) Barometric->setText(v.altimeter.rewrittenText);
  baroLabel->setText(v.baroCaption);

  const AtmosphereOutcome atmosphere = fieldAtmosphere(
      {v.altimeter.inHg, heights.FieldElev, v.OATC, v.DewPointC, settings.SuppressNegPA == 1});
  if (atmosphere.refusal) {
    refuseEntry(*atmosphere.refusal);
    return false;
  }

  PerfEnvironment& env = perf.env;
  env.RwySlope = heights.RwySlope;
  env.DPTop = heights.DPTop;
  env.FieldElev = heights.FieldElev;
  env.ReqGradient = v.ReqGradient;
  env.RwyLength = v.RwyLength;
  env.RwyNumber = v.RwyNumber;
  env.WindSpd = v.WindSpd;
  env.WindDir = v.WindDir;
  env.Altimeter = v.altimeter.inHg;
  // The density altitude leaves the station pressure (hPa) in BaroSetting.
  env.BaroSetting = atmosphere.result.stationPressureHpa;
  env.TempUnit = v.TempUnit;
  env.OATC = v.OATC;
  env.DewPointC = v.DewPointC;
  env.PressAlt = atmosphere.result.pressAlt;
  env.DensityAlt = atmosphere.result.densityAlt;

  Barometric->show();
  baroLabel->show();
  // What the environment was made from, so that a box changed since is
  // told from one left as it was.
  env.madeFrom = fieldEntries();
  pages_.feature.configurationPage->Main->show();
  pages_.shell.SetNavButton("A1B1B7");  // Main, Back, Next
  pages_.feature.configurationPage->Perfstartup();
  return true;
}

FieldEntries WeatherPage::fieldEntries() const {
  FieldEntries out;
  if (!pages_.feature.departurePage) return out;
  const SettingsState& settings = pages_.shell.common().settings;
  const DeparturePage& departure = *pages_.feature.departurePage;
  const HeightValues heights =
      departureHeights({Slope->text(), Elevation->text(), departure.FtNMGradient->text(), departure.DPtop->text(),
                        departure.RequiredGradient->text(), departure.obstacleMode(), settings.MetricUnits,
                        departure.GrossGradient->text()});
  if (heights.refusal) return out;
  const WeatherValues v =
      weatherValues({departure.RequiredGradient->text(), RLength->text(), RNumber->text(), WindSpeed->text(),
                     WindDirection->text(), Barometric->text(), OAT->text(), DP->text(), TempScale[1]->isChecked(),
                     settings.MetricUnits});
  if (v.refusal || v.altimeter.maintenance) return out;
  out.given = true;
  out.RwySlope = heights.RwySlope;
  out.DPTop = heights.DPTop;
  out.ReqGradient = v.ReqGradient;
  out.FieldElev = heights.FieldElev;
  out.RwyLength = v.RwyLength;
  out.RwyNumber = v.RwyNumber;
  out.WindDir = v.WindDir;
  out.WindSpd = v.WindSpd;
  out.Altimeter = v.altimeter.inHg;
  out.OATC = v.OATC;
  out.DewPointC = v.DewPointC;
  return out;
}

void WeatherPage::RWcond_Click() { pages_.feature.configurationPage->fRWcond(); }

}  // namespace xev
