// The focus the window recorded last (the box the crew was in, by its place
// in the control list): a page that took the focus while it read a loaded
// web page gives it back there. The window implements it.
#pragma once

namespace xev {

class RecordedFocus {
 public:
  virtual ~RecordedFocus() = default;
  // Gives the focus back to the control recorded last, when there is one.
  virtual void giveFocusBack() = 0;
};

}  // namespace xev
