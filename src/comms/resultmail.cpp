#include "comms/resultmail.h"

#include "platform/vbtext.h"

namespace xev {

QString riskSummaryText(const RiskSummary& s) {
  const QString crlf = QStringLiteral("\r\n");
  return QStringLiteral("Trip Number: ") + s.trip + crlf + QStringLiteral("Leg Number: ") + s.leg + crlf +
         QStringLiteral("Departure: ") + s.departure + crlf + QStringLiteral("Destination: ") + s.destination + crlf +
         QStringLiteral("Alternate: ") + s.alternate + crlf + QStringLiteral("Risk Score: ") + s.score +
         QLatin1Char('\t') + s.approval;
}

QString riskMailFailedText(const RiskSummary& s, const QString& to, const QString& failure) {
  const QString receiver = to.isEmpty() ? QString() : QStringLiteral(" to ") + headerText(to);
  return QStringLiteral("The risk assessment of trip ") + s.trip + QStringLiteral(", leg ") + s.leg +
         QStringLiteral(" is stored on the company server, but its summary mail") + receiver +
         QStringLiteral(" was not sent.\nERROR: ") + failure;
}

QString resultMailSubject(ResultMailKind kind, const QString& aircraftName, const QDateTime& localNow) {
  QString lead;
  switch (kind) {
    case ResultMailKind::WeightBalance: lead = QStringLiteral("W&B for "); break;
    case ResultMailKind::RiskAssessment: lead = QStringLiteral("Risk Assessment for "); break;
    case ResultMailKind::Performance: lead = QStringLiteral("Performance for "); break;
  }
  return lead + aircraftName + QStringLiteral(" on ") + GeneralDateText(localNow);
}

std::optional<MailMessage> resultMailAccount(const MailSettings& s, const MailService& service) {
  MailMessage m;
  if (sendsFromBuiltInAccount(s)) {
    m.server = service.server;
    m.user = service.account;
    m.password = service.password;
    m.from = service.sender;
    m.port = kImplicitTlsPort;
    return m;
  }
  const std::optional<int> port = portFromText(s.MailPort);
  if (!port) return std::nullopt;
  m.server = s.MailServer;
  m.user = s.MailUser;
  m.password = s.MailPW;
  m.from = s.MailSender;
  m.port = *port;
  return m;
}

bool isRealReceiver(const QString& receiver) {
  return !receiver.isEmpty() && receiver.toUpper() != designReceiverText().toUpper();
}

ResultMailPlan planResultMail(ResultMailKind kind, const QString& message, const MailSettings& settings,
                              const MailService& service, const QString& aircraftName, const QString& riskMailTo,
                              const QDateTime& localNow) {
  ResultMailPlan plan;
  const QString receiver = kind == ResultMailKind::RiskAssessment ? riskMailTo : settings.MailReceiver;
  const QString copy = settings.MailCC;
  if (!isRealReceiver(receiver) && copy.isEmpty()) return plan;  // nobody to send to: silently nothing

  const std::optional<MailMessage> account = resultMailAccount(settings, service);
  if (!account) {
    plan.error = QStringLiteral("The mail port \"%1\" is not a whole number from 0 to 65535. "
                                "Correct it on the mail settings page.")
                     .arg(settings.MailPort);
    return plan;
  }
  plan.message = *account;
  if (isRealReceiver(receiver)) {
    plan.message.to = receiver;
    plan.message.cc = copy;
  } else {
    plan.message.to = copy;  // the copy address becomes the only recipient
  }
  plan.message.subject = resultMailSubject(kind, aircraftName, localNow);
  plan.message.body = message;
  return plan;
}

}  // namespace xev
