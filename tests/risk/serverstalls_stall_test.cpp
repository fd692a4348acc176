// Servers that stop answering while the crew works in the window: a MariaDB
// server stopped (SIGSTOP) in the middle of an upload or before a report,
// the SSH server's session of the tunnel frozen during a post, an SSH server
// that takes the connection and never answers, a database the poll cannot
// reach, a mail server that takes the connection and never answers. Each scenario runs first with the servers well, then with the
// fault, through the window's keys and clicks; a heartbeat measures the
// longest time the window's event loop stood still during the operation.
// The window must keep going (every key typed meanwhile reaches its box),
// tell the crew what happened, and lose nothing. The stopped servers are the
// stall fixture's own, which no other test program uses.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <iostream>
#include <mutex>

#include "app/crewkeys.h"
#include "ui/forecolor.h"
#include "app/settingsbinding.h"
#include "comms/mailfixture.h"
#include "comms/mailsettingsfile.h"
#include "comms/msgboard.h"
#include "comms/msgboardpage.h"
#include "server/serverlink.h"
#include "platform/qstring_print.h"
#include "risk/centralrisk.h"
#include "riskshell.h"
#include "storedlegrows.h"
#include "support/centralserver.h"
#include "support/ticker.h"

namespace xev {
namespace {

using namespace testfixtures;

// The process ids below a process (its children, theirs, and so on).
std::vector<pid_t> descendantsOf(pid_t pid) {
  std::vector<pid_t> out;
  for (const QString& task : QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile children(QStringLiteral("/proc/%1/task/%2/children").arg(pid).arg(task));
    if (!children.open(QIODevice::ReadOnly)) continue;
    for (const QByteArray& child : children.readAll().split(' ')) {
      const pid_t c = pid_t(child.trimmed().toInt());
      if (c <= 0) continue;
      out.push_back(c);
      for (pid_t grandchild : descendantsOf(c)) out.push_back(grandchild);
    }
  }
  return out;
}

// Processes a test stopped with SIGSTOP (from any thread); all are let go
// on (SIGCONT) when the test ends, whatever happened.
class StoppedServers {
 public:
  void stop(pid_t pid) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (pid > 0 && ::kill(pid, SIGSTOP) == 0) stopped_.push_back(pid);
  }
  void resumeAll() {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (pid_t pid : stopped_) ::kill(pid, SIGCONT);
    stopped_.clear();
  }
  ~StoppedServers() { resumeAll(); }

