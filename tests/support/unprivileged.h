// Commands run as a user who is not root, so that the roads a crew member
// or a newcomer without root takes are tried even where the suite runs as
// root (CI): there they run as the system's account "nobody"; run by anyone
// else, as that user.
#pragma once
#include <pwd.h>
#include <unistd.h>

#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace xev::testing {

inline bool suiteRunsAsRoot() { return ::geteuid() == 0; }

// The name of the user the commands below run as.
inline QString unprivilegedUser() {
  if (suiteRunsAsRoot()) return QStringLiteral("nobody");
  const passwd* pw = ::getpwuid(::geteuid());
  return pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

// `program` and `args` as that user: the command line to start (the
// programs by their full paths, so that the command's own PATH may be any).
inline QStringList asUnprivileged(const QString& program, const QStringList& args) {
  QStringList command;
  if (suiteRunsAsRoot())
    command << QStandardPaths::findExecutable(QStringLiteral("setpriv")) << QStringLiteral("--reuid=nobody")
            << QStringLiteral("--regid=nogroup") << QStringLiteral("--clear-groups") << QStringLiteral("--");
  const QString found = QStandardPaths::findExecutable(program);
  return command << (found.isEmpty() ? program : found) << args;
}

// Gives `path` to that user (root's folders are no one else's to write):
// false when it could not.
inline bool giveToUnprivileged(const QString& path) {
  if (!suiteRunsAsRoot()) return true;
  const passwd* pw = ::getpwnam("nobody");
  return pw && ::chown(QFile::encodeName(path).constData(), pw->pw_uid, pw->pw_gid) == 0;
}

}  // namespace xev::testing
