// The weight and balance's state and fuel planning's link into it: the
// current aircraft's station table, the season's passenger weights, the seat
// map and its sums, the totals and CG points of the trip, and the pages' own
// flags. Weights in pounds, arms in inches.
#pragma once
#include <QString>

#include "weightbalance/envelope.h"
#include "weightbalance/envelopeplot.h"
#include "weightbalance/fuelstationlink.h"
#include "weightbalance/loading.h"
#include "weightbalance/paxsums.h"
#include "weightbalance/season.h"
#include "weightbalance/seatmap.h"
#include "weightbalance/stationtable.h"
#include "weightbalance/tripcg.h"
#include "weightbalance/wbtotals.h"

namespace xev {

// Weight and balance: the current aircraft's station table (read by the
// performance pages and the engine too), the season's standard passenger
// weights, the cabin seat map with its arms and passenger sums, and the
// state of its pages.
struct WeightBalanceState {
  StationTable stations;
  SeasonWeights season;
  SeatMap seats;
  SeatArms arms;
  PaxSums pax;
  WBTotals totals;        // station and seat-map weights and moments
  EnvelopeLoad envelope;  // the current aircraft's CG envelope, read by every summary
  PlotMapping plot;       // where the envelope pictures put a CG point
  CGMarkers markers;      // the last CG marker of each kind, for the program's life
  TripResults trip;       // zero-fuel and takeoff points of the loading
  // The loading: every weight, CG and check of the trip, made again by
  // recomputeLoading whenever anything it is made of changes (a station
  // weight, arm or name, a seat, the fuel plan, the burn, the taxi fuel, the
  // aircraft, a definition loaded or saved), whether or not a page shows it.
  Loading loading;
  // The en-route burn as the crew typed it on the summary ("0" until then),
  // and whether one has been typed (the load sheet shows "NA" until then).
  QString burnText = QStringLiteral("0");
  bool burnTyped = false;
  // The crew has opened the trip weight and balance (or planned fuel) for
  // this aircraft: until then the performance charts take the aircraft's
  // maximum weights, not the empty aircraft's.
  bool loadingEntered = false;
  // The summary has been shown for this aircraft: until then the alert line
  // says the weight and balance was not performed, whatever the checks find.
  bool loadingReviewed = false;
  // Why the current aircraft's definition cannot be used for a trip's
  // weights and CG (missing, damaged, or a set-up entry since that holds no
  // number in its range), naming its file or the entry; empty when it can.
  QString definitionProblem;
  // Why the definition file, as last read or written, cannot be used;
  // edits on the set-up pages do not clear it, only a save does.
  QString definitionFileProblem;
  // The definition file was there when last read but could not be (no
  // rights to it): the set-up pages, which would edit and save it, say so.
  bool definitionUnreadable = false;
  // The definition as last read from its file or written to it, the file's
  // name and the aircraft (name and type) it was read for: what the trip's
  // loading was entered over. Reading the same definition again keeps the
  // loading (wbsettings.h, readDefinitionAgain).
  StationTable definitionRead;
  QString definitionReadFile;
  QString definitionReadAircraft;
  QString definitionReadType;
  int WBSetupMode = 0;
  int WBBasePage = 0;
  int WBPage = 1;
  int WBPageLive = 0;
};

// Fuel planning: the fuel loading page's way into the weight and balance's
// station table and weight sums, installed by the weight and balance.
struct FuelState {
  FuelStationLink stations;
};

}  // namespace xev
