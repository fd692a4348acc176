#include "app/bezelart.h"

#include <QLinearGradient>
#include <QPainterPath>

#include "ui/bezellayout.h"
#include "platform/twips.h"

namespace xev {

namespace {
using bezel::TwipRect;

const QColor kBodyTop(0x3b, 0x3e, 0x44);
const QColor kBodyBottom(0x1f, 0x21, 0x24);
const QColor kBevelLight(0x6a, 0x6e, 0x76);
const QColor kBevelDark(0x0c, 0x0d, 0x0f);
const QColor kCapTop(0x5a, 0x5d, 0x63);
const QColor kCapBottom(0x2a, 0x2c, 0x30);
const QColor kCapEdge(0x12, 0x13, 0x15);
const QColor kScreenGlass(0x06, 0x08, 0x0c);
const QColor kEngraving(0x8c, 0x91, 0x9b);

// Pixels per design twip along each axis.
struct Scale {
  double x, y;
  QRectF rect(const TwipRect& r) const {
    return QRectF(r.left * x, r.top * y, r.width * x, r.height * y);
  }
  // A length drawn at `designPixels` on the design head, scaled with the head.
  double px(double designPixels) const { return designPixels * kDesignTwipsPerPixel * (x + y) / 2; }
};

void drawBody(QPainter& p, const QSize& client, const Scale& s) {
  const QRectF all(0, 0, client.width(), client.height());
  QLinearGradient body(all.topLeft(), all.bottomLeft());
  body.setColorAt(0, kBodyTop);
  body.setColorAt(1, kBodyBottom);
  p.fillRect(all, body);
  const double edge = std::max(1.0, s.px(2));
  p.setPen(QPen(kBevelLight, edge));
  p.drawLine(all.topLeft() + QPointF(edge, edge), all.topRight() + QPointF(-edge, edge));
  p.drawLine(all.topLeft() + QPointF(edge, edge), all.bottomLeft() + QPointF(edge, -edge));
  p.setPen(QPen(kBevelDark, edge));
  p.drawLine(all.bottomLeft() + QPointF(edge, -edge), all.bottomRight() + QPointF(-edge, -edge));
  p.drawLine(all.topRight() + QPointF(-edge, edge), all.bottomRight() + QPointF(-edge, -edge));
  // Mounting screws in the four corners of the head.
  const double r = s.px(5), inset = s.px(12);
  for (QPointF c : {all.topLeft() + QPointF(inset, inset), all.topRight() + QPointF(-inset, inset),
                    all.bottomLeft() + QPointF(inset, -inset), all.bottomRight() + QPointF(-inset, -inset)}) {
    p.setPen(QPen(kBevelDark, 1));
    p.setBrush(kCapTop);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(kBevelDark, std::max(1.0, s.px(1.2))));
    p.drawLine(c + QPointF(-r * 0.6, -r * 0.6), c + QPointF(r * 0.6, r * 0.6));
  }
}

void drawScreen(QPainter& p, const Scale& s) {
  const QRectF glass = s.rect(bezel::kScreenArea);
  const double rim = s.px(9);
  QRectF surround = glass.adjusted(-rim, -rim, rim, rim);
  p.setPen(QPen(kBevelLight, std::max(1.0, s.px(1))));
  p.setBrush(kBevelDark);
  p.drawRoundedRect(surround, s.px(6), s.px(6));
  p.setPen(Qt::NoPen);
  p.setBrush(kScreenGlass);
  p.drawRect(glass.adjusted(-s.px(2), -s.px(2), s.px(2), s.px(2)));
}

void drawCap(QPainter& p, const Scale& s, const QRectF& face) {
  const double gap = s.px(4);
  const QRectF cap = face.adjusted(-gap, -gap, gap, gap);
  const double radius = s.px(4);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 120));
  p.drawRoundedRect(cap.translated(s.px(1.5), s.px(2)), radius, radius);
  QLinearGradient g(cap.topLeft(), cap.bottomLeft());
  g.setColorAt(0, kCapTop);
  g.setColorAt(1, kCapBottom);
  p.setPen(QPen(kCapEdge, std::max(1.0, s.px(1))));
  p.setBrush(g);
  p.drawRoundedRect(cap, radius, radius);
}

void drawEngravedArrow(QPainter& p, const QRectF& box, bool up) {
  QPainterPath tri;
  const QPointF c = box.center();
  const double w = box.width() * 0.28, h = box.height() * 0.22;
  if (up) {
    tri.moveTo(c.x(), c.y() - h);
    tri.lineTo(c.x() + w, c.y() + h);
    tri.lineTo(c.x() - w, c.y() + h);
  } else {
    tri.moveTo(c.x(), c.y() + h);
    tri.lineTo(c.x() + w, c.y() - h);
    tri.lineTo(c.x() - w, c.y() - h);
  }
  tri.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x70, 0x74, 0x7c));
  p.drawPath(tri);
}