 private:
  std::mutex mutex_;
  std::vector<pid_t> stopped_;
};

pid_t fixturePid(const QString& name) { return pid_t(fixtureText(name, "pid").toInt()); }

// The longest the window may stand still. A server that holds the window
// holds it for the whole operation (seconds, every operation here lasts more
// than two); a busy machine alone can hold a heartbeat for a few hundred
// milliseconds, which says nothing of the program.
constexpr int kStallLimitMs = 1000;
constexpr int kTypingDelayMs = 400;  // into the operation, when the crew types

class ServerStalls;

struct Stall {
  const char* name;
  // Brings the window to where the operation starts.
  void (*prepare)(ServerStalls&);
  // Makes a server misbehave, before or during the operation.
  void (*breakIt)(ServerStalls&);
  // The operation, as the crew starts it.
  void (*operate)(ServerStalls&);
  // The box the crew types into while it runs; none when the page has none.
  QWidget* (*typingBox)(ServerStalls&);
  // The start of what the crew is told after the fault; empty: nothing.
  const char* message;
  // What must hold after each run: nothing lost; `faulty` for the run with the fault.
  void (*check)(ServerStalls&, bool faulty);
};

class ServerStalls : public testing::RiskShell, public ::testing::WithParamInterface<Stall> {
 public:
  void SetUp() override {
    RiskShell::SetUp();
    if (!haveCentralServer() || !haveStallServers() || port("silent") == 0)
      GTEST_SKIP() << "needs the mariadb, sshd, stall and silent fixtures: run through ctest";
    riskAdmin = std::make_unique<AdminConnection>(QStringLiteral("xevhub_Risk"), kStallDatabase);
    msgAdmin = std::make_unique<AdminConnection>(QStringLiteral("xevhub_msg"), kStallDatabase);
    ASSERT_TRUE(riskAdmin->isOpen() && msgAdmin->isOpen());
    static int counter = 0;
    table = QStringLiteral("Stall %1-%2").arg(::getpid()).arg(++counter);
    ASSERT_EQ(riskAdmin->exec(QStringLiteral("CREATE TABLE `%1` LIKE `FRAT`").arg(table)), "");
    form->st.settings.FRATName = table;
    tail = QStringLiteral("N-") + QUuid::createUuid().toString(QUuid::Id128).left(8).toUpper();
    form->st.aircraft.ACName[0] = tail;
    form->st.aircraft.ACType[0] = QStringLiteral("XP512");
    form->st.aircraft.CurrentAC = 0;
    settings = centralServerSettings(kStallSsh, kStallDatabase);
    // A statement that gets no answer ends after this long.
    settings.database.readTimeout = 3;
    form->server().settingsSource = [this] { return settings; };
    online = true;
    writeQuestionnaire({{"1", "G", "Crew"},
                        {"2", "Q", "New captain", "5"},
                        {"3", "Q", "New first officer", "3"},
                        {"4", "T", "Duty hours", "16", "0", "", "Y"}},
                       table);
    writeApprovals(table);
    centralRiskSeams().sendMail = [this](const QString& text) { mails << text; };
  }
  void TearDown() override {
    stopped.resumeAll();
    centralRiskSeams() = {};
    if (form) form->CloseTunnel();
    if (riskAdmin && !table.isEmpty()) riskAdmin->exec(QStringLiteral("DROP TABLE IF EXISTS `%1`").arg(table));
    RiskShell::TearDown();
  }

