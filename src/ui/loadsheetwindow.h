// The load sheet's own window, which lies over the main window while it is
// shown: a pane opened over the window hides it first.
#pragma once

namespace xev {

class LoadSheetWindow {
 public:
  virtual ~LoadSheetWindow() = default;
  // Hides the load sheet when it has been made; nothing otherwise.
  virtual void hideSheet() = 0;
};

}  // namespace xev
