// Labels of the search rows, by search kind.
#include "performance/engine/searchlabels.h"

#include "performance/engine/resultlines.h"

namespace xev {

namespace {

// The row shows the weight: value and unit rewritten, name kept.
void showWeight(RowTexts& row, const QString& weight) {
  row.value = weight;
  row.unit = poundsUnit();
}

// A take-off distance or second-segment row with both a runway and a
// required gradient always reports its maximum weight.
void forceMaxWeightName(const SearchLabelInputs& in, RowTexts& row, const char* name) {
  if (in.ReqGradient > 0 && in.RwyLength > 0) row.name = QString::fromLatin1(name);
}

}  // namespace

void ReverseFlg(const SearchLabelInputs& in, RowTexts& row) {
  // The weight's texts, made when a label needs them.
  const auto W = [&] { return Format(in.TrialWeight, "##"); };
  const auto W0 = [&] { return Format(in.TrialWeight, "#0"); };
  // A weight in a name is never converted by the grid: in metric units it
  // is written in kilograms here, as every other weight on the page.
  const double nameWeight = in.metric ? in.TrialWeight / kPoundsPerKilogramAsShown : in.TrialWeight;
  const auto nameW = [&] { return Format(nameWeight, "##"); };
  const auto nameW0 = [&] { return Format(nameWeight, "#0"); };
  switch (in.kind) {
    case SearchKind::MaxWeightBfl:
      if (row.name == QLatin1String("Max Wgt BFL")) {
        row.name = QStringLiteral("Max Wgt BFL(") + Format(in.FieldLen, "##") + QStringLiteral("ft)");
        row.unit = poundsUnit();
      }
      break;
    case SearchKind::AccelStop:
      showWeight(row, W0());
      break;
    case SearchKind::BalancedField:
      // No result at the entered weight (beyond the chart) is too long as
      // well: the search came down from it, and the weight it found limits
      // the rows below as any maximum weight does.
      if (Val(row.value) > in.RwyLength || row.value == invalidText()) {
        row.name = QStringLiteral("Max Wgt BFL");
        showWeight(row, W0());
      } else {
        row.name = QStringLiteral("BFL (") + nameW0() + QStringLiteral(" max)");
      }
      break;
    case SearchKind::TakeoffDistance:
      forceMaxWeightName(in, row, "Max Wgt Field");
      if (row.name == QLatin1String("Max Wgt Field"))
        showWeight(row, W());
      else
        row.name = QStringLiteral("T/O Dist(") + nameW() + QStringLiteral(" max)");
      break;
    case SearchKind::FinalSegment:
      if (row.name == QLatin1String("Max Wgt Enroute") || row.name == QLatin1String("Max Wgt Final Seg")) {
        showWeight(row, W());
      } else {
        row.name = Mid(row.name, 7, 10) + QStringLiteral("(") + nameW() + QStringLiteral(" max)");
        row.value = Format(in.PathGradient, "0.0");
      }
      break;
    case SearchKind::ClimbGradient:
      if (row.name == QLatin1String("Max Wgt Path"))
        showWeight(row, W());
      else
        row.name = QStringLiteral("T/O Path (") + nameW() + QStringLiteral(" max)");
      break;
    case SearchKind::SecondSegment:
      forceMaxWeightName(in, row, "Max Wgt 2nd Seg");
      if (row.name == QLatin1String("Max Wgt 2nd Seg"))
        showWeight(row, W());
      else
        row.name = QStringLiteral("2nd Seg (") + nameW() + QStringLiteral(" max)");
      break;
    case SearchKind::SpeedIncrease:
      if (row.name == QLatin1String("Max Wgt w/10% Inc."))
        showWeight(row, W());
      else
        row.name = QStringLiteral("Speed Increase");
      break;
    case SearchKind::None:
    case SearchKind::AssumedTemperature:
      break;
  }
}

}  // namespace xev
