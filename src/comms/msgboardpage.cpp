#include "comms/msgboardpage.h"

#include <QValidator>
#include <memory>
#include <optional>

#include "ui/designer.h"
#include "ui/focusevents.h"
#include "ui/forecolor.h"
#include "comms/commspagecontext.h"
#include "ui/boxfocus.h"
#include "ui/services.h"
#include "ui/navprofile.h"
#include "server/databaseerror.h"
#include "comms/msgboard.h"
#include "server/serverlink.h"
#include "server/sqlvalues.h"
#include "platform/clock.h"
#include "platform/colors.h"
#include "platform/messagebox.h"
#include "platform/vberror.h"
#include "ui/shell.h"

namespace xev {

namespace {

constexpr int kMessageDatabase = 0;
constexpr int kPageWidth = 5550, kPageHeight = 3855;  // twips
constexpr int kRoleWidth = 1185, kRoleHeight = 630;
constexpr int kRoleLeft = 360, kRoleColumnStep = 1725, kRoleTop = 450, kRoleRowStep = 810;
constexpr double kFontPoints = 9.75;
constexpr int kBlinkMs = 500;
constexpr VbColor kTabOff = 0x808080;     // grey
constexpr VbColor kTabOn = 0xE0E0E0;      // light grey
constexpr VbColor kTabChosen = 0xFFFF;    // yellow
constexpr int kChk = 0, kDay = 1, kAll = 2, kPax = 3;
const char* const kRoles[12] = {"PIC", "SIC", "ATN", "DSP", "DO", "CP", "FSO", "CHK", "DM", "ADM", "OWN", "OTH"};

bool online(const Shell& shell) { return shell.online(); }

// Why a tunnel could not start, as the board's one message tells it.
QString tunnelFailure(ServerLink& server) {
  return QStringLiteral("Connection with server Failed! ") + DatabaseOutcome::notReached(server.failureReason()).reason();
}

// The entry box takes a text only when the board can post it whole; why
// it refused the last one waits here until the crew is told.
class BoardEntryValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    const std::optional<QString> refusal = boardMessageRefusal(input);
    if (!refusal) return Acceptable;
    lastRefusal = *refusal;
    return Invalid;
  }
  mutable QString lastRefusal;
};

// What the window tells the crew it waits for.
const QString kLoading = QStringLiteral("Loading the messages from the company server...");
const QString kPosting = QStringLiteral("Posting the message to the company server...");

}  // namespace

