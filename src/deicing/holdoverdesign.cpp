/*
 * Builds the extra controls of the holdover pages. Each one is made, named, given its design
 * rectangle and registered in the control collection through one helper, so the order of the calls
 * is the order in which controls join the collection. It also colours captions for the enabled and
 * disabled states and clears an exclusive choice.
 */
#include "deicing/holdoverdesign.h"

#include <QAbstractButton>

#include "ui/designer.h"
#include "ui/forecolor.h"

namespace xev {

namespace {
constexpr double kFrameFontPoints = 8.25;
const QColor kDisabledCaption(0x80, 0x80, 0x80);

template <typename W>
W* placed(ControlAdder controls, W* w, ControlKind kind, const QString& name, int index, int left, int top,
          int width, int height) {
  // The name and index form the object name; captionedFrame and horizontalScrollBar pass -1 as the
  // index.
  w->setObjectName(controlObjectName(name, index));
  w->setGeometry(Designer::designRect(left, top, width, height));
  controls.add(w, kind, name, index);
  return w;
}

void useFont(QWidget* w) {
  QFont f = w->font();
  f.setFamily("Liberation Sans");
  f.setPointSizeF(kFrameFontPoints);
  w->setFont(f);
}
}  // namespace

QFrame* holdoverPageFrame(ControlAdder controls, QWidget* clientArea, int index, int left, int top, int width,
                          int height) {
  auto* f = new QFrame(clientArea);
  f->setFrameShape(QFrame::NoFrame);
  f->setAutoFillBackground(true);
  // Made hidden, so the page stays off screen until something shows it.
  f->hide();
  return placed(controls, f, ControlKind::Frame, QStringLiteral("HOT"), index, left, top, width, height);
}

QGroupBox* captionedFrame(ControlAdder controls, QWidget* parent, const QString& name, const QString& caption,
                          int left, int top, int width, int height) {
  auto* g = new QGroupBox(caption, parent);
  useFont(g);
  return placed(controls, g, ControlKind::Frame, name, -1, left, top, width, height);
}

QScrollBar* horizontalScrollBar(ControlAdder controls, QWidget* parent, const QString& name, int left, int top,
                                int width, int height) {
  auto* s = new QScrollBar(Qt::Horizontal, parent);
  return placed(controls, s, ControlKind::ScrollBar, name, -1, left, top, width, height);
}

void setCaptionColour(QWidget* w, VbColor colour) {
  setForeColor(w, colour);  // the value the program reads back
  // A label, a check box's caption and a frame's caption all draw in the
  // window-text role; disabled, they grey out as the platform's did.
  QPalette p = w->palette();
  // Active and Inactive both take the colour so the caption keeps it when the window loses focus;
  // Disabled gets the fixed grey.
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) p.setColor(g, QPalette::WindowText, toQColor(colour));
  p.setColor(QPalette::Disabled, QPalette::WindowText, kDisabledCaption);
  w->setPalette(p);
}

void clearChoice(QButtonGroup* group) {
  // An exclusive group keeps one button checked, so exclusivity is lifted while all are unchecked
  // and then restored.
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(false);
  group->setExclusive(true);
}

}  // namespace xev
