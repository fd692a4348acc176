// The Print key on the performance pages: the takeoff/landing card from the
// pages' boxes and keys as they stand and the performance results.
#include "comms/printing/toldcardwindow.h"

#include <QRadioButton>

#include "app/form1.h"
#include "comms/printing/printjob.h"
#include "comms/resultmailer.h"
#include "performance/engine/wind.h"
#include "platform/clock.h"

namespace xev {

ToldCard toldCardFromWindow(Form1& f) {
  ToldCard c;
  c.aircraftName = f.st.aircraft.currentName();
  c.aircraftType = f.st.aircraft.currentType();
  c.airport = f.controls.text("AirportID");
  c.runwayId = f.controls.text("RunwayID");
  c.runwayNumber = f.controls.text("RNumber");
  c.results = performanceResultLines(f);
  c.today = clock().localNow().date();
  c.runwayCondition = f.controls.text("RWcond");
  const PerfState& perf = f.st.perf;
  c.hasGrossWeightSlot = perf.params.GrossWeightSlot >= 0;
  if (c.hasGrossWeightSlot) c.grossWeightEntry = f.controls.text("TCondition", perf.params.GrossWeightSlot);
  c.landingWgt = perf.LandingWgt;
  c.flap = perf.config.flapText();
  c.pressAlt = perf.env.PressAlt;
  c.fieldElev = perf.env.FieldElev;
  c.headwind = Headwindcomp(perf.env.RwyNumber, perf.env.WindDir, perf.env.WindSpd).headwind;
  c.oatC = perf.env.OATC;
  auto* celsius = qobject_cast<QRadioButton*>(f.controls.widget("TempScale", 0));
  c.celsius = celsius && celsius->isChecked();
  c.runwayLength = f.controls.text("RLength");
  c.runwaySlope = f.controls.text("Slope");
  c.iceCaption = f.controls.text("Ice");
  c.antiIceCaption = f.controls.text("AI_", perf.options.AISel);
  return c;
}

bool PrintTOLDCard(Form1& f) {
  const ToldCard card = toldCardFromWindow(f);
  return runPrintJob(QStringLiteral("takeoff/landing card"), [&](PrinterSurface& p) { return printToldCard(p, card); });
}

}  // namespace xev
