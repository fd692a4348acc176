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
  // Every press is a press, however quick: the second press of a quick pair
  // arrives as a double-click, and a key that types (the keypads) takes it
  // as a press and its release as a click. Other keys leave it, so a quick
  // double tap on Send or Print acts once.
  bool everyPress = false;
};

// Installs an event filter, owned by `w`, that calls the given handlers.
void onLabelMouse(QWidget* w, LabelMouseHandlers handlers);

}  // namespace xev
