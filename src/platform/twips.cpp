#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace xev {

namespace {
int g_fixedX = 0, g_fixedY = 0;
std::optional<ScreenArea> g_fixedScreen;
// What the design fills when no screen is known at all.
constexpr QSize kNoScreen(1280, 742);

int fromDpi(double dpi) {
  if (dpi <= 0) return kDesignTwipsPerPixel;
  // At least 1: a screen finer than 2880 dpi must not give 0 to divide by.
  return std::max(1, int(kTwipsPerInch / dpi + 0.5));
}
}  // namespace

int TwipsPerPixelX() {
  if (g_fixedX) return g_fixedX;
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? fromDpi(s->logicalDotsPerInchX()) : kDesignTwipsPerPixel;
}

int TwipsPerPixelY() {
  if (g_fixedY) return g_fixedY;
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? fromDpi(s->logicalDotsPerInchY()) : kDesignTwipsPerPixel;
}

void setTwipsPerPixel(int x, int y) {
  g_fixedX = std::max(0, x);
  g_fixedY = std::max(0, y);
}

ScreenArea screenArea(const QWidget* w) {
  if (g_fixedScreen) return *g_fixedScreen;
  QScreen* s = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  if (!s) return {kNoScreen, QRect(QPoint(0, 0), kNoScreen)};
  const qreal ratio = s->devicePixelRatio();
  const QRect avail = s->availableGeometry();
  return {s->geometry().size() * ratio,
          QRect(avail.topLeft() * ratio, avail.size() * ratio)};
}

void setScreenArea(std::optional<ScreenArea> fixed) { g_fixedScreen = fixed; }

}  // namespace xev
