// Twips to pixels: the scale from the screen or a test override, and the
// rounding of positions.
#include <gtest/gtest.h>

#include <limits>

#include "platform/colors.h"
#include "platform/twips.h"

using namespace xev;

TEST(Twips, OverrideFixesTheScaleAndZeroReturnsToTheScreen) {
  setTwipsPerPixel(12, 10);
  EXPECT_EQ(TwipsPerPixelX(), 12);
  EXPECT_EQ(TwipsPerPixelY(), 10);
  setTwipsPerPixel(0, 0);
  const int screenX = TwipsPerPixelX();
  EXPECT_GT(screenX, 0);
  EXPECT_GT(TwipsPerPixelY(), 0);
  setTwipsPerPixel(-4, -4);  // nonsense means "no override"
  EXPECT_EQ(TwipsPerPixelX(), screenX);
  setTwipsPerPixel(0, 0);
}

TEST(Twips, ToPixelsRoundsToTheNearestPixel) {
  const struct {
    const char* name;
    double twips;
    int twipsPerPixel;
    int pixels;
  } rows[] = {
      {"page left at 96 dpi", 1185, 15, 79},
      {"page left at 120 dpi", 1185, 12, 99},
      {"just under a half", 22, 15, 1},
      {"a half rounds away from zero", 7.5, 15, 1},
      {"a negative half", -7.5, 15, -1},
      {"below a half", 7, 15, 0},
      {"zero", 0, 15, 0},
      {"no scale counts as the design scale", 1185, 0, 79},
      // Absurd factors and stored sizes stay far off screen, never undefined.
      {"beyond any screen", 1e300, 15, 1 << 24},
      {"far beyond to the left", -1e300, 15, -(1 << 24)},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), 15, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(twipsToPixels(r.twips, r.twipsPerPixel), r.pixels);
  }
  EXPECT_EQ(pixelsToTwips(79, 15), 1185);
}

TEST(Colors, BgrValuesBecomeTheirColoursAndSystemTextIsGrey) {
  EXPECT_EQ(toQColor(kVbYellow), QColor(255, 255, 0));
  EXPECT_EQ(toQColor(kVbGreen), QColor(0, 255, 0));
  EXPECT_EQ(toQColor(kVbCyan), QColor(0, 255, 255));
  EXPECT_EQ(toQColor(RGB(1, 2, 3)), QColor(1, 2, 3));
  EXPECT_EQ(toQColor(kVbWindowText), QColor(0x80, 0x80, 0x80));
  EXPECT_EQ(toQColor(kVbWindowBackground), QColor(Qt::white));
}
