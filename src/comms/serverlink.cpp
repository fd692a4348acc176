#include "comms/serverlink.h"

#include <QApplication>
#include <QEvent>
#include <QScopedValueRollback>
#include <QSqlError>
#include <QSqlQuery>

#include "comms/connectionstring.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "platform/wait.h"

namespace xev {

namespace {

// The server is given a little over this long, measured on the monotonic
// clock ("more than 4 seconds", as the program has always counted).
constexpr int kRetryLimitMs = 4000;
// Pause between attempts: the window repaints and timers fire meanwhile.
constexpr int kRetryPauseMs = 200;
const char* const kSqlDriver = "QODBC";

// Keeps keys and clicks from starting a second database operation while a
// connection is awaited; timers and repaints go on.
class InputHold : public QObject {
 public:
  InputHold() {
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~InputHold() override {
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
        return true;
      default:
        return false;
    }
  }
};

// Pauses between two attempts; false when no pause was possible because
// another wait is running (waitFor then returns at once, letting no time
// pass on the clock).
bool pauseBetweenAttempts() {
  const std::int64_t before = clock().monotonicMs();
  waitFor(kRetryPauseMs);
  return clock().monotonicMs() != before;
}

}  // namespace

ServerLink::ServerLink(QObject* parent) : QObject(parent) {}

ServerLink::~ServerLink() {
  releaseConnection(0);
  releaseConnection(1);
  tunnel_.close();
}

TunnelStart ServerLink::OpenTunnel() {
  const TunnelStart result = tunnel_.open(settingsSource().tunnel);
  if (result == TunnelStart::Failed) {
    failure_ = tunnel_.failureReason();
    MsgBox(QStringLiteral("Connection with server Failed!"), kOkOnly);
  }
  return result;
}

void ServerLink::CloseTunnel() { tunnel_.close(); }

QString ServerLink::connectionName(int selector) const {
  return QStringLiteral("%1@%2")
      .arg(selector == 0 ? QStringLiteral("MsgConn") : QStringLiteral("RiskConn"))
      .arg(quintptr(this), 0, 16);
}

QSqlDatabase& ServerLink::connection(int selector) { return selector == 0 ? msgConn_ : riskConn_; }

void ServerLink::releaseConnection(int selector) {
  if (selector != 0 && selector != 1) return;
  QSqlDatabase& conn = connection(selector);
  conn.close();
  conn = QSqlDatabase();
  const QString name = connectionName(selector);
  if (QSqlDatabase::contains(name)) QSqlDatabase::removeDatabase(name);
}

bool ServerLink::attempt(int selector, const ServerSettings& s) {
  releaseConnection(selector);
  connection(selector) = QSqlDatabase::addDatabase(QString::fromLatin1(kSqlDriver), connectionName(selector));
  QSqlDatabase& conn = connection(selector);
  conn.setDatabaseName(connectionString(s.database, s.tunnel.localPort, DBName));
  if (!conn.open()) {
    failure_ = conn.lastError().text();
    return false;
  }
  // Answer times and the server's stamps are compared in UTC.
  QSqlQuery zone(conn);
  if (!zone.exec(QStringLiteral("SET time_zone = '+00:00'"))) {
    failure_ = zone.lastError().text();
    conn.close();
    return false;
  }
  return true;
}

bool ServerLink::OpenDatabase(int selector) {
  if (selector != 0 && selector != 1) return true;
  if (opening_) {
    failure_ = QStringLiteral("Another database operation is running.");
    return false;
  }
  const QScopedValueRollback<bool> busy(opening_, true);
  const ServerSettings s = settingsSource();
  DBName = selector == 0 ? s.database.messageDatabase : s.database.riskDatabase;
  if (!QSqlDatabase::isDriverAvailable(QString::fromLatin1(kSqlDriver))) {
    failure_ = QStringLiteral("The ODBC database driver is not installed.");
    return false;
  }
  const InputHold hold;
  const std::int64_t start = clock().monotonicMs();
  for (;;) {
    if (attempt(selector, s)) {
      failure_.clear();
      return true;
    }
    if (tunnel_.hasEnded()) {
      failure_ = tunnel_.failureReason();
      return false;
    }
    if (clock().monotonicMs() - start > kRetryLimitMs) return false;
    if (!pauseBetweenAttempts()) return false;
  }
}

}  // namespace xev
