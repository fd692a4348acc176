// Snowfall intensity from the reported visibility (statute miles), day or
// night and the outside air temperature (degrees Celsius; cold is -1 and
// below), one table per data region. The intensity is the index of the
// intensity option: 0 very light, 1 light, 2 moderate, 3 heavy.
#pragma once
#include <QStringList>
#include <optional>

namespace xev {

enum PrecipIntensity { kVeryLight = 0, kLight = 1, kModerate = 2, kHeavy = 3 };

inline constexpr int kRegionUnitedStates = 0;
inline constexpr int kRegionOther = 1;

// The visibility list of a region, item i having the visibility code i.
QStringList visibilityItems(int region);

// The intensity the region's table gives; heavy when no visibility is
// chosen; none (change nothing) for an unknown region or a visibility code
// the region's table has no column for.
std::optional<int> snowIntensity(int region, bool day, double oat, std::optional<int> visibilityCode);

}  // namespace xev
