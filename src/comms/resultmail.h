// Result mail: who sends a result, to whom, under which subject. The crew's
// account sends when one is stored; otherwise the operator's built-in
// account on port 465. The kind of result is said by the caller, never
// guessed from the text, so a performance page that mentions "risk" still
// goes to the performance recipients.
#pragma once
#include <QDateTime>
#include <QString>
#include <optional>

#include "comms/mailsend.h"
#include "comms/mailsettings.h"

namespace xev {

enum class ResultMailKind { WeightBalance, Performance, RiskAssessment };

// The figures of the risk summary that ENTER mails after a leg is uploaded,
// and whom the score chose to receive it. The risk assessment fills it; the
// mail reads nothing of the risk pages.
struct RiskSummary {
  QString trip, leg, departure, destination, alternate;
  QString score;     // the score as shown
  QString approval;  // the approval caption as shown
  // The recipient the score's approval line names; empty when no range
  // matched (the mail then goes to the copy address only, or nowhere).
  QString mailTo = {};
};

// "Trip Number: ..." CR LF ... "Risk Score: " score TAB approval.
QString riskSummaryText(const RiskSummary& s);

// What the crew is told when the summary mail of a stored leg fails: which
// mail (the trip, leg and receiver), that the leg itself is stored, and the
// mail's own "ERROR: " line.
QString riskMailFailedText(const RiskSummary& s, const QString& to, const QString& failure);

// "W&B for ", "Performance for " or "Risk Assessment for ", the aircraft,
// " on " and the local date and time as the platform's general date text.
QString resultMailSubject(ResultMailKind kind, const QString& aircraftName, const QDateTime& localNow);

// The account that sends: the stored one, or the built-in one when the
// stored user id is empty, masked or the design text. The port of a stored
// account is its text read as a whole number (empty: 0, sent on 465); none
// when the stored port is not a whole number.
std::optional<MailMessage> resultMailAccount(const MailSettings& s, const MailService& service);

// True when a receiver counts as one: not empty and not the receiver box's
// design text in any letter case.
bool isRealReceiver(const QString& receiver);

// What goes out for one result: the account, recipients and subject, with
// the message as its body. Risk mails go to the recipient the score chose
// (`riskMailTo`) instead of the stored receiver. With no receiver the copy
// address becomes the only recipient; with neither, nothing (to empty).
struct ResultMailPlan {
  MailMessage message;          // to empty: nothing to send
  std::optional<QString> error;  // a stored setting that cannot be used
};
ResultMailPlan planResultMail(ResultMailKind kind, const QString& message, const MailSettings& settings,
                              const MailService& service, const QString& aircraftName, const QString& riskMailTo,
                              const QDateTime& localNow);

}  // namespace xev
