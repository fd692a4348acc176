// The risk reports against the central server of the CTest fixtures (the
// MariaDB server reached through the OpenSSH server and the tunnel): each
// report kind beside the window and docked over it, a new choice redrawing
// the shown report, the legs a report cannot place counted in one note, and
// the faults that stop a report before anything changes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QButtonGroup>
#include <QElapsedTimer>
#include <QListWidget>
#include <QSqlQuery>

#include "server/serverlink.h"
#include "server/sqlvalues.h"
#include "platform/clock.h"
#include "platform/qstring_print.h"
#include "risk/riskreports.h"
#include "centralriskshell.h"
#include "support/centralserver.h"
#include "support/ticker.h"
#include "app/aircraftselectpage.h"

namespace xev {
namespace {

using namespace testfixtures;

class RiskReportsOnServer : public testing::CentralRiskShell {
 protected:
  void SetUp() override {
    CentralRiskShell::SetUp();
    if (!haveCentralServer()) GTEST_SKIP() << "needs the mariadb and sshd fixtures: run through ctest";
    setUpCentralTable("Reports");
    // Stamps are written as text, so the session zone is fixed at UTC so that a noon stamp stays
    // on the day and month it names.
    ASSERT_EQ(admin.exec(QStringLiteral("SET time_zone = '+00:00'")), "");
    // Three types fill aircraft columns 1 to 3. The aircraft report checks that columns 4 to 10
    // stay empty and have no width.
    setAircraft({"XP512", "CL350", "G650"});
    // The year comes from the application's clock, so the expected year columns are the ones the
    // report itself works out.
    year = clock().localNow().date().year();
  }

