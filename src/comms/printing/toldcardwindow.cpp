// The Print key on the performance pages: the takeoff/landing card of the
// kept computation.
#include "comms/printing/toldcardwindow.h"

#include "comms/commspagecontext.h"
#include "comms/printing/printjob.h"
#include "comms/resultmailer.h"
#include "performance/engine/perfcomputation.h"
#include "platform/clock.h"
#include "platform/vberror.h"
#include "ui/shell.h"

namespace xev {

ToldCard toldCardOf(const PerfComputation& k, const QDate& today) {
  ToldCard c;
  const PerfBasis& b = k.basis;
  const PerfConditions& n = k.conditions;
  c.aircraftName = b.acName;
  c.aircraftType = b.acType;
  c.airport = n.airport;
  c.runwayId = n.runwayId;
  c.runwayNumber = n.runwayNumber;
  for (const ResultLine& line : k.lines) c.results.push_back({line.name, line.value, line.unit});
  c.today = today;
  c.runwayCondition = n.runwayConditionCaption;
  c.hasGrossWeightSlot = k.hasGrossWeightRow;
  c.grossWeightEntry = k.grossWeightText;
  if (k.hasLandingWeightRow) c.landingWeightEntry = k.landingWeightText;
  c.landingWgt = k.landingWgt;
  c.flap = b.flap;
  // The conditions as the computation was given them: a row of the inputs
  // page the crew may have typed over, else the weather page.
  const ConditionsRead& r = k.conditionsRead;
  c.metric = b.metricUnits == 1;
  c.pressAlt = conditionFigure(r.pressureAltitude, b.pressAlt);
  c.headwind = conditionFigure(r.headwind, n.headwind);
  c.temperature = conditionFigure(r.temperature, b.oatC);
  c.celsius = !r.fahrenheit();
  if (r.elevation) {
    c.fieldElevation = r.elevation->value;
  } else if (c.metric) {
    // The elevation as the weather page showed it: metres.
    double metres = 0;
    resumeNext([&] { metres = ValComma(n.elevationText); });
    c.fieldElevation = metres;
    c.elevationInMetres = true;
  } else {
    c.fieldElevation = b.fieldElev;
  }
  c.runwayLength = conditionFigureText(r.runwayLength, n.runwayLengthText);
  c.runwayLengthInMetres = !r.runwayLength && c.metric;
  c.runwaySlope = conditionFigureText(r.slope, n.slopeText);
  c.iceCaption = n.iceCaption;
  c.antiIceCaption = n.antiIceCaption;
  return c;
}

bool PrintTOLDCard(const CommsPages& pages) {
  const ToldCard card = toldCardOf(pages.computation, clock().localNow().date());
  return runPrintJob(QStringLiteral("takeoff/landing card"), [&](PrinterSurface& p) { return printToldCard(p, card); });
}

}  // namespace xev
