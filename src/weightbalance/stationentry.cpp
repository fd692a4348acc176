// The station box entry rule, and what every value of a definition must hold.
#include "weightbalance/stationentry.h"

#include <cmath>

#include "datafiles/recordwriter.h"
#include "platform/vbtext.h"
#include "weightbalance/season.h"

namespace xev {

namespace {

// "Pilot weight", but "Max Landing Weight" as it stands.
QString weightEntry(const QString& stationName) {
  const QString name = stationName.trimmed();
  if (name.isEmpty()) return QStringLiteral("The weight");
  return name.endsWith(QLatin1String("weight"), Qt::CaseInsensitive) ? name : name + QStringLiteral(" weight");
}

// The slots of the season page's standard weights and of the stations.
constexpr int kFirstStandardWeight = stationslot::MaleWeight, kLastStandardWeight = stationslot::ChildWeight;
constexpr int kFirstPersonSlot = stationslot::FirstPerson, kLastPersonSlot = 10;
constexpr int kFirstTankSlot = stationslot::FirstTank, kLastTankSlot = 13;
constexpr int kFirstBaggageSlot = stationslot::FirstBaggage, kLastBaggageSlot = 20;
constexpr int kFirstPoundsSlot = kFirstPersonSlot, kLastPoundsSlot = kLastBaggageSlot;
constexpr int kFirstMaxWeightSlot = stationslot::MaxTakeoff, kLastMaxWeightSlot = stationslot::MaxLanding;
// The last slot of the pages the "Defaults" key opens (pages 1 to 4).
constexpr int kLastDefaultsSlot = 20;

bool isMomentTableArm(const QString& text) { return text.toUpper() == QLatin1String("MN"); }

QString entryName(const StationTable& t, int slot, StationColumn column, StationValueKind kind) {
  const QString name = t.StaName[std::size_t(slot)].trimmed();
  switch (kind) {
    case StationValueKind::StandardWeight:
      return (name.isEmpty() ? QStringLiteral("Passenger") : name) +
             (column == StationColumn::Weight ? QStringLiteral(" summer weight") : QStringLiteral(" winter weight"));
    case StationValueKind::Pounds:
    case StationValueKind::TaxiFuel:
    case StationValueKind::BasicWeight:
    case StationValueKind::MaxWeight:
      return weightEntry(name);
    case StationValueKind::SeasonStart:
      return column == StationColumn::Weight ? QStringLiteral("Summer season start")
                                             : QStringLiteral("Winter season start");
    case StationValueKind::MacLength:
      return QStringLiteral("MAC length");
    case StationValueKind::EngineCount:
      return QStringLiteral("Number of engines");
    case StationValueKind::Arm:
      if (slot == stationslot::Lemac) return QStringLiteral("LEMAC");
      [[fallthrough]];
    case StationValueKind::TankArm:
      return (name.isEmpty() ? QStringLiteral("Station ") + QString::number(slot) : name) + QStringLiteral(" arm");
    case StationValueKind::Text:
      break;
  }
  return name;
}

NumberRange rangeOf(StationValueKind kind) {
  switch (kind) {
    case StationValueKind::Pounds: return kStationWeightRange;
    case StationValueKind::TaxiFuel: return kTaxiFuelRange;
    case StationValueKind::BasicWeight:
    case StationValueKind::MaxWeight: return {0, kAircraftWeightLimit};  // above the low end
    case StationValueKind::StandardWeight: return kStandardPassengerWeightRange;
    case StationValueKind::MacLength: return kMacLengthRange;
    case StationValueKind::EngineCount: return kEngineCountRange;
    case StationValueKind::Arm:
    case StationValueKind::TankArm: return kStationArmRange;
    case StationValueKind::SeasonStart:
    case StationValueKind::Text: break;
  }
  return {};
}

// How a kind's number is written: arms and the MAC are read with a decimal
// comma taken as a point; weights and counts up to the first comma.
DecimalMark markOf(StationValueKind kind) {
  switch (kind) {
    case StationValueKind::Arm:
    case StationValueKind::TankArm:
    case StationValueKind::MacLength: return DecimalMark::PointOrComma;
    default: return DecimalMark::Point;
  }
}

QString whatToEnter(StationValueKind kind, const NumberRange& r) {
  if (kind == StationValueKind::SeasonStart) return QStringLiteral("enter the month and day as MM/DD, from 01/01 to 12/31");
  if (kind == StationValueKind::BasicWeight || kind == StationValueKind::MaxWeight)
    return QStringLiteral("enter a number above %1, up to %2").arg(CStr(r.low), CStr(r.high));
  const QString number = kind == StationValueKind::EngineCount ? QStringLiteral("a whole number") : QStringLiteral("a number");
  return QStringLiteral("enter %1 from %2 to %3").arg(number, CStr(r.low), CStr(r.high));
}

// Whether a number lies in the kind's range: the aircraft's own weights lie
// above its low end, every other kind within it, ends included.
bool inRange(StationValueKind kind, const NumberRange& r, double v) {
  if (kind == StationValueKind::BasicWeight || kind == StationValueKind::MaxWeight) return v > r.low && v <= r.high;
  return r.holds(v);
}

// The basic weight when it is one a maximum can be compared with.
std::optional<double> basicWeightOf(const StationTable& t) {
  const std::optional<double> v = typedNumber(t.StaWgt[std::size_t(stationslot::BasicWeight)]);
  if (!v || !inRange(StationValueKind::BasicWeight, rangeOf(StationValueKind::BasicWeight), *v)) return std::nullopt;
  return v;
}

// A named station's values count; an unnamed row's do not, so may be empty
// (a definition being made holds nothing yet: whether it can be used at
// all is the definition's test, not the entry's).
bool required(const StationTable& t, int slot) { return !t.StaName[std::size_t(slot)].isEmpty(); }

}  // namespace

bool weightColumnIsPounds(int page) { return page >= 2 && page <= 5; }

StationEntryCheck checkStationEntry(const QString& text, StationColumn column, int page) {
  if (breaksRecord(text)) return StationEntryCheck::BreaksRecord;
  if (column != StationColumn::Weight || !weightColumnIsPounds(page)) return StationEntryCheck::Acceptable;
  if (text.contains(QLatin1Char(','))) return StationEntryCheck::Comma;
  // Every keystroke is stored: "-" and "." on the way to a number are kept,
  // and read as 0 as an empty box is.
  if (isNumberBeingTyped(text)) return StationEntryCheck::Acceptable;
  const std::optional<double> pounds = typedNumber(text);
  if (!pounds) return StationEntryCheck::NotANumber;
  if (!kStationWeightRange.holds(*pounds)) return StationEntryCheck::OutOfRange;
  return StationEntryCheck::Acceptable;
}

QString stationEntryMessage(StationEntryCheck check, const QString& stationName, const QString& text) {
  const QString entry = weightEntry(stationName);
  switch (check) {
    case StationEntryCheck::NotANumber:
      return notANumberMessage(entry, text);
    case StationEntryCheck::OutOfRange:
      return outOfRangeMessage(entry, text, kStationWeightRange);
    case StationEntryCheck::BreaksRecord:
      return QStringLiteral("A station entry cannot hold a double quote or a line break.");
    case StationEntryCheck::Comma:
      // Named as the other refusals are: the crew sees which box it was.
      return QStringLiteral("%1 \"%2\": type the weight in pounds without a comma: 16500, not 16,500.")
          .arg(entry, quotedEntry(text));
    case StationEntryCheck::Acceptable:
      break;
  }
  return QString();
}

StationValueKind stationValueKind(int slot, StationColumn column) {
  if (column == StationColumn::Name) return StationValueKind::Text;
  if (slot == stationslot::SeasonStart) return StationValueKind::SeasonStart;
  if (slot >= kFirstStandardWeight && slot <= kLastStandardWeight) return StationValueKind::StandardWeight;
  if (column == StationColumn::Weight) {
    if (slot == stationslot::TaxiFuel) return StationValueKind::TaxiFuel;
    if (slot == stationslot::BasicWeight) return StationValueKind::BasicWeight;
    if (slot >= kFirstMaxWeightSlot && slot <= kLastMaxWeightSlot) return StationValueKind::MaxWeight;
    if (slot >= kFirstPoundsSlot && slot <= kLastPoundsSlot) return StationValueKind::Pounds;
    if (slot == stationslot::EngineCount) return StationValueKind::EngineCount;
    return StationValueKind::Text;
  }
  if ((slot >= kFirstPersonSlot && slot <= kLastPersonSlot) || (slot >= kFirstBaggageSlot && slot <= kLastBaggageSlot) ||
      slot == stationslot::BasicWeight || slot == stationslot::Lemac)
    return StationValueKind::Arm;
  if (slot >= kFirstTankSlot && slot <= kLastTankSlot) return StationValueKind::TankArm;
  if (slot == stationslot::Mac) return StationValueKind::MacLength;
  return StationValueKind::Text;
}

std::optional<QString> stationValueProblem(const StationTable& t, int slot, StationColumn column) {
  if (slot < 1 || slot > kDefinitionSlots) return std::nullopt;
  const StationValueKind kind = stationValueKind(slot, column);
  if (kind == StationValueKind::Text) return std::nullopt;
  const QString& text = column == StationColumn::Weight ? t.StaWgt[std::size_t(slot)] : t.StaArm[std::size_t(slot)];
  if (kind == StationValueKind::TankArm && isMomentTableArm(text)) return std::nullopt;
  const DecimalMark mark = markOf(kind);
  const NumberRange range = rangeOf(kind);
  const QString entry = entryName(t, slot, column, kind);
  // A weight of pounds reads as 0 while it is empty or on its way to a
  // number, as the weight boxes take it keystroke by keystroke.
  if (kind == StationValueKind::Pounds && isNumberBeingTyped(text, mark)) return std::nullopt;
  if (text.trimmed().isEmpty()) {
    if (!required(t, slot)) return std::nullopt;
    return QStringLiteral("%1 is empty: %2.").arg(entry, whatToEnter(kind, range));
  }
  if (kind == StationValueKind::SeasonStart) {
    if (seasonStartDay(text)) return std::nullopt;
    return QStringLiteral("%1 \"%2\" is not a date: %3.").arg(entry, quotedEntry(text), whatToEnter(kind, range));
  }
  // The aircraft's own weights and the taxi fuel are no loads: "-" or "."
  // on its way to a number is no weight of the aircraft either.
  const std::optional<double> v = typedNumber(text, mark);
  if (!v) return QStringLiteral("%1 \"%2\" is not a number: %3.").arg(entry, quotedEntry(text), whatToEnter(kind, range));
  if (!inRange(kind, range, *v))
    return QStringLiteral("%1 \"%2\" is out of range: %3.").arg(entry, quotedEntry(text), whatToEnter(kind, range));
  if (kind == StationValueKind::MaxWeight) {
    if (const std::optional<double> basic = basicWeightOf(t); basic && *v < *basic)
      return QStringLiteral("%1 \"%2\" is below the basic weight (%3 lb): enter a number from %3 to %4.")
          .arg(entry, quotedEntry(text), CStr(*basic), CStr(range.high));
  }
  if (kind == StationValueKind::EngineCount && *v != std::floor(*v))
    return QStringLiteral("%1 \"%2\" is not a whole number: %3.").arg(entry, quotedEntry(text), whatToEnter(kind, range));
  return std::nullopt;
}

std::optional<QString> stationTableEntryProblem(const StationTable& t) {
  for (int slot = 1; slot <= kDefinitionSlots; ++slot) {
    for (StationColumn column : {StationColumn::Weight, StationColumn::Arm}) {
      if (const auto problem = stationValueProblem(t, slot, column)) {
        QString where = *problem;
        where.chop(1);  // its full stop
        return where + (slot <= kLastDefaultsSlot ? QStringLiteral(" (Defaults pages)") : QStringLiteral(" (Setup pages)"));
      }
    }
  }
  return std::nullopt;
}

}  // namespace xev
