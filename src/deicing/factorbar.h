// The holdover range bar: ten cells from the low holdover time (left) to the
// high one (right), coloured from green through yellow to red, the more
// adverse factors the nearer the low end; and the slider that picks a time
// within the range in tenths.
#pragma once
#include <QString>
#include <optional>

#include "platform/colors.h"

namespace xev {

inline constexpr int kBarCells = 10;
inline constexpr int kMaxAdverseFactorScore = 7;
inline constexpr int kSliderSteps = 10;

// What the score counts: each ticked factor while the factors are offered,
// and 4 for moderate precipitation while the intensity is offered.
struct AdverseFactors {
  bool factorsEnabled = false;
  bool skinBelowOat = false;
  bool heavyWind = false;
  bool jetBlast = false;
  bool intensityEnabled = false;
  bool moderate = false;
};

int AdverseFactorScore(const AdverseFactors& f);

// Background of cell 0..9 for a score 0..7 (a score outside is held to it).
VbColor factorCellColour(int score, int cell);

// The time the slider at step 0..10 selects between the two range times:
// step 0 the low time's own text, step 10 the high time, each step between
// a tenth of the range further, cut to whole minutes. None when either end
// is no time ("N/A").
std::optional<QString> sliderTime(const QString& lowTime, const QString& highTime, int step);

// The cell the pointer stands over for a slider step.
int pointerCell(int step);

}  // namespace xev
