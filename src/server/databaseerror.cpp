/*
 * Shows a failed statement's error in a box titled by its number, and tells the caller whether the
 * connection itself failed.
 */
#include "server/databaseerror.h"

#include "platform/messagebox.h"
#include "platform/vberror.h"
#include "server/sqlvalues.h"

namespace xev {

bool reportDatabaseError(const VbError& e) { return reportDatabaseError(e, QString()); }

bool reportDatabaseError(const VbError& e, const QString& reason) {
  const QString title = QStringLiteral("Error = ") + QString::number(e.code());
  // These three numbers mean there is no usable connection, so the crew gets the fixed sentence
  // and not the driver's text.
  if (e.code() == kErrObjectClosed || e.code() == kErrConnectionUnusable || e.code() == kErrNoSuchColumn) {
    const QString sentence = QStringLiteral("The connection was not established. Please press MAIN and try again");
    MsgBox(reason.isEmpty() ? sentence : sentence + QLatin1Char('\n') + reason, kOkOnly, title);
    return true;
  }
  MsgBox(e.description(), kOkOnly, title);
  return false;
}

}  // namespace xev
