// Where a box stands in the window's focus order: a page whose box takes the
// focus in its own way records it here, so that ENTER and the keypads go on
// from that box.
#pragma once

class QWidget;

namespace xev {

class BoxFocus {
 public:
  virtual ~BoxFocus() = default;
  // Records `box` as the box that has the focus.
  virtual void recordFocus(const QWidget* box) = 0;
};

}  // namespace xev
