// Result mail in the window: the performance document built from the kept
// computation, the weight-and-balance document from the current loading,
// and the mail sent with the settings read again from WBmail.qtz. Nothing is
// shown unless the mail fails ("ERROR: ...") or the performance figures are
// no longer current. Errors raised while a document is built pass to the
// caller's handling, and nothing is sent.
#pragma once
#include <QString>
#include <vector>

#include "comms/resultdocument.h"
#include "comms/resultmail.h"

namespace xev {

struct CommsPages;
struct PerfComputation;
struct Loading;

// The performance document of a computation: its results and the
// conditions it was computed for.
PerformanceDocumentInputs performanceDocumentInputs(const PerfComputation& c);
// The weight-and-balance document of the current loading, with the crew and
// flight boxes and the company's logo.
WeightBalanceDocumentInputs weightBalanceDocumentInputs(const CommsPages& pages);

// How a takeoff/landing card is asked for: Print prints and mails it, Email
// mails it.
enum class CardRoad { Print, Email };
// True when the kept computation may go out as a card or a mail: one was
// made and its figures still answer for the aircraft, its loading and the
// inputs. Otherwise the crew is told why and nothing goes.
bool performanceCardMayGo(CommsPages& pages, CardRoad road);

// MakeMessage: kind 0 the weight and balance, 1 the performance results,
// any other the empty document; mailed by SendWBemail. The performance
// results go only while they are current.
void MakeMessage(CommsPages& pages, int kind);

// SendWBemail: reloads the mail settings and sends `message` as a result of
// `kind` (a weight-and-balance or performance document) to its recipients,
// at most once. A failure shows "ERROR: " and its description. The risk
// summary goes through mailRiskSummary, which carries its own recipient.
void SendWBemail(CommsPages& pages, ResultMailKind kind, const QString& message);

// The risk summary of an uploaded leg, mailed to the recipient the score
// chose (`summary.mailTo`, or the copy address). ENTER on the risk page calls this once the
// leg's rows are stored; a failure says which mail failed and that the leg
// is stored.
void mailRiskSummary(CommsPages& pages, const RiskSummary& summary);

}  // namespace xev
