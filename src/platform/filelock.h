// Files a running program works on for a while and that another copy of the
// program, starting up, must not take for leftovers of a killed one: a save's
// temporary file, the tunnel's password helper. The program holds such a file
// with an exclusive lock for as long as it uses it; the lock goes with the
// program, however it ends, so a file nobody holds is a leftover.
#pragma once
#include <QString>
#include <chrono>

namespace xev {

// Takes an exclusive lock on the open file `fd` without waiting, and says
// how it went: taken, held by another (who may let it go in a moment), or
// not kept by the file system at all (the file is then told apart by its
// age alone).
enum class FileLockTake { Taken, HeldElsewhere, NotKept };
FileLockTake takeFileLock(int fd);

// As takeFileLock, taking it again every few milliseconds while another
// holds it, until `deadline`: another copy's start-up asks whether a file
// is held by taking its lock for an instant. The wait sleeps on the
// caller's thread; the deadline is what bounds it (the window's thread
// must not stand still long).
FileLockTake takeFileLockBy(int fd, std::chrono::steady_clock::time_point deadline);

enum class FileLockState {
  Held,     // a running program holds the file
  Free,     // nobody does: a leftover
  Unknown,  // it could not be told (no locks on that file system, no access)
};
// Whether someone holds `path` locked, asked without waiting and without
// keeping any lock. A symbolic link is not followed: it is Unknown.
FileLockState fileLockState(const QString& path);

// Seconds since `path` was last changed, by the real clock (file times are
// the system's, whatever clock the program runs on); negative when it cannot
// be read.
double secondsSinceModified(const QString& path);

}  // namespace xev
