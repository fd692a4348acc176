#include "datafiles/aircraftlist.h"

#include "datafiles/datafiles.h"
#include "datafiles/filenames.h"
#include "datafiles/numberfield.h"
#include "datafiles/recordfile.h"
#include "datafiles/recordlines.h"
#include "platform/typednumber.h"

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
  constexpr int kFields = 6;  // prefix, prefix, running number, name, type, flap
  enum Field { kNumber = 2, kName = 3, kType = 4, kFlap = 5 };
  // The name and type name the aircraft's files: each that is given must
  // be able to. A record without a name is an empty place in the list, as
  // the places of a fleet without a list are.
  auto namesFiles = [](const QString& part) { return part.isEmpty() || isSafeFileNamePart(part); };
  RecordLines lines(ch);
  while (int(read.list.size()) < kMaxListedAircraft) {
    const std::optional<RecordLines::Line> line = lines.next();
    if (!line) break;
    const QStringList& f = line->items;
    // The running number is not used (the index is the position), but it
    // is a number: text there is a hand edit gone wrong.
    QString why;
    if (line->unclosed || f.size() != kFields)
      why = QLatin1String(kRecordNotWhole);
    else if (const FieldFault fault = fieldFault(f[kNumber]); fault != FieldFault::None)
      why = QStringLiteral("its running number ") + fieldFaultText(fault, f[kNumber]);
    else if (!namesFiles(f[kName]))
      why = QStringLiteral("its name \"%1\" cannot name a file").arg(quotedEntry(f[kName]));
    else if (!namesFiles(f[kType]))
      why = QStringLiteral("its type \"%1\" cannot name a file").arg(quotedEntry(f[kType]));
    AircraftEntry e;
    if (why.isEmpty()) {
      e = {f[kName], f[kType], f[kFlap], false};
    } else {
      e.refused = true;
      ++read.refused;
      read.refusedWhy << QStringLiteral("record ") + QString::number(read.list.size() + 1) + QStringLiteral(": ") + why;
    }
    read.list.push_back(e);
  }
  return read;
}

std::optional<QString> aircraftListProblem(const AircraftListRead& read, const QString& path) {
  if (!read.opened) return std::nullopt;
  if (read.refused > 0)
    return QStringLiteral("The aircraft list %1 is damaged: %2 of its records are no aircraft and are not listed (%3).")
        .arg(path)
        .arg(read.refused)
        .arg(read.refusedWhy.join(QStringLiteral("; ")));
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
