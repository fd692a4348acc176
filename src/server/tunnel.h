// The SSH tunnel to the central server: one OpenSSH client at a time, run
// hidden as a child process, forwarding 127.0.0.1:<local port> to the
// database port as the server sees it. The program never waits for the
// login here; the database retry bridges it, and asks whether ssh has ended.
#pragma once
#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "server/serversettings.h"

namespace xev {

enum class TunnelStart { Started, AlreadyRunning, Failed };

// ssh's arguments for these settings: no command, the forward bound to
// 127.0.0.1 and given up when it cannot listen, host keys checked, a server
// that does not answer given up after the connect timeout and one that stops
// answering after three unanswered keep-alives five seconds apart, and batch
// mode unless a password is set (batch mode would refuse to ask for it). The
// password itself is never among them. Empty when the host, user or remote
// host is missing or would be read by ssh as an option.
QStringList tunnelArguments(const TunnelSettings& s);

// Removes the password-helper folders that programs killed outright left in
// `folder` (the temporary folder when empty): the user's own folders of the
// tunnel's name that no running program holds. A running copy's folder is
// held and stays. Run at start-up.
void removeStaleTunnelHelpers(const QString& folder = {});

class Tunnel {
 public:
  Tunnel() = default;
  ~Tunnel();  // ends a running client
  Tunnel(const Tunnel&) = delete;
  Tunnel& operator=(const Tunnel&) = delete;

  // Starts the client unless one is running and usable, which is left
  // alone (it holds the local port). A client whose forward is not
  // listening a connect timeout after it started is stuck (a server that
  // took the connection and never answered): it is ended and a new one
  // started. Failed when the settings cannot be used or the program does
  // not start; failureReason() then says why.
  TunnelStart open(const TunnelSettings& s);
  // Ends the client and waits until it has ended; nothing when none runs.
  void close();
  // A client started here is still running.
  bool running();
  // A client was started here and has ended by itself (login or host key
  // refused, the forward could not listen).
  bool hasEnded();
  // Why the client ended or could not start: the last line ssh wrote to its
  // error output, else its exit status.
  QString failureReason();
  qint64 processId() const { return process_ ? process_->processId() : 0; }

 private:
  bool writeAskpassHelper();
  void dropHelper();
  void collectErrors();
  // The running client never brought its forward up in its time.
  bool stuck();
  std::unique_ptr<QProcess> process_;
  std::unique_ptr<QTemporaryDir> helperDir_;
  int helperLock_ = -1;  // the helper held open and locked while it exists
  QByteArray errors_;
  QString failure_;
  QElapsedTimer started_;
  int localPort_ = 0;
  int upWithinMs_ = 0;
};

}  // namespace xev
