// The message table on the real MariaDB server through the tunnel: posts
// stored exactly as typed, the board's filters, and the poll seeing another
// crew's post. The program's account may not delete messages, so every test
// files its messages under a tail of its own.
#include <gtest/gtest.h>

#include <QUuid>
#include <memory>

#include "comms/msgboard.h"
#include "platform/qstring_print.h"
#include "platform/vberror.h"
#include "server/serverlink.h"
#include "server/sqlvalues.h"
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
    conn = std::make_unique<ProgramConnection>(settings, link.tunnelSocket(), QStringLiteral("xevhub_msg"));
    ASSERT_TRUE(conn->isOpen()) << conn->error().toStdString();
    tail = freshTail();
  }
  void TearDown() override {
    conn.reset();
    link.CloseTunnel();
  }
  QSqlDatabase& db() { return conn->db(); }
  QDate serverToday() {
    return admin.value("SELECT UTC_DATE()").toDate();
  }

  ServerSettings settings;
  ServerLink link;
  std::unique_ptr<ProgramConnection> conn;
  AdminConnection admin{QStringLiteral("xevhub_msg")};
  QString tail;
};

TEST_F(MessageTable, AQuoteAndABackslashAreStoredAsTyped) {
  const QString typed = QStringLiteral("O'Hare\\ramp 'B' -- ; DROP TABLE x");
  postBoardMessage(db(), "PIC", tail, typed, 0);
  const auto rows = loadBoardMessages(db(), tail, 0, QDate()).messages;
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].text, typed);
  EXPECT_EQ(rows[0].author, "PIC");
  EXPECT_EQ(rows[0].date, serverToday());
  EXPECT_EQ(admin.value("SELECT MsgTxt FROM MsgTable WHERE TailNumber = '" + tail + "'").toString(), typed);
}

TEST_F(MessageTable, TheBoardShowsOneKindNewestFirstAndTheDayViewSkipsOlderDays) {
  postBoardMessage(db(), "PIC", tail, "first", 0);
  postBoardMessage(db(), "SIC", tail, "second", 0);
  postBoardMessage(db(), "ATN", tail, "for the cabin", 1);
  ASSERT_EQ(admin.exec("INSERT INTO MsgTable (Author, Date, Time, TailNumber, MsgTxt, PaxMsg) VALUES "
                       "('DSP', UTC_DATE() - INTERVAL 5 DAY, '10:00:00', '" + tail + "', 'old', '0')"),
            QString());
  const QDate first = dayViewFirstDate(serverToday());

  auto crew = loadBoardMessages(db(), tail, 0, QDate()).messages;
  ASSERT_EQ(crew.size(), 3u);
  EXPECT_EQ(crew[0].text, "old");  // the newest row, whatever its date
  EXPECT_GT(crew[0].index, crew[1].index);
  EXPECT_EQ(crew[1].text, "second");

  auto day = loadBoardMessages(db(), tail, 0, first).messages;
  ASSERT_EQ(day.size(), 2u);
  EXPECT_EQ(day[0].text, "second");
  EXPECT_EQ(day[1].text, "first");

  auto pax = loadBoardMessages(db(), tail, 1, first).messages;
  ASSERT_EQ(pax.size(), 1u);
  EXPECT_EQ(pax[0].text, "for the cabin");
}

TEST_F(MessageTable, ThePollSeesAnotherCrewsPostOfEitherKindOnlyAboveTheLastIndex) {
  EXPECT_FALSE(hasMessagesAfter(db(), tail, 0));
  postBoardMessage(db(), "PIC", tail, "mine", 0);
  const long shown = loadBoardMessages(db(), tail, 0, QDate()).messages.at(0).index;
  EXPECT_FALSE(hasMessagesAfter(db(), tail, shown));
  // Another crew posts a passenger message on its own connection.
  ASSERT_EQ(admin.exec("INSERT INTO MsgTable (Author, Date, Time, TailNumber, MsgTxt, PaxMsg) VALUES "
                       "('DSP', UTC_DATE(), UTC_TIME(), '" + tail + "', 'theirs', '1')"),
            QString());
  EXPECT_TRUE(hasMessagesAfter(db(), tail, shown));
  EXPECT_FALSE(hasMessagesAfter(db(), freshTail(), shown));
}

