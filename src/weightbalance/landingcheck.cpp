// The landing weight shown and kept as whole pounds, and its checks.
#include "weightbalance/landingcheck.h"

namespace xev {

LandingResult landingCheck(const LandingInputs& in) {
  const double burn = Val(in.burn);
  LandingResult out;
  out.maxLanding = Format(Val(in.maxLanding), u"0");
  // The checks compare what the crew sees: the captions and the box.
  const bool burnBeyondFuel = Val(in.fuelOnBoard) - Val(in.taxiBurn) < burn;
  // A negative burn adds fuel in flight: the landing weight would pass above
  // the takeoff weight. Neither it nor a burn of more fuel than there is
  // gives a weight to land at.
  if (burn < 0 || burnBeyondFuel) {
    out.landing = QStringLiteral("N/A");
    out.noLanding = burn < 0 ? negativeBurnText() : burnBeyondFuelText();
    out.outOfLimits = true;
    return out;
  }
  out.landing = Format(in.landingWgt, u"0");
  out.LandingWgt = CSng(Val(out.landing));
  out.outOfLimits = Val(out.maxLanding) < Val(out.landing);
  return out;
}

QString negativeBurnText() { return QStringLiteral("A burn below 0 is not a burn"); }

QString burnBeyondFuelText() {
  return QStringLiteral("No landing weight: the burn is more than the fuel left after taxi");
}

}  // namespace xev
