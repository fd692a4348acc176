// Twips, the design unit of every position and size: 1440 to the inch, so 15
// to the pixel at 96 dots per inch and 12 at 120. Widgets are placed in pixels
// from design twips through these helpers.
#pragma once
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace xev {

constexpr int kTwipsPerInch = 1440;
constexpr int kDesignTwipsPerPixel = 15;  // the design was drawn at 96 dpi

// Twips per pixel of the primary screen, from its logical DPI (15 at 96 dpi).
// Tests can fix it with setTwipsPerPixel (0 or less returns to the screen's value).
int TwipsPerPixelX();
int TwipsPerPixelY();
void setTwipsPerPixel(int x, int y);

// The furthest a control is ever placed from the window's corner, in
// pixels: far beyond any screen, yet far inside an int, so that no absurd
// factor or stored size turns into an undefined conversion.
inline constexpr double kMaxPlacementPixels = 1 << 24;

// Nearest pixel, a half away from zero, within +-kMaxPlacementPixels (not a
// number gives 0). A scale of 0 or less (no screen known) counts as the
// design scale rather than dividing by zero.
inline int twipsToPixels(double twips, int twipsPerPixel) {
  if (twipsPerPixel <= 0) twipsPerPixel = kDesignTwipsPerPixel;
  double px = twips / twipsPerPixel + (twips >= 0 ? 0.5 : -0.5);
  if (!(px == px)) px = 0;
  px = px < -kMaxPlacementPixels ? -kMaxPlacementPixels : px > kMaxPlacementPixels ? kMaxPlacementPixels : px;
  return static_cast<int>(px);
}
inline double pixelsToTwips(int pixels, int twipsPerPixel) { return double(pixels) * twipsPerPixel; }

// The same at the screen's own density, for the places and sizes a page sets
// while it runs (the design places are scaled by the screen fit instead).
inline int twipsToPixelsX(double twips) { return twipsToPixels(twips, TwipsPerPixelX()); }
inline int twipsToPixelsY(double twips) { return twipsToPixels(twips, TwipsPerPixelY()); }
inline double pixelsToTwipsX(int pixels) { return pixelsToTwips(pixels, TwipsPerPixelX()); }
inline double pixelsToTwipsY(int pixels) { return pixelsToTwips(pixels, TwipsPerPixelY()); }

// The screen a window lies on, in device pixels: its whole size (what the
// automatic fit is chosen from) and the part left free by panels and task
// bars (what a window may fill). Tests can fix it with setScreenArea
// (nullopt returns to the real screen).
struct ScreenArea {
  QSize size;
  QRect available;
};
ScreenArea screenArea(const QWidget* w);
void setScreenArea(std::optional<ScreenArea> fixed);

}  // namespace xev
