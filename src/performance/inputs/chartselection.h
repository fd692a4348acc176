// Chart selection of the configuration page: which of the aircraft's charts a
// takeoff, in-flight or landing computation uses, from the flight segment,
// the flap setting (whole degrees, as the chart directory writes it), the
// ice-protection option and the runway condition; which of the listed charts
// are computed; the captions of the selector keys; and the two runway values
// (feet, percent) the selection hands to the engine.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "performance/engine/chartdirectory.h"
#include "performance/engine/perfstate.h"

namespace xev {

// Flap settings a segment can offer (FlapList slots 0..5; 6 and 7 stay empty).
inline constexpr int kFlapsOffered = 6;
// The option captions live in the station table from this slot on: option i
// of the runway condition is StaName(26 + i), of ice protection StaWgt(26 + i).
inline constexpr int kFirstOptionCaptionSlot = 26;
// The station table's last slot; no option caption lies beyond it.
inline constexpr int kLastStationSlot = 71;
// Runway conditions 0..5.
inline constexpr int kRunwayConditionCount = 6;

inline QString takeoffPathTitle() { return QStringLiteral("Takeoff Path"); }
inline QString takeoffDataTitle() { return QStringLiteral("T/O DATA"); }
inline QString tabularDataTitle() { return QStringLiteral("TAB DATA"); }

// ---- captions of the selector keys -------------------------------------------

// "Takeoff", "InFlight", "Landing" for segments 0, 1, 2.
QString segmentCaption(int segment);
// The segment a press of the segment key steps to from the key's caption:
// Takeoff -> 1 (in flight), InFlight -> 2 (landing), Landing -> 0 (takeoff).
// Any other caption leaves the segment as it is.
int segmentAfter(const QString& caption, int segment);
// The flap key's caption for a flap text: "Flaps Up" for 0 or no setting,
// "Flaps Down" for 100, else "Flaps " and the text.
QString flapKeyCaption(const QString& flapText);
// The same after a selection: in flight the key always reads "Flaps Up".
QString flapKeyCaption(int segment, const QString& flapText);

// ---- option captions from the station table ------------------------------------

// Reads one text slot of the station table (StaName or StaWgt); slots
// outside the table read empty.
using StationSlotText = std::function<QString(int slot)>;

struct OptionChoice {
  QString caption;  // what the key shows
  int index = 0;    // the option in force
};

// Option `index` when its caption (slot 26 + index) is not empty; otherwise
// option 0 with the caption of slot 26 (which may be empty too).
OptionChoice optionOrFirst(const StationSlotText& slotText, int index);
// The next ice option: one more, back to 0 before passing the station
// table's end (the caption test then falls back to 0 as well).
int iceIndexAfter(int IceIndex);
// The next runway condition: one more, back to 0 after 5.
int runwayConditionAfter(int RwyCondIndex);
// The next flap slot: one more while that slot holds a setting, else 0.
int flapIndexAfter(const std::array<QString, kFlapListSize>& FlapList, int FlapIndex);

// ---- the chart list ------------------------------------------------------------

// The aircraft's default flap as the flap list writes it: the leading number
// of ACFlap in whole degrees ("15"); empty when the text holds a number too
// large to be a flap setting.
QString defaultFlapText(const QString& ACFlap);

struct SelectionChoice {
  QString acType;        // ACType(CurrentAC): only its own records count
  int segment = 0;
  int flapIndex = 0;
  int iceIndex = 0;
  int rwyCondIndex = 0;
};

// Scans the directory records in file order: every record of the aircraft
// and segment adds its flap to FlapList (first appearance, at most six), and
// those matching flap, ice option and runway condition are listed by title,
// at most 19. Returns the titles in list order (position 1 first).
std::vector<QString> selectCharts(const std::vector<ChartDirRecord>& records, const SelectionChoice& choice,
                                  std::array<QString, kFlapListSize>& FlapList);

// The choice of the four that leaves no chart of the aircraft listed, tried
// in the order the choices narrow the list: no chart of the segment at all,
// none of it with the chosen flap (FlapList's text, as selectCharts reads
// it), none of those with the ice option, none of those with the runway
// condition. None when a chart matches all four.
enum class UnmatchedChoice { None, Segment, Flap, Ice, RunwayCondition };
UnmatchedChoice unmatchedChoice(const std::vector<ChartDirRecord>& records, const SelectionChoice& choice,
                                const QString& flapText);

// What Next on the configuration page says when no chart is listed:
// "No chart for a wet runway for N303XJ: choose another runway condition."
// The captions are the keys' as the crew reads them ("Wet Runway",
// "Flaps 20", "Ice On", "InFlight"); empty for UnmatchedChoice::None.
struct ChoiceCaptions {
  QString segment, flap, ice, runwayCondition;
};
QString noChartMessage(UnmatchedChoice unmatched, const ChoiceCaptions& captions, const QString& aircraftName);

// ---- charts listed that give no result ------------------------------------------

// The climb a departure requires, as the takeoff path reads it: the
// required gradient (percent) and the height it is required to (feet).
struct RequiredClimb {
  Single ReqGradient = 0;
  int DPTop = 0;
};

// What a chart listed under `title` gives the computation once the page
// ticks its charts: result rows, or none and why. "TAB DATA" is listed but
// never ticked; the takeoff path is ticked only with a required gradient
// and a height, and computed only for a gradient above 0; "T/O DATA" and
// "Landing DATA" stand for rows only on the types the engine has a list
// for; a chart without a title is passed over.
enum class ChartUse { Computed, Tabulated, PathWithoutGradient, NoRowList, Untitled };
ChartUse chartUse(const QString& title, const QString& acType, RequiredClimb climb);

// What Next on the configuration page is asked to compute.
struct SelectionAsked {
  SelectionChoice choice;
  QString flapText;         // FlapList(FlapIndex), as the selection reads it
  ChoiceCaptions captions;  // the keys as the crew reads them
  QString aircraftName;
  RequiredClimb climb;
};

// What Next on the configuration page says when the charts listed for the
// choices (`listed`, in list order) give no result row: with none listed,
// the choice that lists none (noChartMessage); with charts listed of which
// none is computed, the choice that leaves none computed and why ("No chart
// to compute for a wet runway for N303XJ ("TAB DATA" is tabulated data, not
// computed): choose another runway condition."), a takeoff path that wants
// a gradient naming the departure page. Empty when a listed chart is
// computed.
QString noRowsMessage(const std::vector<ChartDirRecord>& records, const std::vector<QString>& listed,
                      const SelectionAsked& asked);

// Next on the configuration page with a chart directory that is damaged (named
// when the page opened): "No chart for N101XJ: its chart directory is
// damaged; select another aircraft."
QString damagedDirectoryNextMessage(const QString& aircraftName);

// No chart directory for the aircraft under any of `fileNames` in `folder`:
// "No chart for N202XT: its chart directory "XEVCharts_XT200.qtz" or
// "XEVCharts.qtz" is not in /path; select another aircraft."
QString missingDirectoryMessage(const QString& aircraftName, const QStringList& fileNames, const QString& folder);

// The ticks of positions 1..19 for the titles of positions 0..21 (SelectAll):
// every position is ticked except "TAB DATA", and "Takeoff Path" unless a
// gradient and a height are given; a "Takeoff Path" with a positive gradient
// and height unticks a "T/O DATA" just before it. Position 0 and 20, 21 stay 0.
std::array<int, kChartPositions> chartTicks(const std::array<QString, kChartPositions>& ChartTitle,
                                            Single ReqGradient, int DPTop);

// Empties the chart list (positions 0..20) and the engine's working state of
// a computation, so that a new selection starts from nothing.
void clearcharts(PerfState& perf);

// ---- runway values handed to the engine ----------------------------------------

// RwyLength: the runway length box in feet, a metric entry (metres) times
// 3.28; none when the entry does not fit a whole-number 16-bit value.
std::optional<int> runwayLengthFeet(const QString& RLengthText, int MetricUnits);
// ReqGradient: the required gradient box (decimal comma read as a point),
// one percent more when the departure needs a bank; none when it is no
// usable number.
std::optional<Single> requiredGradient(const QString& RequiredGradientText, bool bankNeeded);

}  // namespace xev
