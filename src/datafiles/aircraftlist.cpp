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

// The default flap is taken as the configuration page takes it, by its
// leading number ("15.4" is flap 15), but a text that begins with none
// ("abc", read as flaps up) or one beyond any number is a hand edit gone
// wrong the operator should hear of. An empty flap is none given.
std::optional<FieldFault> defaultFlapFault(const QString& flap) {
  const FieldFault fault = fieldFault(flap);
  double v = 0;
  if (fault == FieldFault::TooLarge || resumeNext([&] { v = Val(flap); }) != 0) return FieldFault::TooLarge;
  if (fault == FieldFault::NoNumber && v == 0) return FieldFault::NoNumber;
  return std::nullopt;
}
}  // namespace

AircraftListRead readAircraftList(Channel& ch, const std::function<void(const VbError&)>& onError) {
  AircraftListRead read;
  if (!ch.isOpen()) {
    onError(VbError(kErrBadFileNumber, QStringLiteral("Bad file name or number")));
    return read;
  }
  read.opened = true;
  // Onto the comma before the first record's second field; a first record
  // cut after its first field is read as the line it is, and refused.
  ch.seek(ch.firstRecordStart());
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
    // The running number is read and ignored (the index is the position),
    // whatever it holds.
    QString why;
    if (line->unclosed || f.size() != kFields)
      why = QLatin1String(kRecordNotWhole);
    else if (!namesFiles(f[kName]))
      why = QStringLiteral("its name \"%1\" cannot name a file").arg(quotedEntry(f[kName]));
    else if (!namesFiles(f[kType]))
      why = QStringLiteral("its type \"%1\" cannot name a file").arg(quotedEntry(f[kType]));
    AircraftEntry e;
    if (why.isEmpty()) {
      e = {f[kName], f[kType], f[kFlap], false};
      if (const std::optional<FieldFault> flap = defaultFlapFault(f[kFlap]))
        read.flapWhy << QStringLiteral("record ") + QString::number(read.list.size() + 1) +
                            QStringLiteral(": its default flap ") + fieldFaultText(*flap, f[kFlap]) +
                            (*flap == FieldFault::TooLarge ? QStringLiteral(", read as none")
                                                           : QStringLiteral(", read as Flaps Up"));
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
  QString problem;
  if (read.refused > 0)
    problem = QStringLiteral("The aircraft list %1 is damaged: %2 of its records are no aircraft and are not listed (%3).")
                  .arg(path)
                  .arg(read.refused)
                  .arg(read.refusedWhy.join(QStringLiteral("; ")));
  else if (read.list.empty())
    problem = QStringLiteral("The aircraft list %1 holds no aircraft.").arg(path);
  if (!read.flapWhy.isEmpty()) {
    const QString flaps =
        QStringLiteral("A default flap holds no number (%1): its aircraft stays listed; mend the list for its "
                       "configuration to start on the flap meant.")
            .arg(read.flapWhy.join(QStringLiteral("; ")));
    problem = problem.isEmpty() ? QStringLiteral("The aircraft list %1 is damaged. ").arg(path) + flaps
                                : problem + QLatin1Char(' ') + flaps;
  }
  if (problem.isEmpty()) return std::nullopt;
  return problem;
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
