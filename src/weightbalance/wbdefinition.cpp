// Keys, caption conversion, loading and saving of the aircraft definition.
#include "weightbalance/wbdefinition.h"

#include "datafiles/datafiles.h"
#include "datafiles/filenames.h"
#include "datafiles/recordfile.h"
#include "datafiles/recordwriter.h"
#include "platform/vberror.h"
#include "platform/vbtext.h"
#include "weightbalance/stationentry.h"

namespace xev {

namespace {

struct KeyGroup {
  QChar letter;
  int count;  // stations 1..count
  int base;   // slot = base + station number
};

// In the order the keys are tested and the file is written.
constexpr KeyGroup kGroups[] = {
    {u'P', 10, 0}, {u'F', 5, 10}, {u'B', 5, 15}, {u'W', 5, 20}, {u'C', 10, 25}, {u'V', 5, 35},
};

constexpr int kFirstConditionSlot = stationslot::FirstCondition;
constexpr int kLastConditionSlot = stationslot::LastCondition;
constexpr int kFirstAircraftValue = 37, kLastAircraftValue = 39;  // V2..V4

const KeyGroup* groupOf(QChar letter) {
  for (const KeyGroup& g : kGroups)
    if (g.letter == letter) return &g;
  return nullptr;
}

// Old definitions named the runway-condition rows after the sides of a
// switch ("Left", "Mid Right", "Right"); today's rows carry the runway and
// ice captions. The arm is never touched.
void convertOldCaptionRow(int slot, StationRecord& r) {
  if (slot < kFirstConditionSlot || slot > kLastConditionSlot) return;
  if (Right(r.name, 5) != QLatin1String("Right") && Right(r.name, 4) != QLatin1String("Left")) return;
  const bool midRight = r.name == QLatin1String("Mid Right");
  if (slot == kFirstConditionSlot) {
    r.name = QStringLiteral("Dry Runway");
    r.weight = QStringLiteral("Ice Off");
  } else {
    r.name.clear();
    r.weight.clear();
    if (slot == kFirstConditionSlot + 1 && midRight) r.weight = QStringLiteral("Ice On");
  }
}

}  // namespace

std::optional<QString> aircraftFileKey(const QString& acName, int currentAC, int haveACInfo) {
  if (haveACInfo != 1) return Format(currentAC, u"#");
  if (!isSafeFileNamePart(acName)) return std::nullopt;
  return acName;
}

std::optional<QString> definitionFileName(const QString& acName, int currentAC, int haveACInfo) {
  const auto key = aircraftFileKey(acName, currentAC, haveACInfo);
  if (!key) return std::nullopt;
  return QStringLiteral("XEV_AC_") + *key + QStringLiteral(".qtz");
}

std::optional<int> stationSlotForKey(const QString& key) {
  if (key.isEmpty()) return std::nullopt;
  const KeyGroup* g = groupOf(key.at(0));
  if (!g) return std::nullopt;
  int number = 0;
  // A number too large for its variable names no station either.
  if (resumeNext([&] { number = CInt(Val(Mid(key, 2))); }) != 0) return std::nullopt;
  if (number < 1 || number > g->count) return std::nullopt;
  return g->base + number;
}

QString stationKeyForSlot(int slot) {
  for (const KeyGroup& g : kGroups)
    if (slot > g.base && slot <= g.base + g.count) return QString(g.letter) + Format(slot - g.base, u"#");
  return {};
}

bool placeStationRecord(StationTable& table, const StationRecord& record) {
  const auto slot = stationSlotForKey(record.key);
  if (!slot) return false;
  StationRecord r = record;
  if (r.key.at(0) == u'C') convertOldCaptionRow(*slot, r);
  const auto i = std::size_t(*slot);
  table.StaName[i] = r.name;
  table.StaWgt[i] = r.weight;
  table.StaArm[i] = r.arm;
  return true;
}

DefinitionLoad loadDefinition(DataFiles& files, const QString& fileName, StationTable& table) {
  table.clear();
  DefinitionLoad out;
  constexpr int kFields = 4;  // key, name, weight, arm
  const int channel = files.FileNumber(QStringLiteral("XEV_AC"));
  out.path = joinPath(files.folderFor(fileName, channel), fileName);
  // A record cut short is not stored: half a record could put a station's
  // name beside another station's weight, or a cut weight in its place.
  const RecordsRead read = readRecords(files, fileName, channel, kFields,
                                       [&](const QStringList& f) {
                                         if (placeStationRecord(table, {f[0], f[1], f[2], f[3]}))
                                           ++out.placed;
                                         else
                                           ++out.skipped;
                                       });
  out.opened = read.opened;
  out.damaged = read.cutShort;
  if (out.opened)
    files.unreadable.forget(out.path);
  else
    out.cannotBeRead = files.unreadable.reason(out.path).value_or(QString());
  return out;
}

Rereading definitionRereading() {
  return {QStringLiteral("when it was last loaded"), QStringLiteral("open Setup again")};
}

namespace {

QString damagedDefinition(const QString& fileName, const QString& why) {
  return QStringLiteral("The weight and balance definition ") + fileName + QStringLiteral(" is damaged: ") + why +
         QStringLiteral(". No weight or CG is computed from it; its set-up pages can mend it.");
}

// A value readers take the leading number of, that has one: "287.4",
// "-12", ".5" (not "", "abc").
bool hasLeadingNumber(const QString& text) {
  const QString t = text.trimmed();
  int i = 0;
  if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
  if (i < t.size() && t[i] == u'.') ++i;
  return i < t.size() && t[i].isDigit() && t[i].unicode() < 0x80;
}

bool positiveWeight(const QString& text) {
  double v = 0;
  return resumeNext([&] { v = Val(text); }) == 0 && v > 0;
}

}  // namespace

std::optional<QString> definitionTableProblem(const QString& fileName, const StationTable& table) {
  // A value a set-up page would refuse is refused from the file too, named
  // with its station: an arm of "abc" or a standard weight of 1e400 would
  // be read as 0.
  if (const auto entry = stationTableEntryProblem(table)) return damagedDefinition(fileName, *entry);
  const auto basic = std::size_t(stationslot::BasicWeight);
  if (!positiveWeight(table.StaWgt[basic]) || !hasLeadingNumber(table.StaArm[basic]) ||
      !positiveWeight(table.StaWgt[std::size_t(stationslot::MaxTakeoff)]))
    return damagedDefinition(fileName, QStringLiteral("it holds no basic weight with its arm and maximum weights"));
  return std::nullopt;
}

std::optional<QString> definitionEntryProblem(const StationTable& table) {
  const auto basic = std::size_t(stationslot::BasicWeight);
  QString why;
  if (const auto entry = stationTableEntryProblem(table))
    why = *entry;
  else if (!positiveWeight(table.StaWgt[basic]) || !hasLeadingNumber(table.StaArm[basic]) ||
           !positiveWeight(table.StaWgt[std::size_t(stationslot::MaxTakeoff)]))
    why = QStringLiteral("it holds no basic weight with its arm and maximum weights (Setup pages)");
  if (why.isEmpty()) return std::nullopt;
  return QStringLiteral("No weight or CG is computed from the weight and balance definition as set up: ") + why +
         QStringLiteral(". Mend it there and save.");
}

std::optional<QString> definitionProblem(const QString& fileName, const DefinitionLoad& load,
                                         const StationTable& table) {
  if (!load.cannotBeRead.isEmpty())
    return cannotBeReadMessage(QStringLiteral("weight and balance definition"), load.path, load.cannotBeRead,
                               QStringLiteral("No weight or CG is computed for this aircraft."), definitionRereading());
  if (!load.opened)
    return QStringLiteral("The weight and balance definition ") + fileName +
           QStringLiteral(" is missing. No weight or CG is computed for this aircraft; its set-up pages can make it.");
  if (load.damaged) return damagedDefinition(fileName, QStringLiteral("a record is cut short"));
  if (load.skipped > 0)
    return damagedDefinition(fileName, QStringLiteral("%1 of its records name no station").arg(load.skipped));
  return definitionTableProblem(fileName, table);
}

void keepAircraftValuesAsNumbers(StationTable& table) {
  for (int slot = kFirstAircraftValue; slot <= kLastAircraftValue; ++slot) {
    QString& value = table.StaWgt[std::size_t(slot)];
    resumeNext([&] { value = CStr(Val(value)); });
  }
}

QString definitionFileText(const StationTable& table) {
  RecordWriter w;
  for (int slot = 1; slot <= kDefinitionSlots; ++slot) {
    const auto i = std::size_t(slot);
    w.begin().text(stationKeyForSlot(slot)).text(table.StaName[i]).text(table.StaWgt[i]).text(table.StaArm[i]).end();
  }
  return w.contents();
}

}  // namespace xev