  // The list widget and the name and type arrays are filled in step. Item k gets the name
  // N(k+1)XP, so XP512 belongs to N1XP and CL350 to N2XP, the QNumber and QResponse pairs the
  // line-99 legs below use.
  void setAircraft(const QStringList& types) {
    form->aircraftSelectPage->List2->clear();
    for (int k = 0; k < types.size(); ++k) {
      form->st.aircraft.ACName[std::size_t(k)] = QStringLiteral("N%1XP").arg(k + 1);
      form->st.aircraft.ACType[std::size_t(k)] = types[k];
      form->aircraftSelectPage->List2->addItem(types[k]);
    }
  }
  // A summary row stamped on the 15th of `month` of `y` (UTC).
  void insert(int y, int month, int line, const QString& qNumber, const QString& qResponse, const QString& score) {
    QSqlQuery q(admin.db());
    q.prepare(QStringLiteral("INSERT INTO `%1` (`Stamp`, `TripNumber`, `TripLeg`, `LineNumber`, `QNumber`, "
                             "`QResponse`, `QScore`) VALUES (?, 'T1', '1', ?, ?, ?, ?)")
                  .arg(table));
    // The month is padded to two digits, so year 2026 and month 3 give "2026-03-15 12:00:00".
    addTextValue(q, QStringLiteral("%1-%2-15 12:00:00").arg(y).arg(month, 2, 10, QLatin1Char('0')));
    q.addBindValue(line);
    addTextValue(q, qNumber);
    addTextValue(q, qResponse);
    addTextValue(q, score);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  // Legs of this year and the years before: averages 12.33333 (March) and 8
  // (January nine years back); in June two legs of 20, in February last year
  // one of 9; a leg ten years back that no report shows.
  void insertLegs() {
    // March this year gives a year average of (10+12+15)/3 = 12.33333. On the aircraft report it
    // gives (10+12)/2 = 11 for XP512 and 15 for CL350.
    insert(year, 3, 99, "N1XP", "XP512", "10");
    insert(year, 3, 99, "N1XP", "XP512", "12");
    insert(year, 3, 99, "N2XP", "CL350", "15");
    // Nine years back lands in year column 1, January. The leg ten years back falls before the ten
    // columns and shows nowhere.
    insert(year - 9, 1, 99, "N1XP", "XP512", "8");
    insert(year - 10, 1, 99, "N1XP", "XP512", "30");
    // In June two equal scores of 20 tie, so the later leg's airport takes the cell with a star:
    // KHPN on departure, KBOS on arrival.
    insert(year, 6, 98, "KTEB", "KPBI", "20");
    insert(year, 6, 98, "KHPN", "KBOS", "20");
    // February last year lands in row 2, year column 9: KASE on departure, KDEN on arrival.
    insert(year - 1, 2, 98, "KASE", "KDEN", "9");
  }

  RiskReportsPage& reports() { return *form->risk.reportsPage; }
  void openReports() { form->RiskReport(); }
  // The index into Option2 is the report kind used throughout: 0 and 1 are averages, 2 is
  // departure and 3 is arrival.
  void choose(int kind) { reports().Option2[std::size_t(kind)]->setChecked(true); }
  // Pressing Next is what runs the chosen report against the server.
  void next() { form->NavButton_Click(testing::kNextKey); }
  QString cell(int r, int c) { return grid().TextMatrix(r, c); }

  int year = 0;
};

// One case per report kind and window mode. The name also names the screenshot.
struct KindCase {
  const char* name;
  int kind;
  bool docked;
};

class EachReport : public RiskReportsOnServer, public ::testing::WithParamInterface<KindCase> {};

TEST_P(EachReport, FillsTheGridBesideTheWindowOrDocked) {
  insertLegs();
  // Docking is set before the page opens, so the report is laid out for that mode.
  form->st.settings.DockingOn = GetParam().docked ? 1 : 0;
  openReports();
  choose(GetParam().kind);
  next();
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  ASSERT_TRUE(isShown(frat().FRATFrame));
  // Eleven columns are the label column plus ten data columns. Thirteen rows are the header row
  // plus twelve months.
  ASSERT_EQ(grid().Cols(), 11);
  ASSERT_EQ(grid().Rows(), 13);
  EXPECT_EQ(grid().FixedRows(), 1);
  EXPECT_EQ(cell(0, 0), "");
  EXPECT_EQ(cell(1, 0), "Jan");
  EXPECT_EQ(cell(12, 0), "Dec");
  EXPECT_TRUE(frat().RiskScore->isHidden());
  EXPECT_TRUE(frat().WebBrowser5->isHidden());
  EXPECT_EQ(form->st.shell.NavCodeString, "A1");
  // A report offers no Save or Send, only Print relabelled Export. Close appears only when the
  // report is docked.
  EXPECT_FALSE(frat().Command12[kFratSave]->isVisible());
  EXPECT_FALSE(frat().Command12[kFratSend]->isVisible());
  EXPECT_TRUE(frat().Command12[kFratPrint]->isVisible());
  EXPECT_TRUE(frat().Command12[kFratPrint]->isEnabled());
  EXPECT_EQ(frat().Command12[kFratPrint]->text(), "Export");
  EXPECT_EQ(frat().Command12[kFratClose]->isVisible(), GetParam().docked);
  const QString thisYear = QString::number(year);
  switch (GetParam().kind) {
    case 0:
      // Year columns run from nine years back in column 1 to this year in column 10.
      EXPECT_EQ(cell(0, 1), QString::number(year - 9));
      EXPECT_EQ(cell(0, 10), thisYear);
      EXPECT_EQ(cell(3, 10), "12.33333");
      EXPECT_EQ(cell(1, 1), "8");
      // This year has no January leg, so the cell is empty rather than zero.
      EXPECT_EQ(cell(1, 10), "");
      break;
    case 1:
      EXPECT_EQ(cell(0, 1), "XP512");
      EXPECT_EQ(cell(0, 3), "G650");
      EXPECT_EQ(cell(3, 1), "11");
      EXPECT_EQ(cell(3, 2), "15");
      EXPECT_EQ(cell(1, 1), "") << "another year";
      for (int c = 4; c <= 10; ++c) {
        EXPECT_EQ(cell(0, c), "");
        // Aircraft columns beyond the list are hidden by a zero width as well as left blank.
        EXPECT_EQ(grid().ColWidth(c), 0) << "column " << c;
      }
      EXPECT_GT(grid().ColWidth(1), 0);
      break;
    case 2:
      EXPECT_EQ(cell(6, 10), "KHPN*");
      // Last year's February leg sits in row 2, column 9, one column left of this year.
      EXPECT_EQ(cell(2, 9), "KASE");
      break;
    case 3:
      EXPECT_EQ(cell(6, 10), "KBOS*");
      EXPECT_EQ(cell(2, 9), "KDEN");
      break;
  }
  saveShot(QStringLiteral("risk_report_%1.png").arg(QString::fromUtf8(GetParam().name)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, EachReport,
                         ::testing::Values(KindCase{"AverageByYearBeside", 0, false},
                                           KindCase{"AverageByYearDocked", 0, true},
                                           KindCase{"AverageByAircraftBeside", 1, false},
                                           KindCase{"AverageByAircraftDocked", 1, true},
                                           KindCase{"DepartureBeside", 2, false},
                                           KindCase{"DepartureDocked", 2, true},
                                           KindCase{"ArrivalBeside", 3, false},
                                           KindCase{"ArrivalDocked", 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RiskReportsOnServer, AnotherChoiceRedrawsOnlyWhileTheReportIsShown) {
  insertLegs();
  openReports();
  // Chosen while no report is shown: nothing is drawn, the server is not asked.
  choose(2);
  EXPECT_FALSE(isShown(frat().FRATFrame));
  // After a choice made while no report is shown, Next is still needed to draw.
  choose(0);
  next();
  ASSERT_EQ(cell(3, 10), "12.33333");
  // With the report shown, a new choice redraws at once. March empties because line-98 legs fall
  // only in June and February.
  choose(3);
  EXPECT_EQ(cell(6, 10), "KBOS*");
  EXPECT_EQ(cell(3, 10), "");
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
}

TEST_F(RiskReportsOnServer, WithNoChoiceThePageIsWidenedAndClearedWithoutAReport) {
  insertLegs();
  openReports();
  // An exclusive group refuses to uncheck its only checked button. Exclusivity is lifted to clear
  // Option2[0], then restored.
  QButtonGroup* kinds = reports().Option2[0]->group();
  kinds->setExclusive(false);
  reports().Option2[0]->setChecked(false);
  kinds->setExclusive(true);
  next();
  EXPECT_TRUE(isShown(frat().FRATFrame));
  // The page still widens past the normal width and shows the frame, but no report layout of 11
  // columns is built.
  EXPECT_GT(form->windowWidthTwips(), form->st.layout.NormalWidth);
  EXPECT_NE(grid().Cols(), 11);
  EXPECT_EQ(cell(3, 10), "");
  // No key that saves, prints or sends a leg: the grid holds no leg.
  EXPECT_EQ(form->st.shell.NavCodeString, "A1");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(RiskReportsOnServer, LegsTheReportCannotPlaceAreCountedInOneNote) {
  // No kind is chosen, so the first kind, checked on opening, runs. The April leg of this year
  // shows as 6.
  insert(year, 4, 99, "N1XP", "XP512", "6");
  // Both legs of next year have no column. They are counted together in a single note starting "2
  // legs" rather than one message each.
  insert(year + 1, 4, 99, "N1XP", "XP512", "6");
  insert(year + 1, 5, 99, "N1XP", "XP512", "6");
  openReports();
  next();
  EXPECT_EQ(cell(4, 10), "6");
  ASSERT_EQ(messages.shown.size(), 1u) << messages.texts().join(" | ").toStdString();
  EXPECT_TRUE(message().startsWith("2 legs")) << message().toStdString();
}

// The report says why the server could not be reached, on the line after
// the connection sentence, as the board and the upload say it.
struct ReportFault {
  const char* name;
  std::function<void(ServerSettings&)> breakIt;
  std::function<QString()> reason;  // the reason line, exactly; or only what it holds
  // When true, the second message line must equal the reason. Otherwise it only has to contain it.
  bool exact = false;
};

class ReportFaults : public RiskReportsOnServer, public ::testing::WithParamInterface<ReportFault> {};

TEST_P(ReportFaults, StopBeforeAnythingChanges) {
  insertLegs();
  // Settings are broken before the page opens, so the report's connection uses the broken values.
  GetParam().breakIt(settings);
  openReports();
  // Width and keys are taken before Next so the test can show the fault changed neither.
  const Single width = form->windowWidthTwips();
  const QString keys = form->st.shell.NavCodeString;
  // The ticker records the longest gap between event-loop turns. A gap above 2 s would mean Next
  // blocked the window.
  Ticker ticker;
  QElapsedTimer elapsed;
  elapsed.start();
  next();
  EXPECT_LT(elapsed.elapsed(), 9000);
  EXPECT_LT(ticker.longestGapMs(), 2000) << "the window froze";
  EXPECT_FALSE(isShown(frat().FRATFrame));
  EXPECT_EQ(form->windowWidthTwips(), width);
  EXPECT_EQ(form->st.shell.NavCodeString, keys);
  ASSERT_EQ(messages.shown.size(), 1u) << messages.texts().join(" | ").toStdString();
  const QStringList lines = message().split('\n');
  ASSERT_EQ(lines.size(), 2) << message().toStdString();
  EXPECT_EQ(lines[0], "The connection was not established. Please press MAIN and try again");
  if (GetParam().exact)
    EXPECT_EQ(lines[1], GetParam().reason());
  else
    EXPECT_TRUE(lines[1].contains(GetParam().reason())) << lines[1].toStdString();
  EXPECT_EQ(messages.shown[0].title, "Error = 3709");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ReportFaults,
    // ssh says the SSH server could not reach the database: its words, the
    // SSH server named.
    ::testing::Values(ReportFault{"DatabaseDown", [](ServerSettings& s) { s.tunnel.remotePort = freeLocalPort(); },
                                  [] {
                                    // Only the start of ssh's own words is known, up to the
                                    // opening quote and "channel", so this case matches by
                                    // containment.
                                    return QStringLiteral("The connection through the company's SSH server 127.0.0.1 "
                                                          "(port %1) failed: ssh says \"channel")
                                        .arg(port("sshd"));
                                  }},
                      ReportFault{"SshServerDown", [](ServerSettings& s) { s.tunnel.port = freeLocalPort(); },
                                  [] { return QStringLiteral("Connection refused"); }},
                      ReportFault{"SshServerThatNeverAnswers",
                                  [](ServerSettings& s) {
                                    // The "silent" fixture port is used here. The reason must
                                    // match exactly and names that port.
                                    s.tunnel.port = port("silent");
                                    s.tunnel.connectTimeout = 30;
                                  },
                                  [] {
                                    return QStringLiteral("The company's SSH server 127.0.0.1 (port %1) did not answer.")
                                        .arg(port("silent"));
                                  },
                                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RiskReportsOnServer, AConnectionLostBeforeTheQueryGivesTheConnectionMessage) {
  insertLegs();
  // Right after the connection opens, the admin link kills that session, so the query runs on a
  // lost connection.
  form->server().afterOpen = [this](QSqlDatabase& db) { killFromAdmin(admin, db); };
  openReports();
  next();
  ASSERT_EQ(messages.shown.size(), 1u) << messages.texts().join(" | ").toStdString();
  const QStringList lines = message().split('\n');
  ASSERT_EQ(lines.size(), 2) << message().toStdString();
  EXPECT_EQ(lines[0], "The connection was not established. Please press MAIN and try again");
  EXPECT_TRUE(lines[1].endsWith('.')) << "the driver's words as one sentence: " << lines[1].toStdString();
  // The driver's wording must come through as one sentence, without a "[ma-" prefixed tag.
  EXPECT_FALSE(lines[1].contains("[ma-")) << lines[1].toStdString();
  EXPECT_EQ(messages.shown[0].title, "Error = 3709");
  EXPECT_EQ(form->st.shell.NavCodeString, "A1");
  // Row 1, column 10 staying empty shows the grid was not filled.
  EXPECT_EQ(grid().TextMatrix(1, 10), "") << "no report was filled";
}

}  // namespace
}  // namespace xev
