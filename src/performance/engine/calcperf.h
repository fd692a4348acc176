// The performance computation (CalcPerf): the crew's entries of the input
// page read into the parameter slots (kilograms to pounds in metric units),
// every result row run through its chart chain, its value formatted and
// adjusted, the search rows searched, and the 21 lines of the results grid
// written as texts. Weights in pounds, distances in feet, speeds in knots,
// gradients in percent.
#pragma once
#include <QString>
#include <array>
#include <initializer_list>
#include <vector>

#include "performance/engine/conditionsread.h"
#include "performance/engine/perfinputs.h"
#include "performance/engine/perfstate.h"
#include "performance/engine/resultlines.h"
#include "performance/engine/rowadjustments.h"

namespace xev {

class DataFiles;

// Input rows of the input page read by the computation (LCondition 0..18 and
// TCondition 0..18).
inline constexpr int kInputRows = 19;
inline constexpr double kPoundsPerKilogramEntered = 2.21;

struct InputRowTexts {
  QString caption;  // LCondition(i): the slot's parameter name
  QString text;     // TCondition(i): what the crew typed ("," allowed as the decimal point)
};

// What the computation reads off the input page.
struct CalcPerfEntries {
  std::array<InputRowTexts, kInputRows> rows;
  LandingFactorBoxes boxes;
};

// A chart file a computation could not read whole: its rows show no figure.
struct UnreadableChart {
  QString file;          // the file's name
  QString folder;        // where it was looked for
  bool missing = false;  // not there (else damaged: cut short, junk, no point)
  QString damage;        // the damaged record and field, when known
  bool operator==(const UnreadableChart&) const = default;
};

struct CalcPerfOutcome {
  bool recomputed = false;            // false: the grid already held the current results
  bool captionToAircraftName = false; // an option row asks for the aircraft's name as caption
  Single landingWgt = 0;              // lb, from a "Landing Weight" row (0 without one)
  bool haveLandingWgt = false;
  int failedRows = 0;                 // rows that failed part-way (shown "Invalid")
  int refusedEntries = 0;             // entries that are no number (their rows show "Missing Data")
  // Chart files (the directory among them) that could not be read, each
  // once: their rows show "No chart file" or "Chart damaged".
  std::vector<UnreadableChart> unreadableCharts;
  // The conditions the rows handed to the charts, as the entries were read.
  ConditionsRead conditions;
};

// The one message of a computation that met chart files it could not read,
// naming each; empty when there were none.
QString unreadableChartsMessage(const std::vector<UnreadableChart>& charts);

// CalcPerf: fills `lines` and sets ResultsValid (to 1 only when no row
// failed part-way). With ResultsValid already 1 it changes nothing.
CalcPerfOutcome CalcPerf(PerfState& perf, DataFiles& files, const PerfInputs& in,
                         const CalcPerfEntries& entries, ResultLines& lines);

// True for the rows that read what the takeoff path leaves: the level-off
// line and the rows searched against the gradient the path requires or its
// final segment. When the path could not run they show no value.
bool readsTakeoffPath(const QString& rowName);

// A row whose box holds a weight: kilograms in metric units, which the
// computation reads as pounds by the factor above.
inline bool isWeightCaption(const QString& caption) { return caption.contains(QLatin1String("Weight")); }

// A row whose name is exactly one of `names`.
inline bool isOneOf(const QString& name, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (name == QLatin1String(n)) return true;
  return false;
}

// A condition no chart can be handed a stand-in for: a weight, the air's
// temperature, the altitude of the field. Nobody gave it when its row is
// empty, and an empty row is never read as 0 (0 C, a sea-level field, are
// typed as 0). A calm wind and a level runway are what an empty row means.
bool needsGivenValue(const QString& caption);

// The condition text of one input row: the typed text with "," read as ".",
// in pounds for a weight caption in metric units; an entry that is no number
// gives an empty text (which the row lookup treats as no input).
QString conditionText(const InputRowTexts& row, bool metric, bool* refused = nullptr);

}  // namespace xev
