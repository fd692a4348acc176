// The crew message board: the role frame "I am" (Msgboard(0), twelve role
// buttons), the board (Msgboard(1): the message list and the entry box), the
// four bezel tabs' handlers, the post that ENTER ("SEND") makes, and the
// new-message poll with its blinking tab. Every operation brings the tunnel
// up before it works on the message database. The crew's operations are
// waited for while the window goes on (a second one is refused meanwhile);
// the poll runs in the background, never holds the crew's input, and closes
// the tunnel when it ends.
#pragma once
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <array>

namespace xev {

class Designer;
struct CommsPages;
class Shell;

class MsgBoardPage {
 public:
  MsgBoardPage(Designer& d, CommsPages& pages, int left, int top);

  // ---- controls -------------------------------------------------------------
  std::array<QFrame*, 2> Msgboard{};        // 0 "I am", 1 the board
  std::array<QPushButton*, 12> Command11{};  // the role buttons
  QLineEdit* Text8Entry = nullptr;           // Text8(1), the message being typed
  QPlainTextEdit* Text8List = nullptr;       // Text8(0), the messages shown
  QTimer* Timer2 = nullptr;                  // the new-message blink, 500 ms

  // ---- state ----------------------------------------------------------------
  QString MsgAuthor;   // the role last pressed, the author of posts
  int PaxMsgFlag = 0;  // 1 while the Pax tab is on

  // ---- handlers -------------------------------------------------------------
  void fTableCount();
  void Command11_Click(int Index);
  void ToggleIam();
  void MsgBrd_Click(int Index);
  void Text8_Change(int Index);
  void Text8_GotFocus(int Index);
  // ENTER while the board is shown: posts the entry box's text and reloads.
  void PostMessage();
  // The poll: starts the question in the background and returns; the tab
  // and the timers change when the answer comes.
  void CheckNewMsg();
  void Timer3_Timer() { CheckNewMsg(); }
  void Timer2_Timer();

  bool boardShown() const;
  // The crew has left the board (its frames hidden, or a page shown over
  // them) since the Msg tab opened it: the board is put away, its tunnel
  // closed at once and its roles given back for the next visit. Nothing
  // while the board is in front or was not opened.
  void leaveIfNotInFront();
  // A poll has been started and has not yet answered.
  bool pollRunning() const { return pollRunning_; }

 private:
  void pollEnded(bool answered, bool found, const QString& tail, bool timerWasRunning);
  void setTab(int index, unsigned colour);
  CommsPages& pages_;
  Shell& shell_;
  bool opened_ = false;  // the Msg tab opened the board and its tunnel: left, both go
  bool pollRunning_ = false;
  bool pollAgain_ = false;
  bool refusalPending_ = false;  // the entry box refused a text; the crew is told next  // asked for while one ran: the answer may be another aircraft's
};

}  // namespace xev
