#include "comms/resultmailer.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "comms/commspagecontext.h"
#include "comms/mailsettingsfile.h"
#include "comms/serverlink.h"
#include "datafiles/datafiles.h"
#include "performance/engine/perfstate.h"
#include "performance/engine/wind.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/weatherpage.h"
#include "platform/clock.h"
#include "platform/flexgrid.h"
#include "platform/messagebox.h"
#include "risk/risklines.h"
#include "ui/shell.h"

namespace xev {

namespace {

constexpr int kGridColumns = 3;

QString textOf(const QLineEdit* box) { return box ? box->text() : QString(); }
QString textOf(const QAbstractButton* button) { return button ? button->text() : QString(); }
QString textOf(const QLabel* label) { return label ? label->text() : QString(); }

ResultMailKind kindOfDocument(int kind) {
  return kind == kWeightBalanceDocument ? ResultMailKind::WeightBalance : ResultMailKind::Performance;
}

}  // namespace

std::vector<ResultGridLine> performanceResultLines(const CommsPages& pages) {
  std::vector<ResultGridLine> out;
  const FlexGrid* grid = pages.performanceGrid();
  if (!grid || grid->Cols() < kGridColumns) return out;
  for (int r = 0; r < grid->Rows(); ++r)
    out.push_back({grid->TextMatrix(r, 0), grid->TextMatrix(r, 1), grid->TextMatrix(r, 2)});
  return out;
}

PerformanceDocumentInputs performanceDocumentInputs(const CommsPages& pages) {
  PerformanceDocumentInputs in;
  const PerfState& perf = pages.perf;
  const AircraftState& aircraft = pages.shell.common().aircraft;
  in.aircraftName = aircraft.currentName();
  in.aircraftType = aircraft.currentType();
  in.segment = perf.config.Segment;
  if (const ConfigurationPage* config = pages.configurationPage()) {
    in.flapCaption = textOf(config->Flap);
    in.iceCaption = textOf(config->Ice);
  }
  if (const WeatherPage* weather = pages.weatherPage()) {
    in.runwayConditionCaption = textOf(weather->RWcond);
    in.elevationText = textOf(weather->Elevation);
    in.barometricText = textOf(weather->Barometric);
    in.baroUnitCaption = textOf(weather->baroLabel);
    in.runwayLengthText = textOf(weather->RLength);
    in.slopeText = textOf(weather->Slope);
  }
  in.grid = performanceResultLines(pages);
  in.landingWgt = perf.LandingWgt;
  if (perf.search.WeightLimitHeld) in.perfGrossWgt = perf.search.WeightLimit;
  in.oatc = perf.env.OATC;
  in.altimeter = perf.env.Altimeter;
  in.headwind = Headwindcomp(perf.env.RwyNumber, perf.env.WindDir, perf.env.WindSpd).headwind;
  return in;
}

WeightBalanceDocumentInputs weightBalanceDocumentInputs(const CommsPages& pages) {
  WeightBalanceDocumentInputs in;
  const CommonState& common = pages.shell.common();
  ControlCollection& controls = pages.shell.controls;
  in.logoUrl = common.settings.MailLogoURL;
  in.aircraftName = common.aircraft.currentName();
  in.aircraftType = common.aircraft.currentType();
  for (int i = 0; i < int(in.crew.size()); ++i) in.crew[std::size_t(i)] = pages.userInformationText(i);
  for (int i = 0; i < int(in.weights.size()); ++i) in.weights[std::size_t(i)] = controls.text("Label4", i);
  in.paxCaption = controls.text("Label2", 1);
  in.enRouteBurn = controls.text("Text3");
  for (int i = 0; i < int(in.cg.size()); ++i) in.cg[std::size_t(i)] = controls.text("Label5", 4 + i);
  return in;
}

void MakeMessage(CommsPages& pages, int kind) {
  QString document;
  if (kind == kWeightBalanceDocument)
    document = weightBalanceDocument(weightBalanceDocumentInputs(pages));
  else if (kind == kPerformanceDocument)
    document = performanceDocument(performanceDocumentInputs(pages));
  else
    document = emptyDocument();
  SendWBemail(pages, kindOfDocument(kind), document);
}

namespace {

// Sends a result mail without showing anything: the receiver it was for and
// why it failed, no failure when it went out or there was nothing to send.
struct ResultMailOutcome {
  QString to;
  std::optional<QString> failure;
};

ResultMailOutcome sendResultMail(CommsPages& pages, ResultMailKind kind, const QString& message) {
  MailState& mail = pages.mail;
  loadMailState(pages.files, pages.settingsFolder(), mail);
  const ResultMailPlan plan = planResultMail(kind, message, mail.settings, mail.service,
                                             pages.shell.common().aircraft.currentName(), pages.risk.RiskMailTo,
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
  const ResultMailOutcome sent = sendResultMail(pages, kind, message);
  if (sent.failure) MsgBox(QStringLiteral("ERROR: ") + *sent.failure);
}

void mailRiskSummary(CommsPages& pages, const RiskSummary& summary) {
  const ResultMailOutcome sent = sendResultMail(pages, ResultMailKind::RiskAssessment, riskSummaryText(summary));
  if (sent.failure) MsgBox(riskMailFailedText(summary, sent.to, *sent.failure));
}

}  // namespace xev
