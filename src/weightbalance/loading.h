// The current aircraft's loading as one value: what is aboard (the station
// table and the seat map's passengers added up), the ten weight rows of the
// trip from the basic operating weight to the landing weight, the
// zero-fuel, takeoff and landing points with their CG, and every
// weight-and-balance check. One function makes it from what it is made of;
// the summary page and the load sheet show it, the performance, the fuel
// page, tankering and the mails read it, and none of them works out a
// weight of its own. Weights in pounds, moments in pound-inches, CG in
// inches from the datum (or percent of MAC where the CG block says so).
#pragma once
#include <QString>
#include <array>
#include <optional>

#include "platform/vbtext.h"
#include "weightbalance/cglimits.h"
#include "weightbalance/envelope.h"
#include "weightbalance/stationtable.h"
#include "weightbalance/tripcg.h"
#include "weightbalance/wbtotals.h"

namespace xev {

// One row of the CG block (takeoff or landing) as it reads.
struct CGRowView {
  QString cgText;      // the CG as shown; "?" when it cannot be worked out, "N/A" with no check
  QString limitsText;  // "forward - aft", or why there are none
  QString why;         // why no check was made; empty when one was
  bool red = false;    // the page's CG label in red
  int alert = 0;       // the row's alert item: 1 within, 10 outside, 0 no check
  // The why names a weight no CG can be placed at (0 or less, or outside
  // the envelope): the note under the block repeats it in full.
  bool weightProblem = false;
};

// Everything the loading is made of besides the station table.
struct LoadingInputs {
  TotalsInputs totals;        // seat map, passengers, type, moment tables
  bool zeroFuelOnly = false;  // the season's ZeroFuelOnlyFlag is "Y"
  QString burnText;           // the en-route burn as typed
  EnvelopeLoad envelope;      // the aircraft's envelope, or why it has none
  bool cgInMAC = false;       // the company shows the CG in percent of MAC
  // Why the aircraft's definition cannot give a loading (missing, damaged);
  // empty when it can.
  QString definitionProblem;
};

inline constexpr int kLoadingRows = 10;
inline constexpr int kTakeoffRow = 7;
inline constexpr int kLandingRowIndex = 9;

struct Loading {
  // False while the aircraft's definition cannot be used: nothing below is
  // then a figure to show or to compute with.
  bool usable = false;
  QString problem;

  WBTotals totals;     // station and seat-map weights and moments
  int paxCount = 0;    // passengers of the seat map
  TripWeights weights; // the numbers behind the rows

  // The rows as the summary and the load sheet show them (row 8 is the
  // burn box and stays empty here), the limits of rows 3, 5, 7 and 9, and
  // whether each value is within its limit.
  std::array<QString, kLoadingRows> value;
  std::array<QString, kLoadingRows> limit;
  std::array<bool, kLoadingRows> withinLimit{};

  // The takeoff weight is a weight to fly with only when the fuel on board
  // covers the taxi fuel; the landing weight only when, in addition, the
  // burn is one the fuel left can give. Otherwise the reason.
  bool takeoffKnown = false;
  QString takeoffProblem;
  bool landingKnown = false;
  QString landingProblem;
  Single LandingWgt = 0;  // the landing weight in whole pounds as shown; 0 when there is none

  TripPath trip;            // the zero-fuel, takeoff and landing points and the fuel path
  QString cgHeading;        // "Inches" or "%MAC"
  CGRowView takeoffCG;      // the takeoff row of the CG block (the zero-fuel check where the trip ends early)
  CGRowView landingCG;      // the landing row ("N/A" until the trip reaches it)
  // The burn box in red (a burn that gives no landing point); none where the
  // trip ended before the burn was judged.
  std::optional<bool> burnRed;
  QString note;             // under the CG block: what the figures leave out, and why

  // The six weight-and-balance alert items: zero-fuel, ramp, takeoff and
  // landing weight, takeoff and landing CG. 1 within, 10 out of limits,
  // 0 not checked.
  std::array<int, 6> alerts{};

  QString burnText;  // the burn as typed

  // The takeoff and zero-fuel CG the performance charts read: 0 where the
  // point's CG is not known.
  Single takeoffCGInches() const { return trip.takeoff.known() ? trip.takeoff.cg : Single(0); }
  Single zeroFuelCGInches() const { return trip.zeroFuel.known() ? trip.zeroFuel.cg : Single(0); }
};

// The loading of a station table and what else it is made of.
Loading computeLoading(const StationTable& t, const LoadingInputs& in);

// A CG block row for a point of the trip (`what` names it: "Zero fuel",
// "Takeoff", "Landing"), checked against the envelope. A point whose CG
// cannot be worked out, an aircraft without an envelope and a weight the
// envelope does not reach are not checked, and the row says why.
CGRowView checkCG(const TripPoint& point, const QString& what, const EnvelopeLoad& envelope, const CGUnits& units,
                  bool mu300, QString* heading = nullptr);

// The takeoff row's text when the fuel on board does not cover the taxi fuel.
QString shortOfTaxiFuelText();

}  // namespace xev
