// Servers started for the integration tests by the CTest fixtures of
// tests/support/fixtures: where each one left its port and files.
#pragma once
#include <QDir>
#include <QFile>
#include <QString>

namespace testfixtures {
// The folder a fixture writes into (port, pid, keys, logs).
inline QString dir(const QString& name) {
  return QDir(QStringLiteral(XEV_FIXTURE_ROOT)).filePath(name);
}
// The port a fixture's server listens on, or 0 when it is not running (the
// test was started outside ctest); tests then skip with a message.
inline int port(const QString& name) {
  QFile f(QDir(dir(name)).filePath(QStringLiteral("port")));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  return QString::fromLatin1(f.readAll()).trimmed().toInt();
}
}  // namespace testfixtures
