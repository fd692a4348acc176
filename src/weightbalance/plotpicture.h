// A picture box that keeps what is drawn on it (drawing kept, as the
// envelope pictures need): a white image in the box's size, positions in
// twips from its top left corner, a pen position that each line moves on,
// and lines and dots of a chosen width.
#pragma once
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>

namespace xev {

class PlotPicture : public QWidget {
 public:
  explicit PlotPicture(QWidget* parent = nullptr);

  // The scale in twips: as wide and high as the box itself.
  double ScaleWidth() const;
  double ScaleHeight() const;

  QColor BackColor = Qt::white;
  QColor ForeColor = Qt::black;
  int DrawWidth = 1;  // pixels

  // Clears the picture to its back colour; the pen goes to the corner.
  void Cls();
  // A line from the pen position to `to`; the pen ends there.
  void Line(QPointF to, const QColor& color);
  void Line(QPointF to) { Line(to, ForeColor); }
  // A dot of the drawing width at `at`; the pen ends there.
  void PSet(QPointF at, const QColor& color);
  // Text at the pen position, in the fore colour.
  void Print(const QString& text);

  // Takes another picture's drawing (and pen), as a picture assigned from it.
  void takeDrawing(const PlotPicture& from);

  QPointF pen() const { return pen_; }
  void setPen(QPointF p) { pen_ = p; }
  const QImage& image() const { return image_; }
  // The colour at a twips position, as drawn.
  QColor pixelAt(QPointF twips) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  QPointF toPixels(QPointF twips) const;
  QImage image_;
  QPointF pen_;
};

}  // namespace xev
