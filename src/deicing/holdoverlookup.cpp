/*
 * Turns the crew's entries into a holdover table key, picks the temperature band from that table's
 * rows, and formats the brand code, region code, season period and expiry test that the holdover
 * pages show.
 */
#include "deicing/holdoverlookup.h"

#include "platform/vbtext.h"

namespace xev {

namespace {
const QString kUnitedStates = QStringLiteral("United States");
constexpr int kExpiryMonth = 10;  // data runs out on 1 October
}  // namespace

QString HoldoverKey(const HoldoverKeyParts& parts, int conditionCode) {
  QString key = parts.FluidTypeCode + QLatin1Char('-') + parts.FluidBrandCode + QLatin1Char('-') +
                parts.FluidMixCode + QLatin1Char('-') + Format(conditionCode, "00");
  const QString& type = parts.FluidTypeCode;
  // Only these fluid types carry an intensity part, and only for snow: type "2" with snow gives
  // "2-007-050-02", with no fifth part.
  const bool byIntensity = type == QLatin1String("1") || type == QLatin1String("1C") || type == QLatin1String("3");
  if (byIntensity && conditionCode == kConditionSnow) key += QLatin1Char('-') + parts.PrecipIntensityCode;
  return key;
}

std::optional<HoldoverTableRow> findHoldoverBand(const std::vector<HoldoverTableRow>& rows, double oat) {
  std::optional<HoldoverTableRow> found;
  for (const HoldoverTableRow& row : rows)
    if (oat < row.upper && oat >= row.lower) found = row;
  return found;
}

QString brandCodeText(int code) { return Format(code, "000"); }

int dataRegionCode(const QString& regionText) { return Left(regionText, kUnitedStates.size()) == kUnitedStates ? 0 : 1; }

QString seasonPeriodText(const HoldoverSeasonRecord& season) {
  return QStringLiteral("Winter ") + CStr(season.firstYear) + QStringLiteral(" - ") + CStr(season.secondYear);
}

bool seasonExpired(const QDate& today, int secondYear) {
  // With secondYear 2027, 30 September gives daysTo 1, which is not expired; 1 October gives 0,
  // which is expired.
  return today.daysTo(QDate(secondYear, kExpiryMonth, 1)) < 1;
}

}  // namespace xev
