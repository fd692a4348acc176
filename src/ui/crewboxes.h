// The crew and flight boxes Text1(0..5): the User Information page makes
// them with its own boxes, whose settings they are saved with, and the
// weight-and-balance summary shows them in its crew and flight frames, where
// the crew types into them. Declared here, below both, because the summary
// lies below the window that makes them.
#pragma once
#include <array>

class QLineEdit;

namespace xev {

class CrewBoxes {
 public:
  virtual ~CrewBoxes() = default;
  // The six boxes (PIC, SIC, FA, then the flight's), for the summary to
  // place in its frames the first time it shows.
  virtual std::array<QLineEdit*, 6> lendToSummary() = 0;
};

}  // namespace xev
