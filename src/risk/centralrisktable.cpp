/*
 * Builds the statements for one questionnaire's table on the risk database and runs them. The
 * upload deletes a leg's rows, then inserts its answered lines and the route and aircraft rows,
 * all in one transaction. The load reads a leg's rows back through forEachRiskRow. Values are
 * always bound, and the table name is the only text put into a statement.
 */
#include "risk/centralrisktable.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "datafiles/filenames.h"
#include "platform/vberror.h"
#include "server/sqlvalues.h"

namespace xev {

namespace {

constexpr int kRiskColumns = 9;  // row id, stamp and the seven written columns

// "0" is an unticked tick line and empty a withdrawn choice; neither is uploaded.
bool isAnswered(const QString& answer) { return !answer.isEmpty() && answer != QLatin1String("0"); }

QString quoted(const QString& table) { return QLatin1Char('`') + table + QLatin1Char('`'); }

void insertRow(QSqlDatabase& db, const QString& table, const RiskRow& row) {
  QSqlQuery q(db);
  prepareOrThrow(q, db, riskInsertStatement(table));
  addTextValue(q, row.tripNumber);
  addTextValue(q, row.tripLeg);
  // The line number is bound as a number; every other column is bound as text.
  q.addBindValue(row.lineNumber);
  addTextValue(q, row.qNumber);
  addTextValue(q, row.qResponse);
  addTextValue(q, row.qMisc);
  addTextValue(q, row.qScore);
  execOrThrow(q, db);
}

}  // namespace

QDateTime centralStampUtc(const QVariant& v) {
  const QDateTime dt = v.toDateTime();
  if (!dt.isValid()) return {};
  // The reading is relabelled, not shifted: 10:00 from the server stays 10:00 UTC.
  return QDateTime(dt.date(), dt.time(), Qt::UTC);
}

bool isUsableRiskTableName(const QString& name) { return isSafeFileNamePart(name); }

QString riskLoadStatement(const QString& table) {
  return QStringLiteral("SELECT * FROM ") + quoted(table) +
         QStringLiteral(" WHERE  `TripNumber` = ? AND `TripLeg` = ?");
}

QString riskExportStatement(const QString& table) {
  return QStringLiteral("SELECT * FROM ") + quoted(table) +
         QStringLiteral(" ORDER BY `TripNumber`,`TripLeg`,`LineNumber`");
}

QString riskDeleteStatement(const QString& table) {
  return QStringLiteral("DELETE FROM ") + quoted(table) +
         QStringLiteral(" WHERE  `TripNumber` = ? AND `TripLeg` = ?");
}

QString riskInsertStatement(const QString& table) {
  return QStringLiteral("INSERT INTO ") + quoted(table) +
         QStringLiteral(" (`TripNumber`,`TripLeg`, `LineNumber`, `QNumber`, `QResponse`, `QMisc`, `QScore`)"
                        " VALUES(?,?,?,?,?,?,? )");
}

std::vector<RiskRow> riskUploadRows(const RiskLeg& leg) {
  std::vector<RiskRow> rows;
  // Index 0 is the heading row and is skipped. With 61 codes and 40 answers, only rows 1 to 39 are
  // looked at.
  const std::size_t last = std::min(leg.codes.size(), leg.answers.size());
  for (std::size_t i = 1; i < last; ++i)
    if (isAnswered(leg.answers[i]))
      rows.push_back({leg.trip, leg.leg, int(i), leg.codes[i], leg.answers[i], QString(), QString()});
  // Both summary rows are sent even when no line is answered, and each carries the leg's score
  // text.
  rows.push_back({leg.trip, leg.leg, kRiskRouteRow, leg.departure, leg.destination, leg.alternate, leg.score});
  rows.push_back({leg.trip, leg.leg, kRiskAircraftRow, leg.aircraftName, leg.aircraftType, QString(), leg.score});
  return rows;
}

void uploadRiskLeg(QSqlDatabase& db, const QString& table, const RiskLeg& leg,
                   const std::function<void()>& afterDelete, const std::function<bool()>& mayCommit) {
  // A failure to begin throws before anything in the table is changed.
  if (!db.transaction()) throw VbError(databaseErrorNumber(db.lastError(), db), databaseErrorText(db.lastError()));
  try {
    QSqlQuery del(db);
    prepareOrThrow(del, db, riskDeleteStatement(table));
    addTextValue(del, leg.trip);
    addTextValue(del, leg.leg);
    execOrThrow(del, db);
    // The hook runs inside the transaction. A connection lost here makes the next insert fail, and
    // the delete is rolled back with it.
    if (afterDelete) afterDelete();
    for (const RiskRow& row : riskUploadRows(leg)) insertRow(db, table, row);
    // Thrown inside the try, so the catch below undoes the delete and the inserts together.
    if (mayCommit && !mayCommit())
      throw VbError(kErrConnectionUnusable, QStringLiteral("The company server did not answer in time."));
    if (!db.commit()) throw VbError(databaseErrorNumber(db.lastError(), db), databaseErrorText(db.lastError()));
  } catch (const VbError&) {
    // Only VbError is caught, and it is rethrown unchanged after the rollback.
    db.rollback();
    throw;
  }
}

void forEachRiskRow(QSqlDatabase& db, const QString& statement, const std::function<void(QSqlQuery&)>& bind,
                    const std::function<void(const QSqlQuery&)>& take) {
  QSqlQuery q(db);
  q.setForwardOnly(true);
  if (bind) {
    prepareOrThrow(q, db, statement);
    bind(q);
    execOrThrow(q, db);
  } else {
    execOrThrow(q, db, statement);
  }
  while (q.next()) {
    // The width is checked before take reads positions up to 7, so a table of another shape throws
    // 3265 instead of handing over a short row.
    if (q.record().count() < kRiskColumns) throw VbError(kErrNoSuchColumn, QStringLiteral("Item cannot be found."));
    take(q);
  }
  // A fetch that stopped on an error, not at the end, throws here. A connection lost midway is
  // then not taken for the last row.
  if (q.lastError().isValid()) throw VbError(databaseErrorNumber(q.lastError(), db), databaseErrorText(q.lastError()));
}

std::vector<CentralRiskRow> loadRiskLeg(QSqlDatabase& db, const QString& table, const QString& trip,
                                        const QString& leg) {
  std::vector<CentralRiskRow> rows;
  forEachRiskRow(
      db, riskLoadStatement(table),
      [&](QSqlQuery& q) {
        addTextValue(q, trip);
        addTextValue(q, leg);
      },
      [&](const QSqlQuery& q) {
        // Position 1 is the stamp and 4 to 7 are line, question number, response and misc; the row
        // id, trip and leg are not kept.
        rows.push_back({centralStampUtc(q.value(1)), q.value(4).toInt(), q.value(5).toString(),
                        q.value(6).toString(), q.value(7).toString()});
      });
  return rows;
}

}  // namespace xev
