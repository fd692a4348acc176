// What the performance engine reads from outside its own state: the current
// aircraft, the weights and station-table values of the weight-and-balance
// part, the texts of a few boxes of the input pages, and the unit option.
// Weights in pounds, arms in inches, lengths in feet (metres in the boxes
// when metric units are on).
#pragma once
#include <QString>

#include "performance/engine/chartdirectory.h"
#include "performance/engine/perfstate.h"
#include "platform/vbtext.h"

namespace xev {

class DataFiles;

struct AircraftRef {
  QString acType;  // ACType(CurrentAC): chart id, file names
  QString acName;  // ACName(CurrentAC)
  int currentAC = 0;
  bool haveACInfo = true;
};

// The loading's weights and the station-table values the engine reads
// (texts as stored). The takeoff and landing weights are the loading's own:
// the engine works out neither.
struct WeightInputs {
  Single CalculatedWgt = 0;  // ramp weight; 0 until weights are entered
  Single FuelLoadWgt = 0;
  Single TakeoffWgt = 0;     // 0 when there is none (no weights entered, fuel short of taxi)
  Single LandingWgt = 0;     // 0 when none is set
  Single TOCG = 0;           // inches
  Single ZFWCG = 0;          // inches
  QString StaWgt21;  // basic weight: lower end of the weight searches
  QString StaWgt22;  // maximum takeoff weight: upper end, default weight
  QString StaWgt25;  // landing weight when none is set
  QString StaWgt36;  // engine count (2, 3 or 4)
  QString StaArm32;  // LEMAC, inches (comma read as point)
  QString StaArm33;  // MAC length, inches

  bool operator==(const WeightInputs&) const = default;
};

// The departure climb-gradient page as the takeoff path reads it.
struct DepartureEntries {
  bool obstacleMode = false;  // Label6 reads "Ft"
  bool dry = true;            // Dry(1) chosen
  bool margin24 = false;      // Chg19(1) "24%" chosen (kept while hidden)
  QString DPtopText;          // DPtop box: altitude MSL, or obstacle distance
  QString RequiredGradientText;
};

// Texts of input boxes the engine reads directly.
struct PageEntries {
  QString ElevationText;  // Elevation box (metres when metric units are on)
  QString RLengthText;    // runway length box
  DepartureEntries departure;
};

struct PerfInputs {
  AircraftRef aircraft;
  WeightInputs weights;
  PageEntries entries;
  int MetricUnits = 0;
};

// The directory name and the record-matching configuration of the current
// aircraft and configuration page.
QString chartDirectoryFileNameFor(const AircraftRef& aircraft);
ChartConfiguration chartConfigurationFor(const PerfState& perf, const AircraftRef& aircraft);

}  // namespace xev
