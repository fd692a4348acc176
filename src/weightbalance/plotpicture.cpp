// The kept-drawing picture box.
#include "weightbalance/plotpicture.h"

#include <QPainter>

#include "platform/twips.h"

namespace xev {

PlotPicture::PlotPicture(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  Cls();
}

// The pages are laid out in design twips, so the picture's scale is too.
double PlotPicture::ScaleWidth() const { return pixelsToTwips(width(), kDesignTwipsPerPixel); }
double PlotPicture::ScaleHeight() const { return pixelsToTwips(height(), kDesignTwipsPerPixel); }

QPointF PlotPicture::toPixels(QPointF t) const { return t / kDesignTwipsPerPixel; }

void PlotPicture::Cls() {
  image_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
  image_.fill(BackColor);
  pen_ = {};
  update();
}

void PlotPicture::takeDrawing(const PlotPicture& from) {
  image_ = from.image_.scaled(std::max(1, width()), std::max(1, height()));
  pen_ = from.pen_;
  update();
}

void PlotPicture::Line(QPointF to, const QColor& color) {
  QPainter p(&image_);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(color, DrawWidth, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(toPixels(pen_), toPixels(to));
  pen_ = to;
  update();
}

void PlotPicture::PSet(QPointF at, const QColor& color) {
  QPainter p(&image_);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  const double r = std::max(1, DrawWidth) / 2.0;
  const QPointF c = toPixels(at);
  if (DrawWidth <= 1)
    p.fillRect(QRectF(c.x(), c.y(), 1, 1), color);
  else
    p.drawEllipse(c, r, r);
  pen_ = at;
  update();
}

void PlotPicture::Print(const QString& text) {
  QPainter p(&image_);
  p.setPen(ForeColor);
  p.setFont(font());
  const QPointF at = toPixels(pen_);
  const QRectF room(at.x(), at.y(), image_.width() - at.x(), image_.height() - at.y());
  p.drawText(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
  update();
}

QColor PlotPicture::pixelAt(QPointF twips) const {
  const QPointF px = toPixels(twips);
  const int x = int(px.x()), y = int(px.y());
  if (!image_.valid(x, y)) return {};
  return image_.pixelColor(x, y);
}

void PlotPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, image_);
}

void PlotPicture::resizeEvent(QResizeEvent*) {
  // A new size is a new scale: what was drawn at the old one is cleared. A
  // hidden box gets its resize event only when it shows, after drawing that
  // already took the new size.
  if (image_.size() != size()) Cls();
}

}  // namespace xev
