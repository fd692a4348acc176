// The central server as the program reaches it: the SSH tunnel and the two
// database connections behind it, the message database (selector 0, MsgConn)
// and the risk database (selector 1, RiskConn). A user of the server starts
// the tunnel, opens a connection, runs its statements, closes the connection
// and, when done with the server, closes the tunnel.
#pragma once
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <functional>

#include "comms/serversettings.h"
#include "comms/tunnel.h"

namespace xev {

class ServerLink : public QObject {
 public:
  explicit ServerLink(QObject* parent = nullptr);
  ~ServerLink() override;

  // Where the settings come from; read afresh by every OpenTunnel and
  // OpenDatabase, so an operator's change applies at the next use.
  std::function<ServerSettings()> settingsSource = [] { return ServerSettings{}; };

  // Starts the tunnel unless one is running. When ssh cannot be started
  // (no host set, the program missing) shows "Connection with server
  // Failed!" and returns Failed.
  TunnelStart OpenTunnel();
  // Ends the tunnel and waits for ssh to end; nothing when none runs.
  void CloseTunnel();
  bool tunnelRunning() { return tunnel_.running(); }
  qint64 tunnelProcessId() const { return tunnel_.processId(); }

  // Opens a new connection to the message (0) or risk (1) database,
  // retrying for a little over 4 seconds on the monotonic clock with short
  // pauses in which the window repaints and timers run, while keys and
  // clicks are held off. Gives up at once when the tunnel's ssh has ended
  // (login or host key refused). While another wait is running (start-up, a
  // page fetch) it makes a single attempt: it cannot pause without nesting a
  // second wait inside the first. While an OpenDatabase is already waiting
  // (a timer fired meanwhile) it refuses at once. Any other selector opens
  // nothing and returns true. Each connection works in UTC.
  bool OpenDatabase(int selector);
  // The connection of a selector: MsgConn for 0, RiskConn for 1.
  QSqlDatabase& connection(int selector);
  QSqlDatabase& MsgConn() { return connection(0); }
  QSqlDatabase& RiskConn() { return connection(1); }
  // Closes a selector's connection and lets it go ("set to nothing").
  void releaseConnection(int selector);

  // Why the last OpenDatabase or OpenTunnel failed, in the words of ssh or
  // the driver (never a password).
  QString failureReason() const { return failure_; }
  // An OpenDatabase is waiting for the server.
  bool busy() const { return opening_; }

  // The database the last OpenDatabase selected.
  QString DBName;

 private:
  bool attempt(int selector, const ServerSettings& s);
  QString connectionName(int selector) const;
  Tunnel tunnel_;
  QSqlDatabase msgConn_, riskConn_;
  QString failure_;
  bool opening_ = false;
};

}  // namespace xev
