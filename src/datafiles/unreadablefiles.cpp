#include "datafiles/unreadablefiles.h"

#include <QDir>
#include <QFileInfo>

#include "datafiles/channel.h"
#include "platform/vberror.h"

namespace xev {

namespace {
// One key for the ways a path is written ("a//b.qtz", "a/./b.qtz", "\"
// separators in data-file names).
QString pathKey(const QString& path) {
  return QDir::cleanPath(QFileInfo(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'))).absoluteFilePath());
}
}  // namespace

Rereading readAtStart() {
  return {QStringLiteral("when the program started"), QStringLiteral("start the program again"), true};
}

QString cannotBeReadMessage(const QString& what, const QString& path, const QString& reason,
                            const QString& consequence, const Rereading& rereading) {
  return QStringLiteral("The ") + what + QLatin1Char(' ') + path + QStringLiteral(" cannot be read (") + reason +
         QStringLiteral("). ") + consequence + QStringLiteral(" No save replaces the file ") +
         (rereading.onceARun ? QStringLiteral("while the program runs") : QStringLiteral("until it has been read")) +
         QStringLiteral("; have its owner or rights mended.");
}

QString heldBackMessage(const QStringList& paths, const Rereading& rereading) {
  return paths.join(QStringLiteral(" and ")) + QStringLiteral(" could not be read ") + rereading.when +
         QStringLiteral(", so this save does not replace it: what it holds would be lost. Have its owner or rights "
                        "mended, then ") +
         rereading.how + QLatin1Char('.');
}

bool UnreadableFiles::noteOpen(const QString& path, const Channel& ch) {
  if (ch.isOpen()) return false;
  if (ch.openFailedOnExistingFile()) {
    reasons_.insert(pathKey(path), ch.openErrorReason());
    return true;
  }
  if (ch.openError() == kErrFileNotFound || ch.openError() == kErrPathNotFound) forget(path);
  return false;
}

void UnreadableFiles::forget(const QString& path) { reasons_.remove(pathKey(path)); }

std::optional<QString> UnreadableFiles::reason(const QString& path) const {
  const auto it = reasons_.constFind(pathKey(path));
  if (it == reasons_.constEnd()) return std::nullopt;
  return *it;
}

}  // namespace xev
