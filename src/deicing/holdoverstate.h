// What the holdover pages share for the whole run: the parts of the holdover
// table key that the input page's handlers record, and the countdown clock's
// state, which the shell reads to keep the HOT key lit on the main menu.
#pragma once
#include <QString>
#include <cstdint>

namespace xev {

struct HoldoverState {
  // Key parts, each overwritten by the next choice, never cleared.
  QString FluidTypeCode;        // "1".."4", or "1C" for Type I on a composite wing
  QString FluidBrandCode;       // three digits, "000" for brand-independent tables
  QString FluidMixCode;         // "100", "075", "050"
  QString PrecipIntensityCode;  // "00" very light .. "03" heavy
  int MixedWithIndex = 0;       // what ice pellets are mixed with, 0 = nothing

  // The countdown: 1 from Start Clock until Reset or Back, also after expiry.
  int HOTClockOn = 0;
  long ClockSecondsLeft = 0;
  // Where the countdown ends on the monotonic clock (milliseconds): a late
  // tick never leaves more time on the display than is really left.
  std::int64_t ClockEndMs = 0;
};

}  // namespace xev
