#include "comms/resultmailer.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "app/form1.h"
#include "app/perfresultspage.h"
#include "ui/settingsbinding.h"
#include "comms/mailsettingsfile.h"
#include "performance/engine/wind.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/weatherpage.h"
#include "platform/clock.h"
#include "platform/messagebox.h"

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

std::vector<ResultGridLine> performanceResultLines(Form1& f) {
  std::vector<ResultGridLine> out;
  const FlexGrid* grid = f.perfResultsPage ? f.perfResultsPage->PerformGrid : nullptr;
  if (!grid || grid->Cols() < kGridColumns) return out;
  for (int r = 0; r < grid->Rows(); ++r)
    out.push_back({grid->TextMatrix(r, 0), grid->TextMatrix(r, 1), grid->TextMatrix(r, 2)});
  return out;
}

PerformanceDocumentInputs performanceDocumentInputs(Form1& f) {
  PerformanceDocumentInputs in;
  const PerfState& perf = f.st.perf;
  in.aircraftName = f.st.aircraft.currentName();
  in.aircraftType = f.st.aircraft.currentType();
  in.segment = perf.config.Segment;
  if (const ConfigurationPage* config = f.configurationPage) {
    in.flapCaption = textOf(config->Flap);
    in.iceCaption = textOf(config->Ice);
  }
  if (const WeatherPage* weather = f.weatherPage) {
    in.runwayConditionCaption = textOf(weather->RWcond);
    in.elevationText = textOf(weather->Elevation);
    in.barometricText = textOf(weather->Barometric);
    in.baroUnitCaption = textOf(weather->baroLabel);
    in.runwayLengthText = textOf(weather->RLength);
    in.slopeText = textOf(weather->Slope);
  }
  in.grid = performanceResultLines(f);
  in.landingWgt = perf.LandingWgt;
  if (perf.search.WeightLimitHeld) in.perfGrossWgt = perf.search.WeightLimit;
  in.oatc = perf.env.OATC;
  in.altimeter = perf.env.Altimeter;
  in.headwind = Headwindcomp(perf.env.RwyNumber, perf.env.WindDir, perf.env.WindSpd).headwind;
  return in;
}

WeightBalanceDocumentInputs weightBalanceDocumentInputs(Form1& f) {
  WeightBalanceDocumentInputs in;
  in.logoUrl = f.st.settings.MailLogoURL;
  in.aircraftName = f.st.aircraft.currentName();
  in.aircraftType = f.st.aircraft.currentType();
  for (int i = 0; i < int(in.crew.size()); ++i) in.crew[std::size_t(i)] = textOf(f.Text1[std::size_t(i)]);
  for (int i = 0; i < int(in.weights.size()); ++i) in.weights[std::size_t(i)] = f.controls.text("Label4", i);
  in.paxCaption = f.controls.text("Label2", 1);
  in.enRouteBurn = f.controls.text("Text3");
  for (int i = 0; i < int(in.cg.size()); ++i) in.cg[std::size_t(i)] = f.controls.text("Label5", 4 + i);
  return in;
}

void MakeMessage(Form1& f, int kind) {
  QString document;
  if (kind == kWeightBalanceDocument)
    document = weightBalanceDocument(weightBalanceDocumentInputs(f));
  else if (kind == kPerformanceDocument)
    document = performanceDocument(performanceDocumentInputs(f));
  else
    document = emptyDocument();
  SendWBemail(f, kindOfDocument(kind), document);
}

namespace {

// Sends a result mail without showing anything: the receiver it was for and
// why it failed, no failure when it went out or there was nothing to send.
struct ResultMailOutcome {
  QString to;
  std::optional<QString> failure;
};

ResultMailOutcome sendResultMail(Form1& f, ResultMailKind kind, const QString& message) {
  MailState& mail = f.st.mail;
  loadMailState(f.files, settingsFolder(f), mail);
  const ResultMailPlan plan = planResultMail(kind, message, mail.settings, mail.service, f.st.aircraft.currentName(),
                                             f.st.risk.RiskMailTo, clock().localNow());
  if (plan.error) return {plan.message.to, plan.error};
  if (plan.message.to.isEmpty()) return {};
  return {plan.message.to, sendMailReporting(plan.message, mail.service)};
}

}  // namespace

void SendWBemail(Form1& f, ResultMailKind kind, const QString& message) {
  const ResultMailOutcome sent = sendResultMail(f, kind, message);
  if (sent.failure) MsgBox(QStringLiteral("ERROR: ") + *sent.failure);
}

void mailRiskSummary(Form1& f, const RiskSummary& summary) {
  const ResultMailOutcome sent = sendResultMail(f, ResultMailKind::RiskAssessment, riskSummaryText(summary));
  if (sent.failure) MsgBox(riskMailFailedText(summary, sent.to, *sent.failure));
}

}  // namespace xev
