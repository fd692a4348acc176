// The season's standard passenger weights: the season page of the station
// table (P1..P5) holds a summer column (StaWgt) and a winter column (StaArm);
// the date decides which is in force. Weights in pounds.
#pragma once
#include <QDate>
#include <QString>
#include <array>
#include <optional>

#include "platform/vbtext.h"
#include "weightbalance/stationtable.h"

namespace xev {

inline constexpr int kSeasonRows = 5;  // elements 1..5 used

struct SeasonWeights {
  std::array<QString, kSeasonRows + 1> SummerValues;  // snapshot of StaWgt(1..5)
  std::array<QString, kSeasonRows + 1> WinterValues;  // snapshot of StaArm(1..5)
  Single StdMaleWgt = 0;
  Single StdFemaleWgt = 0;
  Single StdChildWgt = 0;
  QString ZeroFuelOnlyFlag;  // "Y": the trip CG path stops after the zero-fuel point
  bool summer = false;       // the season in force
};

// A season start "MM/DD" as the number MMDD: characters 1-2 then 4-5, read
// for their leading number ("04/15" gives 415, "4/15" gives 4, none gives 0).
double seasonStartNumber(const QString& mmdd);
// Today as the number MMDD (23 September gives 923).
int dayNumber(const QDate& date);

// The day a season start names, as the number MMDD: the text must be a
// two-digit month, one separator that is no digit, and a two-digit day, of a
// day that exists in some year (29 February does). None for any other text:
// "13/45", "4/15" and "abc" name no day, and read by their characters they
// would put the other season in force.
std::optional<int> seasonStartDay(const QString& mmdd);

// Summer when the summer start is on or before today and today is before the
// winter start; so a summer start after the winter start always gives winter.
bool isSummerOn(const QDate& today, const QString& summerStart, const QString& winterStart);

// Takes the snapshot of the season page and applies the season of `today`.
void selectSeason(SeasonWeights& s, const StationTable& table, const QDate& today);
// Applies a season from the snapshot (standard weights and flag).
void applySeason(SeasonWeights& s, bool summer);

// The tooltip of the seat page in a season: "Summer Weights - N202XT".
QString seasonTooltip(bool summer, const QString& acName);
// The season key's caption: "Sum" or "Win".
QString seasonKeyCaption(bool summer);

}  // namespace xev
