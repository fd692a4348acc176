// File kinds and their channels, the folder rule, and the opening of a data
// file past its leading comment items.
#include "datafiles/datafiles.h"

#include <QDir>
#include <QFileInfo>

#include "datafiles/filenames.h"
#include "platform/vberror.h"

namespace xev {

namespace {

struct Kind {
  const char* name;
  int channel;
};

// Tested before the current aircraft's type, in this order.
constexpr Kind kKindsBeforeType[] = {
    {"CIinfo", 1}, {"FuelMnt", 2}, {"XEVPassword", 3},
    {"ACInfo", 4}, {"XEVCharts", 5}, {"XEV_AC", 6},
};
constexpr int kAircraftTypeChannel = 7;
// Tested after it.
constexpr Kind kKindsAfterType[] = {
    {"XEV_ObsRange", 8}, {"EVuroDPid", 9}, {"EVuroDP", 10}, {"XEVSO", 11},
    {"XEVSA", 12},       {"XEVSD", 13},    {"CGEnv", 14},   {"WBmail", 15},
    {"Links", 17},       {"Type_1", 18},   {"Type_2", 18},  {"Type_3", 18},
    {"Type_4", 18},      {"PART", 20},     {"FRAT", 21},    {"TRIPRA", 22},
    {"RASCORE", 23},
};

template <std::size_t N>
int channelOf(const Kind (&kinds)[N], const QString& name) {
  for (const Kind& k : kinds)
    if (name == QLatin1String(k.name)) return k.channel;
  return 0;
}

bool isOneOf(const QString& name, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (name == QLatin1String(n)) return true;
  return false;
}

constexpr const char* kHoldoverSubfolder = "HOT";

}  // namespace

int DataFiles::FileNumber(const QString& filename) const {
  if (int ch = channelOf(kKindsBeforeType, filename)) return ch;
  if (currentAircraftType && filename == currentAircraftType()) return kAircraftTypeChannel;
  return channelOf(kKindsAfterType, filename);
}

QString DataFiles::folderFor(const QString& filename, int fileNumber) const {
  // Settings files fall back to the copy in the program folder until the
  // settings folder holds its own.
  if (isOneOf(filename, {"XEVPassword.qtz", "CIinfo.qtz", "WBmail.qtz", "MailService.qtz"})) {
    if (folders.BaseFolder.isEmpty() || !FileExists(joinPath(folders.BaseFolder, filename)))
      return folders.programFolder;
    return folders.BaseFolder;
  }
  if (isOneOf(filename, {"ACInfo.qtz", "EVuroDPid.qtz", "EVuroDP.qtz"}) ||
      filename.startsWith(QLatin1String("XEV_A")) || filename.startsWith(QLatin1String("XEVS")) ||
      fileNumber == 21 || fileNumber == 22 || fileNumber == 23)
    return folders.DataFolder;
  // Holdover files: brand lists, the season file and the tables, those for
  // Type I on a composite wing ("1C-") included.
  if (filename.startsWith(QLatin1String("Type_")) || filename.startsWith(QLatin1String("1-")) ||
      filename.startsWith(QLatin1String("1C-")) ||
      filename.startsWith(QLatin1String("2-")) || filename.startsWith(QLatin1String("3-")) ||
      filename.startsWith(QLatin1String("4-")))
    return joinPath(folders.DataFolder, QLatin1String(kHoldoverSubfolder));
  return folders.ACFolder;
}

Channel& DataFiles::channel(int number) {
  if (number < 1 || number >= kChannelCount)
    throw VbError(kErrBadFileNumber, QStringLiteral("Bad file name or number"));
  return channels_[static_cast<std::size_t>(number)];
}

void DataFiles::closeAll() {
  for (Channel& c : channels_) c.close();
}

// Opens the file on its channel; on a missing folder the aircraft folder
// falls back to the program folder and the open is tried once more. Returns
// false when the channel is left closed.
bool DataFiles::openForReading(Channel& ch, const QString& filename, int fileNumber) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const QString folder = folderFor(filename, fileNumber);
    const QString path = joinPath(folder, filename);
    // A name from data must not climb out of its folder ("..\..\x").
    if (!isInsideFolder(folder, path)) return false;
    const int err = resumeNext([&] { ch.open(path); });
    if (err != kErrPathNotFound) {
      unreadable.noteOpen(path, ch);
      return err == 0;
    }
    folders.ACFolder = folders.programFolder;
  }
  return false;
}

void DataFiles::StripJunk(const QString& filename, int fileNumber) {
  if (fileNumber < 1 || fileNumber >= kChannelCount) return;  // no kind: nothing to open
  Channel& ch = channel(fileNumber);
  ch.close();
  if (!openForReading(ch, filename, fileNumber)) return;
  // Leading comment items; the end of the file ends the skipping and leaves
  // the channel open at its end.
  QString item;
  do {
    if (resumeNext([&] { item = ch.readItem(); }) != 0) return;
  } while (item.startsWith(QLatin1Char('#')));
  ch.markOpenerItem();
}

bool FileExists(const QString& Fname) {
  if (Fname.isEmpty() || Fname.endsWith(QLatin1Char('\\')) || Fname.endsWith(QLatin1Char('/')))
    return false;
  const QString path = QString(Fname).replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QFileInfo info(path);
  const QString name = info.fileName();
  if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'))) {
    // A directory search: ordinary files only (no hidden or special files,
    // no folders), names compared as the file system does.
    const QDir dir = info.dir();
    return !dir.entryList({name}, QDir::Files | QDir::CaseSensitive).isEmpty();
  }
  return info.isFile() && !info.isHidden();
}

bool anythingAt(const QString& path) {
  return !path.isEmpty() && QFileInfo::exists(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

}  // namespace xev
