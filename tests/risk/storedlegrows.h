// A leg's rows in a central risk table as the test administrator reads them
// back, one "line:response" text per row in line order.
#pragma once
#include <QSqlQuery>
#include <QStringList>

#include "server/sqlvalues.h"
#include "support/centralserver.h"

namespace xev::testing {

inline QStringList storedLegRows(testfixtures::AdminConnection& admin, const QString& table, const QString& trip,
                                 const QString& leg) {
  QSqlQuery q(admin.db());
  q.prepare(QStringLiteral("SELECT LineNumber, QResponse FROM `%1` WHERE TripNumber = ? AND TripLeg = ? "
                           "ORDER BY LineNumber")
                .arg(table));
  addTextValue(q, trip);
  addTextValue(q, leg);
  QStringList out;
  if (!q.exec()) return {q.lastError().text()};
  while (q.next()) out << q.value(0).toString() + QLatin1Char(':') + q.value(1).toString();
  return out;
}

}  // namespace xev::testing
