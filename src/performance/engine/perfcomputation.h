// What one performance computation was made from and what it gave, kept as
// values: the aircraft, the loading's weights the engine read, the inputs
// page's entries and choices, the field conditions and configuration, the
// conditions as the card and the mail print them, and the lines of results.
// The results page, the alert line, Print and Email work from it, never
// from the boxes or the grid as they stand later; and it tells when the
// aircraft, the loading or the inputs no longer match it. Weights in pounds,
// lengths and heights in feet (the runway length text in metres when metric
// units were on), temperatures in degrees Celsius, speeds in knots.
#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "performance/engine/calcperf.h"
#include "performance/engine/conditionsread.h"
#include "performance/engine/perfinputs.h"
#include "performance/engine/perfstate.h"
#include "performance/engine/resultlines.h"
#include "performance/engine/slotvalues.h"
#include "platform/vbtext.h"

namespace xev {

// What decides whether a computation's figures are still the ones to fly
// with: compared between the computation and now, the loading only in the
// values the computation read of it.
struct PerfBasis {
  int currentAC = 0;
  QString acName, acType;
  WeightInputs weights;  // the loading as the engine was given it
  int metricUnits = 0;
  // The inputs page: each row of the chart set as the crew left it, and
  // the choices.
  std::array<InputRowTexts, kInputRows> rows;
  LandingFactorBoxes boxes;
  OptionSelections options;
  // The configuration page.
  int segment = 0, flapIndex = 0, iceIndex = 0, rwyCondIndex = 0;
  QString flap;
  // The charts the configuration selects for computing, by title: what the
  // choices above select, whether or not the configuration page has been
  // shown since to tick them.
  QStringList charts;
  // The field conditions the weather page gave (temperatures in Celsius,
  // whichever scale they were entered in).
  int fieldElev = 0, rwyLength = 0, rwyNumber = 0, windDir = 0, windSpd = 0, dpTop = 0;
  Single rwySlope = 0, oatC = 0, dewPointC = 0, reqGradient = 0, altimeter = 0, pressAlt = 0;
  // The weather page's boxes: for a computation, those its environment was
  // made from; now, those the page holds. A box changed since and left
  // (Next to the departure page, Main) is a condition not computed yet,
  // though no environment has been made from it. Compared only when both
  // are known.
  std::optional<FieldEntries> fieldEntries;
};

// A weight the crew typed over a row the loading feeds (the gross, takeoff
// or landing weight): the row and the pounds the computation read.
struct TypedWeight {
  QString row;
  double typedLb = 0;
  bool operator==(const TypedWeight&) const = default;
};

// The conditions line by line as the pages gave them; where a row of the
// inputs page took their place, the computation's `conditionsRead` holds
// what the charts were handed instead.
struct PerfConditions {
  QString airport, runwayId, runwayNumber;
  QString runwayConditionCaption;  // the runway-condition key
  QString flapCaption, iceCaption;  // the configuration keys
  QString antiIceCaption;           // the anti-ice choice of the inputs page
  QString elevationText, runwayLengthText, slopeText, barometricText, baroUnitCaption;
  int headwind = 0;                 // kt of the weather page's wind, negative for a tailwind
};

struct PerfComputation {
  bool held = false;  // false until the first computation
  PerfBasis basis;
  PerfConditions conditions;
  // The conditions the rows of the inputs page handed to the charts.
  ConditionsRead conditionsRead;
  // The loading's values the computation read (through the rows the
  // loading feeds, left as it offered them).
  LoadingValuesRead loadingRead = LoadingValuesRead::all();
  ResultLines lines;  // the results as computed, every line
  // The gross weight row of the inputs page, when the charts have one: its
  // text as the crew left it (kilograms when metric units were on) and the
  // pounds the computation read from it.
  bool hasGrossWeightRow = false;
  QString grossWeightText;
  double grossWeightLb = 0;
  bool grossWeightTyped = false;  // the row held another weight than the one offered
  // The landing weight the landing charts were given: a "Landing Weight"
  // row's (typed by the crew, or the loading's as offered), else the
  // loading's. `landingWeightTyped` when the row held another weight than
  // the loading's.
  bool hasLandingWeightRow = false;
  QString landingWeightText;
  Single landingWgt = 0;
  bool landingWeightTyped = false;
  // Every weight row typed over in place of the loading's offer.
  std::vector<TypedWeight> typedWeights;
  // The pressure-altitude row held another figure than the one offered:
  // the mail then says which pressure altitude the figures are for.
  bool pressureAltitudeTyped = false;
  // The gross weight the mail reports for a takeoff: the lowest weight
  // handed to a chart; none before input slots were first built.
  std::optional<double> perfGrossWgt;
};

// "Landing weight 13420 lb, the loading's" or "Landing weight 14000 lb as
// typed (the loading's: 13420 lb)": which landing weight the computation
// used, for the results page, beside the loading `now`; empty when the
// charts took none.
QString landingWeightUsedText(const PerfComputation& c, const WeightInputs& now);

// "Gross weight 15000 lb as typed (the loading's takeoff weight: 14920 lb)":
// said while the crew's gross weight is above the loading's takeoff weight
// `now`, or the loading has none; empty otherwise (the figures are then the
// loading's, or a lighter typed weight is warned of, or they are not
// current when the loading changed).
QString grossWeightUsedText(const PerfComputation& c, const WeightInputs& now);

// The weights the results page names under the figures: the gross weight's
// line, then the landing weight's, each on its own line.
QString weightsUsedText(const PerfComputation& c, const WeightInputs& now);

// The warnings of the results page: a weight typed lighter than the
// loading's weight for its row `now` ("Warning: these figures are for the
// Gross Weight typed, 15500 lb, lighter than the takeoff weight of the
// loading, 16420 lb."), one line each; empty when none is.
QString typedWeightWarnings(const PerfComputation& c, const WeightInputs& now);

// A condition as the card and the mail print it: its row's figure when a
// row of the inputs page gave it (none when that row held no number), else
// the weather page's figure.
inline std::optional<double> conditionFigure(const std::optional<RowCondition>& row, double page) {
  return row ? row->value : std::optional<double>(page);
}
// The same for a condition the weather page gives as its box's text: the
// row's figure as number text, or the box as typed.
QString conditionFigureText(const std::optional<RowCondition>& row, const QString& boxText);

// Whether a computation's figures are still current, and if not why.
struct PerfCurrency {
  enum Kind { Current, Aircraft, Loading, Inputs };
  Kind kind = Current;
  // What changed: "the takeoff weight is now 16300 lb (14920 lb computed)",
  // "the aircraft is now N101XJ (computed for N303XJ)", "the inputs page".
  QString what;
  bool current() const { return kind == Current; }
};

// The aircraft first, then the loading (the values of it the computation
// read), then the inputs. A computation not made yet counts as current:
// there are no figures to doubt.
PerfCurrency perfCurrency(const PerfComputation& done, const PerfBasis& now);

// The sentence the results page shows, and a refused Print or Email gives:
// what changed and what to do; empty for current figures.
QString notCurrentText(const PerfCurrency& c);

// The changed loading values alone, one phrase each ("the takeoff weight is
// now 16300 lb (14920 lb computed)").
QStringList loadingChanges(const WeightInputs& used, const WeightInputs& now);

// The changes of the values a computation read, one phrase each: a value
// read whole by its figure, one read only for whether there is one (a ramp
// weight, fuel on board) when it came or went.
QStringList loadingChangesRead(const WeightInputs& used, const WeightInputs& now, const LoadingValuesRead& read);

// The loading's weight for a typed weight row risen above the typed weight
// since the computation (loadingOutweighsTyped), one phrase each ("the
// takeoff weight is now 16420 lb, above the 15500 lb typed").
QStringList typedWeightsOutweighed(const std::vector<TypedWeight>& typed, const WeightInputs& used,
                                   const WeightInputs& now);

}  // namespace xev