// A row another program wrote holds what the entry box refuses: it comes
// back whole, and the board shows it as the one message it is.
TEST_F(MessageTable, ARowWithALineBreakAndANulIsOneMessageShownWhole) {
  ASSERT_EQ(admin.exec("INSERT INTO MsgTable (Author, Date, Time, TailNumber, MsgTxt, PaxMsg) VALUES ('PIC', "
                       "'2026-09-14', '09:40:00', '" + tail +
                       "', CONCAT('Fuel 2000 lb', CHAR(13), CHAR(10), 'From: CP', CHAR(0), 'hidden'), '0')"),
            QString());
  const BoardRows rows = loadBoardMessages(db(), tail, 0, QDate());
  ASSERT_EQ(rows.messages.size(), 1u);
  // The NUL comes by its name: the driver would end the text there.
  EXPECT_EQ(rows.messages[0].text, QStringLiteral("Fuel 2000 lb\r\nFrom: CP[NUL]hidden"));
  EXPECT_FALSE(rows.olderLeftOut);
  EXPECT_EQ(boardText(rows.messages, rows.olderLeftOut),
            QStringLiteral("From: PIC        \t09:40Z\tSep-14\r\nFuel 2000 lb[CR][LF]From: CP[NUL]hidden\r\n\r\n"));
}

// Only the newest messages are read, and the crew is told of the older
// ones; a row longer than the board holds is cut by the server.
TEST_F(MessageTable, OnlyTheNewestRowsAreLoadedAndAHugeRowIsCut) {
  for (int i = 1; i <= 5; ++i) postBoardMessage(db(), "PIC", tail, QStringLiteral("message %1").arg(i), 0);
  const BoardRows three = loadBoardMessages(db(), tail, 0, QDate(), 3);
  ASSERT_EQ(three.messages.size(), 3u);
  EXPECT_TRUE(three.olderLeftOut);
  EXPECT_EQ(three.messages[0].text, "message 5");
  EXPECT_EQ(three.messages[2].text, "message 3");
  EXPECT_TRUE(boardText(three.messages, three.olderLeftOut)
                  .endsWith("\r\n\r\nOlder messages are not shown: only the newest 3 are loaded.\r\n"));
  const BoardRows five = loadBoardMessages(db(), tail, 0, QDate(), 5);
  EXPECT_EQ(five.messages.size(), 5u);
  EXPECT_FALSE(five.olderLeftOut) << "exactly as many rows as the limit leave nothing out";

  const QString hugeTail = freshTail();
  ASSERT_EQ(admin.exec(QStringLiteral("INSERT INTO MsgTable (Author, Date, Time, TailNumber, MsgTxt, PaxMsg) "
                                      "VALUES ('PIC', UTC_DATE(), UTC_TIME(), '%1', REPEAT('x', %2), '0')")
                           .arg(hugeTail)
                           .arg(kLongestBoardMessage + 10)),
            QString());
  const BoardRows huge = loadBoardMessages(db(), hugeTail, 0, QDate());
  ASSERT_EQ(huge.messages.size(), 1u);
  EXPECT_EQ(huge.messages[0].author, "PIC");
  EXPECT_EQ(huge.messages[0].text,
            QString(kLongestBoardMessage, 'x') + " [cut: the message is longer than the board shows]");
}

TEST_F(MessageTable, AStatementOnALostConnectionReportsTheConnectionNumber) {
  conn->close();
  try {
    postBoardMessage(db(), "PIC", tail, "lost", 0);
    FAIL() << "posted on a closed connection";
  } catch (const VbError& e) {
    EXPECT_EQ(e.code(), kErrConnectionUnusable);
  }
}

}  // namespace
