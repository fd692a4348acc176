// What a feature is handed when the window asks it to answer a bezel key for
// a page of its own: the steps of the key press. Each step is told by name to
// the window's step recorder (tests follow the road a key took by it) and
// runs with its error passed over, so one missing file never leaves the crew
// with a dead key.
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

}  // namespace xev
