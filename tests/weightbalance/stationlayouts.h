// The station pages' layouts, row by row, as the crew and the operator see
// them: for each mode and page, with the maintenance rename mode off and on,
// which controls of rows 1 to 5 are shown. Letters in a fixed order:
// N name as fixed text, n name box, w weight box, a arm box, m moment or arm
// as fixed text. The station table of these cases names every slot but
// those of rows 1 and 4 of each page.
#pragma once
#include <array>

#include "weightbalance/stationtable.h"

namespace xev::stationlayouts {

inline constexpr int kUnnamedRows[] = {1, 4};

inline StationTable namedTable() {
  StationTable t;
  for (int slot = 1; slot <= kDefinitionSlots; ++slot) {
    const int row = (slot - 1) % 5 + 1;
    const bool unnamed = row == kUnnamedRows[0] || row == kUnnamedRows[1];
    t.StaName[std::size_t(slot)] = unnamed ? QString() : QStringLiteral("Station %1").arg(slot);
    t.StaWgt[std::size_t(slot)] = QStringLiteral("%1").arg(slot * 10);
    t.StaArm[std::size_t(slot)] = QStringLiteral("%1").arg(100 + slot);
  }
  return t;
}

struct LayoutCase {
  const char* name;
  int mode;
  int page;
  bool maintenance;
  std::array<const char*, 5> rows;  // rows 1..5
  bool trip;                        // totals row: ramp weight and CG, else the aircraft type
};

inline const LayoutCase kLayouts[] = {
    {"TripPersons", 0, 2, false, {"", "Nwm", "Nwm", "", "Nwm"}, true},
    {"TripFuel", 0, 3, false, {"", "Nwm", "Nwm", "", ""}, true},
    {"TripFuelMaintenance", 0, 3, true, {"", "Nwm", "Nwm", "", ""}, true},
    {"TripBaggage", 0, 4, false, {"", "Nwm", "Nwm", "", "Nwm"}, true},
    {"DefaultsSeason", 1, 1, false, {"nwa", "nwa", "nwa", "nwa", "nwa"}, false},
    {"DefaultsPersons", 1, 2, false, {"nwa", "nwa", "nwa", "nwa", "nwa"}, false},
    {"DefaultsFuel", 1, 3, false, {"nwa", "nwa", "nwa", "nwa", "Nw"}, false},
    {"DefaultsFuelMaintenance", 1, 3, true, {"nwa", "nwa", "nwa", "nwa", "nw"}, false},
    {"DefaultsBaggage", 1, 4, false, {"nwa", "nwa", "nwa", "nwa", "nwa"}, false},
    {"AircraftWeights", 2, 5, false, {"Na", "Nw", "Nw", "N", "Nw"}, false},
    {"AircraftWeightsMaintenance", 2, 5, true, {"na", "nw", "nw", "n", "nw"}, false},
    {"AircraftLimits", 2, 6, false, {"na", "nwa", "nwa", "na", "nwa"}, false},
    {"AircraftLimitsMaintenance", 2, 6, true, {"na", "nwa", "nwa", "na", "nwa"}, false},
    {"AircraftMac", 2, 7, false, {"", "na", "na", "", ""}, false},
    {"AircraftRates", 2, 8, false, {"n", "nw", "nw", "n", "nw"}, false},
    {"AircraftRatesMaintenance", 2, 8, true, {"n", "nw", "nw", "n", "nw"}, false},
};

// Shown controls of a row in the letters above.
inline std::string rowLetters(bool N, bool n, bool w, bool a, bool m) {
  std::string s;
  if (N) s += 'N';
  if (n) s += 'n';
  if (w) s += 'w';
  if (a) s += 'a';
  if (m) s += 'm';
  return s;
}

}  // namespace xev::stationlayouts
