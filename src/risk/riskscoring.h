// Scoring the risk assessment: the points of every answered line added up,
// computed lines looked up in their range tables C<n>.qtz, and the total
// mapped through the approval table <FRATName>Result.qtz to an approval text
// and the recipient of the assessment's mail. Tables are read afresh on
// every scoring, so a changed table counts at once.
#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "datafiles/datafiles.h"
#include "risk/risklines.h"

namespace xev {

struct RiskScoreResult {
  Single total = 0;
  QString scoreText;          // the total in plain decimal ("12", "12.5")
  bool approvalFound = false;  // a range of the approval table holds the total
  QString approval;           // its approval text
  QString mailTo;             // its recipient; empty without a match
  // Range and approval tables that were missing, empty or not read whole
  // (a record cut short, a bound that is no number): their file names, each
  // once. Nothing of such a table is scored or approved; while a range
  // table is among them there is no total: scoreText reads "Pending" and no
  // approval range is looked up.
  QStringList unreadableTables;
  // For each of them, what is damaged ("record 2: its points hold ..."); ""
  // for a table that is missing.
  QStringList tableDamage;
  // The line whose points took the total beyond what a Single holds (0 when
  // none did), and the range table they came from for a computed line. The
  // total is then no score: scoreText reads "Pending" and no approval
  // range is looked up.
  int overflowLine = 0;
  QString overflowTable;
  // The typed lines a computed line subtracts whose answer holds no number
  // yet (nobody typed one): the difference is not known, so there is no
  // total either: scoreText reads "Pending" and no approval range is looked
  // up. An empty answer is no 0 hours.
  std::vector<int> unansweredLines;
};

// Scores grid rows 1..lastRow of the line table (rows beyond the
// questionnaire included): a Q line adds its yes-points when answered
// exactly "1", else its no-points; an R line its yes-points when answered
// "1"; a C line the points of the first range holding the difference of its
// two typed answers (none while either holds no number: the score is then
// pending); every other line nothing.
RiskScoreResult scoreRisk(const RiskLineTable& lines, int lastRow, DataFiles& files, const QString& fratName);

// The range tables of the computed lines among grid rows 1..lastRow and the
// approval table, read whatever the answers: those missing, empty or not
// read whole, in unreadableTables and tableDamage as scoreRisk gives them
// (the other members stay empty). Asked when the page is built, so that a
// damaged table is named before the crew answers, not when a total first
// reaches it.
RiskScoreResult checkRiskTables(const RiskLineTable& lines, int lastRow, DataFiles& files, const QString& fratName);

// The difference a computed line looks up: the leading number of line a's
// answer less that of line b's, a and b from the formula "a:b" (before the
// first colon, after the last), rounded halves to even. Empty when the
// formula has no colon, names a line outside 0..60, or the difference is
// beyond the 16-bit range: such a line adds nothing.
std::optional<int> computedDifference(const RiskLineTable& lines, const QString& formula);

// A score as plain decimal text: no grouping, no exponent, no trailing
// zeros, the seven significant digits a Single holds.
QString plainDecimal(Single value);

}  // namespace xev
