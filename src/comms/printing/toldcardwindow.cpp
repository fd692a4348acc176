// The Print key on the performance pages: the takeoff/landing card from the
// pages' boxes and keys as they stand and the performance results.
#include "comms/printing/toldcardwindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/form1.h"
#include "comms/printing/printjob.h"
#include "performance/engine/wind.h"
#include "platform/clock.h"
#include "platform/flexgrid.h"

namespace xev {

namespace {
// The text a box, key or label of another part's page shows; empty when the
// window has no such control (a page not built yet).
QString shownText(Form1& f, const char* name, int index = -1) {
  QWidget* w = f.controls.widget(name, index);
  if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text();
  if (auto* key = qobject_cast<QAbstractButton*>(w)) return key->text();
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  return {};
}
}  // namespace

ToldCard toldCardFromWindow(Form1& f) {
  ToldCard c;
  c.aircraftName = f.st.aircraft.currentName();
  c.aircraftType = f.st.aircraft.currentType();
  c.airport = shownText(f, "AirportID");
  c.runwayId = shownText(f, "RunwayID");
  c.runwayNumber = shownText(f, "RNumber");
  if (auto* grid = qobject_cast<FlexGrid*>(f.controls.widget("PerformGrid")))
    for (int r = 0; r < grid->Rows(); ++r)
      c.results.push_back({grid->TextMatrix(r, 0), grid->TextMatrix(r, 1), grid->TextMatrix(r, 2)});
  c.today = clock().localNow().date();
  c.runwayCondition = shownText(f, "RWcond");
  const PerfState& perf = f.st.perf;
  c.hasGrossWeightSlot = perf.params.GrossWeightSlot >= 0;
  if (c.hasGrossWeightSlot) c.grossWeightEntry = shownText(f, "TCondition", perf.params.GrossWeightSlot);
  c.landingWgt = perf.LandingWgt;
  c.flap = perf.config.flapText();
  c.pressAlt = perf.env.PressAlt;
  c.fieldElev = perf.env.FieldElev;
  c.headwind = Headwindcomp(perf.env.RwyNumber, perf.env.WindDir, perf.env.WindSpd).headwind;
  c.oatC = perf.env.OATC;
  auto* celsius = qobject_cast<QRadioButton*>(f.controls.widget("TempScale", 0));
  c.celsius = celsius && celsius->isChecked();
  c.runwayLength = shownText(f, "RLength");
  c.runwaySlope = shownText(f, "Slope");
  c.iceCaption = shownText(f, "Ice");
  c.antiIceCaption = shownText(f, "AI_", perf.options.AISel);
  return c;
}

bool PrintTOLDCard(Form1& f) {
  const ToldCard card = toldCardFromWindow(f);
  return runPrintJob(QStringLiteral("takeoff/landing card"), [&](PrinterSurface& p) { return printToldCard(p, card); });
}

}  // namespace xev
