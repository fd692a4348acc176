// The snowfall intensity tables, as the regions publish them: one row per
// day or night and temperature band, one column per visibility step.
#include "deicing/snowintensity.h"

#include <array>

namespace xev {

namespace {
constexpr double kColdAtOrBelow = -1;  // degrees Celsius

constexpr int H = kHeavy, M = kModerate, L = kLight, VL = kVeryLight;

enum Row { kDayCold, kDayWarm, kNightCold, kNightWarm };

constexpr int kUsColumns = 7;
constexpr std::array<std::array<int, kUsColumns>, 4> kUnitedStates{{
    // <=1/4  1/2  3/4   1   1.5   2  >=2.5
    {H, M, M, L, L, VL, VL},  // day, cold
    {H, H, M, M, L, L, VL},   // day, warm
    {H, H, H, M, M, L, VL},   // night, cold
    {H, H, H, H, M, L, VL},   // night, warm
}};

constexpr int kOtherColumns = 11;
constexpr std::array<std::array<int, kOtherColumns>, 4> kOtherRegion{{
    // <=3/8 1/2 3/4 7/8  1  1.5  2  2.5  3   4   >4
    {H, M, M, M, L, L, L, VL, VL, VL, VL},  // day, cold
    {H, H, M, M, M, M, L, L, L, VL, VL},    // day, warm
    {H, H, H, M, M, M, L, L, L, VL, VL},    // night, cold
    {H, H, H, H, H, M, M, M, L, L, VL},     // night, warm
}};
}  // namespace

QStringList visibilityItems(int region) {
  if (region == kRegionUnitedStates) return {"<=1/4", "1/2", "3/4", "1", "1.5", "2", ">=2.5"};
  return {"<=3/8", "1/2", "3/4", "7/8", "1", "1.5", "2", "2.5", "3", "4", ">4"};
}

std::optional<int> snowIntensity(int region, bool day, double oat, std::optional<int> visibilityCode) {
  if (region != kRegionUnitedStates && region != kRegionOther) return std::nullopt;
  if (!visibilityCode) return kHeavy;
  const bool cold = oat <= kColdAtOrBelow;
  const int row = day ? (cold ? kDayCold : kDayWarm) : (cold ? kNightCold : kNightWarm);
  const int code = *visibilityCode;
  if (region == kRegionUnitedStates) {
    if (code < 0 || code >= kUsColumns) return std::nullopt;
    return kUnitedStates[std::size_t(row)][std::size_t(code)];
  }
  if (code < 0 || code >= kOtherColumns) return std::nullopt;
  return kOtherRegion[std::size_t(row)][std::size_t(code)];
}

}  // namespace xev
