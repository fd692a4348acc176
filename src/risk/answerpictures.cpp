#include "risk/answerpictures.h"

#include <QPainter>

#include "datafiles/datafiles.h"

namespace xev {

namespace {
constexpr int kSide = 16;  // pixels, the size of the original bitmaps

QPixmap drawn(AnswerPicture p) {
  QPixmap pm(kSide, kSide);
  pm.fill(Qt::transparent);
  QPainter g(&pm);
  g.setRenderHint(QPainter::Antialiasing, p == AnswerPicture::Radio || p == AnswerPicture::UnRadio);
  g.setPen(QPen(Qt::black, 1));
  g.setBrush(Qt::white);
  const QRectF box(1.5, 1.5, kSide - 3, kSide - 3);
  if (p == AnswerPicture::Checked || p == AnswerPicture::UnChecked) {
    g.drawRect(box);
    if (p == AnswerPicture::Checked) {
      g.setPen(QPen(Qt::black, 2));
      g.drawLine(QPointF(4, 8), QPointF(7, 11));
      g.drawLine(QPointF(7, 11), QPointF(12, 4));
    }
  } else {
    g.drawEllipse(box);
    if (p == AnswerPicture::Radio) {
      g.setBrush(Qt::black);
      g.drawEllipse(QRectF(5, 5, kSide - 10, kSide - 10));
    }
  }
  return pm;
}
}  // namespace

QPixmap answerPictureImage(const QString& dataFolder, AnswerPicture p) {
  if (p == AnswerPicture::None) return {};
  QPixmap pm(joinPath(joinPath(dataFolder, QStringLiteral("bmp")), answerPictureFile(p)));
  return pm.isNull() ? drawn(p) : pm;
}

}  // namespace xev
