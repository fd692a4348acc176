#include "performance/inputs/resultscolumns.h"

#include "platform/vbtext.h"

namespace xev {

namespace {
constexpr double kNameShare = 0.5, kValueShare = 0.35, kUnitShare = 0.15;
}

ResultColumns resultColumnWidths(double gridWidthTwips) {
  const double w = gridWidthTwips - kResultGridReserve;
  return {CInt(w * kNameShare), CInt(w * kValueShare), CInt(w * kUnitShare)};
}

}  // namespace xev
