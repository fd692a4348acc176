// The central risk table on a real MariaDB server (the CTest fixture): a leg
// uploaded, replaced and read back, texts that would break a statement, the
// transaction that keeps the table whole when the connection dies between
// the delete and the inserts, and the export's text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QSqlQuery>
#include <memory>

#include "platform/qstring_print.h"
#include "platform/vberror.h"
#include "risk/centralriskexport.h"
#include "risk/centralrisktable.h"
#include "sampleleg.h"
#include "server/sqlvalues.h"
#include "storedlegrows.h"
#include "support/centralserver.h"

using namespace xev;
using namespace testfixtures;

namespace {

class CentralRiskTable : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveCentralServer()) GTEST_SKIP() << "needs the mariadb fixture: run through ctest";
    static int counter = 0;
    table = QStringLiteral("Test %1-%2").arg(::getpid()).arg(++counter);
    ASSERT_TRUE(admin.isOpen());
    ASSERT_EQ(admin.exec(QStringLiteral("CREATE TABLE `%1` LIKE `FRAT`").arg(table)), "");
    conn = std::make_unique<ProgramConnection>(QStringLiteral("xevhub_Risk"));
    ASSERT_TRUE(conn->isOpen()) << conn->error().toStdString();
  }
  void TearDown() override {
    conn.reset();
    if (!table.isEmpty()) admin.exec(QStringLiteral("DROP TABLE IF EXISTS `%1`").arg(table));
  }

  static RiskLeg leg(const QString& trip, const QString& legNumber, std::vector<QString> answers) {
    return xev::testing::sampleLeg(trip, legNumber, std::move(answers));
  }
  // The leg's rows as "line:response" in line order, read with the admin account.
  QStringList stored(const QString& trip, const QString& legNumber) {
    return xev::testing::storedLegRows(admin, table, trip, legNumber);
  }

  AdminConnection admin;
  std::unique_ptr<ProgramConnection> conn;
  QSqlDatabase& db() { return conn->db(); }
  QString table;
};

TEST_F(CentralRiskTable, AnUploadedLegLoadsBackWithUtcStampsAndItsAirports) {
  uploadRiskLeg(db(), table, leg("T100", "1", {"", "1", "0", "", "12"}));
  const auto rows = loadRiskLeg(db(), table, "T100", "1");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].lineNumber, 1);
  EXPECT_EQ(rows[0].qNumber, "Q1");
  EXPECT_EQ(rows[0].qResponse, "1");
  EXPECT_EQ(rows[1].lineNumber, 4);
  EXPECT_EQ(rows[1].qResponse, "12");
  EXPECT_EQ(rows[2].lineNumber, 98);
  EXPECT_EQ(rows[2].qNumber, "KTEB");
  EXPECT_EQ(rows[2].qResponse, "KPBI");
  EXPECT_EQ(rows[2].qMisc, "KFLL");
  EXPECT_EQ(rows[3].lineNumber, 99);
  for (const auto& row : rows) {
    EXPECT_EQ(row.stamp.timeSpec(), Qt::UTC);
    EXPECT_LT(std::abs(row.stamp.secsTo(QDateTime::currentDateTimeUtc())), 120) << "stamp not in UTC";
  }
  EXPECT_EQ(admin.value(QStringLiteral("SELECT QScore FROM `%1` WHERE LineNumber = 99").arg(table)).toString(),
            "23.5");
}

TEST_F(CentralRiskTable, ASecondUploadReplacesTheFirstAndLeavesOtherLegsAlone) {
  uploadRiskLeg(db(), table, leg("T100", "1", {"", "1", "1", "1"}));
  uploadRiskLeg(db(), table, leg("T100", "2", {"", "1"}));
  uploadRiskLeg(db(), table, leg("T100", "1", {"", "0", "7"}));
  EXPECT_EQ(stored("T100", "1"), QStringList({"2:7", "98:KPBI", "99:XP512"}));
  EXPECT_EQ(stored("T100", "2"), QStringList({"1:1", "98:KPBI", "99:XP512"}));
}

TEST_F(CentralRiskTable, AnAllUntickedLegKeepsItsRouteAndAircraftRows) {
  uploadRiskLeg(db(), table, leg("T7", "1", {"", "1", "1"}));
  uploadRiskLeg(db(), table, leg("T7", "1", {"", "0", "0", ""}));
  EXPECT_EQ(stored("T7", "1"), QStringList({"98:KPBI", "99:XP512"}));
}