MsgBoardPage::MsgBoardPage(Designer& d, CommsPages& pages, int left, int top) : pages_(pages), shell_(pages.shell) {
  Msgboard[0] = d.frame(&shell_.mainWindow(), "Msgboard", "I am", left, top, kPageWidth, kPageHeight);
  Msgboard[1] = d.frame(&shell_.mainWindow(), "Msgboard", "", left, top + kPageHeight + 200, kPageWidth, kPageHeight);
  for (int i = 0; i < 2; ++i) {
    QFrame* frame = Msgboard[std::size_t(i)];
    // A control array of two frames: the window records each one's index
    // as it files the page's controls.
    frame->setObjectName(controlObjectName(QStringLiteral("Msgboard"), i));
    setColors(frame, RGB(255, 255, 255), RGB(0, 0, 0));
  }
  for (int i = 0; i < 12; ++i) {
    Command11[std::size_t(i)] = d.button(Msgboard[0], "Command11", i, kRoles[i], kRoleLeft + (i / 4) * kRoleColumnStep,
                                         kRoleTop + (i % 4) * kRoleRowStep, kRoleWidth, kRoleHeight, kFontPoints);
    QObject::connect(Command11[std::size_t(i)], &QPushButton::clicked, Msgboard[0], [this, i] { Command11_Click(i); });
  }
  // The entry box comes first in the window's collection: the keypads find
  // the first "Text8" as the box they type into.
  Text8Entry = d.textBox(Msgboard[1], "Text8", 1, "", 150, 2805, 5280, 975, kFontPoints);
  // A box several lines high: the message starts at its top, as typed.
  Text8Entry->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A text the board cannot post whole (too long, a control character) is
  // refused whole, and the crew is told why once the box has undone it. The
  // box takes one character more than a message holds, so that a longer
  // paste reaches the check instead of being cut without a word.
  auto* entryCheck = new BoardEntryValidator(Text8Entry);
  Text8Entry->setValidator(entryCheck);
  Text8Entry->setMaxLength(kLongestBoardMessage + 1);
  QObject::connect(Text8Entry, &QLineEdit::inputRejected, Text8Entry, [this, entryCheck] {
    if (refusalPending_) return;  // one paste can be refused twice: one message
    refusalPending_ = true;
    QTimer::singleShot(0, Text8Entry, [this, entryCheck] {
      refusalPending_ = false;
      if (!entryCheck->lastRefusal.isEmpty())
        MsgBox(entryCheck->lastRefusal + QStringLiteral("\nThe box keeps what it held."), kOkOnly);
      entryCheck->lastRefusal.clear();
    });
  });
  Text8List = new QPlainTextEdit(Msgboard[1]);
  Text8List->setObjectName(QStringLiteral("Text8_0"));
  Text8List->setGeometry(Designer::designRect(135, 90, 5295, 2550));
  Text8List->setReadOnly(true);
  shell_.addControl(Text8List, ControlKind::TextBox, QStringLiteral("Text8"), 0);
  QObject::connect(Text8Entry, &QLineEdit::textChanged, Msgboard[1], [this] { Text8_Change(1); });
  onFocusIn(Text8Entry, [this] { Text8_GotFocus(1); });
  onFocusIn(Text8List, [this] { Text8_GotFocus(0); });
  Timer2 = new QTimer(Msgboard[0]);
  Timer2->setInterval(kBlinkMs);
  QObject::connect(Timer2, &QTimer::timeout, Msgboard[0], [this] { Timer2_Timer(); });
  for (int i = 0; i < 4; ++i)
    shell_.onBoardTabClick(i, [this, i] { MsgBrd_Click(i); });
  for (QFrame* frame : Msgboard) frame->hide();
}

bool MsgBoardPage::boardShown() const { return isShown(Msgboard[1]); }

void MsgBoardPage::setTab(int index, unsigned colour) { shell_.setBoardTabColour(index, colour); }

void MsgBoardPage::fTableCount() {
  const QDate today = clock().utcNow().date();
  ServerLink& server = pages_.server();
  if (online(shell_)) {
    // The text being typed stays: a reload must not lose an unsent message.
    Text8List->clear();
    const QString tail = boardTailKey(shell_.common().aircraft.currentName());
    const int pax = PaxMsgFlag;
    const QDate first = shell_.boardTabColour(kDay) == kTabChosen ? dayViewFirstDate(today) : QDate();
    auto messages = std::make_shared<BoardRows>();
    // No database can be reached without the tunnel; a tunnel that could
    // not start is told in the one message below.
    const DatabaseOutcome outcome =
        server.OpenTunnel(TunnelReport::Caller) == TunnelStart::Failed
            ? DatabaseOutcome::notReached(tunnelFailure(server))
            : server.run(
                  kMessageDatabase,
                  [messages, tail, pax, first](QSqlDatabase& db, DatabaseJobControl&) {
                    *messages = loadBoardMessages(db, tail, pax, first);
                  },
                  kLoading);
    // The crew is told why, on the line after the connection sentence: the
    // next try works once the server is back, whatever page is shown.
    if (!outcome.reached) {
      reportDatabaseError(VbError(kErrConnectionUnusable, QString()), outcome.reason());
      return;
    }
    if (outcome.failed) {
      if (reportDatabaseError(VbError(outcome.errorNumber, outcome.description), outcome.reason())) return;
    } else {
      Text8List->setPlainText(boardText(messages->messages, messages->olderLeftOut));
      if (!messages->messages.empty()) shell_.common().settings.LastMsgIndex = messages->messages.front().index;
    }
  }
  // SEND stays lit while a kept message waits to be sent.
  shell_.SetNavButton(Text8Entry->text().isEmpty() ? QStringLiteral("A1") : QStringLiteral("A1C1"));
  shell_.startMessagePoll();
  pages_.userInformation.save();
}

