// The message board in the window: built with the other pages, beside the
// head.
#include "ui/designer.h"
#include "app/form1.h"
#include "comms/msgboardpage.h"

namespace xev {

namespace {
constexpr int kDesignLeft = 8400;  // twips, where pages are parked
constexpr int kBoardTop = 68000;
}  // namespace

void buildMsgBoardPages(Designer& d, Form1& f) {
  f.msgBoardPage = new MsgBoardPage(d, f, kDesignLeft, kBoardTop);
  ownedByFrame(f.msgBoardPage, f.msgBoardPage->Msgboard[0]);
  MsgBoardPage* board = f.msgBoardPage;
  QObject::connect(f.Timer3, &QTimer::timeout, board->Msgboard[0], [board] { board->Timer3_Timer(); });
}

}  // namespace xev