TEST_F(CentralRiskTable, TextsThatWouldEndALiteralRoundTripExactly) {
  const QString trip = QStringLiteral("O'NEIL\\ 7' OR '1'='1");
  const QString legNumber = QStringLiteral("2\\");
  RiskLeg l = leg(trip, legNumber, {"", "it's \\n ZÜRICH"});
  l.alternate = QStringLiteral("K'\\");
  uploadRiskLeg(db(), table, leg("OTHER", "2", {"", "1"}));
  uploadRiskLeg(db(), table, l);
  uploadRiskLeg(db(), table, l);
  const auto rows = loadRiskLeg(db(), table, trip, legNumber);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].qResponse, "it's \\n ZÜRICH");
  EXPECT_EQ(rows[1].qMisc, "K'\\");
  EXPECT_EQ(stored("OTHER", "2").size(), 3);
  EXPECT_EQ(admin.value(QStringLiteral("SELECT COUNT(*) FROM `%1`").arg(table)).toInt(), 6);
}

TEST_F(CentralRiskTable, AConnectionLostBetweenDeleteAndInsertsLeavesTheLegAsItWas) {
  uploadRiskLeg(db(), table, leg("T9", "1", {"", "1", "1"}));
  const QStringList before = stored("T9", "1");
  int number = 0;
  try {
    uploadRiskLeg(db(), table, leg("T9", "1", {"", "0", "0", "5"}), [&] {
      QSqlQuery id(db());
      ASSERT_TRUE(id.exec(QStringLiteral("SELECT CONNECTION_ID()")) && id.next());
      EXPECT_EQ(admin.exec(QStringLiteral("KILL CONNECTION %1").arg(id.value(0).toString())), "");
    });
  } catch (const VbError& e) {
    number = e.code();
  }
  EXPECT_EQ(number, kErrConnectionUnusable);
  EXPECT_EQ(stored("T9", "1"), before);
}

TEST_F(CentralRiskTable, AMissingTableIsTheServersOwnError) {
  int number = 0;
  QString description;
  try {
    loadRiskLeg(db(), QStringLiteral("No Such Table"), "T1", "1");
  } catch (const VbError& e) {
    number = e.code();
    description = e.description();
  }
  EXPECT_EQ(number, 1146);
  EXPECT_TRUE(description.contains("doesn't exist")) << description.toStdString();
}

TEST_F(CentralRiskTable, TheExportWritesEveryRowInOrderWithTheTypesItWasGiven) {
  ASSERT_EQ(admin.exec(QStringLiteral("ALTER TABLE `%1` MODIFY `QMisc` VARCHAR(255) NULL").arg(table)), "");
  ASSERT_EQ(admin.exec(QStringLiteral("SET time_zone = '+00:00'")), "");
  ASSERT_EQ(admin.exec(QStringLiteral("INSERT INTO `%1` (Stamp, TripNumber, TripLeg, LineNumber, QNumber, QResponse, "
                                      "QMisc, QScore) VALUES ('2026-12-13 00:00:00', 'B2', '1', 99, 'N1', 'XP512', "
                                      "NULL, '12'), ('2026-12-13 21:05:07', 'B2', '1', 98, 'KTEB', 'K\"PB', '', "
                                      "'12'), ('2026-12-12 09:00:01', 'A1', '3', 4, 'Q4', '1', '', '')")
                                  .arg(table)),
            "");
  EXPECT_EQ(riskExportText(db(), table),
            "\"Timestamp\",\"Trip Number\",\"Leg\",\"Line Number\",\"Question/Depart\",\"Response/Destin\","
            "\"Alternate\",\"Score\"\r\n"
            "#2026-12-12 09:00:01#,\"A1\",\"3\",4,\"Q4\",\"1\",\"\",\"\"\r\n"
            "#2026-12-13 21:05:07#,\"B2\",\"1\",98,\"KTEB\",\"K'PB\",\"\",\"12\"\r\n"
            "#2026-12-13#,\"B2\",\"1\",99,\"N1\",\"XP512\",#NULL#,\"12\"\r\n");
}

TEST_F(CentralRiskTable, AnEmptyTableExportsTheHeaderOnly) {
  EXPECT_EQ(riskExportText(db(), table), riskExportHeader());
}

}  // namespace
