// The central server of the integration tests: the MariaDB server and the
// OpenSSH server of the CTest fixtures, server settings that reach the
// database through a tunnel over that SSH server, and a connection with the
// test administrator's account for setting up tables and reading them back.
#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>
#include <memory>

#include "server/connectionstring.h"
#include "server/serversettings.h"
#include "server/tunnel.h"
#include "support/fixtures.h"

namespace testfixtures {

inline bool haveCentralServer() { return port("mariadb") > 0 && port("sshd") > 0; }

// The servers of the stall fixture: a MariaDB and an OpenSSH server that
// only the tests which stop them use.
inline const QString kStallDatabase = QStringLiteral("stall/mariadb");
inline const QString kStallSsh = QStringLiteral("stall/sshd");
inline bool haveStallServers() { return port(kStallDatabase) > 0 && port(kStallSsh) > 0; }

// Settings for a tunnel over a fixture's SSH server (its own host key, the
// unlocked client key, no password) to a fixture's database, with the
// program's account on it: the shared servers unless others are named.
// The program reaches the database through the tunnel's socket only.
inline xev::ServerSettings centralServerSettings(const QString& sshd = QStringLiteral("sshd"),
                                                 const QString& mariadb = QStringLiteral("mariadb")) {
  xev::ServerSettings s;
  s.tunnel.host = QStringLiteral("127.0.0.1");
  s.tunnel.port = port(sshd);
  s.tunnel.user = fixtureText(sshd, "user");
  s.tunnel.keyFile = fixtureFile(sshd, "client_key");
  s.tunnel.knownHosts = fixtureFile(sshd, "known_hosts");
  s.tunnel.password.clear();
  s.tunnel.remoteHost = QStringLiteral("127.0.0.1");
  s.tunnel.remotePort = port(mariadb);
  return s;
}

// A connection string for a fixture's database over TCP on 127.0.0.1,
// without a tunnel: the tests' own way in (the program has none).
inline QString tcpConnectionString(const xev::DatabaseSettings& d, int port, const QString& database) {
  using xev::odbcBraced;
  return QStringLiteral("DRIVER=%1;SERVER={127.0.0.1};PORT=%2;DATABASE=%3;UID=%4;PWD=%5;OPTION=%6;CONN_TIMEOUT=%7")
      .arg(odbcBraced(d.driver), QString::number(port), odbcBraced(database), odbcBraced(d.user),
           odbcBraced(d.password), QString::number(xev::kOdbcOptions), QString::number(xev::kConnectTimeoutSeconds));
}

// A connection of the test administrator to `database` (all rights) on a
// fixture's MariaDB server.
class AdminConnection {
 public:
  explicit AdminConnection(const QString& database = QStringLiteral("xevhub_Risk"),
                           const QString& mariadb = QStringLiteral("mariadb"))
      : name_(QStringLiteral("admin-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    xev::DatabaseSettings d;
    d.user = fixtureText(mariadb, "admin_user");
    d.password.clear();
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name_);
    db_.setDatabaseName(tcpConnectionString(d, port(mariadb), database));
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

// Ends a work's connection `db` as the server's administrator would, while
// the work runs on its own thread (call it there): the KILL goes over the
// administrator's connection on the test's thread, which processes events
// while it waits for the work.
inline void killFromAdmin(AdminConnection& admin, QSqlDatabase& db) {
  QSqlQuery id(db);
  if (!id.exec(QStringLiteral("SELECT CONNECTION_ID()")) || !id.next()) return;
  const QString sql = QStringLiteral("KILL CONNECTION ") + id.value(0).toString();
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [&admin, sql] { admin.exec(sql); }, Qt::BlockingQueuedConnection);
}

// A connection with the program's own account, made and used on the test's
// thread: for the tests of the statements themselves. Through a tunnel's
// socket, with the program's own connection string (the socket is held
// while the connection lives), or directly to the shared database over TCP.
// Opening is retried for a while, so that a tunnel started just before has
// time to come up.
class ProgramConnection {
 public:
  ProgramConnection(const xev::ServerSettings& s, std::shared_ptr<xev::TunnelSocket> socket, const QString& database)
      : socket_(std::move(socket)) {
    open(socket_ ? xev::connectionString(s.database, socket_->path(), database) : QString());
  }
  explicit ProgramConnection(const QString& database) {
    open(tcpConnectionString(xev::DatabaseSettings{}, port("mariadb"), database));
  }
  ~ProgramConnection() {
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
  }
  ProgramConnection(const ProgramConnection&) = delete;
  ProgramConnection& operator=(const ProgramConnection&) = delete;

  bool isOpen() const { return db_.isOpen(); }
  QString error() const { return db_.lastError().text(); }
  QSqlDatabase& db() { return db_; }
  void close() { db_.close(); }

 private:
  void open(const QString& connection) {
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name_);
    db_.setDatabaseName(connection);
    QElapsedTimer waited;
    waited.start();
    while (!db_.open() && waited.elapsed() < kOpenForMs) QThread::msleep(100);
    if (db_.isOpen()) QSqlQuery(db_).exec(QStringLiteral("SET time_zone = '+00:00'"));
  }
  static constexpr int kOpenForMs = 10000;
  std::shared_ptr<xev::TunnelSocket> socket_;
  QString name_ = QStringLiteral("program-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
  QSqlDatabase db_;
};

}  // namespace testfixtures
