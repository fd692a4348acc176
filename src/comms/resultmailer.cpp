#include "comms/resultmailer.h"

#include "comms/commspagecontext.h"
#include "ui/services.h"
#include "comms/mailsettingsfile.h"
#include "datafiles/datafiles.h"
#include "performance/engine/altimeter.h"
#include "performance/engine/perfcomputation.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "server/serverlink.h"
#include "ui/shell.h"
#include "weightbalance/paxsums.h"
#include "weightbalance/wbstate.h"

namespace xev {

namespace {

ResultMailKind kindOfDocument(int kind) {
  return kind == kWeightBalanceDocument ? ResultMailKind::WeightBalance : ResultMailKind::Performance;
}

}  // namespace

PerformanceDocumentInputs performanceDocumentInputs(const PerfComputation& c) {
  PerformanceDocumentInputs in;
  const PerfBasis& b = c.basis;
  const PerfConditions& n = c.conditions;
  in.aircraftName = b.acName;
  in.aircraftType = b.acType;
  in.segment = b.segment;
  in.flapCaption = n.flapCaption;
  in.iceCaption = n.iceCaption;
  in.runwayConditionCaption = n.runwayConditionCaption;
  // The conditions as the computation was given them: a row of the inputs
  // page the crew may have typed over, else the weather page.
  const ConditionsRead& r = c.conditionsRead;
  const bool metric = b.metricUnits == 1;
  in.elevationText = conditionFigureText(r.elevation, n.elevationText);
  in.elevationInMetres = !r.elevation && metric;
  in.barometricText = conditionFigureText(r.baroPressure, n.barometricText);
  in.baroUnitCaption = r.baroPressure ? inchCaption() : n.baroUnitCaption;
  in.runwayLengthText = conditionFigureText(r.runwayLength, n.runwayLengthText);
  in.runwayLengthInMetres = !r.runwayLength && metric;
  in.slopeText = conditionFigureText(r.slope, n.slopeText);
  in.elevationFromRow = r.elevation.has_value();
  in.baroFromRow = r.baroPressure.has_value();
  in.slopeFromRow = r.slope.has_value();
  for (const ResultLine& line : c.lines) in.grid.push_back({line.name, line.value, line.unit});
  in.landingWgt = c.landingWgt;
  in.perfGrossWgt = c.perfGrossWgt;
  in.temperature = conditionFigure(r.temperature, b.oatC);
  in.fahrenheit = r.fahrenheit();
  in.altimeter = b.altimeter;
  in.headwind = conditionFigure(r.headwind, n.headwind);
  if (c.pressureAltitudeTyped && r.pressureAltitude) in.typedPressureAltitude = r.pressureAltitude->value;
  return in;
}

WeightBalanceDocumentInputs weightBalanceDocumentInputs(const CommsPages& pages) {
  WeightBalanceDocumentInputs in;
  const CommonState& common = pages.shell.common();
  const WeightBalanceState& wb = pages.wb;
  const Loading& l = wb.loading;
  in.logoUrl = common.settings.MailLogoURL;
  in.aircraftName = common.aircraft.currentName();
  in.aircraftType = common.aircraft.currentType();
  for (int i = 0; i < int(in.crew.size()); ++i) in.crew[std::size_t(i)] = pages.userInformation.entry(i);
  for (int i = 0; i < int(in.weights.size()); ++i) in.weights[std::size_t(i)] = l.value[std::size_t(i)];
  in.paxCaption = paxCountCaption(wb.pax.PaxCount);
  in.enRouteBurn = wb.burnText;
  in.cg = {l.takeoffCG.cgText, l.landingCG.cgText, l.takeoffCG.limitsText, l.landingCG.limitsText};
  return in;
}

bool performanceCardMayGo(CommsPages& pages, CardRoad road) {
  const QString what = road == CardRoad::Print ? QStringLiteral("The takeoff/landing card was not printed or mailed: ")
                                               : QStringLiteral("The takeoff/landing card was not mailed: ");
  if (!pages.computation.held) {
    MsgBox(what + QStringLiteral("no performance has been computed."));
    return false;
  }
  const QString notCurrent = pages.performanceNotCurrent ? pages.performanceNotCurrent() : QString();
  if (notCurrent.isEmpty()) return true;
  MsgBox(what + QStringLiteral("its figures are not current.\n") + notCurrent);
  return false;
}

void MakeMessage(CommsPages& pages, int kind) {
  QString document;
  if (kind == kWeightBalanceDocument) {
    document = weightBalanceDocument(weightBalanceDocumentInputs(pages));
  } else if (kind == kPerformanceDocument) {
    // The mail of a computation that no longer answers for the aircraft,
    // its loading or the inputs would carry figures nobody should fly with.
    if (!pages.computation.held || (pages.performanceNotCurrent && !pages.performanceNotCurrent().isEmpty()))
      return;
    document = performanceDocument(performanceDocumentInputs(pages.computation));
  } else {
    document = emptyDocument();
  }
  SendWBemail(pages, kindOfDocument(kind), document);
}

namespace {

// Sends a result mail without showing anything: the receiver it was for and
// why it failed, no failure when it went out or there was nothing to send.
struct ResultMailOutcome {
  QString to;
  std::optional<QString> failure;
};

ResultMailOutcome sendResultMail(CommsPages& pages, ResultMailKind kind, const QString& message,
                                 const QString& riskMailTo) {
  MailState& mail = pages.mail;
  loadMailServiceFile(pages.files, mail.service);
  // Mail never goes out on settings other than the crew's: with their file
  // damaged, the send fails and says why.
  QString damage;
  loadMailSettingsFile(pages.files, pages.settingsFolder(), mail.settings, &damage);
  if (!damage.isEmpty()) return {QString(), damage};
  const ResultMailPlan plan = planResultMail(kind, message, mail.settings, mail.service,
                                             pages.shell.common().aircraft.currentName(), riskMailTo,
                                             clock().localNow());
  if (plan.error) return {plan.message.to, plan.error};
  if (plan.message.to.isEmpty()) return {};
  // Waited for as the company server's work is: the line says what goes
  // where, and the crew stays on the page until the server has answered, so
  // a failure is told on the page it belongs to.
  ServerLink& server = pages.server();
  const QString doing = QStringLiteral("Sending the mail to %1...").arg(headerText(plan.message.to));
  const TransferWait wait = [&server, doing](const std::function<bool()>& ended) {
    return server.waitUntil(doing, ended);
  };
  return {plan.message.to, sendMailReporting(plan.message, mail.service, wait)};
}

}  // namespace

void SendWBemail(CommsPages& pages, ResultMailKind kind, const QString& message) {
  const ResultMailOutcome sent = sendResultMail(pages, kind, message, QString());
  if (sent.failure) MsgBox(QStringLiteral("ERROR: ") + *sent.failure);
}

void mailRiskSummary(CommsPages& pages, const RiskSummary& summary) {
  const ResultMailOutcome sent =
      sendResultMail(pages, ResultMailKind::RiskAssessment, riskSummaryText(summary), summary.mailTo);
  if (sent.failure) MsgBox(riskMailFailedText(summary, sent.to, *sent.failure));
}

}  // namespace xev
