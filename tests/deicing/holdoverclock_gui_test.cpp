// The countdown clock on the result page, with the local time of day and the
// monotonic clock both fixed by the test: starting it from a start time or
// from now, its ticks, expiry and the red HOT key, Reset, the start-time keys,
// the allowance note, and the clock going on while other pages are shown
// until Back stops it.
#include <functional>

#include "ui/forecolor.h"
#include "deicing/snowintensity.h"
#include "holdoverfixture.h"

namespace xev {
namespace {

using testing::HoldoverFixture;
using testing::kMainKey;
using testing::kNextKey;

constexpr VbColor kMagenta = 0xFF00FF;
constexpr VbColor kRunOut = RGB(250, 0, 0);

class HoldoverClock : public HoldoverFixture {
 protected:
  void SetUp() override {
    HoldoverFixture::SetUp();
    writeTable("4-012-100-03", "100,-30,\"0:20\",\"2:40\"");
  }
  // A holdover-table result: Type IV, brand 12, 100/0, light freezing drizzle.
  void tableResult() {
    openInputPage();
    chooseFluid(4, "Brand Twelve", 1);
    choosePrecipitation("Freezing Drizzle");
    input().DeiceIntensity[kLight]->click();
    input().DeiceOAT->setText("-2");
    next();
    ASSERT_TRUE(form->controls.shown("HOT", 1));
  }
  void allowanceResult(int intensity) {
    openInputPage();
    chooseFluid(4, "Brand Twelve", 1);
    choosePrecipitation("Ice Pellets");
    input().DeiceIntensity[std::size_t(intensity)]->click();
    input().DeiceMixedWith[0]->click();
    input().DeiceOAT->setText("-3");
    next();
    ASSERT_TRUE(form->controls.shown("HOT", 1));
  }
  void start(const QString& selected, const QString& startTime) {
    result().Text6->setText(selected);
    result().Label23->setText(startTime);
    result().Command10->click();
  }
  void tick(int ms = 1000) {
    clock.advance(ms);
    result().Timer1_Timer();
  }
  QString display() const {
    return form->holdover.resultPage->Label21[0]->text() + form->holdover.resultPage->Label21[1]->text();
  }
};

TEST_F(HoldoverClock, StartsFromTheStartTimeOfTheApplication) {
  tableResult();
  start("1:30", "10:00");
  EXPECT_EQ(display(), "1:10:00");
  EXPECT_EQ(keys().ClockSecondsLeft, 4200);
  EXPECT_EQ(keys().HOTClockOn, 1);
  EXPECT_EQ(keyColour(kNavKeyHot), kVbGreen);
  EXPECT_EQ(result().Command10->text(), "Reset");
  EXPECT_TRUE(result().Timer1->isActive());
  EXPECT_EQ(result().Timer1->interval(), 1000);
  EXPECT_FALSE(result().Text6->isEnabled());
  EXPECT_FALSE(result().HScroll2->isEnabled());
  EXPECT_TRUE(result().Command2[0]->isHidden());
  EXPECT_TRUE(result().Command2[1]->isHidden());
  EXPECT_FALSE(result().Label20[4]->isHidden());
  EXPECT_EQ(result().Label20[4]->text(), "Time Remaining");
  EXPECT_FALSE(result().Label23->isHidden());
  tick();
  EXPECT_EQ(display(), "1:09:59");
  EXPECT_EQ(keys().ClockSecondsLeft, 4199);
  screenshot("holdover-clock-running.png");
}

TEST_F(HoldoverClock, LateTicksTakeAllTheTimeThatPassed) {
  tableResult();
  start("0:20", "");
  tick(4000);
  EXPECT_EQ(display(), "0:19:56");
  tick(4000);
  EXPECT_EQ(display(), "0:19:52");
  clock.advance(3 * 60 * 1000);  // the machine slept: no tick at all
  tick();
  EXPECT_EQ(display(), "0:16:51");
  EXPECT_EQ(keys().ClockSecondsLeft, 1011);
}

TEST_F(HoldoverClock, WithoutAStartTimeNowIsTheStart) {
  tableResult();
  start("0:45", "");
  EXPECT_EQ(display(), "0:45:00");
  EXPECT_EQ(result().Label23->text(), "10:20");
  EXPECT_EQ(keys().ClockSecondsLeft, 2700);
}

TEST_F(HoldoverClock, AnOverdueStartExpiresRedAtTheFirstTick) {
  tableResult();
  start("0:25", "9:50");
  EXPECT_EQ(result().Label21[0]->text(), "0:-05");
  EXPECT_EQ(keys().ClockSecondsLeft, 0);
  tick();
  EXPECT_EQ(display(), "0:00:00");
  EXPECT_EQ(foreColor(result().Label21[0]), kRunOut);
  EXPECT_EQ(foreColor(result().Label21[1]), kRunOut);
  EXPECT_FALSE(result().Timer1->isActive());
  EXPECT_EQ(result().Command10->text(), "Reset");
  EXPECT_FALSE(result().Command2[0]->isHidden());
  EXPECT_EQ(keyColour(kNavKeyHot), kRunOut);
  EXPECT_EQ(keys().HOTClockOn, 1);
  screenshot("holdover-clock-expired.png");
}

TEST_F(HoldoverClock, ASelectedTimeOfNothingExpiresAtTheFirstTick) {
  tableResult();
  start("0:00", "");
  tick();
  EXPECT_FALSE(result().Timer1->isActive());
  EXPECT_EQ(keyColour(kNavKeyHot), kRunOut);
}

TEST_F(HoldoverClock, TheCountdownEndsWhenNoSecondIsLeft) {
  tableResult();
  start("0:01", "");
  tick(59000);
  EXPECT_EQ(display(), "0:00:01");
  EXPECT_TRUE(result().Timer1->isActive());
  tick();
  EXPECT_FALSE(result().Timer1->isActive());
  EXPECT_EQ(foreColor(result().Label21[0]), kRunOut);
}

TEST_F(HoldoverClock, AStartTimeJustBeforeMidnightWasMinutesAgo) {
  ManualClock afterMidnight(QDateTime(QDate(2026, 12, 15), QTime(0, 10), Qt::UTC));
  setClock(&afterMidnight);
  tableResult();
  start("0:45", "23:50");
  EXPECT_EQ(display(), "0:25:00");
  result().Command10->click();  // Reset
  start("1:00", "24:00");
  EXPECT_EQ(display(), "0:50:00");
  setClock(&clock);
}

TEST_F(HoldoverClock, StartTimeKeysMoveTheStartByAMinute) {
  tableResult();
  result().Command2[1]->click();
  EXPECT_EQ(result().Label23->text(), "10:19");
  result().Command2[0]->click();
  result().Command2[0]->click();
  EXPECT_EQ(result().Label23->text(), "10:21");
  const std::tuple<const char*, int, const char*> cases[] = {
      {"0:00", 1, "23:59"}, {"00:00", 1, "23:59"}, {"24:00", 1, "23:59"}, {"23:59", 0, "24:00"},
      {"24:00", 0, "0:01"}, {"10:00", 1, "9:59"},  {"09:59", 0, "10:00"}};
  for (const auto& [from, key, to] : cases) {
    result().Label23->setText(from);
    result().Command2[std::size_t(key)]->click();
    EXPECT_EQ(result().Label23->text(), to) << from;
  }
}

TEST_F(HoldoverClock, ResetAfterExpiryStopsTheClockWhereItWasSelected) {
  tableResult();
  result().HScroll2->setValue(5);
  start(result().Text6->text(), "9:00");
  tick();
  result().Command10->click();
  EXPECT_EQ(result().Command10->text(), "Start Clock");
  EXPECT_EQ(display(), "1:30:00");
  EXPECT_EQ(foreColor(result().Label21[0]), kMagenta);
  EXPECT_EQ(foreColor(result().Label21[1]), kMagenta);
  EXPECT_TRUE(result().Label20[4]->isHidden());
  EXPECT_FALSE(result().Label20[5]->isHidden());
  EXPECT_EQ(result().Label23->text(), "");
  EXPECT_FALSE(result().Label23->isHidden());
  EXPECT_FALSE(result().Command2[1]->isHidden());
  EXPECT_TRUE(result().Text6->isEnabled());
  EXPECT_TRUE(result().HScroll2->isEnabled());
  EXPECT_FALSE(result().Timer1->isActive());
  EXPECT_EQ(keys().HOTClockOn, 0);
  EXPECT_EQ(keyColour(kNavKeyHot), kVbWindowText);
}

TEST_F(HoldoverClock, ASelectedTimeThatIsNoTimeDoesNotStart) {
  tableResult();
  for (const char* bad : {"abc", "1:5", "25:00", "N/A"}) {
    start(bad, "");
    EXPECT_FALSE(result().Timer1->isActive()) << bad;
    EXPECT_EQ(result().Command10->text(), "Start Clock");
    EXPECT_EQ(keys().HOTClockOn, 0);
  }
  ASSERT_EQ(messages.shown.size(), 4u);
  EXPECT_EQ(messages.shown[0].text, "The selected time must be hours and two-digit minutes, as in 1:05.");
  EXPECT_EQ(messages.shown[0].title, "Start Clock");
}

TEST_F(HoldoverClock, AnAllowanceClockSaysUntilWhenTheFluidMayBeEffective) {
  ManualClock afternoon(QDateTime(QDate(2026, 12, 14), QTime(14, 35), Qt::UTC));
  setClock(&afternoon);
  allowanceResult(kLight);
  EXPECT_EQ(result().Text6->text(), "0:50");
  result().Command10->click();
  EXPECT_EQ(display(), "0:50:00");
  EXPECT_EQ(result().Label20[4]->text(), "Allowance Time");
  const QString note = result().Label20[7]->text();
  EXPECT_TRUE(note.startsWith("If, during allowance time:\n1) Precipitation stops \n2) Does not restart\n"
                              "3) OAT does not decrease \n"));
  EXPECT_TRUE(note.endsWith("\nThen anti-icing may be considered effective up to: 16:05"));
  result().Command10->click();  // Reset: the full note again, the allowance time kept out of reach
  EXPECT_TRUE(result().Label20[7]->text().endsWith("up to 90 minutes after the start of Type-IV application"));
  EXPECT_FALSE(result().Text6->isEnabled());
  setClock(&clock);
}

TEST_F(HoldoverClock, AModerateAllowanceKeepsItsNote) {
  allowanceResult(kModerate);
  result().Command10->click();
  EXPECT_EQ(result().Label20[4]->text(), "Allowance Time");
  EXPECT_EQ(result().Label20[7]->text(), "Precipitation must end prior to expire time");
  result().Command10->click();
  EXPECT_EQ(result().Label20[7]->text(), "Precipitation must end prior to expire time");
}

TEST_F(HoldoverClock, TheClockRunsOnWhileOtherPagesAreShown) {
  tableResult();
  start("0:30", "");
  form->NavButton_Click(kMainKey);
  EXPECT_TRUE(isShown(form->NewFirstFrame));
  EXPECT_EQ(form->st.shell.NavCodeString, "B5C3");
  EXPECT_EQ(keyColour(kNavKeyHot), kVbGreen);
  EXPECT_FALSE(form->controls.shown("HOT", 0));
  EXPECT_FALSE(form->controls.shown("HOT", 2));
  tick(10000);
  EXPECT_EQ(display(), "0:29:50");
  form->AccessButton0->click();  // another page
  tick();
  EXPECT_EQ(display(), "0:29:49");
  EXPECT_EQ(keyColour(kNavKeyHot), kVbGreen);
  form->NavButton_Click(kNavKeyHot);
  EXPECT_TRUE(form->controls.shown("HOT", 1));
  EXPECT_EQ(form->st.shell.NavCodeString, "A1B1B5");
  // "Hold Over Time" and "Agree" while the clock runs return to it, the inputs untouched.
  form->NavButton_Click(kMainKey);
  openInputPage();
  EXPECT_TRUE(form->controls.shown("HOT", 1));
  EXPECT_FALSE(form->controls.shown("HOT", 2));
  EXPECT_FALSE(form->controls.shown("HOT", 0));
  EXPECT_EQ(input().DeiceOAT->text(), "-2");
  EXPECT_EQ(input().DeiceCond->currentText(), "Freezing Drizzle");
  // Back on the season page keeps the way back to the clock.
  form->NavButton_Click(kMainKey);
  openSeasonPage();
  back();
  EXPECT_EQ(keyColour(kNavKeyHot), kVbGreen);
}

TEST_F(HoldoverClock, AClockThatRanOutKeepsTheHotKeyRed) {
  tableResult();
  start("0:00", "");
  tick();
  form->NavButton_Click(kMainKey);
  EXPECT_EQ(form->st.shell.NavCodeString, "B5C3");
  EXPECT_EQ(keyColour(kNavKeyHot), kRunOut);
  screenshot("holdover-clock-expired-mainmenu.png");
  form->NavButton_Click(kNavKeyHot);
  EXPECT_TRUE(form->controls.shown("HOT", 1));
  EXPECT_EQ(form->st.shell.NavCodeString, "A1B1");
  EXPECT_EQ(keyColour(kNavKeyHot), kRunOut);
}

TEST_F(HoldoverClock, BackStopsTheClockAndReturnsToTheInputs) {
  tableResult();
  start("0:05", "10:10");
  tick();
  back();
  EXPECT_FALSE(form->controls.shown("HOT", 1));
  EXPECT_TRUE(form->controls.shown("HOT", 0));
  EXPECT_FALSE(result().Timer1->isActive());
  EXPECT_EQ(keys().HOTClockOn, 0);
  EXPECT_EQ(result().Command10->text(), "Start Clock");
  EXPECT_EQ(display(), "0:00:00");
  // The start of the fluid application is kept (below).
  EXPECT_EQ(result().Label23->text(), "10:10");
  EXPECT_EQ(keyColour(kNavKeyHot), kVbWindowText);
  EXPECT_EQ(form->st.shell.NavCodeString, "A1B1B7");
  for (int key = 0; key < 17; ++key) EXPECT_EQ(lit(key), key == 0 || key == 7 || key == kNextKey) << key;
  // The next result starts from a stopped clock's look.
  next();
  EXPECT_EQ(foreColor(result().Label21[0]), kMagenta);
  EXPECT_FALSE(result().Command2[0]->isHidden());
  EXPECT_TRUE(result().Text6->isEnabled());
  EXPECT_TRUE(result().HScroll2->isEnabled());
  // And the HOT key, inert again, does nothing.
  form->NavButton_Click(kMainKey);
  form->NavButton_Click(kNavKeyHot);
  EXPECT_FALSE(form->controls.shown("HOT", 1));
}

// A clock Back stopped says so on the result page, never "Time Remaining"
// beside a clock that no longer counts, until Start Clock counts again or
// Reset puts it back as never started; a clock never started says nothing.
TEST_F(HoldoverClock, AClockStoppedByBackSaysItIsStopped) {
  struct Case {
    const char* name;
    std::function<void()> result;
    const char* counting;  // the caption while it counts
  };
  const Case cases[] = {
      {"a table result", [this] { tableResult(); }, "Time Remaining"},
      {"an allowance", [this] { allowanceResult(kLight); }, "Allowance Time"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form->NavButton_Click(kMainKey);
    c.result();
    EXPECT_TRUE(result().Label20[4]->isHidden()) << "a clock never started";
    result().Command10->click();
    EXPECT_EQ(result().Label20[4]->text(), c.counting);
    tick();
    back();
    next();
    ASSERT_TRUE(form->controls.shown("HOT", 1));
    EXPECT_FALSE(result().Label20[4]->isHidden());
    EXPECT_EQ(result().Label20[4]->text(), "Clock stopped");
    EXPECT_EQ(result().Command10->text(), "Start Clock");
    result().Command10->click();
    EXPECT_EQ(result().Label20[4]->text(), c.counting);
    result().Command10->click();  // Reset
    EXPECT_TRUE(result().Label20[4]->isHidden());
    // Back on a clock never started leaves no caption either.
    back();
    next();
    EXPECT_TRUE(result().Label20[4]->isHidden());
  }
}

// Back on a clock that has run keeps the time the fluid went on: the next
// result shows it, says it was kept, and Start Clock counts the result's
// selected time from it, not from the moment Start is pressed. A start time
// only set with the keys, on a clock never started, goes with Back as before.
struct KeptStart {
  const char* name;
  const char* selected;  // the first clock's selected time
  const char* start;     // its start time; "" for now (10:20)
  int runMs;             // how long it ran before Back
  bool started;          // Start Clock pressed at all
  const char* kept;      // the start time after Back and Next
  const char* counts;    // the clock at the second Start, from the result's 0:20
};

TEST_F(HoldoverClock, BackOnAClockThatRanKeepsItsStartTime) {
  const KeptStart cases[] = {
      // 10:20 + 7 minutes: 20 - 7 minutes left of the new result's 0:20.
      {"running from now", "0:20", "", 7 * 60000, true, "10:20", "0:13:00"},
      {"running from a set start", "0:45", "10:10", 2 * 60000, true, "10:10", "0:08:00"},
      // Run out at its first tick: the new result counts from the same start.
      {"run out", "0:05", "10:10", 1000, true, "10:10", "0:10:00"},
      {"run out long ago", "0:05", "9:50", 1000, true, "9:50", "0:-10"},
      {"never started", "0:20", "10:19", 0, false, "", "0:20:00"},
  };
  for (const KeptStart& c : cases) {
    SCOPED_TRACE(c.name);
    clock = ManualClock(QDateTime(QDate(2026, 12, 14), QTime(10, 20), Qt::UTC));
    form->NavButton_Click(kMainKey);
    if (result().Command10->text() == "Reset") result().Command10->click();
    tableResult();
    if (c.started) {
      start(c.selected, c.start);
      if (c.runMs > 0) tick(c.runMs);
    } else {
      result().Label23->setText(c.start);
    }
    back();
    EXPECT_EQ(result().Label23->text(), c.kept);
    next();
    ASSERT_TRUE(form->controls.shown("HOT", 1));
    EXPECT_EQ(result().Text6->text(), "0:20");  // the new result's selected time
    EXPECT_EQ(result().Label23->text(), c.kept);
    EXPECT_EQ(result().Label20[5]->text(), QString(c.started ? "Start Time kept" : "Start Time"));
    EXPECT_EQ(result().Command10->text(), "Start Clock");
    result().Command10->click();
    EXPECT_EQ(result().Label21[0]->text() + (QString(c.counts).contains('-') ? "" : result().Label21[1]->text()),
              c.counts);
    EXPECT_EQ(result().Text6->text(), "0:20");
  }
}

// The crew's road of the fault: a clock started, the main menu, the way back
// through Hold Over Time and Agree to the running clock, Back, Next.
TEST_F(HoldoverClock, TheRunningClockReachedAgainKeepsItsStartThroughBack) {
  tableResult();
  result().Command10->click();  // from now, 10:20
  ASSERT_EQ(result().Label23->text(), "10:20");
  tick(5 * 60000);
  form->NavButton_Click(kMainKey);
  openInputPage();  // Agree shows the running clock
  ASSERT_TRUE(form->controls.shown("HOT", 1));
  back();
  next();
  EXPECT_EQ(result().Label23->text(), "10:20");
  EXPECT_EQ(result().Label20[5]->text(), "Start Time kept");
  screenshot("holdover-start-kept.png");
  result().Command10->click();
  EXPECT_EQ(display(), "0:15:00");
  EXPECT_EQ(keys().ClockSecondsLeft, 15 * 60);
  // Reset lets the kept start go.
  result().Command10->click();
  EXPECT_EQ(result().Label23->text(), "");
  EXPECT_EQ(result().Label20[5]->text(), "Start Time");
  back();
  next();
  EXPECT_EQ(result().Label23->text(), "");
}

}  // namespace
}  // namespace xev
