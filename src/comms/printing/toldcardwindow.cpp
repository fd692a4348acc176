// The Print key on the performance pages: the takeoff/landing card from the
// pages' boxes and keys as they stand and the performance results.
#include "comms/printing/toldcardwindow.h"

#include <QRadioButton>

#include "comms/commspagecontext.h"
#include "comms/printing/printjob.h"
#include "comms/resultmailer.h"
#include "performance/engine/perfstate.h"
#include "performance/engine/wind.h"
#include "platform/clock.h"
#include "ui/shell.h"

namespace xev {

ToldCard toldCardFromWindow(const CommsPages& pages) {
  ToldCard c;
  const AircraftState& aircraft = pages.shell.common().aircraft;
  ControlCollection& controls = pages.shell.controls;
  c.aircraftName = aircraft.currentName();
  c.aircraftType = aircraft.currentType();
  c.airport = controls.text("AirportID");
  c.runwayId = controls.text("RunwayID");
  c.runwayNumber = controls.text("RNumber");
  c.results = performanceResultLines(pages);
  c.today = clock().localNow().date();
  c.runwayCondition = controls.text("RWcond");
  const PerfState& perf = pages.perf;
  c.hasGrossWeightSlot = perf.params.GrossWeightSlot >= 0;
  if (c.hasGrossWeightSlot) c.grossWeightEntry = controls.text("TCondition", perf.params.GrossWeightSlot);
  c.landingWgt = perf.LandingWgt;
  c.flap = perf.config.flapText();
  c.pressAlt = perf.env.PressAlt;
  c.fieldElev = perf.env.FieldElev;
  c.headwind = Headwindcomp(perf.env.RwyNumber, perf.env.WindDir, perf.env.WindSpd).headwind;
  c.oatC = perf.env.OATC;
  auto* celsius = qobject_cast<QRadioButton*>(controls.widget("TempScale", 0));
  c.celsius = celsius && celsius->isChecked();
  c.runwayLength = controls.text("RLength");
  c.runwaySlope = controls.text("Slope");
  c.iceCaption = controls.text("Ice");
  c.antiIceCaption = controls.text("AI_", perf.options.AISel);
  return c;
}

bool PrintTOLDCard(const CommsPages& pages) {
  const ToldCard card = toldCardFromWindow(pages);
  return runPrintJob(QStringLiteral("takeoff/landing card"), [&](PrinterSurface& p) { return printToldCard(p, card); });
}

}  // namespace xev
