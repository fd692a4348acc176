// How the window asks a feature for a bezel key: the feature says whether a
// page of its own on top takes the key, and answers it in steps. Each step is
// told by name to the window's step recorder (tests follow the road a key
// took by it) and runs with its error passed over, so one missing file never
// leaves the crew with a dead key.
#pragma once
#include <functional>

namespace xev {

class KeySteps {
 public:
  virtual ~KeySteps() = default;
  // Runs `statement` as the step `name`.
  virtual void operator()(const char* name, const std::function<void()>& statement) = 0;
  // The Main key's own steps: the main menu shown, its keys reset.
  virtual void mainMenu() = 0;
};

// A feature that answers the bezel keys while a page of its own is on top.
class BezelKeys {
 public:
  virtual ~BezelKeys() = default;
  // True when a page of the feature's own on screen takes navigation key
  // `key` (the window's key numbers). Asking never builds a page.
  virtual bool takesKey(int key) const = 0;
  // Answers `key` in named steps.
  virtual void NavKey(int key, KeySteps& step) = 0;
};

}  // namespace xev
