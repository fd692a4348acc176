// The Print key on the performance pages: the takeoff/landing card of the
// kept computation.
#include "comms/printing/toldcardwindow.h"

#include "comms/commspagecontext.h"
#include "comms/printing/printjob.h"
#include "comms/resultmailer.h"
#include "performance/engine/perfcomputation.h"
#include "platform/clock.h"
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
  c.pressAlt = b.pressAlt;
  c.fieldElev = b.fieldElev;
  c.headwind = n.headwind;
  c.oatC = b.oatC;
  c.celsius = n.celsius;
  c.metric = b.metricUnits == 1;
  c.elevationText = n.elevationText;
  c.runwayLength = n.runwayLengthText;
  c.runwaySlope = n.slopeText;
  c.iceCaption = n.iceCaption;
  c.antiIceCaption = n.antiIceCaption;
  return c;
}

bool PrintTOLDCard(const CommsPages& pages) {
  const ToldCard card = toldCardOf(pages.computation, clock().localNow().date());
  return runPrintJob(QStringLiteral("takeoff/landing card"), [&](PrinterSurface& p) { return printToldCard(p, card); });
}

}  // namespace xev
