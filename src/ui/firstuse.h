// A window of its own, outside the main window's control list, that is made
// the first time anything reaches it: making it costs start-up as much as a
// page, and many runs never show it. Reaching it through the holder (->, *,
// or as a pointer) makes it, so no code finds it missing where it would have
// found it made with the window; what only matters once it exists (hiding,
// raising, closing it) asks ifMade() and leaves an unmade one alone.
#pragma once
#include <functional>
#include <utility>

namespace xev {

template <typename Window>
class MadeOnFirstUse {
 public:
  MadeOnFirstUse() = default;
  MadeOnFirstUse(const MadeOnFirstUse&) = delete;
  MadeOnFirstUse& operator=(const MadeOnFirstUse&) = delete;

  // How the window is made; it is made once, by the first use after this.
  void madeBy(std::function<Window*()> make) { make_ = std::move(make); }

  Window* get() const {
    if (!window_ && make_) {
      // Made once: a make that reaches the window again finds it being made.
      const std::function<Window*()> make = std::move(make_);
      make_ = nullptr;
      window_ = make();
    }
    return window_;
  }
  Window* operator->() const { return get(); }
  Window& operator*() const { return *get(); }
  operator Window*() const { return get(); }
  // The window if it has been made, without making it.
  Window* ifMade() const { return window_; }

 private:
  mutable std::function<Window*()> make_;
  mutable Window* window_ = nullptr;
};

}  // namespace xev
