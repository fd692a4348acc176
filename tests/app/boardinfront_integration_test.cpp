// The message board and the risk report view with the central server of the
// CTest fixtures, under the holdover clock: the demo program online, driven
// by clicks and keys. Whatever road leaves the board (Main, the keyboard's
// Left arrow, the clock brought over it, Back on the clock's pages), its
// tunnel is closed at once and its roles are offered again at the next Msg;
// the clock brought over the board or the report view is the page in front,
// with its own keys, and Back brings the inputs to the front.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QTest>
#include <functional>
#include <unistd.h>

#include "app/crewkeys.h"
#include "app/democlock.h"
#include "app/startupfixture.h"
#include "comms/msgboardpage.h"
#include "deicing/holdoverinputpage.h"
#include "deicing/holdoverresultpage.h"
#include "risk/fratpage.h"
#include "risk/riskpage.h"
#include "risk/riskreportspage.h"
#include "server/serverlink.h"
#include "server/sqlvalues.h"
#include "support/centralserver.h"
#include "ui/forecolor.h"
#include "ui/navprofile.h"

namespace xev {
namespace {

using namespace testfixtures;
using Keys = std::vector<int>;

constexpr int kMain = 0, kBack = 7, kNext = 13, kMakeDefault = 15;
constexpr VbColor kTabGrey = 0x808080, kTabLightGrey = 0xE0E0E0;

class BoardInFront : public testing::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    if (!haveCentralServer()) GTEST_SKIP() << "needs the mariadb and sshd fixtures: run through ctest";
    isOnline = [] { return true; };
    startOnWholeDemo();
    settings = centralServerSettings();
    form->server().settingsSource = [this] { return settings; };
    messages.shown.clear();
  }
  void TearDown() override {
    if (form) form->CloseTunnel();
    if (!table.isEmpty()) admin.exec(QStringLiteral("DROP TABLE IF EXISTS `%1`").arg(table));
    StartupFixture::TearDown();
  }

  void click(QWidget* w) { testing::clickOn(w); }
  void key(int index) { testing::clickNavKey(*form, index); }
  bool lit(int i) const { return foreColor(form->NavButton[std::size_t(i)]) != kVbWindowText; }
  Keys litKeys() const {
    Keys out;
    for (int i = 0; i < 17; ++i)
      if (lit(i)) out.push_back(i);
    return out;
  }
  MsgBoardPage& board() { return *form->comms.msgBoardPage; }
  HoldoverResultPage& result() { return *form->holdover.resultPage; }
  HoldoverInputPage& input() { return *form->holdover.inputPage; }
  bool rolesOffered() {
    for (QPushButton* role : board().Command11)
      if (!role->isEnabled()) return false;
    return true;
  }

  void toMainMenu() {
    if (!isShown(form->NewFirstFrame) || !isInFront(form->NewFirstFrame)) key(kMain);
  }
  // Type IV, snow at night in one mile at -5 C; Start Clock; the main menu.
  void clockRunning() {
    toMainMenu();
    testing::startDemoHoldoverClock(*form, messages);
  }
  // Msg, then the PIC role: the board, loaded.
  void boardAsPic() {
    toMainMenu();
    click(form->MsgBrd[0]);
    ASSERT_TRUE(isInFront(board().Msgboard[0]));
    click(board().Command11[0]);
    ASSERT_TRUE(isInFront(board().Msgboard[1])) << messages.texts().join(" | ").toStdString();
    ASSERT_FALSE(rolesOffered());
    ASSERT_EQ(form->NavButton[kNavKeyEnter]->text(), "SEND");
  }
  // The board left: put away, its tunnel down at once, SEND no longer on
  // the key, and only Msg offered among the tabs.
  void expectBoardLeft() {
    EXPECT_FALSE(isShown(board().Msgboard[0]));
    EXPECT_FALSE(isShown(board().Msgboard[1]));
    EXPECT_FALSE(form->server().tunnelRunning());
    EXPECT_TRUE(rolesOffered());
    EXPECT_NE(form->NavButton[kNavKeyEnter]->text(), "SEND");
    EXPECT_EQ(form->MsgBrd[0]->text(), "Msg");
    EXPECT_EQ(foreColor(form->MsgBrd[0]), kTabLightGrey);
    for (int tab = 1; tab < 4; ++tab) EXPECT_EQ(foreColor(form->MsgBrd[std::size_t(tab)]), kTabGrey) << tab;
  }

  ServerSettings settings;
  AdminConnection admin;
  QString table;
};

struct LeaveRow {
  const char* name;
  bool clock;  // the holdover clock runs (the HOT key is lit)
  std::function<void(BoardInFront&)> leave;
};

class LeaveTheBoard : public BoardInFront, public ::testing::WithParamInterface<LeaveRow> {
 public:
  using BoardInFront::key;
  Form1& window() { return *form; }
};

LeaveTheBoard& on(BoardInFront& t) { return static_cast<LeaveTheBoard&>(t); }

