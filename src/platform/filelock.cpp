#include "platform/filelock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace xev {

bool holdFileLock(int fd) { return fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

FileLockTake takeFileLock(int fd) {
  if (fd < 0) return FileLockTake::NotKept;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return FileLockTake::Taken;
  return errno == EWOULDBLOCK ? FileLockTake::HeldElsewhere : FileLockTake::NotKept;
}

FileLockState fileLockState(const QString& path) {
  // Opened without following a link, and closed at once: the lock taken
  // here to ask is given back with it.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return FileLockState::Unknown;
  FileLockState state = FileLockState::Free;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) state = errno == EWOULDBLOCK ? FileLockState::Held : FileLockState::Unknown;
  ::close(fd);
  return state;
}

double secondsSinceModified(const QString& path) {
  const QFileInfo info(path);
  const QDateTime changed = info.fileTime(QFileDevice::FileModificationTime);
  if (!info.exists() || !changed.isValid()) return -1;
  return double(changed.msecsTo(QDateTime::currentDateTimeUtc())) / 1000.0;
}

}  // namespace xev
