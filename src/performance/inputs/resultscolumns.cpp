/*
 * Splits the results grid's width, less its reserve, into name, value and unit columns, either by
 * fixed shares or by the widths their texts need.
 */
#include "performance/inputs/resultscolumns.h"

#include <algorithm>

#include "platform/vbtext.h"

namespace xev {

namespace {
constexpr double kNameShare = 0.5, kValueShare = 0.35, kUnitShare = 0.15;
}

ResultColumns resultColumnWidths(double gridWidthTwips) {
  const double w = gridWidthTwips - kResultGridReserve;
  return {CInt(w * kNameShare), CInt(w * kValueShare), CInt(w * kUnitShare)};
}

ResultColumns resultColumnsForText(const ResultColumns& needed, double gridWidthTwips) {
  const int usable = std::max(0, int(gridWidthTwips) - kResultGridReserve);
  ResultColumns c;
  c.value = std::max(0, needed.value);
  c.unit = std::max(0, needed.unit);
  // A grid of 2000 leaves 1675; with value 1000 and unit 900 the name gets 0, never a negative
  // width.
  c.name = std::max(0, usable - c.value - c.unit);
  return c;
}

}  // namespace xev
