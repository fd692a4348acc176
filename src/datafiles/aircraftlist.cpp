#include "datafiles/aircraftlist.h"

#include "datafiles/datafiles.h"
#include "datafiles/filenames.h"

namespace xev {

namespace {
constexpr int kShortNameLength = 10;  // names shorter than this get two tabs
}

AircraftListRead readAircraftList(Channel& ch, const std::function<void(const VbError&)>& onError) {
  AircraftListRead read;
  if (!ch.isOpen()) {
    onError(VbError(kErrBadFileNumber, QStringLiteral("Bad file name or number")));
    return read;
  }
  read.opened = true;
  ch.stepBack();
  while (!ch.atEnd() && int(read.list.size()) < kMaxListedAircraft) {
    AircraftEntry e;
    bool aircraft = true;
    try {
      (void)ch.readItem();  // prefix
      (void)ch.readItem();
      // The running number is not used (the index is the position), but a
      // record whose number is no number has lost or gained a field.
      aircraft = IsNumeric(ch.readItem());
      e.name = ch.readItem();
      e.type = ch.readItem();
      e.flap = ch.readItem();
      aircraft = aircraft && !ch.lastItemUnclosed();  // cut inside its last field
    } catch (const VbError&) {
      aircraft = false;  // cut short: half a record names no aircraft for sure
    }
    // The name and type name the aircraft's files: each that is given must
    // be able to. A record without a name is an empty place in the list, as
    // the places of a fleet without a list are.
    auto namesFiles = [](const QString& part) { return part.isEmpty() || isSafeFileNamePart(part); };
    if (!aircraft || !namesFiles(e.name) || !namesFiles(e.type)) {
      e = AircraftEntry{};
      ++read.refused;
    }
    read.list.push_back(e);
  }
  return read;
}

std::optional<QString> aircraftListProblem(const AircraftListRead& read, const QString& path) {
  if (!read.opened) return std::nullopt;
  if (read.refused > 0)
    return QStringLiteral("The aircraft list %1 is damaged: %2 of its records are no aircraft and are not listed.")
        .arg(path)
        .arg(read.refused);
  if (read.list.empty()) return QStringLiteral("The aircraft list %1 holds no aircraft.").arg(path);
  return std::nullopt;
}

QString aircraftListLine(const QString& name, const QString& type) {
  const QString tabs = name.size() < kShortNameLength ? QStringLiteral("\t\t") : QStringLiteral("\t");
  return name + tabs + QStringLiteral("( ") + type + QStringLiteral(" )");
}

QString emptyAircraftListLine() { return QStringLiteral("\t(  )"); }

QString aircraftFolder(const QString& dataFolder, const QString& perACFolders, const QString& type) {
  if (perACFolders.toUpper() != QLatin1String("YES") || !isSafeFileNamePart(type)) return dataFolder;
  return joinPath(dataFolder, type);
}

}  // namespace xev
