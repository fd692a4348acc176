// Season selection from the season page of the station table.
#include "weightbalance/season.h"

#include "platform/vberror.h"

namespace xev {

namespace {
constexpr int kMonthDigits = 100;  // MMDD = month x 100 + day

// The leading number of a text; one too large for any variable reads as 0,
// as a text without a number does, so a damaged season page gives winter
// weights of 0 rather than stopping the aircraft's load.
double leadingNumber(const QString& text) {
  double v = 0;
  if (resumeNext([&] { v = Val(text); }) != 0) return 0;
  return v;
}
}  // namespace

double seasonStartNumber(const QString& mmdd) { return leadingNumber(Mid(mmdd, 1, 2) + Mid(mmdd, 4, 2)); }

int dayNumber(const QDate& date) { return date.month() * kMonthDigits + date.day(); }

std::optional<int> seasonStartDay(const QString& mmdd) {
  constexpr int kLength = 5;                 // "MM/DD"
  constexpr int kAnyLeapYear = 2000;         // a year in which 29 February exists
  if (mmdd.size() != kLength) return std::nullopt;
  auto digit = [&](int i) { return mmdd[i] >= QLatin1Char('0') && mmdd[i] <= QLatin1Char('9'); };
  if (!digit(0) || !digit(1) || !digit(3) || !digit(4) || mmdd[2].isDigit() || mmdd[2].category() == QChar::Other_Control)
    return std::nullopt;
  const int month = mmdd.mid(0, 2).toInt();
  const int day = mmdd.mid(3, 2).toInt();
  if (!QDate(kAnyLeapYear, month, day).isValid()) return std::nullopt;
  return month * kMonthDigits + day;
}

bool isSummerOn(const QDate& today, const QString& summerStart, const QString& winterStart) {
  const double t = dayNumber(today);
  return seasonStartNumber(summerStart) <= t && t < seasonStartNumber(winterStart);
}

void applySeason(SeasonWeights& s, bool summer) {
  const auto& v = summer ? s.SummerValues : s.WinterValues;
  s.summer = summer;
  s.StdMaleWgt = Sng(leadingNumber(v[stationslot::MaleWeight]));
  s.StdFemaleWgt = Sng(leadingNumber(v[stationslot::FemaleWeight]));
  s.StdChildWgt = Sng(leadingNumber(v[stationslot::ChildWeight]));
  s.ZeroFuelOnlyFlag = v[stationslot::ZeroFuelOnly];
}

void selectSeason(SeasonWeights& s, const StationTable& table, const QDate& today) {
  for (int j = 1; j <= kSeasonRows; ++j) {
    s.SummerValues[std::size_t(j)] = table.StaWgt[std::size_t(j)];
    s.WinterValues[std::size_t(j)] = table.StaArm[std::size_t(j)];
  }
  applySeason(s, isSummerOn(today, s.SummerValues[stationslot::SeasonStart], s.WinterValues[stationslot::SeasonStart]));
}

QString seasonTooltip(bool summer, const QString& acName) {
  return (summer ? QStringLiteral("Summer Weights") : QStringLiteral("Winter Weights")) + QStringLiteral(" - ") +
         acName;
}

QString seasonKeyCaption(bool summer) { return summer ? QStringLiteral("Sum") : QStringLiteral("Win"); }

}  // namespace xev
