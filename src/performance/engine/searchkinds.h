// The kinds of search a result row can run, and the texts of a row (name,
// value, unit) that a search and its labels rewrite. Weights in pounds,
// lengths in feet, gradients in percent, temperatures in the unit of the
// chart's temperature axis.
#pragma once
#include <QString>

namespace xev {

enum class SearchKind {
  None = 0,
  TakeoffDistance = 1,
  SecondSegment = 2,
  SpeedIncrease = 3,
  BalancedField = 4,
  AccelStop = 5,
  MaxWeightBfl = 6,
  FinalSegment = 7,
  ClimbGradient = 8,
  AssumedTemperature = 10,
};

// The three texts of a results-grid line: RowName(r), ResultText, ChartUnit.
struct RowTexts {
  QString name;
  QString value;
  QString unit;
};

// Value texts a row shows without a number.
inline QString missingDataText() { return QStringLiteral("Missing Data"); }
inline QString invalidText() { return QStringLiteral("Invalid"); }
inline QString notAvailableText() { return QStringLiteral("NA"); }
inline QString equalsVrText() { return QStringLiteral("= Vr"); }
inline QString poundsUnit() { return QStringLiteral("Lbs"); }
// A row whose chart file is missing, or could not be read whole.
inline QString noChartFileText() { return QStringLiteral("No chart file"); }
inline QString chartDamagedText() { return QStringLiteral("Chart damaged"); }

}  // namespace xev
