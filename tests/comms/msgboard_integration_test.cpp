// The message table on the real MariaDB server through the tunnel: posts
// stored exactly as typed, the board's filters, and the poll seeing another
// crew's post. The program's account may not delete messages, so every test
// files its messages under a tail of its own.
#include <gtest/gtest.h>

#include <QUuid>

#include "comms/msgboard.h"
#include "comms/serverlink.h"
#include "comms/sqlvalues.h"
#include "platform/qstring_print.h"
#include "platform/vberror.h"
#include "support/centralserver.h"

using namespace xev;
using namespace testfixtures;

namespace {

QString freshTail() {
  return QStringLiteral("T") + QUuid::createUuid().toString(QUuid::Id128).left(12).toUpper();
}

class MessageTable : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveCentralServer()) GTEST_SKIP() << "needs the mariadb and sshd fixtures: run through ctest";
    settings = centralServerSettings();
    link.settingsSource = [this] { return settings; };
    ASSERT_NE(link.OpenTunnel(), TunnelStart::Failed);
    ASSERT_TRUE(link.OpenDatabase(0)) << link.failureReason().toStdString();
    tail = freshTail();
  }
  void TearDown() override { link.CloseTunnel(); }
  QDate serverToday() {
    return admin.value("SELECT UTC_DATE()").toDate();
  }

  ServerSettings settings;
  ServerLink link;
  AdminConnection admin{QStringLiteral("xevhub_msg")};
  QString tail;
};

TEST_F(MessageTable, AQuoteAndABackslashAreStoredAsTyped) {
  const QString typed = QStringLiteral("O'Hare\\ramp 'B' -- ; DROP TABLE x");
  postBoardMessage(link.MsgConn(), "PIC", tail, typed, 0);
  const auto rows = loadBoardMessages(link.MsgConn(), tail, 0, QDate());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].text, typed);
  EXPECT_EQ(rows[0].author, "PIC");
  EXPECT_EQ(rows[0].date, serverToday());
  EXPECT_EQ(admin.value("SELECT MsgTxt FROM MsgTable WHERE TailNumber = '" + tail + "'").toString(), typed);
}

TEST_F(MessageTable, TheBoardShowsOneKindNewestFirstAndTheDayViewSkipsOlderDays) {
  postBoardMessage(link.MsgConn(), "PIC", tail, "first", 0);
  postBoardMessage(link.MsgConn(), "SIC", tail, "second", 0);
  postBoardMessage(link.MsgConn(), "ATN", tail, "for the cabin", 1);
  ASSERT_EQ(admin.exec("INSERT INTO MsgTable (Author, Date, Time, TailNumber, MsgTxt, PaxMsg) VALUES "
                       "('DSP', UTC_DATE() - INTERVAL 5 DAY, '10:00:00', '" + tail + "', 'old', '0')"),
            QString());
  const QDate first = dayViewFirstDate(serverToday());

  auto crew = loadBoardMessages(link.MsgConn(), tail, 0, QDate());
  ASSERT_EQ(crew.size(), 3u);
  EXPECT_EQ(crew[0].text, "old");  // the newest row, whatever its date
  EXPECT_GT(crew[0].index, crew[1].index);
  EXPECT_EQ(crew[1].text, "second");

  auto day = loadBoardMessages(link.MsgConn(), tail, 0, first);
  ASSERT_EQ(day.size(), 2u);
  EXPECT_EQ(day[0].text, "second");
  EXPECT_EQ(day[1].text, "first");

  auto pax = loadBoardMessages(link.MsgConn(), tail, 1, first);
  ASSERT_EQ(pax.size(), 1u);
  EXPECT_EQ(pax[0].text, "for the cabin");
}

TEST_F(MessageTable, ThePollSeesAnotherCrewsPostOfEitherKindOnlyAboveTheLastIndex) {
  EXPECT_FALSE(hasMessagesAfter(link.MsgConn(), tail, 0));
  postBoardMessage(link.MsgConn(), "PIC", tail, "mine", 0);
  const long shown = loadBoardMessages(link.MsgConn(), tail, 0, QDate()).at(0).index;
  EXPECT_FALSE(hasMessagesAfter(link.MsgConn(), tail, shown));
  // Another crew posts a passenger message on its own connection.
  ASSERT_EQ(admin.exec("INSERT INTO MsgTable (Author, Date, Time, TailNumber, MsgTxt, PaxMsg) VALUES "
                       "('DSP', UTC_DATE(), UTC_TIME(), '" + tail + "', 'theirs', '1')"),
            QString());
  EXPECT_TRUE(hasMessagesAfter(link.MsgConn(), tail, shown));
  EXPECT_FALSE(hasMessagesAfter(link.MsgConn(), freshTail(), shown));
}

TEST_F(MessageTable, AStatementOnALostConnectionReportsTheConnectionNumber) {
  link.releaseConnection(0);
  try {
    postBoardMessage(link.MsgConn(), "PIC", tail, "lost", 0);
    FAIL() << "posted on a closed connection";
  } catch (const VbError& e) {
    EXPECT_EQ(e.code(), kErrConnectionUnusable);
  }
}

}  // namespace
