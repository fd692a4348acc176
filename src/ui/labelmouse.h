// Mouse presses on labels and frames, which have no click signal of their
// own: the bezel keys (pressed, released, clicked), the WARNING lamp and the
// alert pop-up. A click is a left-button release inside the widget that the
// press began on.
#pragma once
#include <QObject>
#include <QWidget>
#include <functional>

namespace xev {

struct LabelMouseHandlers {
  std::function<void()> pressed;
  std::function<void()> released;
  std::function<void()> clicked;
};

// Installs an event filter, owned by `w`, that calls the given handlers.
void onLabelMouse(QWidget* w, LabelMouseHandlers handlers);

}  // namespace xev
