// The two arrow keys on the right of the bezel. On the main menu, the results
// page and the seat map they size the text (a point up or down, then a new
// layout pass); on the performance inputs page they page through the option
// panel, whose page is held only in which arrows are showing.
#include <algorithm>

#include "ui/bezellayout.h"
#include "datafiles/settingsfile.h"
#include "app/form1.h"
#include "weightbalance/weightbalancefeature.h"
#include "platform/twips.h"
#include "weightbalance/paxpage.h"

namespace xev {

namespace {
constexpr int kUpper = 0, kLower = 5;
constexpr int kThirdPageSlots[2] = {17, 18};

// Puts a page back into the screen area after a layout pass moved it away.
// Its place in the stacking order stays, so the screen-fit page opened over
// it stays on top.
void putBack(Form1& f, QWidget* page) {
  const int tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
  page->move(twipsToPixels(scaledTwips(f.st.layout.ScaleX, bezel::kScreenArea.left, tx), tx),
             twipsToPixels(scaledTwips(f.st.layout.ScaleY, bezel::kScreenArea.top, ty), ty));
  page->show();
}
}  // namespace

void Form1::RightSide_Click(int Index) {
  // The arrows act on the page in front, never on one another page lies
  // over: the font sizes of the main menu, the seat map and the results, or
  // the rows of the inputs page. On any other page they do nothing.
  const bool mainMenu = isInFront(NewFirstFrame);
  if (mainMenu || isInFront(controls.widget("SeatsGrid")) || isInFront(controls.widget("PerformGrid"))) {
    Single& offset = mainMenu ? st.layout.FontAdjust : st.layout.GridFontAdjust;
    if (Index == kUpper) offset = offset + 1;
    if (Index == kLower) offset = offset - 1;
    // The grids are laid out in a fixed width: their offset stops at the
    // bounds within which every figure, name and unit stays whole.
    if (!mainMenu) offset = std::clamp(offset, kMinGridFontAdjust, kMaxGridFontAdjust);
    Resize_For_Resolution(st.layout.FitFactorX, st.layout.FitFactorY);
    if (mainMenu) {
      putBack(*this, NewFirstFrame);
    } else if (QWidget* results = controls.widget("PerfFrame"); results && isShown(results)) {
      putBack(*this, results);
      SetNavButton("A1B1B3B6");
    } else if (QWidget* seats = controls.widget("Pax")) {
      putBack(*this, seats);
      SetNavButton("A1B6B7C3");
      weightBalance->paxPage->SetLeftButton(1);
    }
    return;
  }

  // Option-panel paging; the rows are laid out by the inputs page
  // (ShowParameters). Only an arrow the page shows pages it: a dark arrow
  // (Ctrl+F7 or Ctrl+F12 with none to the side) would page to rows that
  // are not there and light an arrow that leads nowhere.
  if (!isInFront(controls.widget("Chart4Frame"))) return;
  if ((Index != kUpper && Index != kLower) || RightSide[std::size_t(Index)]->isHidden()) return;
  auto showRows = [this](int start) {
    if (ShowParameters) ShowParameters(start);
  };
  // A third page exists when slot 17 or 18 carries a parameter.
  const auto& names = st.perf.params.ParamName;
  const bool thirdPage = !names[kThirdPageSlots[0]].isEmpty() || !names[kThirdPageSlots[1]].isEmpty();
  if (Index == kLower) {
    FlashBtn(RightSide[kLower], thirdPage ? "Y" : "N");
    if (!RightSide[kUpper]->isHidden()) {
      FlashBtn(RightSide[kLower], "N");
      showRows(17);
    } else {
      showRows(9);
    }
    FlashBtn(RightSide[kUpper], "Y");
  } else if (Index == kUpper) {
    if (!RightSide[kLower]->isHidden()) {
      FlashBtn(RightSide[kUpper], "N");
      showRows(0);
      Text14->setFocus();
    } else if (thirdPage) {
      FlashBtn(RightSide[kLower], "Y");
      showRows(9);
    } else {
      FlashBtn(RightSide[kLower], "N");
      showRows(0);
      FlashBtn(RightSide[kUpper], "N");
    }
  }
}

}  // namespace xev
