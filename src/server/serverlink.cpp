#include "server/serverlink.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <atomic>

#include "platform/messagebox.h"
#include "platform/wait.h"
#include "server/connectionstring.h"
#include "server/sqlvalues.h"

namespace xev {

namespace {

const char* const kSqlDriver = "QODBC";
constexpr int kMsPerSecond = 1000;
// Beyond the open's retries, one attempt and one statement's read timeout,
// the wait gives a work this much more before it gives it up.
constexpr int kOperationMarginMs = 5000;
// How often the wait looks at the tunnel and the clock.
constexpr int kWatchMs = 50;
// How often a wait for another server asks whether its work has ended (a
// mail's conversation moves on at each question).
constexpr int kOutsideWatchMs = 20;

QString tunnelFailedText() { return QStringLiteral("Connection with server Failed!"); }

QString noAnswerText(int limitMs) {
  return QStringLiteral("The company server did not answer within %1 seconds.").arg((limitMs + 999) / kMsPerSecond);
}

QString noTunnelText() { return QStringLiteral("The tunnel to the company server is not open."); }

// The SSH server let no tunnel open in the time the database was tried: it
// is the one not answering, whatever the database driver said of the
// tunnel's socket.
QString sshNoAnswerText(const QString& server) {
  return QStringLiteral("The company's SSH server %1 did not answer.").arg(server);
}

// ssh said why a connection through its forward failed (the server refused
// the forward, or lost the connection): its words, with the server named,
// rather than the database driver's about a connection cut short.
QString sshSaysText(const QString& server, const QString& line) {
  return QStringLiteral("The connection through the company's SSH server %1 failed: ssh says \"%2\".").arg(server, line);
}

// The forward stood and ssh said nothing, yet no database answered behind it.
QString databaseNoAnswerText(const TunnelSettings& t, const QString& server) {
  return QStringLiteral("The database server %1 (port %2) did not answer through the company's SSH server %3.")
      .arg(t.remoteHost)
      .arg(t.remotePort)
      .arg(server);
}

}  // namespace

// A work on its way: its thread, what it came to (written by the thread
// before it ends), and who waits for it.
struct ServerLink::Job {
  DatabaseJobControl control;
  DatabaseOutcome outcome;
  std::atomic<bool> ended{false};
  QThread* thread = nullptr;
  bool background = false;
  std::function<void(const DatabaseOutcome&)> done;
  QPointer<QEventLoop> loop;
  // What ssh had said when the work started, and the tunnel it goes through.
  int tunnelLinesBefore = 0;
  TunnelSettings tunnel;
};

ServerLink::ServerLink(QObject* parent) : QObject(parent) {}

ServerLink::~ServerLink() {
  for (const auto& job : jobs_) {
    job->control.giveUp();
    job->thread->wait();
    delete job->thread;
  }
  jobs_.clear();
  tunnel_.close();
}

TunnelStart ServerLink::OpenTunnel(TunnelReport report) {
  const TunnelStart result = tunnel_.open(settingsSource().tunnel);
  if (result != TunnelStart::Failed) return result;
  failure_ = tunnel_.failureReason();
  if (report == TunnelReport::Box) {
    // Said with why, as the board says it: a folder another program holds,
    // a client that cannot start.
    MsgBox(failure_.isEmpty() ? tunnelFailedText() : tunnelFailedText() + QLatin1Char(' ') + failure_, kOkOnly);
  } else if (report == TunnelReport::NoticeOnce && !tunnelFailureNoticed_) {
    tunnelFailureNoticed_ = true;
    Notice(tunnelFailedText());
  }
  return result;
}

void ServerLink::CloseTunnel() {
  // A work the crew waits for keeps its tunnel to the end.
  if (waiting_) {
    closeWhenDone_ = true;
    return;
  }
  tunnel_.close();
}

int ServerLink::operationLimitMs() const {
  if (operationLimitOverrideMs > 0) return operationLimitOverrideMs;
  return kOpenRetryLimitMs + kConnectTimeoutSeconds * kMsPerSecond +
         settingsSource().database.readTimeout * kMsPerSecond + kOperationMarginMs;
}

std::shared_ptr<ServerLink::Job> ServerLink::start(const ServerSettings& s,
                                                   std::shared_ptr<TunnelSocket> socket, DatabaseWork work) {
  auto job = std::make_shared<Job>();
  job->tunnelLinesBefore = tunnel_.linesWritten();
  job->tunnel = s.tunnel;
  const QString connection = connectionString(s.database, socket->path(), DBName);
  const QString name = QStringLiteral("xev-work-%1-%2").arg(quintptr(this), 0, 16).arg(++jobCount_);
  std::function<void(QSqlDatabase&)> opened = afterOpen;
  Job* state = job.get();
  // The thread holds the job until the link deletes the thread, and the
  // tunnel's socket until the work has ended: its path leads into the
  // tunnel's own folder however long the work runs.
  job->thread = QThread::create([job, connection, name, work = std::move(work), opened, socket] {
    job->outcome = runDatabaseJob(connection, name, work, job->control, opened);
    job->ended = true;
  });
  connect(job->thread, &QThread::finished, this, [this, state] {
    for (const auto& j : jobs_)
      if (j.get() == state) {
        finished(j);
        return;
      }
  });
  jobs_.push_back(job);
  job->thread->start();
  return job;
}

void ServerLink::finished(const std::shared_ptr<Job>& j) {
  const std::shared_ptr<Job> job = j;  // the list lets it go below
  job->thread->wait();
  job->thread->deleteLater();
  std::erase(jobs_, job);
  if (job->loop) job->loop->quit();
  if (!job->background) return;
  --background_;
  noteOutcome(job->outcome);
  if (job->done) job->done(job->outcome);
}

void ServerLink::beginBusy(const QString& doing) {
  busyTexts_ << doing;
  if (busyDisplay) busyDisplay(doing);
  QApplication::setOverrideCursor(Qt::BusyCursor);
}

void ServerLink::endBusy() {
  if (!busyTexts_.isEmpty()) busyTexts_.removeLast();
  // A wait this one ran inside shows its own text again.
  if (busyDisplay) busyDisplay(busyTexts_.isEmpty() ? QString() : busyTexts_.last());
  QApplication::restoreOverrideCursor();
}

bool ServerLink::waitUntil(const QString& doing, const std::function<bool()>& ended) {
  beginBusy(doing);
  const bool done = waitInEventLoop(ended, kOutsideWatchMs);
  endBusy();
  return done;
}

void ServerLink::noteOutcome(const DatabaseOutcome& outcome) {
  failure_ = outcome.description;
  // The server answers again: a later failure of the poll is told again.
  if (outcome.reached) tunnelFailureNoticed_ = false;
}

DatabaseOutcome ServerLink::wait(const std::shared_ptr<Job>& job) {
  // Real time, not the program's clock: the server answers, or does not, in
  // real time whatever clock a test runs the window on.
  const int limitMs = operationLimitMs();
  const QDeadlineTimer deadline(limitMs);
  QEventLoop loop;
  job->loop = &loop;
  bool tunnelGone = false, timedOut = false, openingWhenTimedOut = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
    if (job->ended) {
      loop.quit();
    } else if (tunnel_.hasEnded() && job->control.giveUpWhileOpening()) {
      tunnelGone = true;
      loop.quit();
    } else if (deadline.hasExpired()) {
      // A work that has begun to commit is awaited: its outcome decides
      // what the crew is told.
      const DatabaseJobControl::GiveUp how = job->control.giveUp();
      if (how == DatabaseJobControl::GiveUp::Refused) return;
      timedOut = true;
      openingWhenTimedOut = how == DatabaseJobControl::GiveUp::WhileOpening;
      loop.quit();
    }
  });
  watch.start(kWatchMs);
  while (!job->ended && !tunnelGone && !timedOut) {
    loop.exec();
    if (job->ended || tunnelGone || timedOut) break;
    // The event loop is ending (the program closes): the work is given up,
    // or, while it commits, awaited.
    if (job->control.giveUp() == DatabaseJobControl::GiveUp::Refused) job->thread->wait();
    if (job->ended) break;
    return DatabaseOutcome::error(kErrConnectionUnusable, QStringLiteral("The program is closing."));
  }
  // The tunnel's end is the reason even where the work, told to give up,
  // ended before this line with the refused local port the tunnel left.
  if (tunnelGone) return DatabaseOutcome::notReached(tunnel_.failureReason());
  // Not reached through a tunnel that runs: the side that failed is named.
  const bool opening = (job->ended && !job->outcome.reached) || openingWhenTimedOut;
  if (opening && tunnel_.running()) {
    if (!tunnel_.forwardUp()) return DatabaseOutcome::notReached(sshNoAnswerText(tunnel_.serverName()));
    // The SSH server when ssh said why (a refused forward, a lost
    // connection); else the database behind it, when none answered there.
    if (tunnel_.linesWritten() > job->tunnelLinesBefore)
      return DatabaseOutcome::notReached(sshSaysText(tunnel_.serverName(), tunnel_.lastLine()));
    if (openingWhenTimedOut || job->outcome.connectionLost)
      return DatabaseOutcome::notReached(databaseNoAnswerText(job->tunnel, tunnel_.serverName()));
  }
  if (job->ended) return job->outcome;
  if (openingWhenTimedOut) return DatabaseOutcome::notReached(noAnswerText(limitMs));
  return DatabaseOutcome::error(kErrConnectionUnusable, noAnswerText(limitMs));
}

