// The station pages as data: which five station slots a page shows, its
// captions, and what each row of the frame WBCalcFrame shows (fixed text or
// an editable box) in trip mode, in the station defaults set-up and in the
// aircraft set-up. Weights in pounds, arms in inches, moments shown divided
// by 100 (pound-inches / 100). The page class only copies this onto its
// controls.
#pragma once
#include <QString>
#include <array>

#include "platform/vbtext.h"
#include "weightbalance/stationtable.h"

namespace xev {

inline constexpr int kStationRows = 5;     // rows 1..5 hold stations
inline constexpr int kTotalsRow = 6;       // row 6: ramp weight and CG, or the aircraft type
inline constexpr int kStationPages = 8;    // pages 1..8, five slots each
inline constexpr int kFuelPage = 3;        // slots 11..15
inline constexpr int kTaxiFuelRow = 5;     // slot 15 on the fuel page
inline constexpr int kTankRows = 3;        // slots 11..13: the tanks with moments of their own

// WBSetupMode values.
inline constexpr int kTripMode = 0;
inline constexpr int kDefaultsMode = 1;
inline constexpr int kAircraftMode = 2;
// WBBasePage of the aircraft set-up: its pages are 5 to 8.
inline constexpr int kAircraftBasePage = 4;

struct StationPageCaptions {
  QString frame;                    // the frame's caption
  QString weightHeader;             // lblStaWgt0
  std::array<QString, 3> armHeader; // lblStaArm(0) in modes 0, 1, 2 (leading blanks kept)
};

// StationPageTable: the captions of page 1..8; page 0 and pages past 8 give
// empty captions.
const StationPageCaptions& StationPageTable(int page);

// The slot of row 1..5 on a page: (page - 1) x 5 + row.
int stationSlot(int page, int row);
// The slot an edit on row `Index` addresses: (WBBasePage + WBPage - 1) x 5 +
// Index for rows 1 to 5, -1 for any other row or a slot past the table.
int editSlot(int WBBasePage, int WBPage, int Index);

// What one row shows: each control's text and whether it is shown.
struct StationRowView {
  QString name;        // lblStaName caption and txtStaName text
  QString weight;      // txtStaWgt
  QString arm;         // txtStaArm
  QString armCaption;  // lblStaArm: moment / 100 in trip mode, the arm in set-up
  bool lblStaName = false, txtStaName = false, txtStaWgt = false, txtStaArm = false, lblStaArm = false;
};

struct StationPageView {
  QString frameCaption, weightHeader, armHeader;
  std::array<StationRowView, kStationRows + 1> rows;  // 1..5 used
  QString totalsCaption;  // lblStaName(6), always shown
  bool typeBox = false;   // txtStaWgt(6): the aircraft type, set-up modes
  QString typeText;
  bool totals = false;    // NewWgt and NewCG: trip mode
  QString NewWgt, NewCG;
};

// The trip totals the page shows (from the weight and moment sums).
struct StationTotals {
  bool available = true;                    // false: no sums to show
  Single CalculatedWgt = 0;
  Single CalculatedMnt = 0;
  bool momentKnown = true;                  // every tank's moment is known
  std::array<Single, kTankRows + 1> TankMoment{};  // tanks 1..3, pound-inches
  std::array<bool, kTankRows + 1> tankMomentKnown{true, true, true, true};
};

struct StationPageInputs {
  int page = 1;
  int mode = kTripMode;
  bool maintenance = false;  // the maintenance rename mode is on
  QString acType;            // ACType(CurrentAC)
  StationTotals totals;      // read in trip mode only
};

// wbpages as data: the page drawn in its mode. Trip page 1 is the seat map,
// not a station page; asked for it, the view is that of an empty page.
StationPageView stationPageView(const StationTable& table, const StationPageInputs& in);

// A trip row's moment / 100: weight x arm / 100 in double precision, general
// form; empty for a weight of 0 or below.
QString tripMomentText(const QString& weight, const QString& arm);
// A tank's moment / 100 in single precision, general form.
QString tankMomentText(Single tankMoment);
// The ramp weight in general form.
QString rampWeightText(Single CalculatedWgt);
// CalculatedMnt / CalculatedWgt with the pattern "######.##"; empty when the
// weight is 0 or below or the moment is not known, so no CG of an earlier
// loading is left standing.
QString rampCGText(Single CalculatedWgt, Single CalculatedMnt, bool momentKnown);

// The maintenance rename mode: the altimeter holds the maintenance setting.
bool maintenanceRenameMode(Single Altimeter);

}  // namespace xev
