// The platform's colour values: BGR integers (&HFFFF is yellow), with the
// system colours that have the high bit set (&H80000008 window text).
#pragma once
#include <QColor>
#include <cstdint>

namespace xev {

using VbColor = std::uint32_t;

constexpr VbColor kVbYellow = 0xFFFF;
constexpr VbColor kVbGreen = 0xFF00;
constexpr VbColor kVbCyan = 0xFFFF00;
constexpr VbColor kVbWindowText = 0x80000008;  // the inert key colour
constexpr VbColor kVbActiveBorder = 0x8000000A;  // behind the headings of a grid
constexpr VbColor kVbWindowBackground = 0x80000005;  // an input box ready for entry
constexpr VbColor RGB(int r, int g, int b) {
  return VbColor(r & 0xFF) | (VbColor(g & 0xFF) << 8) | (VbColor(b & 0xFF) << 16);
}

// The colour a widget paints for a platform colour value. The system
// window-text colour is drawn as the dim grey of an unlit avionics key.
QColor toQColor(VbColor c);

}  // namespace xev