void drawKeys(QPainter& p, const Scale& s) {
  for (const auto& k : bezel::kNavKeys) drawCap(p, s, s.rect(k.rect));
  for (int i = 0; i < bezel::kSideKeyCount; ++i) {
    const int top = bezel::kSideKeyTops[i];
    const int left = i == bezel::kSideKeyCount - 1 ? bezel::kLeftSideLeftLast : bezel::kLeftSideLeft;
    drawCap(p, s, s.rect({left, top, bezel::kLeftSideWidth, bezel::kSideKeyHeight}));
  }
  // The right-hand column: the two arrow keys and the message-board tabs.
  for (const TwipRect& r : {bezel::kUpperArrow, bezel::kLowerArrow}) {
    const QRectF right = s.rect(r);
    drawCap(p, s, right);
    p.fillRect(right, QColor(0x2b, 0x29, 0x2d));
    drawEngravedArrow(p, right, r.top == bezel::kUpperArrow.top);
  }
  for (int top : bezel::kMsgBrdTops)
    drawCap(p, s, s.rect({bezel::kMsgBrdLeft, top, bezel::kMsgBrdWidth, bezel::kSideKeyHeight}));
  drawCap(p, s, s.rect(bezel::kWarningLamp));
  drawCap(p, s, s.rect(bezel::kOffKey));
  for (const auto& k : bezel::kNumPad) drawCap(p, s, s.rect(k.rect));
  for (int i = 0; i < bezel::kAlphaPadCount; ++i) drawCap(p, s, s.rect(bezel::alphaKeyRect(i)));
}

// The keypads' recessed panels, one behind each pad, so that each reads as a group.
void drawPanel(QPainter& p, const Scale& s, QRectF keys) {
  p.setPen(QPen(kBevelDark, std::max(1.0, s.px(1))));
  p.setBrush(QColor(0x26, 0x28, 0x2c));
  p.drawRoundedRect(keys.adjusted(-s.px(8), -s.px(8), s.px(8), s.px(8)), s.px(6), s.px(6));
}

void drawKeypadPanels(QPainter& p, const Scale& s) {
  QRectF digits = s.rect(bezel::kNumPad[0].rect);
  for (const auto& k : bezel::kNumPad) digits = digits.united(s.rect(k.rect));
  QRectF letters = s.rect(bezel::alphaKeyRect(1));
  for (int i = 1; i < bezel::kAlphaPadCount; ++i) letters = letters.united(s.rect(bezel::alphaKeyRect(i)));
  drawPanel(p, s, digits);
  drawPanel(p, s, letters);
}

// Engraved marks on the two corner hot spots: a four-way arrow where the
// screen fit opens, two offset panes where docking switches.
void drawHotSpotMarks(QPainter& p, const Scale& s) {
  p.setPen(QPen(kEngraving, std::max(1.0, s.px(1.5))));
  p.setBrush(Qt::NoBrush);
  const QRectF fit = s.rect(bezel::kFitSwitch);
  const QPointF c = fit.center();
  const double a = std::min(fit.width(), fit.height()) * 0.3, head = a * 0.35;
  for (QPointF d : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
    const QPointF tip = c + d * a;
    p.drawLine(c, tip);
    const QPointF side(d.y(), d.x());
    p.drawLine(tip, tip - d * head + side * head);
    p.drawLine(tip, tip - d * head - side * head);
  }
  const QRectF dock = s.rect(bezel::kDockingSwitch);
  const double w = dock.width() * 0.4, h = dock.height() * 0.28;
  const QPointF o = dock.center() - QPointF(w * 0.65, h * 0.65);
  p.drawRect(QRectF(o, QSizeF(w, h)));
  p.drawRect(QRectF(o + QPointF(w * 0.3, h * 0.3), QSizeF(w, h)));
}

// The maker's legend above the screen, between the two corner hot spots.
void drawLegend(QPainter& p, const Scale& s) {
  const QRectF band = s.rect({bezel::kFitSwitch.left + bezel::kFitSwitch.width, 120,
                              bezel::kDockingSwitch.left - bezel::kFitSwitch.left - bezel::kFitSwitch.width,
                              bezel::kScreenArea.top - 120 - 150});
  QFont f("Liberation Sans");
  f.setBold(true);
  f.setPixelSize(std::max(8, int(s.px(15))));
  f.setLetterSpacing(QFont::PercentageSpacing, 125);
  p.setFont(f);
  p.setPen(kEngraving);
  p.drawText(band, Qt::AlignCenter, "XEV-Pro  \u00b7  ELECTRONIC FLIGHT BAG");
}
}  // namespace

void paintBezel(QPainter& p, const QSize& client, double scaleX, double scaleY) {
  const Scale s{scaleX / kDesignTwipsPerPixel, scaleY / kDesignTwipsPerPixel};
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  drawBody(p, client, s);
  drawScreen(p, s);
  drawLegend(p, s);
  drawKeypadPanels(p, s);
  drawHotSpotMarks(p, s);
  drawKeys(p, s);
  p.restore();
}

QPixmap rightSideArrow(int index, int sizePx) {
  QPixmap pm(sizePx, sizePx);
  pm.fill(QColor(0x2b, 0x29, 0x2d));
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing, true);
  QPainterPath tri;
  const double c = sizePx / 2.0, w = sizePx * 0.32, h = sizePx * 0.26;
  if (index == 0) {
    tri.moveTo(c, c - h);
    tri.lineTo(c + w, c + h);
    tri.lineTo(c - w, c + h);
  } else if (index == bezel::kSideKeyCount - 1) {
    tri.moveTo(c, c + h);
    tri.lineTo(c + w, c - h);
    tri.lineTo(c - w, c - h);
  } else {
    tri.moveTo(c - h, c);
    tri.lineTo(c + h, c - w);
    tri.lineTo(c + h, c + w);
  }
  tri.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xff, 0x00));
  p.drawPath(tri);
  return pm;
}

}  // namespace xev
