#include "comms/msgboardpage.h"

#include "app/designer.h"
#include "app/focusevents.h"
#include "app/forecolor.h"
#include "app/labelmouse.h"
#include "app/form1.h"
#include "app/navprofile.h"
#include "comms/databaseerror.h"
#include "comms/msgboard.h"
#include "comms/serverlink.h"
#include "comms/sqlvalues.h"
#include "platform/clock.h"
#include "platform/colors.h"
#include "platform/messagebox.h"
#include "platform/vberror.h"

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

bool online(Form1& f) { return f.isOnline && f.isOnline(); }

}  // namespace

MsgBoardPage::MsgBoardPage(Designer& d, Form1& f, int left, int top) : f_(f) {
  Msgboard[0] = d.frame(&f, "Msgboard", "I am", left, top, kPageWidth, kPageHeight);
  Msgboard[1] = d.frame(&f, "Msgboard", "", left, top + kPageHeight + 200, kPageWidth, kPageHeight);
  for (int i = 0; i < 2; ++i) {
    QFrame* frame = Msgboard[std::size_t(i)];
    // A control array of two frames: the shell asks for each by its index.
    frame->setObjectName(controlObjectName(QStringLiteral("Msgboard"), i));
    f.controls.at(f.controls.indexOf(frame)).arrayIndex = i;
    setBackColor(frame, RGB(0, 0, 0));
    setForeColor(frame, RGB(255, 255, 255));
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
  Text8List = new QPlainTextEdit(Msgboard[1]);
  Text8List->setObjectName(QStringLiteral("Text8_0"));
  Text8List->setGeometry(Designer::designRect(135, 90, 5295, 2550));
  Text8List->setReadOnly(true);
  f.controls.add(Text8List, ControlKind::TextBox, QStringLiteral("Text8"), 0);
  QObject::connect(Text8Entry, &QLineEdit::textChanged, Msgboard[1], [this] { Text8_Change(1); });
  onFocusIn(Text8Entry, [this] { Text8_GotFocus(1); });
  onFocusIn(Text8List, [this] { Text8_GotFocus(0); });
  Timer2 = new QTimer(Msgboard[0]);
  Timer2->setInterval(kBlinkMs);
  QObject::connect(Timer2, &QTimer::timeout, Msgboard[0], [this] { Timer2_Timer(); });
  for (int i = 0; i < 4; ++i) onLabelMouse(f.MsgBrd[std::size_t(i)], {nullptr, nullptr, [this, i] { MsgBrd_Click(i); }});
  for (QFrame* frame : Msgboard) frame->hide();
}

bool MsgBoardPage::boardShown() const { return isShown(Msgboard[1]); }

void MsgBoardPage::setTab(int index, unsigned colour) { setForeColor(f_.MsgBrd[std::size_t(index)], colour); }

// The tunnel first, then the message database: a tunnel ended meanwhile
// (the poll's, or one that failed) is started again.
bool MsgBoardPage::openMessageDatabase() {
  ServerLink& server = f_.server();
  if (server.OpenTunnel() == TunnelStart::Failed) return false;
  return server.OpenDatabase(kMessageDatabase);
}

void MsgBoardPage::fTableCount() {
  const QDate today = clock().utcNow().date();
  ServerLink& server = f_.server();
  if (online(f_)) {
    // The text being typed stays: a reload must not lose an unsent message.
    Text8List->clear();
    try {
      if (!server.MsgConn().isOpen()) throw VbError(kErrConnectionUnusable, QString());
      const bool dayView = foreColor(f_.MsgBrd[kDay]) == kTabChosen;
      const auto messages = loadBoardMessages(server.MsgConn(), boardTailKey(f_.st.aircraft.currentName()),
                                              PaxMsgFlag, dayView ? dayViewFirstDate(today) : QDate());
      Text8List->setPlainText(boardText(messages));
      if (!messages.empty()) f_.st.settings.LastMsgIndex = messages.front().index;
    } catch (const VbError& e) {
      if (reportDatabaseError(e)) {
        server.releaseConnection(kMessageDatabase);
        return;
      }
    }
  }
  // SEND stays lit while a kept message waits to be sent.
  f_.SetNavButton(Text8Entry->text().isEmpty() ? QStringLiteral("A1") : QStringLiteral("A1C1"));
  server.releaseConnection(kMessageDatabase);
  f_.Timer3->start();
  f_.CompanyInfoSave();
}

void MsgBoardPage::ToggleIam() {
  const bool enable = !Command11[0]->isEnabled();
  for (QPushButton* b : Command11) b->setEnabled(enable);
}

void MsgBoardPage::Command11_Click(int Index) {
  MsgAuthor = Command11[std::size_t(Index)]->text();
  PaxMsgFlag = 0;
  if (!online(f_)) return;
  ToggleIam();
  openMessageDatabase();
  Msgboard[0]->hide();
  f_.showAtPagePosition(Msgboard[1]);
  f_.SetNavButton(QStringLiteral("A1"));
  f_.NavButton[kNavKeyEnter]->setText(QStringLiteral("SEND"));
  f_.MsgBrd[kChk]->setText(QStringLiteral("Chk"));
  setTab(kChk, kTabOn);
  setTab(kDay, kTabChosen);
  setTab(kAll, kTabOn);
  setTab(kPax, kTabOn);
  fTableCount();
}

void MsgBoardPage::MsgBrd_Click(int Index) {
  f_.Timer3->stop();
  const VbColor colour = foreColor(f_.MsgBrd[std::size_t(Index)]);
  if (colour != kTabOn && colour != kTabChosen && !Timer2->isActive()) return;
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
        step([&] { openMessageDatabase(); });
        step([&] { fTableCount(); });
      } else {
        step([&] { f_.showAtPagePosition(Msgboard[0]); });
        step([&] { setTab(kChk, kTabOff); });
        step([&] { f_.SetNavButton(QStringLiteral("A1")); });
        // Up by the time a role is chosen.
        step([&] { f_.server().OpenTunnel(); });
      }
      return;
    case kDay:
    case kAll:
      step([&] { setTab(Index, kTabChosen); });
      step([&] { setTab(Index == kDay ? kAll : kDay, kTabOn); });
      break;
    case kPax:
      step([&] {
        const bool on = foreColor(f_.MsgBrd[kPax]) == kTabChosen;
        setTab(kPax, on ? kTabOn : kTabChosen);
        PaxMsgFlag = on ? 0 : 1;
      });
      break;
    default: return;
  }
  step([&] { openMessageDatabase(); });
  step([&] { fTableCount(); });
}

