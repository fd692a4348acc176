// The performance results page, which the fuel loading page opens over:
// leaving the fuel page shows the results again. Declared here, below both,
// because the fuel page lies below the performance pages.
#pragma once

namespace xev {

class PerformanceResults {
 public:
  virtual ~PerformanceResults() = default;
  // Shows the results page again, under its bezel keys as they are.
  virtual void showAgain() = 0;
  // Whether the results page is in front (on screen, no page over it);
  // asking never builds it.
  virtual bool inFront() const = 0;
};

}  // namespace xev
