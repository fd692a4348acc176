// The trip's landing weight from the en-route fuel burn the crew types on
// the weight summary, and its check against the maximum landing weight and
// against the fuel there is to burn. Weights in pounds.
#pragma once
#include <QString>

#include "platform/vbtext.h"

namespace xev {

struct LandingInputs {
  // The landing weight of the loading (tripWeights: the takeoff weight less
  // the burn); this check shows it and judges it, and works out none of its own.
  Single landingWgt = 0;
  // Station table text, read by its leading number.
  QString maxLanding;     // StaWgt(25)
  QString burn;           // the burn in whole pounds, as row 9 takes it
  // The summary's fuel-on-board and taxi-burn captions, as shown.
  QString fuelOnBoard;    // Label4(4)
  QString taxiBurn;       // Label4(6)
};

struct LandingResult {
  QString landing;       // Label4(9): the landing weight with the pattern "0", or "N/A"
  QString maxLanding;    // Label7(9): the maximum landing weight with the pattern "0"
  Single LandingWgt = 0; // the landing weight as the whole number shown; 0 when there is none
  // Out of limits: the maximum below the landing weight, or the fuel on
  // board less taxi below the burn.
  bool outOfLimits = false;
  // Why there is no landing weight: a burn below 0 (fuel taken on in
  // flight) or more than the fuel there is to burn lands nowhere, and the
  // landing charts must not be given a weight from it. Empty when there is
  // a landing weight.
  QString noLanding;
};

// Text3_Change's arithmetic. A burn that does not begin with a number is a
// burn of 0. A number too large to read is the Overflow error.
LandingResult landingCheck(const LandingInputs& in);

// The texts of noLanding.
QString negativeBurnText();
QString burnBeyondFuelText();

}  // namespace xev
