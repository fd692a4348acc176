// The central server of the integration tests: the MariaDB server and the
// OpenSSH server of the CTest fixtures, server settings that reach the
// database through a tunnel over that SSH server, and a connection with the
// test administrator's account for setting up tables and reading them back.
#pragma once
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "comms/connectionstring.h"
#include "comms/serversettings.h"
#include "support/fixtures.h"

namespace testfixtures {

inline bool haveCentralServer() { return port("mariadb") > 0 && port("sshd") > 0; }

// Settings for a tunnel over the fixture's SSH server (its own host key,
// the unlocked client key, no password) to the fixture's database, with the
// program's account on it.
inline xev::ServerSettings centralServerSettings() {
  xev::ServerSettings s;
  s.tunnel.host = QStringLiteral("127.0.0.1");
  s.tunnel.port = port("sshd");
  s.tunnel.user = fixtureText("sshd", "user");
  s.tunnel.keyFile = fixtureFile("sshd", "client_key");
  s.tunnel.knownHosts = fixtureFile("sshd", "known_hosts");
  s.tunnel.password.clear();
  s.tunnel.localPort = freeLocalPort();
  s.tunnel.remoteHost = QStringLiteral("127.0.0.1");
  s.tunnel.remotePort = port("mariadb");
  return s;
}

// The same database reached directly, without a tunnel.
inline xev::ServerSettings directDatabaseSettings() {
  xev::ServerSettings s;
  s.tunnel.localPort = port("mariadb");
  return s;
}

// A connection of the test administrator to `database` (all rights).
class AdminConnection {
 public:
  explicit AdminConnection(const QString& database = QStringLiteral("xevhub_Risk"))
      : name_(QStringLiteral("admin-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    xev::DatabaseSettings d;
    d.user = fixtureText("mariadb", "admin_user");
    d.password.clear();
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name_);
    db_.setDatabaseName(xev::connectionString(d, port("mariadb"), database));
    db_.open();
  }
  ~AdminConnection() {
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
  }
  AdminConnection(const AdminConnection&) = delete;
  AdminConnection& operator=(const AdminConnection&) = delete;

  bool isOpen() const { return db_.isOpen(); }
  QSqlDatabase& db() { return db_; }
  // Runs a statement; its error text, empty when it ran.
  QString exec(const QString& sql) {
    QSqlQuery q(db_);
    return q.exec(sql) ? QString() : q.lastError().text();
  }
  // The first column of the first row of a query.
  QVariant value(const QString& sql) {
    QSqlQuery q(db_);
    if (!q.exec(sql) || !q.next()) return {};
    return q.value(0);
  }

 private:
  QString name_;
  QSqlDatabase db_;
};

}  // namespace testfixtures
