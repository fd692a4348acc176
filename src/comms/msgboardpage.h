// The crew message board: the role frame "I am" (Msgboard(0), twelve role
// buttons), the board (Msgboard(1): the message list and the entry box), the
// four bezel tabs' handlers, the post that ENTER ("SEND") makes, and the
// new-message poll with its blinking tab. Every operation brings the tunnel
// up before it opens the message database; the poll closes only a tunnel it
// started itself, so it never cuts the board's.
#pragma once
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <array>

namespace xev {

class Designer;
class Form1;

class MsgBoardPage {
 public:
  MsgBoardPage(Designer& d, Form1& f, int left, int top);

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
  void CheckNewMsg();
  void Timer3_Timer() { CheckNewMsg(); }
  void Timer2_Timer();

  bool boardShown() const;

 private:
  bool openMessageDatabase();
  void setTab(int index, unsigned colour);
  Form1& f_;
};

// Builds the role frame and the board into the window (Form1::msgBoardPage).
void buildMsgBoardPages(Designer& d, Form1& f);

}  // namespace xev
