// Values bound to statements on the central databases, and the error number
// a failed statement is reported with. Every value goes to the server bound,
// never spliced into the statement's text.
#pragma once
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

namespace xev {

// The error number of a connection that is closed or cannot be used: the
// database procedures then tell the crew to press MAIN and try again.
inline constexpr int kErrConnectionUnusable = 3709;
// A query or connection already closed.
inline constexpr int kErrObjectClosed = 3704;
// A row that lacks a column position read.
inline constexpr int kErrNoSuchColumn = 3265;

// Binds a text as UTF-8 bytes: the ODBC layer would send a bound QString
// with a terminating NUL as part of the value.
void addTextValue(QSqlQuery& q, const QString& text);

// The client library's numbers for a connection that is lost or was never
// there: can't connect (2002, 2003), server gone away (2006), lost during a
// query (2013), lost while reading a packet (2055).
bool isConnectionLoss(int native);

// The number a failed statement is reported with: 3709 when the connection
// is gone (closed, lost, refused by the server mid-way), else the server's
// own error number (0 when it gave none).
int databaseErrorNumber(const QSqlError& e, const QSqlDatabase& db);

// What the database driver says of a failure, as one plain sentence: its
// words without the tags it puts before them ("[ma-3.1.15]"), blanks and
// line breaks run together, ended by a full stop.
QString databaseErrorText(const QSqlError& e);
// The same for words the driver gave as text.
QString plainDriverSentence(const QString& words);

// Prepares `statement`; on failure throws VbError as execOrThrow does.
void prepareOrThrow(QSqlQuery& q, const QSqlDatabase& db, const QString& statement);

// Runs a prepared statement; on failure throws VbError with
// databaseErrorNumber and the driver's description (databaseErrorText).
void execOrThrow(QSqlQuery& q, const QSqlDatabase& db);
void execOrThrow(QSqlQuery& q, const QSqlDatabase& db, const QString& sql);

}  // namespace xev
