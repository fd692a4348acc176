/*
 * Runs one piece of work on the calling thread: open with retries, then the work, and the
 * connection is always removed. DatabaseJobControl is the state shared with the window. It starts
 * in Opening and moves to Working after startWork. It then ends in GivenUp (from the window) or
 * Committing (from mayCommit). Whichever comes first under the mutex wins, so a job never both
 * commits and is given up.
 */
#include "server/databasejob.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <exception>

#include "platform/vberror.h"
#include "server/sqlvalues.h"

namespace xev {

namespace {

const char* const kSqlDriver = "QODBC";
// The pause between attempts is slept in slices, so that a job given up
// ends its wait at once.
constexpr int kPauseSliceMs = 20;

// One attempt; the open connection, or an invalid one and the driver's
// words, and whether no connection answered at all.
bool openOnce(QSqlDatabase& conn, QString& failure, bool& lost) {
  if (!conn.open()) {
    failure = databaseErrorText(conn.lastError());
    lost = isConnectionLoss(conn.lastError().nativeErrorCode().toInt());
    return false;
  }
  QSqlQuery zone(conn);
  // A failed zone setting counts as a failed attempt and closes the connection, so the next try
  // opens it afresh.
  if (!zone.exec(QStringLiteral("SET time_zone = '+00:00'"))) {
    failure = databaseErrorText(zone.lastError());
    lost = isConnectionLoss(zone.lastError().nativeErrorCode().toInt());
    conn.close();
    return false;
  }
  return true;
}

void pause(const DatabaseJobControl& control) {
  // With a 200 ms pause in 20 ms slices, a give-up is noticed within one slice.
  for (int slept = 0; slept < kOpenRetryPauseMs && !control.givenUp(); slept += kPauseSliceMs)
    QThread::msleep(kPauseSliceMs);
}

DatabaseOutcome runWork(QSqlDatabase& conn, const DatabaseWork& work, DatabaseJobControl& control) {
  try {
    if (work) work(conn, control);
    // A work that returns without throwing counts as reached and ok; an empty work does too.
    return {true, false, 0, QString(), false};
  } catch (const VbError& e) {
    return DatabaseOutcome::error(e.code(), e.description());
  } catch (const std::exception& e) {
    return DatabaseOutcome::error(0, QString::fromLocal8Bit(e.what()));
  }
}

}  // namespace

DatabaseJobControl::GiveUp DatabaseJobControl::giveUp() {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (state_ == State::Committing) return GiveUp::Refused;
  const GiveUp how = state_ == State::Opening ? GiveUp::WhileOpening : GiveUp::WhileWorking;
  state_ = State::GivenUp;
  return how;
}

bool DatabaseJobControl::giveUpWhileOpening() {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (state_ != State::Opening) return false;
  state_ = State::GivenUp;
  return true;
}

bool DatabaseJobControl::givenUp() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return state_ == State::GivenUp;
}

bool DatabaseJobControl::mayCommit() {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (state_ == State::GivenUp) return false;
  state_ = State::Committing;
  return true;
}

void DatabaseJobControl::startWork() {
  const std::lock_guard<std::mutex> lock(mutex_);
  // The state moves only from Opening, so a job already given up stays given up.
  if (state_ == State::Opening) state_ = State::Working;
}

DatabaseOutcome runDatabaseJob(const QString& connectionString, const QString& connectionName,
                               const DatabaseWork& work, DatabaseJobControl& control,
                               const std::function<void(QSqlDatabase&)>& afterOpen) {
  DatabaseOutcome outcome;
  QString failure;
  bool lost = false;
  QElapsedTimer elapsed;
  elapsed.start();
  {
    // The handle lives only in this block, because removeDatabase needs every copy of the
    // connection gone.
    QSqlDatabase conn = QSqlDatabase::addDatabase(QString::fromLatin1(kSqlDriver), connectionName);
    conn.setDatabaseName(connectionString);
    bool open = false;
    for (;;) {
      if (control.givenUp()) break;
      open = openOnce(conn, failure, lost);
      // The time is checked after each attempt, so the last attempt may start just under 4000 ms
      // and end later.
      if (open || elapsed.elapsed() > kOpenRetryLimitMs) break;
      pause(control);
    }
    if (!open) {
      outcome = DatabaseOutcome::notReached(failure);
      outcome.connectionLost = lost;
    } else {
      control.startWork();
      if (afterOpen) afterOpen(conn);
      // If the job was given up after opening, the work never runs.
      outcome = control.givenUp() ? DatabaseOutcome::notReached(QString()) : runWork(conn, work, control);
      conn.close();
    }
  }
  // The connection is removed on every path, so its name leaves no registration behind.
  QSqlDatabase::removeDatabase(connectionName);
  return outcome;
}

}  // namespace xev
