#include "platform/filelock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace xev {

FileLockTake takeFileLock(int fd) {
  if (fd < 0) return FileLockTake::NotKept;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return FileLockTake::Taken;
  return errno == EWOULDBLOCK ? FileLockTake::HeldElsewhere : FileLockTake::NotKept;
}

FileLockTake takeFileLockBy(int fd, std::chrono::steady_clock::time_point deadline) {
  // Another start-up's asking holds the lock for the moment of an open and
  // a close: a few milliseconds apart is soon enough.
  constexpr std::chrono::milliseconds kRetryPause{5};
  for (;;) {
    const FileLockTake taken = takeFileLock(fd);
    if (taken != FileLockTake::HeldElsewhere) return taken;
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return taken;
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kRetryPause, deadline - now));
  }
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
