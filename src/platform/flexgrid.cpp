// The grid control on a table widget.
#include "platform/flexgrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>

#include "platform/twips.h"
#include "platform/vberror.h"

namespace xev {

namespace {
// Item roles holding the colour values as they were set.
constexpr int kForeRole = Qt::UserRole + 1;
constexpr int kBackRole = Qt::UserRole + 2;
constexpr int kPictureRole = Qt::UserRole + 3;
constexpr int kPictureAlignRole = Qt::UserRole + 4;
constexpr Qt::Alignment kDefaultPictureAlignment = Qt::AlignLeft | Qt::AlignTop;
constexpr int kBackspace = 8;

// Draws a cell as usual, then its picture where the cell places it; a
// picture larger than the cell is shrunk to fit, keeping its proportions.
class PictureDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(p, option, index);
    const QPixmap picture = index.data(kPictureRole).value<QPixmap>();
    if (picture.isNull()) return;
    const QVariant a = index.data(kPictureAlignRole);
    const Qt::Alignment align = a.isValid() ? Qt::Alignment(a.toInt()) : kDefaultPictureAlignment;
    const QSize size = picture.size().boundedTo(option.rect.size());
    const QSize fitted = picture.size().scaled(size, Qt::KeepAspectRatio);
    p->drawPixmap(QStyle::alignedRect(option.direction, align, fitted, option.rect), picture);
  }
};
}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::NoFocus);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWordWrap(false);
  setItemDelegate(new PictureDelegate(this));
  connect(this, &QTableWidget::cellClicked, this, &FlexGrid::cellClicked);
}

void FlexGrid::setRows(int n) {
  if (n < 0) throw VbError(kErrInvalidProperty, "Invalid property value");
  setRowCount(n);
  if (row_ >= n) row_ = 0;
  if (fixedRows_ > n) fixedRows_ = n;
  if (fixedView_) setFixedRows(fixedRows_);  // new lines scroll; the fixed view hides them
}

void FlexGrid::setCols(int n) {
  if (n < 0) throw VbError(kErrInvalidProperty, "Invalid property value");
  setColumnCount(n);
  if (col_ >= n) col_ = 0;
}

void FlexGrid::checkCell(int row, int col) const {
  if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
    throw VbError(kErrSubscript, "Subscript out of range");
}

QTableWidgetItem* FlexGrid::cell(int row, int col) {
  checkCell(row, col);
  QTableWidgetItem* it = item(row, col);
  if (!it) {
    it = new QTableWidgetItem;
    setItem(row, col, it);
  }
  return it;
}

QString FlexGrid::TextMatrix(int row, int col) const {
  const QTableWidgetItem* it = item(row, col);
  return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) { cell(row, col)->setText(text); }

void FlexGrid::Clear() {
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c)
      if (QTableWidgetItem* it = item(r, c)) {
        it->setText(QString());
        it->setToolTip(QString());
        it->setData(kPictureRole, QVariant());
      }
}

int FlexGrid::ColWidth(int col) const {
  if (col < 0 || col >= columnCount()) throw VbError(kErrSubscript, "Subscript out of range");
  return int(pixelsToTwips(columnWidth(col), TwipsPerPixelX()));
}

void FlexGrid::setColWidth(int col, int twips) {
  if (col < 0 || col >= columnCount()) throw VbError(kErrSubscript, "Subscript out of range");
  setColumnWidth(col, std::max(0, twipsToPixels(twips, TwipsPerPixelX())));
}

void FlexGrid::setRow(int row) {
  if (row < 0 || row >= rowCount()) throw VbError(kErrSubscript, "Subscript out of range");
  row_ = row;
}

void FlexGrid::setCol(int col) {
  if (col < 0 || col >= columnCount()) throw VbError(kErrSubscript, "Subscript out of range");
  col_ = col;
}

VbColor FlexGrid::CellForeColor() const {
  const QTableWidgetItem* it = item(row_, col_);
  const QVariant v = it ? it->data(kForeRole) : QVariant();
  return v.isValid() ? VbColor(v.toUInt()) : kGridDefaultFore;
}

void FlexGrid::setCellForeColor(VbColor c) {
  QTableWidgetItem* it = cell(row_, col_);
  it->setData(kForeRole, uint(c));
  it->setForeground(c == kGridDefaultFore ? palette().text() : QBrush(toQColor(c)));
}

VbColor FlexGrid::CellBackColor() const {
  const QTableWidgetItem* it = item(row_, col_);
  const QVariant v = it ? it->data(kBackRole) : QVariant();
  return v.isValid() ? VbColor(v.toUInt()) : kGridDefaultBack;
}

void FlexGrid::setCellBackColor(VbColor c) {
  QTableWidgetItem* it = cell(row_, col_);
  it->setData(kBackRole, uint(c));
  it->setBackground(c == kGridDefaultBack ? palette().base() : QBrush(toQColor(c)));
}

// The scroll bar counts the lines that scroll; the fixed lines are hidden
// from the scrolling view and come before them.
int FlexGrid::TopRow() const { return verticalScrollBar()->value() + fixedRows_; }