const LeaveRow kLeaveRows[] = {
    {"Main", false, [](BoardInFront& t) { on(t).key(kMain); }},
    {"TheLeftArrow", false, [](BoardInFront& t) { testing::pressWindowKey(on(t).window(), Qt::Key_Left); }},
    {"HotThenMain", true,
     [](BoardInFront& t) {
       on(t).key(kNavKeyHot);
       on(t).key(kMain);
     }},
    {"HotBackBack", true,
     [](BoardInFront& t) {
       on(t).key(kNavKeyHot);
       on(t).key(kBack);
       on(t).key(kBack);
     }},
};

// Clock running (or not); Msg, PIC; left by a road; Msg again: the roles
// are offered, and the tunnel was down from the moment the board was left.
TEST_P(LeaveTheBoard, ItsRolesComeBackAndItsTunnelCloses) {
  const LeaveRow& row = GetParam();
  if (row.clock) clockRunning();
  boardAsPic();
  ASSERT_TRUE(form->server().tunnelRunning());
  row.leave(*this);
  expectBoardLeft();
  toMainMenu();
  EXPECT_TRUE(isInFront(form->NewFirstFrame));
  EXPECT_EQ(form->NavButton[kNavKeyTest]->text(), "Test");
  click(form->MsgBrd[0]);
  EXPECT_TRUE(isInFront(board().Msgboard[0]));
  EXPECT_TRUE(rolesOffered());
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Roads, LeaveTheBoard, ::testing::ValuesIn(kLeaveRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The roles frame left before a role was pressed: the tunnel the Msg tab
// started goes with it.
TEST_F(BoardInFront, TheRolesLeftBeforeARoleCloseTheTunnel) {
  click(form->MsgBrd[0]);
  ASSERT_TRUE(isInFront(board().Msgboard[0]));
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->server().tunnelRunning(); }, 20000));
  key(kMain);
  expectBoardLeft();
}

// Clock running; Msg, PIC; HOT: the clock's page in front with Main, Back
// and HOT, SEND dark; Back: the clock stops and the inputs come to the front
// with Main, Back and Next; Next gives the result from them.
TEST_F(BoardInFront, HotOverTheBoardAndBack) {
  clockRunning();
  boardAsPic();
  key(kNavKeyHot);
  EXPECT_TRUE(isInFront(result().HOT));
  EXPECT_EQ(litKeys(), (Keys{kMain, kBack, kNavKeyHot}));
  EXPECT_FALSE(lit(kNavKeyEnter));
  expectBoardLeft();

  key(kBack);
  EXPECT_FALSE(result().Timer1->isActive());
  EXPECT_TRUE(isInFront(input().HOT));
  EXPECT_EQ(input().HOT->pos(), form->NewFirstFrame->pos());
  EXPECT_EQ(litKeys(), (Keys{kMain, kBack, kNext}));
  testing::saveScreenshot(form.get(), "hot-over-the-board-then-back.png");

  key(kNext);
  EXPECT_TRUE(isInFront(result().HOT));
  EXPECT_EQ(result().Label20[4]->text(), "Clock stopped");
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
}

// Clock running; the risk report view; HOT; Back: the inputs in front with
// their keys, the report's grid untouched; Next there gives the holdover
// result, from the page in front.
TEST_F(BoardInFront, HotOverTheRiskReportViewAndBack) {
  static int counter = 0;
  table = QStringLiteral("Keys %1-%2").arg(::getpid()).arg(++counter);
  ASSERT_EQ(admin.exec(QStringLiteral("CREATE TABLE `%1` LIKE `FRAT`").arg(table)), "");
  QSqlQuery q(admin.db());
  q.prepare(QStringLiteral("INSERT INTO `%1` (`Stamp`, `TripNumber`, `TripLeg`, `LineNumber`, `QNumber`, "
                           "`QResponse`, `QScore`) VALUES (UTC_TIMESTAMP(), 'T77', '2', 99, 'N101XJ', 'XJ100', '12')")
                .arg(table));
  ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  form->st.settings.FRATName = table;
  clockRunning();
  click(form->RiskButton);
  key(kMakeDefault);  // captioned "Risk Report"
  RiskReportsPage& reports = *form->risk.reportsPage;
  ASSERT_TRUE(isInFront(reports.RiskReports));
  reports.Option2[0]->setChecked(true);
  key(kNext);
  FRATPage& frat = *form->risk.fratPage;
  ASSERT_TRUE(isShown(frat.FRATFrame)) << messages.texts().join(" | ").toStdString();
  const QString cell = frat.FRATGrid->TextMatrix(1, 0);

  key(kNavKeyHot);
  EXPECT_TRUE(isInFront(result().HOT));
  EXPECT_FALSE(isInFront(reports.RiskReports));
  EXPECT_EQ(litKeys(), (Keys{kMain, kBack, kNavKeyHot}));
  key(kBack);
  EXPECT_FALSE(result().Timer1->isActive());
  EXPECT_TRUE(isInFront(input().HOT));
  EXPECT_EQ(litKeys(), (Keys{kMain, kBack, kNext}));
  EXPECT_EQ(frat.FRATGrid->TextMatrix(1, 0), cell);
  key(kNext);
  EXPECT_TRUE(isInFront(result().HOT));
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
}

}  // namespace
}  // namespace xev