  // ---- what the scenarios use ----------------------------------------------------
  using testing::RiskShell::frat;
  using testing::RiskShell::grid;
  using testing::RiskShell::line;
  using testing::ShellFixture::dir;
  using testing::ShellFixture::form;
  using testing::ShellFixture::messages;
  MsgBoardPage& board() { return *form->comms.msgBoardPage; }
  void openBoard() {
    testing::activate(*form);
    testing::clickOn(form->MsgBrd[0]);
    testing::clickOn(board().Command11[0]);
  }
  void buildAnsweredLeg() {
    buildLeg("T1", "1", "KTEB", "KPBI", "KFLL");
    line(2).FRATAnswer = QStringLiteral("1");
    line(2).FRATTime = QStringLiteral("2024/03/05 02:07:09 PM");
    frat().RiskCalc();
  }
  void clickSend() { testing::clickOn(frat().Command12[kFratSend]); }
  // A new answer for line 3, given as the crew gives it, so that the next
  // Send has something new to store.
  void answerLine3Anew() {
    grid().setRow(3);
    grid().setCol(1);
    frat().FRATGrid_Click();
  }
  // The typed line of the grid made current and empty, for the keys that
  // follow.
  QWidget* dutyHoursCell() {
    line(4).FRATAnswer.clear();
    grid().setTextMatrix(4, 1, QString());
    grid().setRow(4);
    grid().setCol(1);
    return &grid();
  }
  QStringList stored() { return xev::testing::storedLegRows(*riskAdmin, table, "T1", "1"); }
  int postsStored() {
    return msgAdmin
        ->value("SELECT COUNT(*) FROM MsgTable WHERE TailNumber = '" + QString(tail).remove('-') + "'")
        .toInt();
  }
  QString legFileText() {
    QFile f(dir.filePath("RA-T1-1.qtz"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  void stopTheDatabase() { stopped.stop(fixturePid(kStallDatabase)); }
  void freezeTheSshSession() {
    // The sessions of the stall server's master are this test's tunnel's
    // only; the master itself goes on.
    for (pid_t session : descendantsOf(fixturePid(kStallSsh))) stopped.stop(session);
  }

  // Runs the operation with the heartbeat on and the crew typing into the
  // box meanwhile; the longest stall of the event loop.
  qint64 measure(const Stall& s) {
    QWidget* box = s.typingBox ? s.typingBox(*this) : nullptr;
    typedBefore = boxText(box);
    QTimer::singleShot(kTypingDelayMs, [box] {
      if (box) QTest::keyClicks(box, QStringLiteral("7"));
    });
    Ticker ticker;
    s.operate(*this);
    // The typing has happened by now in every scenario: each lasts longer.
    QTest::qWait(kTypingDelayMs);
    const qint64 gap = ticker.longestGapMs();
    typedAfter = boxText(box);
    return gap;
  }
  static QString boxText(QWidget* box) {
    if (auto* edit = qobject_cast<QLineEdit*>(box)) return edit->text();
    if (auto* g = qobject_cast<FlexGrid*>(box)) return g->TextMatrix(g->Row(), 1);
    return QString();
  }

  std::unique_ptr<AdminConnection> riskAdmin, msgAdmin;
  StoppedServers stopped;
  ServerSettings settings;
  QString table, tail;
  QStringList mails;
  QStringList before;  // the leg's rows before the faulty run
  QString typedBefore, typedAfter;
};

TEST_P(ServerStalls, TheWindowGoesOnTheCrewIsToldAndNothingIsLost) {
  const Stall& s = GetParam();
  s.prepare(*this);
  const qint64 wellMs = measure(s);
  s.check(*this, false);
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();

  messages.shown.clear();
  s.prepare(*this);
  before = stored();
  s.breakIt(*this);
  QElapsedTimer took;
  took.start();
  const qint64 faultMs = measure(s);
  const qint64 tookMs = took.elapsed();
  stopped.resumeAll();
  s.check(*this, true);
  if (*s.message) {
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_TRUE(messages.shown.back().text.startsWith(QString::fromUtf8(s.message)))
        << messages.shown.back().text.toStdString();
  } else {
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  }
  EXPECT_TRUE(messages.notices.empty());
  if (s.typingBox) {
    EXPECT_EQ(typedAfter, typedBefore + "7") << "a key typed during the operation was lost";
  }
  EXPECT_LT(wellMs, kStallLimitMs) << "the window stood still with the servers well";
  EXPECT_LT(faultMs, kStallLimitMs) << "the window stood still while the server misbehaved";
  const QString told = messages.shown.empty() ? QStringLiteral("nothing") : messages.shown.back().text;
  std::cout << "[ stall    ] " << s.name << ": servers well " << wellMs << " ms, with the fault " << faultMs
            << " ms (the operation took " << tookMs << " ms); told: " << QString(told).replace('\n', " / ").toStdString()
            << std::endl;
  RecordProperty("stall_well_ms", int(wellMs));
  RecordProperty("stall_fault_ms", int(faultMs));
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, ServerStalls,
    ::testing::Values(
        // The MariaDB server stops between the upload's delete and its
        // inserts: the transaction holds, the crew is told the leg was not
        // sent, and the answers typed meanwhile stay in the grid.
        Stall{"UploadWhileTheDatabaseStops",
              [](ServerStalls& t) {
                if (!isShown(t.frat().FRATFrame)) t.buildAnsweredLeg();
                t.answerLine3Anew();
              },
              [](ServerStalls& t) {
                centralRiskSeams().afterDelete = [&t](QSqlDatabase&) { t.stopTheDatabase(); };
              },
              [](ServerStalls& t) { t.clickSend(); },
              [](ServerStalls& t) { return t.dutyHoursCell(); },
              "The risk assessment of this leg was not sent to the company server:",
              [](ServerStalls& t, bool faulty) {
                EXPECT_EQ(t.line(4).FRATAnswer, "7") << "the key typed into the grid";
                if (!faulty) {
                  EXPECT_EQ(t.stored(), QStringList({"2:1", "3:1", "98:KPBI", "99:XP512"}));
                  EXPECT_EQ(t.mails.size(), 1);
                  return;
                }
                EXPECT_EQ(t.stored(), t.before) << "the leg was half-written";
                EXPECT_EQ(t.mails.size(), 1) << "a leg not sent was mailed";
                EXPECT_TRUE(t.legFileText().contains("\"0\"")) << "the leg file keeps line 3 answered anew";
                EXPECT_EQ(t.form->st.shell.NavCodeString, "A1B3C1");
              }},
        // The SSH server's session that carries the tunnel freezes before a
        // post: the message stays in its box with what was typed meanwhile.
        Stall{"PostWhileTheSshSessionFreezes",
              [](ServerStalls& t) {
                if (!t.board().boardShown()) t.openBoard();
                testing::typeInto(t.board().Text8Entry, QStringLiteral("Fuel truck at stand 4"));
              },
              [](ServerStalls& t) { t.freezeTheSshSession(); },
              [](ServerStalls& t) { testing::clickNavKey(*t.form, kNavKeyEnter); },
              [](ServerStalls& t) -> QWidget* { return t.board().Text8Entry; },
              "The message was not posted:",
              [](ServerStalls& t, bool faulty) {
                if (!faulty) {
                  EXPECT_EQ(t.postsStored(), 1);
                  EXPECT_EQ(t.typedAfter, "7") << "the posted text leaves the box, what was typed after stays";
                  t.board().Text8Entry->clear();
                  return;
                }
                EXPECT_EQ(t.postsStored(), 1) << "nothing more was stored";
                EXPECT_EQ(t.board().Text8Entry->text(), "Fuel truck at stand 47");
                EXPECT_EQ(t.form->st.shell.NavCodeString, "A1C1");
              }},
        // The SSH server takes the tunnel's connection and never answers
        // when the crew reloads the board: the reload ends on the connection
        // message, and the entry box keeps what was typed.
        Stall{"ReloadWhenTheSshServerNeverAnswers",
              [](ServerStalls& t) {
                if (!t.board().boardShown()) t.openBoard();
                t.board().Text8Entry->clear();
              },
              [](ServerStalls& t) {
                t.form->CloseTunnel();
                t.settings.tunnel.port = port("silent");
                t.settings.tunnel.connectTimeout = 2;
              },
              [](ServerStalls& t) { testing::clickOn(t.form->MsgBrd[0]); },
              [](ServerStalls& t) -> QWidget* { return t.board().Text8Entry; },
              "The connection was not established. Please press MAIN and try again",
              [](ServerStalls& t, bool faulty) {
                if (!faulty) {
                  EXPECT_EQ(t.board().Text8List->toPlainText(), "No messages");
                }
                EXPECT_TRUE(t.board().boardShown());
              }},
        // The aircraft has 100,000 messages when the crew reloads the board:
        // the newest are shown, the crew is told of the older ones, and
        // neither reading nor drawing them holds the window.
        Stall{"ReloadWithAHundredThousandMessages",
              [](ServerStalls& t) {
                if (!t.board().boardShown()) t.openBoard();
                t.board().Text8Entry->clear();
              },
              [](ServerStalls& t) {
                const QString key = QString(t.tail).remove('-');
                ASSERT_EQ(t.msgAdmin->exec("INSERT INTO MsgTable (Author, Date, Time, TailNumber, MsgTxt, PaxMsg) "
                                           "SELECT 'CP', UTC_DATE(), UTC_TIME(), '" + key +
                                           "', CONCAT('Message ', seq), '0' FROM seq_1_to_100000"),
                          QString());
              },
              [](ServerStalls& t) { testing::clickOn(t.form->MsgBrd[0]); },
              [](ServerStalls& t) -> QWidget* { return t.board().Text8Entry; },
              "",
              [](ServerStalls& t, bool faulty) {
                const QString shown = t.board().Text8List->toPlainText();
                if (!faulty) {
                  EXPECT_EQ(shown, "No messages");
                  return;
                }
                const QStringList lines = shown.split('\n');
                EXPECT_EQ(lines.filter(QRegularExpression("^From: CP ")).size(), kBoardRowLimit);
                ASSERT_GE(lines.size(), 2);
                EXPECT_EQ(lines[1].trimmed(), "Message 100000") << "the newest first";
                EXPECT_TRUE(shown.trimmed().endsWith(
                    QStringLiteral("Older messages are not shown: only the newest %1 are loaded.").arg(kBoardRowLimit)))
                    << shown.right(200).toStdString();
              }},
        // The MariaDB server is stopped when the crew asks for a report:
        // nothing on the pages changes and the crew is told.
        Stall{"ReportWhileTheDatabaseIsStopped",
              [](ServerStalls& t) {
                t.form->MainMenuAppear();
                t.form->ResetMainButtons();
                t.form->RiskReport();
              },
              [](ServerStalls& t) { t.stopTheDatabase(); },
              [](ServerStalls& t) { testing::clickNavKey(*t.form, testing::kNextKey); },
              nullptr,
              "The connection was not established. Please press MAIN and try again",
              [](ServerStalls& t, bool faulty) {
                EXPECT_EQ(isShown(t.frat().FRATFrame), !faulty);
                if (faulty) {
                  EXPECT_TRUE(isShown(t.form->risk.reportsPage->RiskReports));
                }
              }},
        // The database cannot be reached when the minute's poll runs on the
        // board: nothing is said, the tab stays, the keys go on arriving.
        Stall{"PollWhileTheDatabaseIsDown",
              [](ServerStalls& t) {
                if (!t.board().boardShown()) t.openBoard();
                t.board().Text8Entry->clear();
              },
              [](ServerStalls& t) {
                t.form->CloseTunnel();
                t.settings.tunnel.remotePort = freeLocalPort();
              },
              [](ServerStalls& t) {
                // The minute's tick, once, now.
                QTimer& timer = *t.form->Timer3;
                timer.setSingleShot(true);
                timer.start(10);
                ASSERT_TRUE(QTest::qWaitFor([&] { return t.board().pollRunning(); }, 5000));
                timer.setSingleShot(false);
                timer.setInterval(60000);
                ASSERT_TRUE(QTest::qWaitFor([&] { return !t.board().pollRunning(); }, 20000));
              },
              [](ServerStalls& t) -> QWidget* { return t.board().Text8Entry; },
              "",
              [](ServerStalls& t, bool) {
                EXPECT_EQ(foreColor(t.form->MsgBrd[0]), VbColor(0xE0E0E0));
                EXPECT_FALSE(t.form->server().tunnelRunning()) << "the poll ends the tunnel";
              }},
        // The mail server takes the connection and never answers after the
        // leg is stored: the crew is told which mail failed and that the leg
        // is stored.
        Stall{"MailServerThatNeverAnswers",
              [](ServerStalls& t) {
                centralRiskSeams().sendMail = nullptr;
                mailtest::clearMailboxes();
                mailtest::writeServiceFile(t.dir.path());
                writeMailSettingsFile(settingsFolder(*t.form), mailtest::crewAccount());
                if (!isShown(t.frat().FRATFrame)) t.buildAnsweredLeg();
                t.answerLine3Anew();
              },
              [](ServerStalls& t) {
                MailSettings silent = mailtest::crewAccount();
                silent.MailPort = QString::number(port("silent"));
                writeMailSettingsFile(settingsFolder(*t.form), silent);
              },
              [](ServerStalls& t) { t.clickSend(); },
              [](ServerStalls& t) { return t.dutyHoursCell(); },
              "The risk assessment of trip T1, leg 1 is stored on the company server, but its summary mail to ",
              [](ServerStalls& t, bool faulty) {
                // Line 3 is answered anew before each Send: ticked, then unticked.
                EXPECT_EQ(t.stored(), faulty ? QStringList({"2:1", "98:KPBI", "99:XP512"})
                                             : QStringList({"2:1", "3:1", "98:KPBI", "99:XP512"}))
                    << "the leg is stored";
                if (!faulty) {
                  EXPECT_EQ(mailtest::received("starttls").size(), 1u);
                  return;
                }
                ASSERT_FALSE(t.messages.shown.empty());
                EXPECT_TRUE(t.messages.shown.back().text.contains(" was not sent.\nERROR: "))
                    << t.messages.shown.back().text.toStdString();
              }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xev
