// The alert pop-up: its design and its handlers.
#include "app/alertpopuppage.h"

#include "ui/designer.h"
#include "ui/forecolor.h"
#include "platform/twips.h"

namespace xev {

namespace {
constexpr VbColor kAlertFrameColor = 0x80FFFF;
constexpr int kPageParkLeft = 8400, kPageParkTop = 30000;  // beside the head, out of sight
// The pop-up is centred in the screen area at design size; these constants
// are not scaled with the layout.
constexpr int kAlertAreaWidth = 5550, kAlertAreaLeft = 1140;
constexpr int kAlertAreaHeight = 3780, kAlertAreaTop = 780;
}  // namespace

AlertPopupPage::AlertPopupPage(Designer& d, QWidget* window) {
  AlertFrame = d.frame(window, "AlertFrame", "Alert Message", kPageParkLeft, kPageParkTop, 3060, 1515);
  setBackColor(AlertFrame, kAlertFrameColor);
  markPopUp(AlertFrame);  // the page under the alert keeps its keys
  for (int i = 0; i < 3; ++i) {
    auto* line = d.label(AlertFrame, "AlertMessage", i, "", 240, 375 + 285 * i, 2625, 315);
    setBackColor(line, kAlertFrameColor);
    // With a buddy a label reads its text as the design's labels do: "&&"
    // shows one ampersand ("W&&B" reads W&B).
    line->setBuddy(AlertFrame);
    AlertMessage[std::size_t(i)] = line;
  }
}

void AlertPopupPage::AlertFrame_Click() {
  if (Warning_Click) Warning_Click();
}

void AlertPopupPage::popUp() {
  const int tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
  const double left = (kAlertAreaWidth - double(AlertFrame->width()) * tx) / 2 + kAlertAreaLeft;
  const double top = (kAlertAreaHeight - double(AlertFrame->height()) * ty) / 2 + kAlertAreaTop;
  AlertFrame->move(twipsToPixels(left, tx), twipsToPixels(top, ty));
  AlertFrame->show();
  AlertFrame->raise();
}

}  // namespace xev