void FlexGrid::setTopRow(int row) {
  if (row < fixedRows_ || row >= rowCount()) throw VbError(kErrSubscript, "Subscript out of range");
  verticalScrollBar()->setValue(row - fixedRows_);
}

int FlexGrid::RowHeight(int row) const {
  if (row < 0 || row >= rowCount()) throw VbError(kErrSubscript, "Subscript out of range");
  const int px = row < fixedRows_ && fixedView_ ? fixedView_->rowHeight(row) : rowHeight(row);
  return int(pixelsToTwips(px, TwipsPerPixelY()));
}

void FlexGrid::setRowHeight(int row, int twips) {
  if (row < 0 || row >= rowCount()) throw VbError(kErrSubscript, "Subscript out of range");
  const int px = std::max(1, twipsToPixels(twips, TwipsPerPixelY()));
  if (px < verticalHeader()->minimumSectionSize()) verticalHeader()->setMinimumSectionSize(px);
  QTableWidget::setRowHeight(row, px);
  if (fixedView_) {
    if (px < fixedView_->verticalHeader()->minimumSectionSize())
      fixedView_->verticalHeader()->setMinimumSectionSize(px);
    fixedView_->setRowHeight(row, px);
    placeFixedLines();
  }
}

// The fixed lines are drawn by a second view of the same cells laid over the
// top of the grid; the grid itself hides them and leaves room above its
// scrolling lines. Clicks on the fixed view reach no cell.
void FlexGrid::setFixedRows(int n) {
  if (n < 0 || n > rowCount()) throw VbError(kErrInvalidProperty, "Invalid property value");
  fixedRows_ = n;
  if (n > 0 && !fixedView_) {
    fixedView_ = new QTableView(this);
    fixedView_->setModel(model());
    fixedView_->setItemDelegate(itemDelegate());
    fixedView_->horizontalHeader()->hide();
    fixedView_->verticalHeader()->hide();
    fixedView_->setFocusPolicy(Qt::NoFocus);
    fixedView_->setSelectionMode(QAbstractItemView::NoSelection);
    fixedView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fixedView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixedView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixedView_->setFrameShape(QFrame::NoFrame);
    fixedView_->setWordWrap(true);  // a heading too long for its column takes a second line
    QPalette p = fixedView_->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    fixedView_->setPalette(p);
    connect(horizontalHeader(), &QHeaderView::sectionResized, fixedView_,
            [this](int col, int, int width) { fixedView_->setColumnWidth(col, width); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, fixedView_->horizontalScrollBar(),
            &QScrollBar::setValue);
  }
  for (int r = 0; r < rowCount(); ++r) {
    setRowHidden(r, r < n);
    if (fixedView_) fixedView_->setRowHidden(r, r >= n);
  }
  if (fixedView_)
    for (int c = 0; c < columnCount(); ++c) fixedView_->setColumnWidth(c, columnWidth(c));
  placeFixedLines();
}

void FlexGrid::placeFixedLines() {
  if (!fixedView_) return;
  int height = 0;
  for (int r = 0; r < fixedRows_; ++r) height += fixedView_->rowHeight(r);
  setViewportMargins(0, height, 0, 0);
  const int frame = frameWidth();
  fixedView_->setGeometry(frame, frame, viewport()->width(), height);
  fixedView_->setVisible(fixedRows_ > 0);
}

void FlexGrid::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  placeFixedLines();
}

void FlexGrid::setScrollBars(int setting) {
  const bool horizontal = setting & flexScrollHorizontal;
  const bool vertical = setting & flexScrollVertical;
  setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

QPixmap FlexGrid::CellPicture() const {
  const QTableWidgetItem* it = item(row_, col_);
  return it ? it->data(kPictureRole).value<QPixmap>() : QPixmap();
}

void FlexGrid::setCellPicture(const QPixmap& picture) {
  cell(row_, col_)->setData(kPictureRole, picture.isNull() ? QVariant() : QVariant(picture));
}

Qt::Alignment FlexGrid::CellPictureAlignment() const {
  const QTableWidgetItem* it = item(row_, col_);
  const QVariant a = it ? it->data(kPictureAlignRole) : QVariant();
  return a.isValid() ? Qt::Alignment(a.toInt()) : kDefaultPictureAlignment;
}

void FlexGrid::setCellPictureAlignment(Qt::Alignment a) { cell(row_, col_)->setData(kPictureAlignRole, int(a)); }

Qt::Alignment FlexGrid::CellAlignment() const {
  const QTableWidgetItem* it = item(row_, col_);
  return it ? Qt::Alignment(it->textAlignment()) : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void FlexGrid::setCellAlignment(Qt::Alignment a) { cell(row_, col_)->setTextAlignment(a); }

void FlexGrid::cellClicked(int row, int col) {
  if (row < fixedRows_) return;
  row_ = row;
  col_ = col;
  emit Click();
}

// Typed characters are announced and not consumed; other keys keep the
// table's own handling.
void FlexGrid::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Backspace) {
    emit KeyPress(kBackspace);
    return;
  }
  const QString text = event->text();
  if (text.size() == 1 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    emit KeyPress(text.at(0).unicode());
    return;
  }
  QTableWidget::keyPressEvent(event);
}

}  // namespace xev