void MsgBoardPage::leaveIfNotInFront() {
  if (!opened_ || isInFront(Msgboard[0]) || isInFront(Msgboard[1])) return;
  opened_ = false;
  // A board under another page is not come back to: it goes, so that no
  // key or keypad reaches it from behind.
  for (QFrame* frame : Msgboard) frame->hide();
  if (!Command11[0]->isEnabled()) ToggleIam();
  pages_.closeTunnel();
  // Its key and tabs no longer act on it: SEND is ENTER again, and only Msg
  // is offered, to open the board anew.
  if (shell_.keyCaption(kNavKeyEnter) == QLatin1String("SEND")) shell_.setKeyCaption(kNavKeyEnter, "ENTER");
  shell_.setBoardTabCaption(kChk, QStringLiteral("Msg"));
  setTab(kChk, kTabOn);
  for (int tab : {kDay, kAll, kPax}) setTab(tab, kTabOff);
}

void MsgBoardPage::ToggleIam() {
  const bool enable = !Command11[0]->isEnabled();
  for (QPushButton* b : Command11) b->setEnabled(enable);
}

void MsgBoardPage::Command11_Click(int Index) {
  if (pages_.server().busy()) return;  // the board is being loaded already
  MsgAuthor = Command11[std::size_t(Index)]->text();
  PaxMsgFlag = 0;
  if (!online(shell_)) return;
  ToggleIam();
  Msgboard[0]->hide();
  shell_.showAtPagePosition(Msgboard[1]);
  shell_.SetNavButton(QStringLiteral("A1"));
  shell_.setKeyCaption(kNavKeyEnter, QStringLiteral("SEND"));
  shell_.setBoardTabCaption(kChk, QStringLiteral("Chk"));
  setTab(kChk, kTabOn);
  setTab(kDay, kTabChosen);
  setTab(kAll, kTabOn);
  setTab(kPax, kTabOn);
  fTableCount();
}

void MsgBoardPage::MsgBrd_Click(int Index) {
  shell_.stopMessagePoll();
  const VbColor colour = shell_.boardTabColour(Index);
  if (colour != kTabOn && colour != kTabChosen && !Timer2->isActive()) return;
  // A load or post is running: this click waits for nothing and changes nothing.
  if (pages_.server().busy()) return;
  Timer2->stop();
  auto step = [](auto&& statement) {
    try {
      statement();
    } catch (const VbError& e) {
      MsgBox(QStringLiteral("Err = ") + QString::number(e.code()), kOkOnly, e.description());
    }
  };
  switch (Index) {
    case kChk:
      if (boardShown()) {
        step([&] { setTab(kChk, kTabOn); });
        step([&] { fTableCount(); });
      } else {
        step([&] {
          opened_ = true;
          shell_.showAtPagePosition(Msgboard[0]);
        });
        step([&] { setTab(kChk, kTabOff); });
        step([&] { shell_.SetNavButton(QStringLiteral("A1")); });
        step([&] { shell_.sideKeysOff(); });
        // Up by the time a role is chosen.
        step([&] { pages_.server().OpenTunnel(); });
      }
      return;
    case kDay:
    case kAll:
      step([&] { setTab(Index, kTabChosen); });
      step([&] { setTab(Index == kDay ? kAll : kDay, kTabOn); });
      break;
    case kPax:
      step([&] {
        const bool on = shell_.boardTabColour(kPax) == kTabChosen;
        setTab(kPax, on ? kTabOn : kTabChosen);
        PaxMsgFlag = on ? 0 : 1;
      });
      break;
    default: return;
  }
  step([&] { fTableCount(); });
}

void MsgBoardPage::Text8_Change(int Index) {
  if (Index != 1) return;
  shell_.stopMessagePoll();
  shell_.SetNavButton(QStringLiteral("A1C1"));
}

void MsgBoardPage::Text8_GotFocus(int Index) {
  if (Index == 0) {
    Text8Entry->setFocus();
    return;
  }
  pages_.focus.recordFocus(Text8Entry);
}

