// The ten weight rows of the weight-and-balance summary, from the basic
// operating weight to the landing weight, with the four structural limits
// beside the rows that have one, and the check of a row against its limit.
// Pounds throughout; every value shown as a whole number.
#pragma once
#include <QString>
#include <array>
#include <optional>

#include "platform/vbtext.h"
#include "weightbalance/stationtable.h"

namespace xev {

inline constexpr int kWeightRows = 10;
inline constexpr std::array<int, 4> kLimitedRows = {3, 5, 7, 9};

// The totals the rows are built from (current from the station pages).
struct RowInputs {
  Single PaxWeight = 0;
  Single PersonStationWeight = 0;
  Single RemovedSeatWeight = 0;
  Single BagsWgt = 0;
  Single FuelLoadWgt = 0;
  QString acType;    // "MU-300...": tank 1 counts in the zero fuel weight
  QString burnText;  // the en-route burn box as typed
};

// The trip's weights, each made here and nowhere else: the basic operating
// weight, the zero-fuel weight (with tank 1 for an "MU-300"), the ramp
// weight, the takeoff weight (ramp less taxi fuel) and the landing weight
// (takeoff less the burn in whole pounds). Every sum is formed from the
// unrounded inputs, never from a figure shown.
struct TripWeights {
  Single basicOperating = 0;
  Single zeroFuel = 0;
  Single ramp = 0;
  Single taxi = 0;
  Single takeoff = 0;
  Single burn = 0;  // the burn box's value in whole pounds
  Single landing = 0;
};

TripWeights tripWeights(const StationTable& t, const RowInputs& in);

struct SummaryRows {
  // Row values as shown (row 8 is the burn box itself and stays empty here).
  std::array<QString, kWeightRows> value;
  // Limits as shown; only rows 3, 5, 7 and 9 have one.
  std::array<QString, kWeightRows> limit;
  Single heldBurn = 0;  // the burn in whole pounds that row 9 subtracts
  TripWeights weights;  // the numbers behind the rows
};

// The limit slot of a limited row (3 -> 23, 5 -> 24, 7 -> 22, 9 -> 25).
int limitSlot(int row);

SummaryRows summaryRows(const StationTable& t, const RowInputs& in);

// The check of a limited row: compares the two texts as shown (a comma
// read as a point), so an actual value that rounds to its limit is within
// it. 1 within, 10 over.
int rowAlert(const QString& limitText, const QString& valueText);

}  // namespace xev
