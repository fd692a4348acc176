// Records in the data-file format and the atomic whole-file replacement every
// writer goes through.
#include "datafiles/recordwriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <chrono>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <unistd.h>

#include "platform/filelock.h"
#include "platform/vberror.h"

namespace xev {

namespace {

constexpr int kErrPathFileAccess = 75;  // the runtime's "path/file access error"
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOrdinaryFile = kOwnerOnly | QFileDevice::ReadGroup |
                                                   QFileDevice::ReadOther;
// Marks the temporary files of a save, so that those a killed save left
// behind can be told from every other file of the folder.
constexpr const char* kTemporaryMark = ".xevsave-";
// A save holds its temporary locked from the moment it is made until it is
// renamed, so another copy of the program starting up meanwhile leaves it
// alone. One nobody holds is a killed save's, once it is older than the
// instant between making the file and locking it.
constexpr double kUnlockedFreshSeconds = 60;
// On a file system that keeps no locks only the age tells: a save never
// takes this long.
constexpr double kNoLockSaveSeconds = 3600;

// A text field cannot hold a double quote or a line break: either would cut
// the record short when it is read back; nor any other control character
// but the tab, which no record the program writes holds, so that its
// readers take one for damage. Entry refuses quotes and line breaks; this
// is the last guard, also for the texts that come from elsewhere (a
// questionnaire's type code, an answer from the central table), so that a
// stray one changes one character instead of making the whole file
// unreadable. A tab stays: it reads back inside its quotes as written.
QString recordSafe(QString text) {
  text.replace(QLatin1Char('"'), QLatin1Char('\''));
  for (QChar& c : text)
    if (isUnwrittenControl(c)) c = QLatin1Char(' ');
  return text;
}

void syncFolder(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

int codeForErrno(int err) { return err == EACCES || err == EPERM || err == EROFS ? kErrPermission : kErrPathFileAccess; }

QString systemReason(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

std::function<void()> g_beforeRenames;
std::function<void(const QString&)> g_onTemporary;

// Another copy's start-up asks whether a save's temporary is held by taking
// its lock for an instant; a save that meets that instant takes the lock
// again a little later. A lock still held after that is no start-up's: the
// save fails rather than go on unprotected (that start-up would take the
// temporary for a killed save's leftover and remove it). A file system that
// keeps no locks leaves the temporary to be told by its age. The waits of
// all the files of one save share this patience: the save runs on the
// window's thread, which must not stand still for long.
constexpr std::chrono::milliseconds kSaveLockPatience{150};

using Deadline = std::chrono::steady_clock::time_point;

bool lockTemporary(int fd, Deadline giveUp) { return takeFileLockBy(fd, giveUp) != FileLockTake::HeldElsewhere; }

// One file written to its temporary file, not yet renamed over the old one.
struct Prepared {
  QString target;
  std::unique_ptr<QTemporaryFile> tmp;
};

void discard(std::vector<Prepared>& prepared) {
  for (Prepared& p : prepared)
    if (p.tmp) p.tmp->remove();
}

Prepared prepare(const FileToWrite& f, Deadline lockGiveUp) {
  const QString target = QString(f.path).replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QFileInfo info(target);
  const QString folder = info.absolutePath();
  if (!QDir(folder).exists()) throw FileWriteError(kErrPathNotFound, target, QStringLiteral("Path not found"));
  if (info.isDir()) throw FileWriteError(kErrPathFileAccess, target, QStringLiteral("Is a directory"));

  // Created owner-only; widened below for ordinary files once written.
  Prepared p{info.absoluteFilePath(), std::make_unique<QTemporaryFile>(
                                          folder + QStringLiteral("/.") + info.fileName() +
                                          QLatin1String(kTemporaryMark) + QStringLiteral("XXXXXX"))};
  QTemporaryFile& tmp = *p.tmp;
  errno = 0;
  if (!tmp.open()) {
    const int err = errno;
    throw FileWriteError(codeForErrno(err), target, err ? systemReason(err) : tmp.errorString());
  }
  auto fail = [&](int err) {
    const QString reason = err ? systemReason(err) : tmp.errorString();
    tmp.remove();
    throw FileWriteError(codeForErrno(err), target, reason);
  };
  // Named at once, as on the file systems that make no unnamed files (a
  // network folder), so that a save is the same everywhere; and held locked
  // until it is renamed or removed (it stays open until then), so that
  // another copy's start-up leaves it alone.
  if (tmp.fileName().isEmpty()) fail(0);
  if (g_onTemporary) g_onTemporary(tmp.fileName());
  if (!lockTemporary(tmp.handle(), lockGiveUp)) {
    const QString reason = QStringLiteral("its temporary file stays locked by another program");
    tmp.remove();
    throw FileWriteError(kErrPathFileAccess, target, reason);
  }
  const QByteArray bytes = f.contents.toUtf8();
  errno = 0;
  if (tmp.write(bytes) != bytes.size() || !tmp.flush()) fail(errno);
  if (::fsync(tmp.handle()) != 0) fail(errno);
  QFileDevice::Permissions perms = kOwnerOnly;
  if (!f.ownerOnly) perms = info.exists() ? info.permissions() : kOrdinaryFile;
  if (!tmp.setPermissions(perms)) fail(errno);
  return p;
}

}  // namespace

RecordWriter& RecordWriter::begin(bool prefix) {
  firstField_ = true;
  if (prefix) text(QLatin1String(kPrefixField1)).text(QLatin1String(kPrefixField2));
  return *this;
}

void RecordWriter::separate() {
  if (!firstField_) out_ += QLatin1Char(',');
  firstField_ = false;
}

RecordWriter& RecordWriter::text(const QString& value) {
  separate();
  out_ += QLatin1Char('"') + recordSafe(value) + QLatin1Char('"');
  return *this;
}

RecordWriter& RecordWriter::number(double value) {
  separate();
  out_ += CStr(value);
  return *this;
}

RecordWriter& RecordWriter::number(Single value) {
  separate();
  out_ += CStr(value);
  return *this;
}

RecordWriter& RecordWriter::integer(long value) {
  separate();
  out_ += QString::number(value);
  return *this;
}

RecordWriter& RecordWriter::raw(const QString& value) {
  separate();
  out_ += value;
  return *this;
}

RecordWriter& RecordWriter::empty() {
  separate();
  return *this;
}

RecordWriter& RecordWriter::end() {
  out_ += QLatin1String("\r\n");
  firstField_ = true;
  return *this;
}

bool breaksRecord(const QString& text) {
  return text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\r')) ||
         text.contains(QLatin1Char('\n'));
}

FileWriteError::FileWriteError(int code, const QString& path, const QString& reason)
    : VbError(code, reason), path_(path), reason_(reason) {}

QString FileWriteError::message() const {
  return QStringLiteral("The file \"%1\" could not be saved: %2. The file as it was before is kept.")
      .arg(QDir::toNativeSeparators(path_), reason_);
}

QString failedWriteTitle() { return QStringLiteral("Save failed"); }

void writeWholeFile(const QString& path, const QString& contents, bool ownerOnly) {
  writeWholeFiles({FileToWrite{path, contents, ownerOnly}});
}

void writeWholeFiles(const std::vector<FileToWrite>& files) {
  std::vector<Prepared> prepared;
  const Deadline lockGiveUp = std::chrono::steady_clock::now() + kSaveLockPatience;
  try {
    for (const FileToWrite& f : files) prepared.push_back(prepare(f, lockGiveUp));
  } catch (const FileWriteError&) {
    discard(prepared);
    throw;
  }
  if (g_beforeRenames) g_beforeRenames();
  QStringList folders;
  for (std::size_t i = 0; i < prepared.size(); ++i) {
    Prepared& p = prepared[i];
    if (std::rename(QFile::encodeName(p.tmp->fileName()).constData(), QFile::encodeName(p.target).constData()) != 0) {
      const int err = errno;
      // Renames within one folder do not fail once the file could be made
      // there; should one fail, the files not yet renamed stay as they were.
      for (std::size_t j = i; j < prepared.size(); ++j) prepared[j].tmp->remove();
      throw FileWriteError(codeForErrno(err), p.target, systemReason(err));
    }
    p.tmp->setAutoRemove(false);
    const QString folder = QFileInfo(p.target).absolutePath();
    if (!folders.contains(folder)) folders << folder;
  }
  for (const QString& folder : folders) syncFolder(folder);
}

void setBeforeSaveRenamesForTests(std::function<void()> hook) { g_beforeRenames = std::move(hook); }
void setOnSaveTemporaryForTests(std::function<void(const QString&)> hook) { g_onTemporary = std::move(hook); }

bool isLeftoverTemporary(const QString& path) {
  const double age = secondsSinceModified(path);
  if (age < 0) return false;
  switch (fileLockState(path)) {
    case FileLockState::Held:
      return false;  // a running copy's save in progress
    case FileLockState::Free:
      return age >= kUnlockedFreshSeconds;
    case FileLockState::Unknown:
      return age >= kNoLockSaveSeconds;
  }
  return false;
}

void removeLeftoverTemporaryFiles(const QString& folder) {
  if (folder.isEmpty()) return;
  // A save's temporary is "." + the file's name + the mark + six characters
  // (in any letter case, as a name filter would take them). Matched by hand:
  // start-up walks a whole data folder, and a name filter costs a pattern
  // match and a sorted listing for every file in it.
  const QLatin1String mark(kTemporaryMark);
  constexpr qsizetype kUniqueLength = 6;  // the XXXXXX of the template
  const qsizetype tail = mark.size() + kUniqueLength;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString name = it.fileName();
    if (name.size() > tail && name.startsWith(QLatin1Char('.')) &&
        QStringView(name).sliced(name.size() - tail, mark.size()).compare(mark, Qt::CaseInsensitive) == 0 &&
        isLeftoverTemporary(path))
      QFile::remove(path);
  }
}

}  // namespace xev
