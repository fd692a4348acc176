// The agreement between a database work on its thread and the window that
// waits for it: the window may give the work up while it opens or runs, but
// never once it has begun to commit, and a work given up never commits.
#include <gtest/gtest.h>

#include "server/databasejob.h"

using namespace xev;

namespace {

using GiveUp = DatabaseJobControl::GiveUp;

TEST(DatabaseJobControl, AWorkGivenUpWhileOpeningNeitherWorksNorCommits) {
  DatabaseJobControl control;
  EXPECT_TRUE(control.giveUpWhileOpening());
  EXPECT_TRUE(control.givenUp());
  control.startWork();
  EXPECT_TRUE(control.givenUp()) << "a work given up does not start";
  EXPECT_FALSE(control.mayCommit());
}

TEST(DatabaseJobControl, AWorkGivenUpWhileRunningMayNotCommit) {
  DatabaseJobControl control;
  control.startWork();
  EXPECT_FALSE(control.giveUpWhileOpening()) << "the tunnel's end no longer gives it up";
  EXPECT_EQ(control.giveUp(), GiveUp::WhileWorking);
  EXPECT_FALSE(control.mayCommit());
}

TEST(DatabaseJobControl, AWorkThatBeganToCommitIsNeverGivenUp) {
  DatabaseJobControl control;
  control.startWork();
  EXPECT_TRUE(control.mayCommit());
  EXPECT_EQ(control.giveUp(), GiveUp::Refused);
  EXPECT_FALSE(control.giveUpWhileOpening());
  EXPECT_FALSE(control.givenUp());
}

TEST(DatabaseJobControl, GivingUpTellsWhetherTheConnectionWasOpen) {
  DatabaseJobControl opening;
  EXPECT_EQ(opening.giveUp(), GiveUp::WhileOpening);
  DatabaseJobControl working;
  working.startWork();
  EXPECT_EQ(working.giveUp(), GiveUp::WhileWorking);
}

// Nothing to reach: the open is retried for a little over four seconds
// unless given up, and what the driver said comes back.
TEST(DatabaseJob, AServerThatCannotBeReachedIsGivenUpWhenTheWindowSaysSo) {
  DatabaseJobControl control;
  control.giveUpWhileOpening();
  bool worked = false;
  const DatabaseOutcome outcome = runDatabaseJob(
      QStringLiteral("DRIVER={No Such Driver}"), QStringLiteral("databasejob-test"),
      [&worked](QSqlDatabase&, DatabaseJobControl&) { worked = true; }, control);
  EXPECT_FALSE(outcome.reached);
  EXPECT_FALSE(worked);
  EXPECT_EQ(outcome.reason(), "The company server could not be reached.");
}

}  // namespace