void MsgBoardPage::Text8_Change(int Index) {
  if (Index != 1) return;
  f_.Timer3->stop();
  f_.SetNavButton(QStringLiteral("A1C1"));
}

void MsgBoardPage::Text8_GotFocus(int Index) {
  if (Index == 0) {
    Text8Entry->setFocus();
    return;
  }
  f_.st.shell.FocusIndex = f_.controls.indexOf(Text8Entry);
}

void MsgBoardPage::PostMessage() {
  if (!boardShown() || !online(f_)) return;
  const QString text = Text8Entry->text();
  if (text.isEmpty()) return;
  ServerLink& server = f_.server();
  QString failure;
  if (!openMessageDatabase()) {
    failure = server.failureReason();
  } else {
    try {
      postBoardMessage(server.MsgConn(), MsgAuthor, boardTailKey(f_.st.aircraft.currentName()), text, PaxMsgFlag);
    } catch (const VbError& e) {
      failure = e.description();
    }
  }
  if (!failure.isEmpty()) {
    server.releaseConnection(kMessageDatabase);
    // The text stays in the box for another try.
    MsgBox(QStringLiteral("The message was not posted:\n") + failure, kOkOnly);
    return;
  }
  Text8Entry->clear();
  fTableCount();
}

void MsgBoardPage::CheckNewMsg() {
  if (!online(f_)) {
    setTab(kChk, kTabOff);
    return;
  }
  ServerLink& server = f_.server();
  // Never inside another wait for the server, and never a message box from
  // a poll: with no usable tunnel settings there is nothing to ask.
  if (server.busy() || tunnelArguments(server.settingsSource().tunnel).isEmpty()) {
    f_.Timer3->start();
    return;
  }
  const TunnelStart tunnel = server.OpenTunnel();
  if (tunnel != TunnelStart::Failed && server.OpenDatabase(kMessageDatabase)) {
    try {
      if (hasMessagesAfter(server.MsgConn(), boardTailKey(f_.st.aircraft.currentName()),
                           f_.st.settings.LastMsgIndex)) {
        setTab(kChk, kTabChosen);
        Timer2->start();
        f_.Timer3->stop();
      } else {
        setTab(kChk, kTabOn);
        Timer2->stop();
        f_.Timer3->start();
      }
    } catch (const VbError&) {
      // A poll that fails is tried again a minute later.
      f_.Timer3->start();
    }
  } else {
    f_.Timer3->start();
  }
  server.releaseConnection(kMessageDatabase);
  // Only a tunnel this poll started: the board's stays up.
  if (tunnel == TunnelStart::Started) server.CloseTunnel();
}

void MsgBoardPage::Timer2_Timer() {
  f_.Timer3->stop();
  setTab(kChk, foreColor(f_.MsgBrd[kChk]) == kTabChosen ? kTabOff : kTabChosen);
}

}  // namespace xev