DatabaseOutcome ServerLink::run(int selector, DatabaseWork work, const QString& doing) {
  if (selector != 0 && selector != 1) return {true, false, 0, QString(), false};
  if (busy()) return DatabaseOutcome::notReached(QStringLiteral("Another operation with the company server is running."));
  const ServerSettings s = settingsSource();
  DBName = selector == 0 ? s.database.messageDatabase : s.database.riskDatabase;
  if (!QSqlDatabase::isDriverAvailable(QString::fromLatin1(kSqlDriver))) {
    failure_ = QStringLiteral("The ODBC database driver is not installed.");
    return DatabaseOutcome::notReached(failure_);
  }
  // Without the program's own tunnel nothing is tried: the login goes
  // nowhere but into the tunnel.
  std::shared_ptr<TunnelSocket> socket = tunnel_.socket();
  if (!socket) {
    failure_ = noTunnelText();
    return DatabaseOutcome::notReached(failure_);
  }
  const std::shared_ptr<Job> job = start(s, std::move(socket), std::move(work));
  waiting_ = job.get();
  beginBusy(doing);
  const DatabaseOutcome outcome = wait(job);
  endBusy();
  waiting_ = nullptr;
  noteOutcome(outcome);
  if (closeWhenDone_) {
    closeWhenDone_ = false;
    tunnel_.close();
  }
  return outcome;
}

void ServerLink::runInBackground(int selector, DatabaseWork work, std::function<void(const DatabaseOutcome&)> done) {
  if (selector != 0 && selector != 1) return;
  const ServerSettings s = settingsSource();
  DBName = selector == 0 ? s.database.messageDatabase : s.database.riskDatabase;
  std::shared_ptr<TunnelSocket> socket = tunnel_.socket();
  if (!QSqlDatabase::isDriverAvailable(QString::fromLatin1(kSqlDriver)) || !socket) {
    failure_ = socket ? QStringLiteral("The ODBC database driver is not installed.") : noTunnelText();
    QTimer::singleShot(0, this, [done, why = failure_] {
      if (done) done(DatabaseOutcome::notReached(why));
    });
    return;
  }
  ++background_;
  const std::shared_ptr<Job> job = start(s, std::move(socket), std::move(work));
  job->background = true;
  job->done = std::move(done);
}

}  // namespace xev
