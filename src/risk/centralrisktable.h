// The central risk table: one table per company questionnaire in the risk
// database, holding for every assessed trip leg one row per answered
// questionnaire line and two summary rows (the route, row 98, and the
// aircraft, row 99). The upload replaces a leg's rows; the load returns
// them for the merge into the page's line table.
#pragma once
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <functional>
#include <vector>

namespace xev {

inline constexpr int kRiskRouteRow = 98;
inline constexpr int kRiskAircraftRow = 99;

// A questionnaire name may name the table when it follows the file-name rule
// (letters, digits, blank, '-', '_', '.'): no backtick can end its quoting.
bool isUsableRiskTableName(const QString& name);

// The statements, the table name between backticks, each value a bound
// placeholder. Load and delete select one leg by trip and leg number.
QString riskLoadStatement(const QString& table);
QString riskExportStatement(const QString& table);
QString riskDeleteStatement(const QString& table);
QString riskInsertStatement(const QString& table);

// One row as the upload writes it.
struct RiskRow {
  QString tripNumber, tripLeg;
  int lineNumber = 0;
  QString qNumber, qResponse, qMisc, qScore;
  bool operator==(const RiskRow&) const = default;
};

// What the upload sends of a leg: the trip fields, the score text, the
// aircraft, and per grid row (index = row number, index 0 the heading row,
// not sent) the line's type code and answer.
struct RiskLeg {
  QString trip, leg, departure, destination, alternate, score;
  QString aircraftName, aircraftType;
  std::vector<QString> codes, answers;
};

// The rows of a leg in the order they are inserted: every grid row whose
// answer is neither "0" nor empty, then the route row and the aircraft row.
std::vector<RiskRow> riskUploadRows(const RiskLeg& leg);

// Replaces the leg's rows in one transaction: the delete, then the inserts.
// Any failure rolls the transaction back, so the table keeps the leg as it
// was, and throws VbError (3709 when the connection was lost). `afterDelete`
// runs between the delete and the first insert (tests end the connection
// there); `mayCommit`, asked right before the commit, can still give the
// upload up (the window no longer waits for it): the transaction is then
// rolled back and 3709 thrown.
void uploadRiskLeg(QSqlDatabase& db, const QString& table, const RiskLeg& leg,
                   const std::function<void()>& afterDelete = {}, const std::function<bool()>& mayCommit = {});

// Runs `statement` on the risk database and hands every row to `take`, in
// the order the server returns them. `bind` adds the statement's values in
// order; without it the statement is run as it stands. Throws VbError: 3709
// for a lost connection, 3265 for a row with fewer than the table's nine
// columns, the server's number for any other failure.
void forEachRiskRow(QSqlDatabase& db, const QString& statement, const std::function<void(QSqlQuery&)>& bind,
                    const std::function<void(const QSqlQuery&)>& take);

// A stamp as the server sent it in its session time zone, which every
// connection sets to UTC; invalid for a value that is no date-time.
QDateTime centralStampUtc(const QVariant& v);

// One row of a leg as the load merge reads it: the server's stamp (UTC) and
// positions 4 to 7.
struct CentralRiskRow {
  QDateTime stamp;
  int lineNumber = 0;
  QString qNumber, qResponse, qMisc;
};

// The leg's rows in the order the server returns them. Throws VbError: 3709
// for a lost connection, 3265 for a row with fewer than nine columns, the
// server's number for any other failure.
std::vector<CentralRiskRow> loadRiskLeg(QSqlDatabase& db, const QString& table, const QString& trip,
                                        const QString& leg);

}  // namespace xev
