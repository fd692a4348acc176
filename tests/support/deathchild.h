// The child of a death test ends with std::_Exit, which runs no destructor:
// the temporary folders its run of the test made (the fixture's and the
// test's own, made again in the child) would stay in the temporary folder
// after every run. The child names them here and ends through childExit,
// which removes them first.
#pragma once
#include <QDir>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace xev::testing {

namespace deathchild {
inline std::mutex& lock() {
  static std::mutex m;
  return m;
}
inline QStringList& folders() {
  static QStringList f;
  return f;
}
}  // namespace deathchild

// Folders the child removes when it ends through childExit.
inline void removeWhenTheChildEnds(const QStringList& folders) {
  const std::lock_guard<std::mutex> hold(deathchild::lock());
  deathchild::folders() << folders;
}

// Ends the child with `code` once its folders are gone. Safe from a
// watchdog thread: the first caller removes them and ends the process.
[[noreturn]] inline void childExit(int code) {
  deathchild::lock().lock();
  for (const QString& folder : deathchild::folders())
    if (!folder.isEmpty()) QDir(folder).removeRecursively();
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace xev::testing
