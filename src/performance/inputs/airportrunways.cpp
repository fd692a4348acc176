#include "performance/inputs/airportrunways.h"

#include "platform/vberror.h"
#include "platform/vbtext.h"

namespace xev {

namespace {
constexpr int kItemsPerRecord = 13;
// 1-based item positions within a record.
enum Item { kAirport = 3, kElevation = 4, kRunway = 5, kTakeoff = 6, kSlope = 7, kLanding = 11 };

// A numeric item as the program stores a number read into a Variant: its
// shortest decimal text ("12500.0" gives "12500"). Other items stay as read.
QString numberItem(const QString& item) {
  if (!IsNumeric(item)) return item;
  try {
    return CStr(Val(item));
  } catch (const VbError&) {
    return item;  // too large to be a number: kept as the text it is
  }
}
}  // namespace

std::vector<RunwayRecord> readAirportRunways(Channel& ch, std::int64_t start, const QString& airport) {
  std::vector<RunwayRecord> runways;
  ch.seek(start);
  while (!ch.atEnd()) {
    std::array<QString, kItemsPerRecord + 1> item;  // 1-based
    try {
      for (int i = 1; i <= kItemsPerRecord; ++i) item[std::size_t(i)] = ch.readItem();
    } catch (const VbError&) {
      break;  // the file ends inside a record
    }
    if (item[kAirport] != airport) continue;
    runways.push_back({numberItem(item[kElevation]), item[kRunway], numberItem(item[kTakeoff]),
                       numberItem(item[kSlope]), numberItem(item[kLanding])});
  }
  return runways;
}

QString runwayNumberText(const QString& runwayId) { return Left(runwayId, 2); }

QString slopeShown(const QString& slope) {
  return slope == QLatin1String(kNoSlopeText) ? QString::fromLatin1(kNoSlopeShown) : slope;
}

}  // namespace xev
