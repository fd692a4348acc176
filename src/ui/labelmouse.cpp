/*
 * A filter on each widget records whether a left-button press began on it. On release it calls
 * `released`, then calls `clicked` only when that press was left, the release is left too, and the
 * release point lies inside the widget's rectangle.
 */
#include "ui/labelmouse.h"

#include <QMouseEvent>

namespace xev {

namespace {
class LabelMouseFilter : public QObject {
 public:
  LabelMouseFilter(QWidget* w, LabelMouseHandlers h) : QObject(w), widget_(w), h_(std::move(h)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != widget_) return false;
    const bool press = event->type() == QEvent::MouseButtonPress ||
                       (h_.everyPress && event->type() == QEvent::MouseButtonDblClick);
    if (press) {
      // A press with any other button clears the flag, so a later left release counts as no click.
      pressedInside_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
      if (h_.pressed) h_.pressed();
    } else if (event->type() == QEvent::MouseButtonRelease) {
      const auto* me = static_cast<QMouseEvent*>(event);
      const bool click = pressedInside_ && me->button() == Qt::LeftButton &&
                         widget_->rect().contains(me->position().toPoint());
      // The flag is cleared on every release, so a second release without a new press is never a
      // click.
      pressedInside_ = false;
      if (h_.released) h_.released();
      if (click && h_.clicked) h_.clicked();
    }
    // The filter never consumes the event, so the widget still sees it.
    return false;
  }

 private:
  QWidget* widget_;
  LabelMouseHandlers h_;
  bool pressedInside_ = false;
};
}  // namespace

void onLabelMouse(QWidget* w, LabelMouseHandlers handlers) {
  w->installEventFilter(new LabelMouseFilter(w, std::move(handlers)));
}

}  // namespace xev
