// Cell drawing of the seat map.
#include "weightbalance/seatcelldelegate.h"

#include <QPainter>
#include <QPixmap>

namespace xev {

void SeatCellDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QVariant picture = index.data(Qt::DecorationRole);
  if (!picture.canConvert<QPixmap>()) {
    QStyledItemDelegate::paint(p, option, index);
    return;
  }
  const QPixmap pm = picture.value<QPixmap>();
  const QRect cell = option.rect;
  if (const QVariant back = index.data(Qt::BackgroundRole); back.canConvert<QBrush>())
    p->fillRect(cell, back.value<QBrush>());
  QSize size = pm.size();
  if (size.width() > cell.width() || size.height() > cell.height())
    size = size.scaled(cell.size(), Qt::KeepAspectRatio);
  QRect target(QPoint(0, 0), size);
  target.moveCenter(cell.center());
  p->drawPixmap(target, pm);
  const QString text = index.data(Qt::DisplayRole).toString();
  if (text.isEmpty()) return;
  p->save();
  QFont f = option.font;
  f.setBold(true);
  p->setFont(f);
  p->setPen(option.palette.color(QPalette::Text));
  const QVariant align = index.data(Qt::TextAlignmentRole);
  p->drawText(cell, align.isValid() ? align.toInt() : int(Qt::AlignCenter), text);
  p->restore();
}

}  // namespace xev
