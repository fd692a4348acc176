#include "platform/colors.h"

namespace xev {

QColor toQColor(VbColor c) {
  if (c & 0x80000000u) {
    // System colours: the window background, white, behind a box ready for
    // entry; the active window border's light grey behind grid headings;
    // every other one is window text, the dim grey of inert keys.
    if (c == kVbWindowBackground) return QColor(Qt::white);
    if (c == kVbActiveBorder) return QColor(0xB4, 0xB4, 0xB4);
    return QColor(0x80, 0x80, 0x80);
  }
  return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

}  // namespace xev
