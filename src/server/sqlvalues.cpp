#include "server/sqlvalues.h"

#include <QByteArray>

#include "platform/vberror.h"

namespace xev {

namespace {

// The client library's numbers for a connection that is lost or was never
// there: can't connect (2002, 2003), server gone away (2006), lost during a
// query (2013), lost while reading a packet (2055).
bool isConnectionLoss(int native) {
  return native == 2002 || native == 2003 || native == 2006 || native == 2013 || native == 2055;
}

}  // namespace

void addTextValue(QSqlQuery& q, const QString& text) {
  QByteArray bytes = text.toUtf8();
  if (bytes.isNull()) bytes = QByteArray("");  // an empty text, not NULL
  q.addBindValue(bytes);
}

int databaseErrorNumber(const QSqlError& e, const QSqlDatabase& db) {
  const int native = e.nativeErrorCode().toInt();
  if (!db.isOpen() || e.type() == QSqlError::ConnectionError || isConnectionLoss(native))
    return kErrConnectionUnusable;
  return native;
}

void prepareOrThrow(QSqlQuery& q, const QSqlDatabase& db, const QString& statement) {
  if (!q.prepare(statement)) throw VbError(databaseErrorNumber(q.lastError(), db), q.lastError().text());
}

void execOrThrow(QSqlQuery& q, const QSqlDatabase& db) {
  if (!q.exec()) throw VbError(databaseErrorNumber(q.lastError(), db), q.lastError().text());
}

void execOrThrow(QSqlQuery& q, const QSqlDatabase& db, const QString& sql) {
  if (!q.exec(sql)) throw VbError(databaseErrorNumber(q.lastError(), db), q.lastError().text());
}

}  // namespace xev
