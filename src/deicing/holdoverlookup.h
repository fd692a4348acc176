// From the crew's inputs to a holdover table and its band: the table's file
// name (HoldoverKey), the band holding the outside air temperature, the data
// region of the season page and the season's expiry. Temperatures in degrees
// Celsius.
#pragma once
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "deicing/holdoverfiles.h"

namespace xev {

struct HoldoverKeyParts {
  QString FluidTypeCode;        // "1", "1C", "2", "3", "4"
  QString FluidBrandCode;       // "000".."999"
  QString FluidMixCode;         // "100", "075", "050"
  QString PrecipIntensityCode;  // "00".."02" on this path
};

inline constexpr int kConditionActiveFrost = 0;
inline constexpr int kConditionSnow = 2;
inline constexpr int kConditionIcePellets = 8;
// Snow Pellets, Ice Pellets and Hail have no holdover table: allowance times.
inline constexpr int kFirstAllowanceCondition = 7;

// Type, brand, mix and the condition with at least two digits, joined by
// "-"; for snow with Type I (also on a composite wing) or Type III, the
// intensity as a fifth part: "3-007-050-02-02", "2-007-050-02".
QString HoldoverKey(const HoldoverKeyParts& parts, int conditionCode);

// The band whose upper bound lies above and lower bound at or below `oat`;
// when bands overlap the last one in the file wins. None: no band holds it.
std::optional<HoldoverTableRow> findHoldoverBand(const std::vector<HoldoverTableRow>& rows, double oat);

// The brand part of the key: the brand code written with three digits.
QString brandCodeText(int code);

// 0 for the United States (the first 13 characters of the region text read
// exactly "United States"), 1 for the other region.
int dataRegionCode(const QString& regionText);

// "Winter 2026 - 2027".
QString seasonPeriodText(const HoldoverSeasonRecord& season);

// Data of the season is valid through 30 September of its second year: it
// has expired once 1 October of that year is less than a day away.
bool seasonExpired(const QDate& today, int secondYear);

}  // namespace xev
