// Result mail in the window: the documents built from what the pages show,
// and the mail sent with the settings read again from WBmail.qtz. Nothing is
// shown unless the mail fails ("ERROR: ..."). Errors raised while a document
// is built pass to the caller's handling, and nothing is sent.
#pragma once
#include <QString>
#include <vector>

#include "comms/resultdocument.h"
#include "comms/resultmail.h"

namespace xev {

struct CommsPages;

// The performance results grid as it shows now: label, value, unit per row,
// spacer rows included.
std::vector<ResultGridLine> performanceResultLines(const CommsPages& pages);

// The documents' values as the window holds them now.
PerformanceDocumentInputs performanceDocumentInputs(const CommsPages& pages);
WeightBalanceDocumentInputs weightBalanceDocumentInputs(const CommsPages& pages);

// MakeMessage: kind 0 the weight and balance, 1 the performance results,
// any other the empty document; mailed by SendWBemail.
void MakeMessage(CommsPages& pages, int kind);

// SendWBemail: reloads the mail settings and sends `message` as a result of
// `kind` to its recipients, at most once. A failure shows "ERROR: " and its
// description.
void SendWBemail(CommsPages& pages, ResultMailKind kind, const QString& message);

// The risk summary of an uploaded leg, mailed to the recipient the score
// chose (or the copy address). ENTER on the risk page calls this once the
// leg's rows are stored; a failure says which mail failed and that the leg
// is stored.
void mailRiskSummary(CommsPages& pages, const RiskSummary& summary);

}  // namespace xev
