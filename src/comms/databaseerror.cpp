#include "comms/databaseerror.h"

#include "comms/sqlvalues.h"
#include "platform/messagebox.h"
#include "platform/vberror.h"

namespace xev {

bool reportDatabaseError(const VbError& e) {
  const QString title = QStringLiteral("Error = ") + QString::number(e.code());
  if (e.code() == kErrObjectClosed || e.code() == kErrConnectionUnusable || e.code() == kErrNoSuchColumn) {
    MsgBox(QStringLiteral("The connection was not established. Please press MAIN and try again"), kOkOnly, title);
    return true;
  }
  MsgBox(e.description(), kOkOnly, title);
  return false;
}

}  // namespace xev
