// The performance engine's shared state: the parameter slots and result rows
// built from the chosen charts, the chart state of the row being evaluated,
// the results kept for later rows, the takeoff-path values, and the
// environment, configuration and option choices the engine reads. Plain data;
// the main window holds one. Weights in pounds, lengths and heights in feet,
// temperatures in degrees Celsius, gradients in percent, speeds in knots.
#pragma once
#include <QString>
#include <array>
#include <optional>

#include "performance/engine/chartcache.h"
#include "performance/engine/chartconstants.h"
#include "platform/vbtext.h"

namespace xev {

// Slots 0..21 (ParamName, CondValue; ParamValue uses 0..20). Slot 21 is a
// scratch text of the row lookup.
inline constexpr int kSlotCount = 22;
// Slots below this one are free for axis names without a fixed slot.
inline constexpr int kFreeSlotLimit = 20;
// Result rows are numbered 1..21 (RowName 0..21; the results grid has 21 lines).
inline constexpr int kRowArraySize = 22;
inline constexpr int kMaxResultRows = 21;
// Chart positions offered by the configuration page (ChartTitle 0..21, 1..19 read).
inline constexpr int kChartPositions = 22;
inline constexpr int kFirstChartPosition = 1;
inline constexpr int kLastChartPosition = 19;
// Flap settings offered for a segment (FlapList 0..7).
inline constexpr int kFlapListSize = 8;

// Fixed slots of the axis names that always take their own slot.
namespace slot {
inline constexpr int PressureAltitude = 9;
inline constexpr int Oat = 10;
inline constexpr int RunwaySlope = 11;
inline constexpr int WindComponent = 12;
inline constexpr int AccelGoRef = 13;
inline constexpr int AccelStopRef = 14;
inline constexpr int SecondSegNet = 15;
inline constexpr int LevelOff = 16;
inline constexpr int DPPressAlt = 17;
inline constexpr int DPFinalGrad = 18;
inline constexpr int RunwayLength = 20;
inline constexpr int Scratch = 21;
}  // namespace slot

// One slot per distinct chart axis name.
struct ParameterSlots {
  std::array<QString, kSlotCount> ParamName;   // "" = free
  std::array<double, kSlotCount> ParamValue{};  // 0..20 used
  std::array<QString, kSlotCount> CondValue;    // value as shown and edited, or the option's text
  int ParamIdx = 0;         // slot index shared with the option panel and the computation
  int ParamIdxStart = 0;    // the copy saved once the input page is laid out
  int GrossWeightSlot = -1;  // -1 when no slot carries the gross weight
  // Slots whose row on the input page the crew left without a number (and
  // that no option fills): a chart is handed no number for them unless a
  // vocabulary rule supplies one. Set by the computation from the entries.
  // The environment slots (9 and up) are read from their values instead: a
  // calm wind or a level runway left empty is 0.
  std::array<bool, kSlotCount> EntryMissing{};
  // Slots whose entry is no number at all ("12x"), or left empty where
  // nothing stands in for it (a temperature, an altitude, a weight): never
  // read as 0, not even where the slot's value stands in for an empty box.
  std::array<bool, kSlotCount> EntryRefused{};
  // The weight in pounds the program put into a weight row's box and the
  // text it showed for it there (kilograms when metric units are on; empty
  // for a row it filled in pounds). Read back unchanged, the box gives that
  // weight itself, not its kilograms times 2.21.
  std::array<double, kSlotCount> HandedPounds{};
  std::array<QString, kSlotCount> HandedText;
};

// The rows the computation fills: one per chart, or a fixed list of a page kind.
struct ResultRows {
  std::array<QString, kRowArraySize> RowName;   // rows 1..RowCount
  int RowCount = 0;
  std::array<QString, kRowArraySize> SlotText;  // the row's name once its chart was found
  std::array<QString, kRowArraySize> MajorName;  // curve families per row
  std::array<QString, kRowArraySize> MinorName;
  int ResultsValid = 0;  // 1: the results grid matches the inputs
};

// The chart state of the row being evaluated (set by checkchartnames).
struct RowChartState {
  int ChartMissing = 1;
  int ChartNum = -1;
  double StepCount = 0;
  QString ChartUnit;
  int DirSegment = 0;  // segment field of the matched record
  std::array<Single, kStepInputCount> StepInput{};
  int GrossWeightAxis = -1;
  int RunwayLengthAxis = -1;
  int AssumedTempAxis = -1;
  QString MajorLabel0;  // MajorLabel(0): the major family's target
  QString MinorLabel0;  // MinorLabel(0)
  QString ResultText;   // value text of the row being computed (the previous row's on entry)
  // An input of the matched record has no number behind it: an axis (other
  // than "<none>", "V1", "Vmbe") found no slot, or its slot holds no entry
  // and no vocabulary rule gave it a value, or a curve family's slot holds
  // no entry. The chart would run on 0 or on an earlier row's input, so the
  // row is to be shown as missing data.
  bool InputMissing = false;
};

// Results of earlier rows that later rows' charts take as inputs, and the
// speed limits of the V-speed rows.
struct KeptResults {
  int AccelStopRef = 0;
  int AccelGoRef = 0;
  Single AccelStopBE = 0;
  Single LandingBE = 0;
  int EffRunWay = 0;
  Single GroundRun = 0;
  Single V1VrRatio = 0;
  Single TOFactor = 0;
  Single LndFactor = 0;
  Single AssumedTemp = 0;  // "Assumed Temp" of a chart
  Single MaxTOTorque = 0;  // from the "Max T/O Torque" row, for later rows of the same computation
  double Vmcg = 0, Vmca = 0, V1min = 0, Vmbe = 0;
  double V1Speed = 0, VrSpeed = 0, V2Speed = 0;
};

// The weight search's values that the row lookup reads.
struct WeightSearchState {
  double WeightLimit = 0;  // lowest gross weight handed to a chart this computation
  // False until input slots are first built: before that the weight holds
  // nothing, and a mailed result shows no weight rather than "0". A
  // computation keeps it: the weight it leaves is the one to report.
  bool WeightLimitHeld = false;
  // The weight the last weight search of the computation reported; it caps
  // the weight input of the rows after it (0: no cap).
  double TrialWeight = 0;
  double RunwayTrial = 0;  // the runway value of the search, cleared by a runway-length axis
};

// What the takeoff path leaves for the level-off and final-segment rows.
struct TakeoffPathValues {
  Single ObsHgt = 0;         // ft above the field
  Single ObsDist = 0;        // ft
  int ScreenHgt = 0;         // ft
  Single PathRefHgt = 0;     // ft added to every obstacle height handed to a chart
  Single GrossNetDelta = 0;  // gross-to-net gradient difference by engine count
  Single CloseInMaxHgt = 0;  // ft
  Single PathGradient = 0;   // %, final-segment gradient
  int TOCLevelOff = 0;       // 1: the level-off row is titled "2nd Seg TOC"
  // Rows that needed an obstacle chart or the range file and could not have
  // it; the computation shows them as missing data.
  bool pathDataMissing = false;
  // The scan or walk stopped on bad range values; its rows show as invalid.
  bool pathInvalid = false;
};

// The field conditions the weather and departure pages' boxes give, read as
// the environment step reads them (ft, %, degrees, knots, inHg, deg C);
// `given` is false while an entry is one the step refuses (an empty
// OAT...). Two readings are the same conditions whatever the boxes' texts
// ("15" and "15.0").
struct FieldEntries {
  bool given = false;
  Single RwySlope = 0;
  int DPTop = 0;            // ft MSL
  Single ReqGradient = 0;   // %
  int FieldElev = 0;
  int RwyLength = 0;  // as typed (metres with metric units)
  int RwyNumber = 0;
  int WindDir = 0;
  int WindSpd = 0;
  Single Altimeter = 0;
  Single OATC = 0;
  Single DewPointC = 0;
  bool operator==(const FieldEntries&) const = default;
};

// The environment the crew's entries give (copied in before the
// configuration page), and the atmosphere values derived from it.
struct PerfEnvironment {
  int FieldElev = 0;          // ft
  int RwyLength = 0;          // ft; 0 disables the runway-limited searches
  Single RwySlope = 0;        // %
  int RwyNumber = 0;          // runway heading in tens of degrees, 0 when none
  int WindDir = 0;            // degrees
  int WindSpd = 0;            // knots
  Single OATC = 0;            // deg C
  Single DewPointC = 0;       // deg C
  int TempUnit = 0;           // -1 when temperatures are entered in Fahrenheit
  int DPTop = 0;              // ft MSL of the procedure top or of the obstacle
  Single ReqGradient = 0;     // %, 0 disables the gradient searches
  Single BaroSetting = 0;     // inHg on entry to Density_Altitude
  Single Altimeter = 0;       // inHg
  Single PressAlt = 0;        // ft
  Single DensityAlt = 0;      // ft
  QString CrosswindText;      // of the last headwind computation
  Single LevelOffHgt = 0;     // ft above the field
  Single TrueAltitude = 0;    // ft
  // The weather page's field conditions this environment was made from;
  // none before the first environment step.
  std::optional<FieldEntries> madeFrom;
};

// The configuration chosen on the configuration page.
struct PerfConfiguration {
  int Segment = 0;  // 0 takeoff, 1 in flight, 2 landing
  std::array<QString, kFlapListSize> FlapList;
  int FlapIndex = 0;
  int IceIndex = 0;
  int RwyCondIndex = 0;
  std::array<QString, kChartPositions> ChartTitle;
  std::array<int, kChartPositions> ChartTick{};
  QString flapText() const {
    return FlapIndex >= 0 && FlapIndex < kFlapListSize ? FlapList[std::size_t(FlapIndex)] : QString();
  }
};

// The chosen member (0, 1, 2) of each option group of the input page.
struct OptionSelections {
  int AISel = 0;  // anti-ice
  int ASSel = 0;  // anti-skid, scale
  int APSel = 0;  // factor
  int AASel = 0;  // mode, APR, APU...
  int BASel = 0;  // bleed air...
  int FFSel = 0;  // spoilers, thrust...
  int AGSel = 0;  // accel/go limited, Vref+10...
};

struct PerfState {
  ParameterSlots params;  // (not "slots": a Qt keyword)
  ResultRows rows;
  RowChartState chart;
  KeptResults kept;
  WeightSearchState search;
  TakeoffPathValues path;
  PerfEnvironment env;
  PerfConfiguration config;
  OptionSelections options;
  ChartCache charts;  // parsed point files, shared by every evaluation
};

}  // namespace xev
