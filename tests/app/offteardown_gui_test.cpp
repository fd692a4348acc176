// OFF after a refused entry, from every page that takes one: the crew types
// what the page refuses, is told, and with the focus still in that box
// presses OFF. The program ends by its own road (the run main() makes: the
// event loop ends, the window is taken down after it), and no handler of a
// page may run while the window is destroyed. Each case runs in a process of
// its own, since it ends that process's program; a crash, or a memory error
// under the sanitizers, fails it.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <gtest/gtest.h>

#include "app/form1.h"
#include "app/programrun.h"
#include "app/screenfitpage.h"
#include "comms/linksmenupage.h"
#include "comms/mailaddresspage.h"
#include "comms/mailsetuppage.h"
#include "deicing/holdoverinputpage.h"
#include "deicing/holdoverresultpage.h"
#include "deicing/holdoverseasonpage.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "support/deathchild.h"
#include "support/testpaths.h"
#include "ui/navprofile.h"

namespace xev::offteardown {
namespace {

constexpr int kSaveKey = 6, kCalcKey = 8, kNextKey = 13;

// What the crew did on the page before OFF, as the child process saw it.
struct CrewSaw {
  QLineEdit* box = nullptr;
  bool told = false;  // the page refused the entry and said so (or kept it out)
};

struct RefusedEntry {
  const char* page;
  // Opens the page from the main menu and returns the box the crew types into.
  std::function<QLineEdit*(Form1&)> open;
  QString typed;
  // The key or button that reads the entry; none where typing refuses it.
  std::function<void(Form1&)> read;
  // Whether the page refused it: a message, its message line, or the
  // character kept out of the box.
  std::function<bool(Form1&, QLineEdit*, const RecordingMessageSeam&)> refused;
};
void PrintTo(const RefusedEntry& c, std::ostream* os) { *os << c.page; }

QLineEdit* box(Form1& f, const char* name, int index = -1) {
  return qobject_cast<QLineEdit*>(f.controls.widget(name, index));
}

bool aMessageSaidSo(Form1&, QLineEdit*, const RecordingMessageSeam& m) { return !m.shown.empty(); }
bool keptOut(Form1&, QLineEdit* b, const RecordingMessageSeam&) { return !b->text().contains(QLatin1Char('"')); }

void press(Form1& f, int key) { f.NavButton_Click(key); }

// The holdover inputs: the demo's Type I fluid, 100/0, Active Frost.
HoldoverInputPage& holdoverInputs(Form1& f) {
  f.HOTCalculate->click();
  f.holdover.seasonPage->Command1[0]->click();
  HoldoverInputPage& in = *f.holdover.inputPage;
  in.Option1[0]->click();
  in.DeiceBrand->setCurrentIndex(0);
  emit in.DeiceBrand->activated(0);
  in.DeiceMix[1]->click();
  const int frost = in.DeiceCond->findText("Active Frost");
  in.DeiceCond->setCurrentIndex(frost);
  emit in.DeiceCond->activated(frost);
  return in;
}

// The weight-and-balance stations of the trip: the seat map, then Next.
void tripStations(Form1& f) {
  f.Button1320->click();
  press(f, kNextKey);
}

// The performance inputs of the current aircraft, from the Performance key
// once the field's temperature and elevation are given, and their takeoff
// weight box, emptied.
QLineEdit* performanceWeightBox(Form1& f) {
  box(f, "OAT")->setText("15");
  box(f, "Elevation")->setText("500");
  f.AccessButton11->click();
  press(f, kNextKey);
  for (int i = 0; i < 22; ++i) {
    const auto* caption = qobject_cast<QLabel*>(f.controls.widget("LCondition", i));
    QLineEdit* b = box(f, "TCondition", i);
    if (caption && b && isShown(b) && caption->text().contains("Weight")) {
      b->clear();
      return b;
    }
  }
  return nullptr;
}

std::vector<RefusedEntry> refusedEntries() {
  return {
      // The weather entries are read on the way from the departure page on.
      {"Weather",
       [](Form1& f) {
         f.AccessButton10->click();
         box(f, "Elevation")->setText("500");
         return box(f, "OAT");
       },
       "abc",
       [](Form1& f) {
         press(f, kNextKey);
         press(f, kNextKey);
       },
       aMessageSaidSo},
      {"Departure", [](Form1& f) { f.AccessButton12->click(); return box(f, "DPtop"); }, "abc",
       [](Form1& f) { press(f, kNextKey); }, aMessageSaidSo},
      {"HoldoverInputs",
       [](Form1& f) { return holdoverInputs(f).DeiceOAT; }, "abc", [](Form1& f) { press(f, kNextKey); },
       aMessageSaidSo},
      {"HoldoverResult",
       [](Form1& f) {
         HoldoverInputPage& in = holdoverInputs(f);
         in.DeiceOAT->setText("-4");
         press(f, kNextKey);
         QLineEdit* selected = f.holdover.resultPage->Text6;
         selected->clear();
         return selected;
       },
       "abc", [](Form1& f) { f.holdover.resultPage->Command10->click(); }, aMessageSaidSo},
      {"Stations",
       [](Form1& f) {
         tripStations(f);
         QLineEdit* weight = box(f, "txtStaWgt", 1);
         weight->clear();
         return weight;
       },
       "\"", nullptr, keptOut},
      {"Summary",
       [](Form1& f) {
         tripStations(f);
         press(f, kNextKey);
         return box(f, "Text3");
       },
       "abc", nullptr, aMessageSaidSo},
      {"Tankering", [](Form1& f) { f.Button1946->click(); return box(f, "FlightTime"); }, "abc", nullptr,
       [](Form1& f, QLineEdit*, const RecordingMessageSeam&) {
         const auto* line = qobject_cast<QLabel*>(f.controls.widget("TankerMessage"));
         return line && !line->text().isEmpty();
       }},
      {"UserInformation", [](Form1& f) { f.AccessButton0->click(); return box(f, "Text1", 7); }, "Ann \"A\"",
       nullptr, keptOut},
      {"ScreenFit",
       [](Form1& f) {
         f.Image1_Click();
         return f.screenFitPage->Text5[0];
       },
       "abc", [](Form1& f) { f.screenFitPage->Command6_Click(0); }, aMessageSaidSo},
      {"MailSettings", [](Form1& f) { f.AccessButton6->click(); return box(f, "SMTP_port"); }, "abc",
       [](Form1& f) { press(f, kSaveKey); }, aMessageSaidSo},
      {"MailAddress",
       [](Form1& f) {
         tripStations(f);
         f.comms.mailAddressPage->showForEmailKey();
         return f.comms.mailAddressPage->NewEmailAddress;
       },
       "crew\"@example.com", nullptr, keptOut},
      {"LinksSetup",
       [](Form1& f) {
         f.AccessButton5->click();
         f.comms.websiteMenuPage->Command14_Click(WebsiteMenuPage::kSetupLinksButton);
         return box(f, "LinkLink", 0);
       },
       "https://example.com/\"", nullptr, keptOut},
      // A weight below the aircraft's basic weight.
      {"PerformanceInputs", [](Form1& f) { return performanceWeightBox(f); }, "100",
       [](Form1& f) { press(f, kNextKey); }, aMessageSaidSo},
      {"FuelLoading",
       [](Form1& f) {
         performanceWeightBox(f)->setText("16000");
         press(f, kNextKey);
         press(f, kCalcKey);
         QLineEdit* bags = box(f, "Text10", 0);
         bags->clear();
         return bags;
       },
       "abc", nullptr,
       [](Form1& f, QLineEdit*, const RecordingMessageSeam&) {
         const auto* line = qobject_cast<QLabel*>(f.controls.widget("FuelMessage"));
         return line && !line->text().isEmpty();
       }},
  };
}

// The program folder: the whole demo, as the build lays it beside the program.
void copyTheDemo(const QString& to) {
  const QDir demo(testpaths::demoDir());
  QDirIterator it(demo.path(), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString from = it.next();
    const QString target = QDir(to).filePath(demo.relativeFilePath(from));
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::copy(from, target);
  }
}

[[noreturn]] void fail(int code, const char* why) {
  std::fprintf(stderr, "%s\n", why);
  std::fflush(stderr);
  testing::childExit(code);
}

// The program's run with the crew acting once start-up has ended: it ends
// the process with the code the program's run returned, once the window has
// been taken down; 3 when the program never ended, 5 when the focus was not
// in the box at OFF, 6 when the page took the entry.
[[noreturn]] void offAfterARefusal(const QString& programFolder, const QString& shared, const RefusedEntry& c) {
  std::thread([] {
    std::this_thread::sleep_for(std::chrono::seconds(120));
    testing::childExit(3);
  }).detach();
  // Start-up's splash passes at once on this clock; the crew answers each
  // message box (a recorder stands in for the dialogs).
  ManualClock clock;
  setClock(&clock);
  RecordingMessageSeam messages;
  setMessages(&messages);
  const int code = runProgram(programFolder, shared, [&](Form1& f) {
    f.isOnline = [] { return false; };
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    if (!QTest::qWaitForWindowActive(&f)) fail(4, "the window never became active");
    QLineEdit* b = c.open(f);
    if (!b || !isShown(b)) fail(4, "the page's box is not shown");
    messages.shown.clear();
    QTest::mouseClick(b, Qt::LeftButton);
    QTest::keyClicks(b, c.typed);
    if (c.read) c.read(f);
    if (!c.refused(f, b, messages)) fail(6, "the page took the entry");
    QApplication::processEvents();
    if (QApplication::focusWidget() != b) fail(5, "the focus is not in the box holding the refused entry");
    QTest::mouseClick(f.ExitProgram, Qt::LeftButton);
  });
  setMessages(nullptr);
  setClock(nullptr);
  testing::childExit(code);
}

class OffAfterARefusedEntry : public ::testing::TestWithParam<RefusedEntry> {};

TEST_P(OffAfterARefusedEntry, EndsTheProgramWithNoHandlerRunningInTheTeardown) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  QTemporaryDir program, shared;
  ASSERT_TRUE(program.isValid() && shared.isValid());
  copyTheDemo(program.path());
  EXPECT_EXIT(
      {
        testing::removeWhenTheChildEnds({program.path(), shared.path()});
        offAfterARefusal(program.path(), shared.path(), GetParam());
      },
      ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Pages, OffAfterARefusedEntry, ::testing::ValuesIn(refusedEntries()),
                         [](const auto& info) { return std::string(info.param.page); });

}  // namespace
}  // namespace xev::offteardown
