// The airport the crew entered on the performance pages, asked for as a
// value by the parts that show or mail something about it (the browser
// pane's airport charts).
#pragma once
#include <QString>

namespace xev {

class AirportEntry {
 public:
  virtual ~AirportEntry() = default;
  // The airport identifier as the crew typed it; empty when none is entered.
  virtual QString airportId() const = 0;
};

}  // namespace xev
