/*
 * Turns the ticked adverse factors into a score, and a score and a cell into that cell's colour on
 * the holdover bar. It also turns a slider step into a time between the range's two ends and into
 * the cell the pointer stands over. Scores below 3 are computed as a red ramp on a fixed green;
 * scores 3 to 7 each take a fixed row.
 */
#include "deicing/factorbar.h"

#include <algorithm>
#include <array>

#include "deicing/holdovertime.h"

namespace xev {

namespace {
constexpr int kModerateWeight = 4;
constexpr int kGreen = 250;
constexpr int kMaxRed = 255;
// Scores 0 to 2 step the red up by 20, 30 or 40 per cell.
constexpr std::array<int, 3> kRedStep{20, 30, 40};
constexpr int kFirstFixedScore = 3;

// Scores 3 to 7: fixed colours, cell 0 to 9.
constexpr std::array<std::array<VbColor, kBarCells>, 5> kFixedRows{{
    {RGB(100, 240, 0), RGB(130, 240, 0), RGB(160, 240, 0), RGB(200, 240, 0), RGB(240, 240, 0),
     RGB(240, 240, 0), RGB(240, 240, 0), RGB(240, 240, 0), RGB(240, 220, 0), RGB(240, 200, 0)},
    {RGB(200, 240, 0), RGB(230, 240, 0), RGB(250, 240, 0), RGB(250, 240, 0), RGB(250, 240, 0),
     RGB(250, 220, 0), RGB(250, 200, 0), RGB(250, 180, 0), RGB(250, 150, 0), RGB(250, 100, 0)},
    {RGB(230, 240, 0), RGB(250, 240, 0), RGB(250, 220, 0), RGB(250, 200, 0), RGB(250, 180, 0),
     RGB(250, 160, 0), RGB(250, 130, 0), RGB(250, 100, 0), RGB(250, 50, 0), RGB(250, 0, 0)},
    {RGB(200, 200, 0), RGB(250, 160, 0), RGB(250, 130, 0), RGB(250, 100, 0), RGB(250, 50, 0),
     RGB(250, 0, 0), RGB(250, 0, 10), RGB(250, 0, 20), RGB(250, 0, 30), RGB(250, 0, 40)},
    {RGB(250, 100, 0), RGB(250, 60, 0), RGB(250, 30, 0), RGB(250, 0, 0), RGB(250, 0, 0),
     RGB(250, 0, 0), RGB(250, 0, 10), RGB(250, 0, 20), RGB(250, 0, 30), RGB(250, 0, 40)},
}};
}  // namespace

int AdverseFactorScore(const AdverseFactors& f) {
  int score = 0;
  // Each ticked factor counts one and moderate intensity four, so the most is 3 + 4 = 7,
  // kMaxAdverseFactorScore; a ticked box whose group is not offered counts nothing.
  if (f.factorsEnabled) score += int(f.skinBelowOat) + int(f.heavyWind) + int(f.jetBlast);
  if (f.intensityEnabled && f.moderate) score += kModerateWeight;
  return score;
}

VbColor factorCellColour(int score, int cell) {
  score = std::clamp(score, 0, kMaxAdverseFactorScore);
  cell = std::clamp(cell, 0, kBarCells - 1);
  // Red grows with the cell and is capped at 255: score 1, cell 5 gives 30 × 5 = 150; score 2,
  // cell 9 gives 360, held to 255.
  if (score < kFirstFixedScore) return RGB(std::min(kRedStep[std::size_t(score)] * cell, kMaxRed), kGreen, 0);
  return kFixedRows[std::size_t(score - kFirstFixedScore)][std::size_t(cell)];
}

std::optional<QString> sliderTime(const QString& lowTime, const QString& highTime, int step) {
  const std::optional<int> low = holdoverMinutes(lowTime);
  const std::optional<int> high = holdoverMinutes(highTime);
  if (!low || !high) return std::nullopt;
  // Step 0 hands back the low end's own text, spelled as given.
  if (step == 0) return lowTime;
  // Whole minutes, cut toward zero, in integers so that no step lands a
  // minute short through rounding.
  const int offset = (*high - *low) * step / kSliderSteps;
  return holdoverTimeText(*low + offset);
}

// Steps run 0 to 10 but cells only 0 to 9, so step 10 shares cell 9 with step 9.
int pointerCell(int step) { return std::clamp(step, 0, kBarCells - 1); }

}  // namespace xev
