// Landing weight = what is aboard at ramp - taxi fuel - en-route burn, all
// in double precision, then shown and kept as whole pounds.
#include "weightbalance/landingcheck.h"

namespace xev {

LandingResult landingCheck(const LandingInputs& in) {
  const double burn = Val(in.burn);
  const double landing = double(in.PersonStationWeight) + Val(in.basicWeight) - double(in.RemovedSeatWeight) +
                         double(in.PaxWeight) + double(in.BagWeight) + double(in.FuelLoadWgt) - Val(in.taxiFuel) -
                         burn;
  LandingResult out;
  out.landing = Format(landing, u"0");
  out.maxLanding = Format(Val(in.maxLanding), u"0");
  out.LandingWgt = CSng(Val(out.landing));
  // The checks compare what the crew sees: the captions and the box.
  const bool overMaximum = Val(out.maxLanding) < Val(out.landing);
  const bool burnBeyondFuel = Val(in.fuelOnBoard) - Val(in.taxiBurn) < burn;
  // A negative burn adds fuel in flight: the landing weight would pass above
  // the takeoff weight unchecked.
  out.outOfLimits = overMaximum || burnBeyondFuel || burn < 0;
  return out;
}

}  // namespace xev
