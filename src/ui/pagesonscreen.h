// Which of another part's pages is on the screen, for a page whose keys or
// mail follow the page under it.
#pragma once

namespace xev {

class PagesOnScreen {
 public:
  virtual ~PagesOnScreen() = default;
  // The weight-and-balance stations page ("WBCalcFrame").
  virtual bool weightBalanceShown() const = 0;
  // The departure page ("Departure").
  virtual bool departureShown() const = 0;
};

}  // namespace xev
