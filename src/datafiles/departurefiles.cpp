#include "datafiles/departurefiles.h"

#include <algorithm>

namespace xev {

namespace {
constexpr int kAirportItems = 3;  // prefix, prefix, identifier
constexpr int kLongestAirportId = 8;

bool isAirportId(const QString& id) {
  if (id.isEmpty() || id.size() > kLongestAirportId) return false;
  return std::all_of(id.begin(), id.end(), [](QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
  });
}
}  // namespace

DepartureAirports readDepartureAirports(Channel& ch) {
  DepartureAirports read;
  if (!ch.isOpen()) return read;
  ch.seek(ch.firstRecordStart());
  RecordLines lines(ch);
  while (const std::optional<RecordLines::Line> line = lines.next()) {
    const bool whole = !line->unclosed && line->items.size() == kAirportItems;
    if (!whole || !isAirportId(line->items[kAirportItems - 1])) {
      read.damage = QStringLiteral("line %1 is no airport record").arg(line->number);
      read.airports.clear();
      return read;
    }
    read.airports << line->items[kAirportItems - 1];
  }
  if (read.airports.isEmpty()) read.damage = QStringLiteral("it holds no airport");
  return read;
}

std::int64_t departureRunwaysStart(const Channel& ch) {
  if (!ch.isOpen()) throw VbError(kErrBadFileNumber, QStringLiteral("Bad file name or number"));
  return ch.firstRecordStart();
}

}  // namespace xev
