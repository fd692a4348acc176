// The ways out: OFF hands over to the log-off program of the program folder
// when there is one and otherwise ends; Update (behind the settings password)
// hands over to the update script and ends; the about box closes when the
// crew turns elsewhere. Test scripts stand in for the outside programs.
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "datafiles/settingspassword.h"
#include "startupfixture.h"
#include "support/deathchild.h"
#include "app/aboutboxpage.h"
#include "app/passwordpromptpage.h"

namespace xev {
namespace {

using testing::StartupFixture;

class WaysOut : public StartupFixture {
 protected:
  // A script in the program folder that leaves `mark` there when it runs.
  void installScript(const QString& name, const QString& mark, bool executable = true) {
    write(programFile(name), QString("#!/bin/sh\ntouch \"%1\"\n").arg(programFile(mark)).toUtf8());
    QFile::setPermissions(programFile(name), executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                        : QFile::ReadOwner | QFile::WriteOwner);
  }
  bool ran(const QString& mark) { return QTest::qWaitFor([&] { return QFile::exists(programFile(mark)); }, 5000); }
  Form1& started() {
    Form1& f = start();
    messages.shown.clear();
    return f;
  }
};

TEST_F(WaysOut, OffWithoutALogoffProgramEndsTheProgram) {
  Form1& f = started();
  QTest::mouseClick(f.ExitProgram, Qt::LeftButton);
  EXPECT_EQ(programEnds, 1);
}

TEST_F(WaysOut, OffStartsTheLogoffProgramAndKeepsRunning) {
  installScript("Logoff", "logoff-ran");
  Form1& f = started();
  f.ExitProgram_Click();
  EXPECT_TRUE(ran("logoff-ran"));
  EXPECT_EQ(programEnds, 0);
}

TEST_F(WaysOut, OffEndsWhenTheLogoffProgramCannotStart) {
  installScript("Logoff", "logoff-ran", false);
  Form1& f = started();
  f.ExitProgram_Click();
  EXPECT_EQ(programEnds, 1);
}

TEST_F(WaysOut, UpdateRunsTheUpdateScriptAndEnds) {
  installScript("XEV_Update.sh", "update-ran");
  Form1& f = started();
  f.aboutPage->AboutXEV_Click();
  QTest::mouseClick(f.aboutPage->ExitXEV[0], Qt::LeftButton);
  EXPECT_TRUE(ran("update-ran"));
  EXPECT_EQ(programEnds, 1);
}

TEST_F(WaysOut, UpdateWithoutTheScriptSaysSoAndStays) {
  Form1& f = started();
  f.aboutPage->ExitXEV_Click(0);
  EXPECT_EQ(messages.texts(), QStringList{"The update script XEV_Update.sh is not in the program folder."});
  EXPECT_EQ(programEnds, 0);
}

TEST_F(WaysOut, UpdateWaitsForTheSettingsPassword) {
  installScript("XEV_Update.sh", "update-ran");
  Form1& f = started();
  f.st.settings.settingsPasswordStored = hashSettingsPassword("hangar7");
  f.aboutPage->AboutXEV_Click();
  f.aboutPage->ExitXEV_Click(0);
  EXPECT_FALSE(isShown(f.aboutPage->AboutAppBox));
  EXPECT_TRUE(isShown(f.passwordPage->PasswordFrame));
  EXPECT_FALSE(f.NewFirstFrame->isEnabled());
  QTest::qWait(200);
  EXPECT_FALSE(QFile::exists(programFile("update-ran")));
  EXPECT_EQ(programEnds, 0);

  f.passwordPage->Text4->setText("hangar7");
  f.passwordPage->Command3_Click();
  f.aboutPage->ExitXEV_Click(0);
  EXPECT_TRUE(ran("update-ran"));
  EXPECT_EQ(programEnds, 1);
}

// Ending during the start-up splash, by OFF, Alt+F4 or Update, on the
// program's own way out (no stand-in for the end, the system clock): start-up
// stops where it is, before the main menu, and the program's event loop ends
// as soon as it begins, with code 0. Each case runs in a process of its own,
// since it ends that process's event loop.
struct SplashEnd {
  const char* name;
  std::function<void(Form1&)> crew;  // what the crew does during the splash
};
void PrintTo(const SplashEnd& c, std::ostream* os) { *os << c.name; }

// Runs start-up with `crew` acting at its first wait, then the event loop,
// and ends the process with the loop's code: 4 when start-up went on to the
// main menu, 3 when the loop never ended (a hang ends the test, not the
// suite).
[[noreturn]] void endDuringTheSplash(const QString& programFolder, const std::function<void(Form1&)>& crew) {
  std::thread([] {
    std::this_thread::sleep_for(std::chrono::seconds(30));
    testing::childExit(3);
  }).detach();
  setClock(nullptr);
  Form1 f(programFolder);
  QTimer::singleShot(0, &f, [&] { crew(f); });
  f.Form_Load();
  if (isShown(f.NewFirstFrame)) testing::childExit(4);
  testing::childExit(QApplication::exec());
}

class EndDuringTheSplash : public WaysOut, public ::testing::WithParamInterface<SplashEnd> {};

TEST_P(EndDuringTheSplash, EndsTheProgramAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  copyAllDemo();
  installScript("XEV_Update.sh", "update-ran");
  EXPECT_EXIT(
      {
        testing::removeWhenTheChildEnds({program.path(), shared.path()});
        endDuringTheSplash(program.path(), GetParam().crew);
      },
      ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EndDuringTheSplash,
    ::testing::Values(SplashEnd{"Off", [](Form1& f) { QTest::mouseClick(f.ExitProgram, Qt::LeftButton); }},
                      SplashEnd{"AltF4",
                                [](Form1& f) {
                                  f.activateWindow();
                                  QApplication::setActiveWindow(&f);
                                  QTest::keyClick(f.windowHandle(), Qt::Key_F4, Qt::AltModifier);
                                }},
                      SplashEnd{"Update",
                                [](Form1& f) {
                                  f.aboutPage->AboutXEV_Click();
                                  QTest::mouseClick(f.aboutPage->ExitXEV[0], Qt::LeftButton);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaysOut, TheAboutBoxOpensFromTheWindowsItemAndClosesOnAPressElsewhere) {
  Form1& f = started();
  ASSERT_NE(f.aboutPage->AboutXEV, nullptr);
  EXPECT_EQ(f.aboutPage->AboutXEV->text(), "Update Info");
  // The item stands on the window's menu bar, above the bezel, not in a
  // context menu nobody finds.
  EXPECT_EQ(f.MenuBar->actions(), QList<QAction*>{f.aboutPage->AboutXEV});
  EXPECT_NE(f.contextMenuPolicy(), Qt::ActionsContextMenu);
  EXPECT_TRUE(isShown(f.MenuBar));
  EXPECT_EQ(f.MenuBar->geometry().bottom() + 1, f.ClientArea->y());
  QTest::mouseClick(f.MenuBar, Qt::LeftButton, {}, f.MenuBar->actionGeometry(f.aboutPage->AboutXEV).center());
  EXPECT_TRUE(isShown(f.aboutPage->AboutAppBox));
  EXPECT_TRUE(isShown(f.aboutPage->AboutText));
  EXPECT_TRUE(f.aboutPage->AboutText->text().startsWith("XEV-Pro v5.1.2.0"));
  const Single s = f.st.layout.ScaleX;
  EXPECT_EQ(f.aboutPage->AboutAppBox->pos(), QPoint(qRound(s * 100), qRound(f.st.layout.ScaleY * 1000 / 15)));

  // A press inside the box keeps it.
  const QPoint inBox = f.aboutPage->AboutText->mapTo(&f, f.aboutPage->AboutText->rect().center());
  QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, inBox);
  EXPECT_TRUE(isShown(f.aboutPage->AboutAppBox));
  // A press on a bezel key elsewhere closes it.
  const QPoint onKey = f.NavButton[3]->mapTo(&f, f.NavButton[3]->rect().center());
  QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, onKey);
  EXPECT_FALSE(isShown(f.aboutPage->AboutAppBox));

  f.aboutPage->AboutXEV_Click();
  QTest::mouseClick(f.aboutPage->ExitXEV[1], Qt::LeftButton);
  EXPECT_FALSE(isShown(f.aboutPage->AboutAppBox));
  EXPECT_EQ(programEnds, 0);
}

TEST_F(WaysOut, TheAboutBoxClosesWhenTheFocusLeavesIt) {
  Form1& f = started();
  QApplication::setActiveWindow(&f);
  f.aboutPage->AboutXEV_Click();
  f.aboutPage->ExitXEV[0]->setFocus();  // within the box: it stays
  EXPECT_TRUE(isShown(f.aboutPage->AboutAppBox));
  f.Text14->setFocus();
  EXPECT_FALSE(isShown(f.aboutPage->AboutAppBox));
}

}  // namespace
}  // namespace xev