void MsgBoardPage::PostMessage() {
  if (!boardShown() || !online(shell_) || pages_.server().busy()) return;
  const QString text = Text8Entry->text();
  if (text.isEmpty()) return;
  // The screen's keypads set the box's text whole, past the box's own
  // check: a message the board cannot hold whole is never posted cut.
  if (const std::optional<QString> refusal = boardMessageRefusal(text)) {
    MsgBox(QStringLiteral("The message was not posted:\n") + *refusal, kOkOnly);
    return;
  }
  ServerLink& server = pages_.server();
  QString failure;
  // One message says why, a tunnel that cannot start included.
  if (server.OpenTunnel(TunnelReport::Caller) == TunnelStart::Failed) {
    failure = tunnelFailure(server);
  } else {
    const QString author = MsgAuthor, tail = boardTailKey(shell_.common().aircraft.currentName());
    const int pax = PaxMsgFlag;
    const DatabaseOutcome outcome = server.run(
        kMessageDatabase,
        [author, tail, text, pax](QSqlDatabase& db, DatabaseJobControl&) {
          postBoardMessage(db, author, tail, text, pax);
        },
        kPosting);
    if (!outcome.ok()) failure = outcome.reason();
  }
  if (!failure.isEmpty()) {
    // The text stays in the box for another try.
    MsgBox(QStringLiteral("The message was not posted:\n") + failure, kOkOnly);
    return;
  }
  // What the crew typed while the message was being posted stays.
  const QString now = Text8Entry->text();
  Text8Entry->setText(now.startsWith(text) ? now.mid(text.size()) : now);
  fTableCount();
}

void MsgBoardPage::CheckNewMsg() {
  if (!online(shell_)) {
    setTab(kChk, kTabOff);
    return;
  }
  if (pollRunning_) {
    pollAgain_ = true;
    return;
  }
  ServerLink& server = pages_.server();
  // Never beside an operation the crew waits for, and with no usable tunnel
  // settings there is nothing to ask.
  if (server.busy() || !tunnelNamesUsable(server.settingsSource().tunnel)) {
    shell_.startMessagePoll();
    return;
  }
  // A tunnel that cannot start is told once, as a notice that waits for no
  // one, until the server is reached again.
  if (server.OpenTunnel(TunnelReport::NoticeOnce) == TunnelStart::Failed) {
    shell_.startMessagePoll();
    return;
  }
  pollRunning_ = true;
  const QString tail = boardTailKey(shell_.common().aircraft.currentName());
  const long last = shell_.common().settings.LastMsgIndex;
  const bool timerWasRunning = shell_.messagePollRunning();
  auto found = std::make_shared<bool>(false);
  server.runInBackground(
      kMessageDatabase,
      [found, tail, last](QSqlDatabase& db, DatabaseJobControl&) { *found = hasMessagesAfter(db, tail, last); },
      [this, found, tail, timerWasRunning](const DatabaseOutcome& outcome) {
        pollEnded(outcome.ok(), *found, tail, timerWasRunning);
      });
}

void MsgBoardPage::pollEnded(bool answered, bool found, const QString& tail, bool timerWasRunning) {
  pollRunning_ = false;
  ServerLink& server = pages_.server();
  // The poll timer stopped meanwhile (another page opened, a tab clicked, a
  // message typed) stays stopped; an answer for the aircraft chosen before
  // is passed over.
  const bool timerStoppedMeanwhile = timerWasRunning && !shell_.messagePollRunning();
  const bool sameAircraft = tail == boardTailKey(shell_.common().aircraft.currentName());
  if (answered && found && sameAircraft) {
    setTab(kChk, kTabChosen);
    Timer2->start();
    shell_.stopMessagePoll();
  } else if (answered && sameAircraft) {
    setTab(kChk, kTabOn);
    Timer2->stop();
    if (!timerStoppedMeanwhile) shell_.startMessagePoll();
  } else if (!timerStoppedMeanwhile) {
    // Not answered: asked again a minute later.
    shell_.startMessagePoll();
  }
  // In every case, also a tunnel the board or the risk pages started: they
  // start it again when they need it.
  server.CloseTunnel();
  if (pollAgain_) {
    pollAgain_ = false;
    CheckNewMsg();
  }
}

void MsgBoardPage::Timer2_Timer() {
  shell_.stopMessagePoll();
  setTab(kChk, shell_.boardTabColour(kChk) == kTabChosen ? kTabOff : kTabChosen);
}

}  // namespace xev
