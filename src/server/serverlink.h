// The central server as the program reaches it: the SSH tunnel and the two
// databases behind it, the message database (selector 0, MsgConn) and the
// risk database (selector 1, RiskConn). A user of the server starts the
// tunnel, has its work run on a database and, when done with the server,
// closes the tunnel. The work runs on a thread of its own with a connection
// of its own (opened, used and closed there), so that the window goes on
// processing events whatever the server does.
#pragma once
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "server/databasejob.h"
#include "server/serversettings.h"
#include "server/tunnel.h"

class QThread;
class QEventLoop;

namespace xev {

// How a tunnel that cannot be started is told: a message box for the crew's
// own request, a notice shown once for the background poll (until the server
// is reached again), so that an unattended window never piles up boxes; or
// not at all, where the caller tells the crew in its one message, with the
// reason failureReason() gives.
enum class TunnelReport { Box, NoticeOnce, Caller };

class ServerLink : public QObject {
 public:
  explicit ServerLink(QObject* parent = nullptr);
  // Gives up every work still running and waits for their threads, which
  // end within the servers' time limits.
  ~ServerLink() override;

  // Where the settings come from; read afresh by every OpenTunnel and every
  // work, so an operator's change applies at the next use.
  std::function<ServerSettings()> settingsSource = [] { return ServerSettings{}; };
  // Shows what the window waits for (a text), or that it waits no more (an
  // empty text). The window installs a line on its screen.
  std::function<void(const QString& doing)> busyDisplay;
  // Runs on the open connection before each work, on the work's thread
  // (tests end the connection there).
  std::function<void(QSqlDatabase&)> afterOpen;

  // Starts the tunnel unless a usable one runs. When ssh cannot be started
  // (no host set, the program missing) says "Connection with server
  // Failed!" as `report` asks and returns Failed.
  TunnelStart OpenTunnel(TunnelReport report = TunnelReport::Box);
  // Ends the tunnel and waits for ssh to end; nothing when none runs. While
  // the crew waits for a work, the tunnel is ended once that work is done.
  void CloseTunnel();
  bool tunnelRunning() { return tunnel_.running(); }
  qint64 tunnelProcessId() const { return tunnel_.processId(); }
  // The running tunnel's socket (null when none runs): for a connection of
  // one's own through it (tests).
  std::shared_ptr<TunnelSocket> tunnelSocket() const { return tunnel_.socket(); }

  // Runs `work` on a new connection to the message (0) or risk (1)
  // database through the running tunnel and waits for it while the window
  // processes every event and `doing` tells the crew what it waits for.
  // Without a tunnel started by OpenTunnel nothing is tried and the
  // database is not reached. Opening is retried for a little over 4
  // seconds, and given up at once when the tunnel's ssh has ended (login or
  // host key refused); an SSH server that has not let the tunnel open by
  // then is named as the one not answering. A work that has not ended within
  // operationLimitMs() is given up and counts as a lost connection (3709),
  // unless it has begun to commit, whose end is awaited. Refused while
  // another such wait runs. Any other selector opens nothing and is reached.
  // `work` must own what it uses (copies, shared pointers): a work given up
  // may still be running when this returns.
  DatabaseOutcome run(int selector, DatabaseWork work, const QString& doing);
  // The same without waiting: `done` runs on the window's thread once the
  // work has ended (never after the link is gone).
  void runInBackground(int selector, DatabaseWork work, std::function<void(const DatabaseOutcome&)> done);

  // Waits for work on another server (a mail being sent) as run() waits:
  // `doing` on the window's line, the busy cursor, busy() true, every event
  // processed, until `ended` returns true (asked every few milliseconds).
  // Inside a wait of run() the line shows `doing`, then that wait's own
  // text again. False when the program began to close first.
  bool waitUntil(const QString& doing, const std::function<bool()>& ended);

  // A wait of run() or waitUntil() is going on: the crew's keys that would
  // start another server operation, or leave the page the answer belongs
  // to, are refused meanwhile.
  bool busy() const { return waiting_ != nullptr || !busyTexts_.empty(); }
  // Works started with runInBackground that have not yet reported.
  int backgroundRunning() const { return background_; }
  // How long run() waits for a work, in milliseconds: the open's retries, a
  // connection attempt and one statement's read timeout, and a margin.
  int operationLimitMs() const;
  // Tests shorten it.
  int operationLimitOverrideMs = 0;

  // Why the last work or OpenTunnel failed, in the words of ssh or the
  // driver (never a password).
  QString failureReason() const { return failure_; }

  // The database the last work was run on.
  QString DBName;

 private:
  struct Job;
  std::shared_ptr<Job> start(const ServerSettings& s, std::shared_ptr<TunnelSocket> socket,
                             DatabaseWork work);
  void finished(const std::shared_ptr<Job>& job);
  DatabaseOutcome wait(const std::shared_ptr<Job>& job);
  void beginBusy(const QString& doing);
  void endBusy();
  void noteOutcome(const DatabaseOutcome& outcome);
  Tunnel tunnel_;
  QString failure_;
  std::vector<std::shared_ptr<Job>> jobs_;
  Job* waiting_ = nullptr;
  QStringList busyTexts_;  // what the waits going on wait for, the innermost last
  int background_ = 0;
  bool closeWhenDone_ = false;
  bool tunnelFailureNoticed_ = false;
  quint64 jobCount_ = 0;
};

}  // namespace xev
