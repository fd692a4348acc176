// Draws a cell of the seat map: its picture centred (shrunk to the cell when
// it is larger, never stretched) and its text centred over it, as the grid
// control shows a cell picture with its text.
#pragma once
#include <QStyledItemDelegate>

namespace xev {

class SeatCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace xev
