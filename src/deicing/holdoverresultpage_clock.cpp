// The countdown clock of the holdover result page: the start-time keys, Start
// Clock and Reset, the one-second tick, and the Back key that stops it. The
// time of day is the computer's local time; the countdown runs on the
// monotonic clock.
#include "ui/forecolor.h"
#include "datafiles/datafiles.h"
#include "deicing/holdoverpagecontext.h"
#include "deicing/holdoverstate.h"
#include "ui/shell.h"
#include "ui/navprofile.h"
#include "deicing/holdoverclock.h"
#include "deicing/holdoverinputpage.h"
#include "deicing/holdoverresultpage.h"
#include "deicing/holdovertime.h"
#include "deicing/pelletallowance.h"
#include "platform/clock.h"
#include "platform/messagebox.h"

namespace xev {

namespace {
constexpr VbColor kClockColour = 0xFF00FF;  // magenta
constexpr VbColor kRunOutColour = RGB(250, 0, 0);
constexpr int kTickMs = 1000;
constexpr int kMsPerSecond = 1000;
constexpr int kMaxSelectedHours = 23;  // the selected time is read as a time of day
const QString kStartClock = QStringLiteral("Start Clock");
const QString kReset = QStringLiteral("Reset");
const QString kStartTime = QStringLiteral("Start Time");
const QString kStartTimeKept = QStringLiteral("Start Time kept");
const QString kTimeRemaining = QStringLiteral("Time Remaining");
// The clock's caption once Back has stopped it: the countdown is no more.
const QString kClockStopped = QStringLiteral("Clock stopped");
}  // namespace

int HoldoverResultPage::nowMinutes() const {
  const QTime now = clock().localNow().time();
  return now.hour() * kMinutesPerHour + now.minute();
}

void HoldoverResultPage::Command2_Click(int Index) {
  if (Index != 0 && Index != 1) return;
  Label23->setText(stepStartTime(Label23->text(), nowMinutes(), Index == 0));
}

void HoldoverResultPage::Command10_Click() {
  if (Command10->text() == kStartClock) startClock();
  else if (Command10->text() == kReset) resetClock();
}

void HoldoverResultPage::startClock() {
  const std::optional<int> selected = holdoverMinutes(Text6->text(), kMaxSelectedHours);
  if (!selected) {
    MsgBox(QStringLiteral("The selected time must be hours and two-digit minutes, as in 1:05."), kOkOnly, kStartClock);
    return;
  }
  HoldoverState& s = pages_.keys;
  pages_.shell.setKeyColour(kNavKeyHot, kVbGreen);
  s.HOTClockOn = 1;
  const int now = nowMinutes();
  const ClockStart c = clockStart(*selected, Text6->text().trimmed(), Label23->text(), now);
  Label21[0]->setText(c.display);
  Label23->setText(c.startLabel);
  Label21[1]->setText(QStringLiteral(":00"));
  s.ClockSecondsLeft = c.secondsLeft;
  s.ClockEndMs = clock().monotonicMs() + std::int64_t(c.secondsLeft) * kMsPerSecond;
  Timer1->start(kTickMs);
  Command10->setText(kReset);
  for (QWidget* w : {static_cast<QWidget*>(Label20[4]), static_cast<QWidget*>(Label20[5]),
                     static_cast<QWidget*>(Label23)})
    w->show();
  Text6->setEnabled(false);
  HScroll2->setEnabled(false);
  Label20[4]->setText(kTimeRemaining);
  if (!Label20[7]->isHidden()) {
    // The light-intensity allowance note says until when the fluid may be
    // considered effective once precipitation stops.
    if (Label20[7]->text() == allowanceNote()) Label20[7]->setText(allowanceClockNote(effectiveUntilText(now)));
    Label20[4]->setText(QStringLiteral("Allowance Time"));
  }
  for (QPushButton* b : Command2) b->hide();
}

// The start time's caption says when the start was kept from a clock that
// ran, so that the crew knows where Start Clock will count from.
void HoldoverResultPage::showStartKept(bool kept) {
  startKept_ = kept;
  Label20[5]->setText(kept ? kStartTimeKept : kStartTime);
}

// The stopped clock's look: magenta display, the start-time keys offered, and
// the selected time and slider open where the result offers a range.
void HoldoverResultPage::showStoppedClock() {
  for (QLabel* l : Label21) setForeColor(l, kClockColour);
  for (QPushButton* b : Command2) b->show();
  Text6->setEnabled(barShown());
  HScroll2->setEnabled(barShown() && rangeIsTimes());
}

void HoldoverResultPage::resetClock() {
  pages_.shell.setKeyColour(kNavKeyHot, kVbWindowText);
  pages_.keys.HOTClockOn = 0;
  Label21[0]->setText(Text6->text());
  Label21[1]->setText(QStringLiteral(":00"));
  Label23->clear();
  showStartKept(false);
  Timer1->setInterval(kTickMs);
  Timer1->stop();
  Command10->setText(kStartClock);
  showStoppedClock();
  Label20[4]->hide();
  Label20[5]->show();
  Label23->show();
  Label20[7]->setText(resultNote_);
}

void HoldoverResultPage::Timer1_Timer() {
  HoldoverState& s = pages_.keys;
  const ClockTick t = clockTick(s.ClockEndMs, clock().monotonicMs());
  if (!t.expired) {
    s.ClockSecondsLeft = t.secondsLeft;
    Label21[0]->setText(t.hoursMinutes);
    Label21[1]->setText(t.seconds);
    return;
  }
  s.ClockSecondsLeft = 0;
  Label21[0]->setText(t.hoursMinutes);
  Label21[1]->setText(t.seconds);
  for (QLabel* l : Label21) setForeColor(l, kRunOutColour);
  Timer1->stop();
  Command10->setText(kReset);
  for (QPushButton* b : Command2) b->show();
  pages_.shell.setKeyColour(kNavKeyHot, kRunOutColour);
}

void HoldoverResultPage::BackToInputs() {
  // A clock that has run (running, or run out) keeps the time its fluid went
  // on, and so does a start kept before: the protection counts from the
  // application, and a Start pressed later must not count it from then.
  const bool keepStart = (pages_.keys.HOTClockOn == 1 || startKept_) && !Label23->text().isEmpty();
  const bool stoppedRunning = pages_.keys.HOTClockOn == 1;
  HOT->hide();
  // The inputs come to the front with their keys, also over a page the HOT
  // key brought the clock over.
  pages_.shell.showAtPagePosition(pages_.input->HOT);
  Timer1->stop();
  pages_.keys.HOTClockOn = 0;
  Command10->setText(kStartClock);
  Label21[0]->setText(QStringLiteral("0:00"));
  Label21[1]->setText(QStringLiteral(":00"));
  if (!keepStart) Label23->clear();
  showStartKept(keepStart);
  // A stopped clock looks stopped, also when it ran out or ran: the next
  // result must not start in red or with its start-time keys missing, nor
  // say "Time Remaining" beside a clock that no longer counts.
  showStoppedClock();
  if (stoppedRunning) {
    Label20[4]->setText(kClockStopped);
    Label20[4]->show();
  } else {
    Label20[4]->hide();
  }
  pages_.shell.setKeyColour(kNavKeyHot, kVbWindowText);
  pages_.shell.SetNavButton(QStringLiteral("A1B1B7"));
}

}  // namespace xev
