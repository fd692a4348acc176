#include "performance/inputs/airportrunways.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

#include "datafiles/recordlines.h"
#include "performance/engine/slotvalues.h"
#include "performance/inputs/entrynumbers.h"
#include "performance/inputs/weatherentries.h"
#include "platform/typednumber.h"
#include "platform/vberror.h"
#include "platform/vbtext.h"

namespace xev {

namespace {
constexpr int kItemsPerRecord = 13;
// 1-based item positions within a record.
enum Item { kAirport = 3, kElevation = 4, kRunway = 5, kTakeoff = 6, kSlope = 7, kLanding = 11 };
// A runway identifier is its number, one or two digits, and the side of
// parallel runways as one letter: "4", "04", "4L", "36R", "22C".
constexpr int kMaxRunwayDigits = 2;
bool isRunwaySide(QChar c) {
  const QChar side = c.toUpper();
  return side == QLatin1Char('L') || side == QLatin1Char('C') || side == QLatin1Char('R');
}
int leadingDigits(const QString& text) {
  int n = 0;
  while (n < text.size() && text[n] >= QLatin1Char('0') && text[n] <= QLatin1Char('9')) ++n;
  return n;
}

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

namespace {

// The number a weather box makes of a runway-file item as the airport page
// copies it; none when the box would refuse it. An empty item is no number:
// the box would read it as 0, a runway at sea level or of no length that
// the file never gave.
std::optional<double> boxNumber(const QString& item) {
  if (item.trimmed().isEmpty()) return std::nullopt;
  return typedBoxNumber(numberItem(item), false);
}

std::optional<int> wholeBoxNumber(const QString& item) {
  const std::optional<double> v = boxNumber(item);
  int whole = 0;
  if (!v || resumeNext([&] { whole = CInt(*v); }) != 0) return std::nullopt;
  return whole;
}

// A runway length as the weather page's Runway Length box takes it: within
// its range before it is rounded (32767.4 ft is refused there, so it is
// here), and above 0, as a runway has some length.
bool usableRunwayLength(const QString& item) {
  const std::optional<double> v = boxNumber(item);
  return v && *v > 0 && NumberRange{0, double(kLongestRunwayFt)}.holds(*v);
}

// Why one record (items 1-based) cannot be used; empty when it can.
QString recordDamage(const QStringList& items) {
  auto item = [&](int i) { return items[i - 1]; };
  if (item(kAirport).isEmpty()) return QStringLiteral("names no airport");
  if (!wholeBoxNumber(item(kElevation)))
    return QStringLiteral("holds no usable field elevation (\"%1\")").arg(quotedEntry(item(kElevation)));
  if (!isRunwayIdentifier(item(kRunway)))
    return QStringLiteral("holds no usable runway identifier (\"%1\")").arg(quotedEntry(item(kRunway)));
  if (!usableRunwayLength(item(kTakeoff)))
    return QStringLiteral("holds no usable takeoff run (\"%1\")").arg(quotedEntry(item(kTakeoff)));
  const QString slope = numberItem(item(kSlope));
  if (slope != QLatin1String(kNoSlopeText)) {
    // As the Runway Slope box reads the text the airport page writes there:
    // a single-precision percentage.
    const std::optional<Single> s = slope.trimmed().isEmpty() ? std::nullopt : typedBoxSingle(slope);
    if (!s || !(std::fabs(*s) <= kMaxRunwaySlopePercent))
      return QStringLiteral("holds no usable slope (\"%1\")").arg(quotedEntry(item(kSlope)));
  }
  if (!usableRunwayLength(item(kLanding)))
    return QStringLiteral("holds no usable landing distance (\"%1\")").arg(quotedEntry(item(kLanding)));
  return {};
}

QString fileAndFolder(const QString& path) {
  const QFileInfo info(path);
  return QStringLiteral("\"%1\" in %2").arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()));
}

}  // namespace

QString runwayFileDamage(Channel& ch, std::int64_t start) {
  ch.seek(start);
  RecordLines lines(ch);
  int records = 0;
  while (const std::optional<RecordLines::Line> line = lines.next()) {
    if (line->unclosed || line->items.size() != kItemsPerRecord)
      return QStringLiteral("line %1 is no whole runway record").arg(line->number);
    const QString why = recordDamage(line->items);
    if (!why.isEmpty()) return QStringLiteral("line %1 %2").arg(line->number).arg(why);
    ++records;
  }
  return records == 0 ? QStringLiteral("it holds no runway") : QString();
}

QString damagedAirportListMessage(const QString& path, const QString& why) {
  return QStringLiteral("The airport list %1 is damaged: %2. No airport is listed from it; type the airport's "
                        "identifier.")
      .arg(fileAndFolder(path), why);
}

QString damagedRunwayFileMessage(const QString& path, const QString& why) {
  return QStringLiteral("The runway file %1 is damaged: %2. No runway is listed from it; enter the field "
                        "elevation, slope, runway length and number on the weather page.")
      .arg(fileAndFolder(path), why);
}

QString missingRunwayFileMessage(const QString& path) {
  return QStringLiteral("The runway file %1 cannot be read. No runway is listed; enter the field elevation, "
                        "slope, runway length and number on the weather page.")
      .arg(fileAndFolder(path));
}

QString noRunwayPickedMessage(const QString& airport, bool listed) {
  const QString why = airport.trimmed().isEmpty() ? QStringLiteral("No airport and runway were picked")
                      : listed ? QStringLiteral("No runway of %1 was picked").arg(airport)
                               : QStringLiteral("No runway of %1 was read from the runway file").arg(airport);
  return why + QStringLiteral(": the field elevation, slope, runway length and number on the weather page are "
                              "left as they were. Check them there, or pick a runway.");
}

QString runwayNumberText(const QString& runwayId) { return runwayId.left(leadingDigits(runwayId)); }

bool isRunwayIdentifier(const QString& runwayId) {
  const int digits = leadingDigits(runwayId);
  if (digits == 0 || digits > kMaxRunwayDigits) return false;
  if (runwayId.size() > digits + 1 || (runwayId.size() == digits + 1 && !isRunwaySide(runwayId[digits])))
    return false;
  return runwayId.left(digits).toInt() <= kHighestRunwayNumber;
}

QString slopeShown(const QString& slope) {
  return slope == QLatin1String(kNoSlopeText) ? QString::fromLatin1(kNoSlopeShown) : slope;
}

namespace {
// Keeps a whole number of metres that is one already (328 ft is 100 m, not
// 101 once the division leaves a trace above it).
constexpr double kWholeMetreTolerance = 1e-9;

QString inMetres(const QString& feet, double (*whole)(double)) {
  // A file that gives no figure gives no metres either: an empty elevation
  // is none, not a field at sea level.
  if (feet.trimmed().isEmpty()) return feet;
  const std::optional<double> ft = typedBoxNumber(feet, false);
  if (!ft) return feet;
  const double m = whole(*ft / kFeetPerMetreEntry);
  return CStr(m == 0 ? 0.0 : m);
}
}  // namespace

QString elevationInMetres(const QString& feet) {
  return inMetres(feet, [](double m) { return std::ceil(m - kWholeMetreTolerance); });
}

QString runwayLengthInMetres(const QString& feet) {
  return inMetres(feet, [](double m) { return std::floor(m + kWholeMetreTolerance); });
}

}  // namespace xev
