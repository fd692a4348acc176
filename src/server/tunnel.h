// The SSH tunnel to the central server: one OpenSSH client at a time, run
// hidden as a child process, forwarding a socket in a folder of the
// program's own, which only the program's user can open, to the database
// port as the server sees it. The database login goes into that socket and
// nowhere else: no TCP port of this machine ever carries it, so another
// program listening on one gets nothing. The program never waits for the
// login here; the database retry bridges it, and asks whether ssh has ended.
#pragma once
#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "server/serversettings.h"

namespace xev {

enum class TunnelStart { Started, AlreadyRunning, Failed };

// ssh's arguments for these settings: no command, the forward listening on
// `socketPath` and given up when it cannot listen, host keys checked, a server
// that does not answer given up after the connect timeout and one that stops
// answering after three unanswered keep-alives five seconds apart, and batch
// mode unless a password is set (batch mode would refuse to ask for it). The
// password itself is never among them. Empty when the host, user or remote
// host is missing or would be read by ssh as an option.
QStringList tunnelArguments(const TunnelSettings& s, const QString& socketPath);
// The host, user and remote host can be handed to ssh (tunnelArguments
// gives arguments).
bool tunnelNamesUsable(const TunnelSettings& s);

// Where the tunnel's folders are made: the temporary folder, when it is an
// existing absolute folder whose path a socket's fits; /tmp otherwise.
QString tunnelFolderBase();

// Removes the tunnel folders (the forward's socket, the password helper)
// that programs killed outright left in `folder` (tunnelFolderBase() when
// empty): the user's own folders of the tunnel's name that no running
// program holds. A running copy's folder is held and stays. Run at start-up.
void removeStaleTunnelHelpers(const QString& folder = {});

// Tests only: runs `hook` with the path of a new tunnel folder's lock file
// once it is made, before the tunnel takes its lock (another holder
// meeting it at that moment).
void setOnTunnelFolderLockForTests(std::function<void(const QString&)> hook);

// The forward's socket as this process reaches it: through a descriptor of
// the tunnel's folder held open, so the path leads into that very folder for
// as long as this object lives, whatever is later made under the folder's
// name. A folder that has been removed takes no new socket: nothing can
// listen there once the tunnel is gone. A work connecting through the
// tunnel holds one for its whole life.
class TunnelSocket {
 public:
  explicit TunnelSocket(const QString& folder);  // opens the folder
  ~TunnelSocket();
  TunnelSocket(const TunnelSocket&) = delete;
  TunnelSocket& operator=(const TunnelSocket&) = delete;
  bool valid() const { return fd_ >= 0; }
  QString path() const;  // "/proc/self/fd/<n>/db.sock"

 private:
  int fd_ = -1;
};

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
  // How many lines of its own ssh has written to its error output so far
  // (the password helper's asking aside), and the last of them: a running
  // client says so when the server refuses or loses a connection through
  // the forward ("channel 2: open failed: administratively prohibited").
  int linesWritten();
  QString lastLine() const { return lastLine_; }
  qint64 processId() const { return process_ ? process_->processId() : 0; }

  // The forward listens: ssh has logged in and made its socket.
  bool forwardUp() const;
  // The running client's socket, held for a work that connects through it;
  // null while no client runs.
  std::shared_ptr<TunnelSocket> socket() const;
  // The SSH server as the crew is told of it: its host, and its port when
  // that is not the usual one.
  QString serverName() const { return serverName_; }

 private:
  // Makes and holds the tunnel's folder; why it could not, else empty.
  QString makeFolder();
  bool writeAskpassHelper();
  void dropFolder();
  // Reads what ssh wrote to its error output: a line the password helper
  // wrote asks for the password, which is then written to ssh's input,
  // once for each asking; every other line is kept for failureReason().
  void collectErrors();
  void answerPasswordPrompt();
  void forgetSecret();  // the password line overwritten and dropped
  // The running client never brought its forward up in its time.
  bool stuck();
  std::unique_ptr<QProcess> process_;
  std::unique_ptr<QTemporaryDir> folder_;
  int folderLock_ = -1;  // the folder's lock file, held open and locked while the folder exists
  std::shared_ptr<TunnelSocket> socket_;  // the folder held open while the tunnel runs
  QByteArray secret_;    // the password line, kept until the prompts it may answer have been asked
  int secretsGiven_ = 0;
  QByteArray errorLine_;  // the start of a line of ssh's error output not yet ended
  QByteArray errors_;
  int linesWritten_ = 0;
  QString lastLine_;
  QString failure_;
  QString serverName_;
  QElapsedTimer started_;
  int upWithinMs_ = 0;
};

}  // namespace xev
