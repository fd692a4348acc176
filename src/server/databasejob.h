// One piece of work on a central database, run on a thread of its own with a
// connection of its own, so that a server that stops answering never holds
// the window: the connection is opened (retried for a little over four
// seconds), the work runs its statements, the connection is closed. What the
// work came to travels back as a DatabaseOutcome. Times are milliseconds.
#pragma once
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <mutex>

namespace xev {

// The server is given a little over this long to take a connection ("more
// than 4 seconds", as the program has always counted), with this pause
// between two attempts.
inline constexpr int kOpenRetryLimitMs = 4000;
inline constexpr int kOpenRetryPauseMs = 200;

// What a piece of work on the server came to.
struct DatabaseOutcome {
  bool reached = false;  // the database was opened
  bool failed = false;   // the work (or the wait for it) ended in an error
  int errorNumber = 0;   // VbError's number of that error; 3709 for a lost connection
  QString description;   // why it failed or could not be reached
  // Not reached because no connection was answered (refused, lost or never
  // made: the client library's connection-loss numbers), rather than
  // refused by the database itself (a login, a database name).
  bool connectionLost = false;
  bool ok() const { return reached && !failed; }
  // The description, or what is known when there is none.
  QString reason() const {
    if (!description.isEmpty()) return description;
    return reached ? QStringLiteral("The company server gave no reason.")
                   : QStringLiteral("The company server could not be reached.");
  }

  static DatabaseOutcome notReached(const QString& why) { return {false, false, 0, why, false}; }
  static DatabaseOutcome error(int number, const QString& why) { return {true, true, number, why, false}; }
};

// Shared by the work's thread and the window: the window may give the work
// up while it opens or runs, but never once it has begun to commit, so that
// a leg the crew is told was not sent is never stored behind its back.
class DatabaseJobControl {
 public:
  // The window gives the work up: it opens nothing more and commits
  // nothing. Refused once the work has begun to commit; its outcome is then
  // awaited.
  enum class GiveUp { Refused, WhileOpening, WhileWorking };
  GiveUp giveUp();
  // The same, only while the connection is still being opened.
  bool giveUpWhileOpening();
  bool givenUp() const;
  // The work asks right before it commits; false when it has been given up
  // (it then rolls back).
  bool mayCommit();
  // The connection is open and the work runs.
  void startWork();

 private:
  enum class State { Opening, Working, GivenUp, Committing };
  mutable std::mutex mutex_;
  State state_ = State::Opening;
};

// The work: its statements on the open connection. A failed statement throws
// VbError, whose number and description become the outcome's.
using DatabaseWork = std::function<void(QSqlDatabase& db, DatabaseJobControl& control)>;

// Opens a connection named `connectionName` with `connectionString` on the
// calling thread, retrying for a little over kOpenRetryLimitMs unless given
// up, sets the session to UTC (answer times and the server's stamps are
// compared in UTC), runs `work` and closes the connection. `afterOpen`, when
// set, runs on the open connection before the work (tests end the
// connection there).
DatabaseOutcome runDatabaseJob(const QString& connectionString, const QString& connectionName,
                               const DatabaseWork& work, DatabaseJobControl& control,
                               const std::function<void(QSqlDatabase&)>& afterOpen = {});

}  // namespace xev
