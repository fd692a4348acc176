// The forward and aft CG limits at a weight, from the edges of the CG
// envelope, and the CG block's texts and check for the takeoff or the
// landing row, in inches or in percent of the mean aerodynamic chord.
#pragma once
#include <QString>

#include "platform/vbtext.h"
#include "weightbalance/envelope.h"

namespace xev {

struct CGLimitSearch {
  Single FwdLimit = 0;  // 0 when no rising edge spans the weight
  Single AftLimit = 0;  // 0 when no falling edge spans the weight
  bool fwdFound = false, aftFound = false;
};

// Searches the edges S -> S + 1, S = 1..edgeCount: the rising edge of the
// highest lower weight that spans `weight` gives the forward limit, the
// falling edge of the lowest upper weight the aft limit (on a tie the later
// edge wins). Edges of equal weights at both ends are never chosen.
CGLimitSearch findCGLimits(const EnvelopePoints& env, Single weight, int edgeCount);

// The number of edges searched: the envelope's point count, or 10 for a type
// beginning "MU-300", whose file holds more than its envelope.
int searchedEdges(const EnvelopePoints& env, bool mu300);

struct CGBlockRow {
  QString heading;     // "%MAC" or "Inches"
  QString cgText;      // the CG as shown
  QString limitsText;  // "forward - aft"
  // 1 within the limits, 10 outside, 0 when no check was made.
  int alert = 0;
  bool outside = false;
};

struct CGUnits {
  bool inMAC = false;  // CGinMAC = 1
  Single lemac = 0;    // slot 32 arm
  Single mac = 0;      // slot 33 arm
  // Percent of MAC needs a chord: with MAC 0 the block shows inches.
  bool showsMAC() const { return inMAC && mac != 0; }
};

// The texts of a row and its check. The check compares the CG as shown
// (rounded to one decimal) with the unrounded limits in the same unit.
CGBlockRow cgBlockRow(Single cg, const CGLimitSearch& limits, const CGUnits& units);

}  // namespace xev
