#include "server/sqlvalues.h"

#include <QByteArray>
#include <QRegularExpression>

#include "platform/vberror.h"

namespace xev {

bool isConnectionLoss(int native) {
  return native == 2002 || native == 2003 || native == 2006 || native == 2013 || native == 2055;
}

QString plainDriverSentence(const QString& words) {
  // The driver and the driver manager name themselves in brackets right
  // before their words: "[ma-3.1.15]Lost...", "[unixODBC][Driver Manager]Data...".
  // A bracket the words hold stands apart from what follows it.
  static const QRegularExpression tags(QStringLiteral("(?:^|(?<=\\s))(?:\\[[^\\[\\]]{1,40}\\])+(?=\\S)"));
  QString text = QString(words).remove(tags).simplified();
  if (text.isEmpty()) return text;
  text[0] = text[0].toUpper();
  if (!text.endsWith(QLatin1Char('.')) && !text.endsWith(QLatin1Char('!')) && !text.endsWith(QLatin1Char('?')))
    text += QLatin1Char('.');
  return text;
}

QString databaseErrorText(const QSqlError& e) {
  // The server's or driver's own words say what happened; the SQL layer's
  // ("Unable to connect") only where there are none.
  const QString own = plainDriverSentence(e.databaseText());
  return own.isEmpty() ? plainDriverSentence(e.driverText()) : own;
}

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
  if (!q.prepare(statement)) throw VbError(databaseErrorNumber(q.lastError(), db), databaseErrorText(q.lastError()));
}

void execOrThrow(QSqlQuery& q, const QSqlDatabase& db) {
  if (!q.exec()) throw VbError(databaseErrorNumber(q.lastError(), db), databaseErrorText(q.lastError()));
}

void execOrThrow(QSqlQuery& q, const QSqlDatabase& db, const QString& sql) {
  if (!q.exec(sql)) throw VbError(databaseErrorNumber(q.lastError(), db), databaseErrorText(q.lastError()));
}

}  // namespace xev
