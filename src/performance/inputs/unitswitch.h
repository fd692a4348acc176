// What the crew is told when the unit option changes while boxes already
// hold values that it reads differently: the field elevation, the runway
// length and the departure height (metres or feet) and the inputs page's
// weights (kilograms or pounds). The boxes keep their texts; the crew checks
// them before computing.
#pragma once
#include <QString>
#include <vector>

namespace xev {

class DeparturePage;
class PerfInputsPage;
class WeatherPage;

// A box read in the unit option's units, as it holds a value now.
struct UnitBox {
  QString caption;
  QString text;
  bool weight = false;  // kilograms or pounds; otherwise metres or feet
};

// The boxes of the weather page, the departure page and the inputs page (the
// rows of the current chart set) whose reading follows the unit option and
// which hold a text; pages not built yet hold none.
std::vector<UnitBox> boxesReadInUnits(const WeatherPage& weather, const DeparturePage* departure,
                                      const PerfInputsPage* inputs);

// The message for a switch to metric units (`metric`) or back; empty when
// no box holds a value.
QString unitSwitchMessage(const std::vector<UnitBox>& boxes, bool metric);

}  // namespace xev
