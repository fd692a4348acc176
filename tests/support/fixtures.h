// Servers started for the integration tests by the CTest fixtures of
// tests/support/fixtures: where each one left its port and files.
#pragma once
#include <QDir>
#include <QFile>
#include <QString>
#include <QTcpServer>

namespace testfixtures {
// The folder a fixture writes into (port, pid, keys, logs).
inline QString dir(const QString& name) {
  return QDir(QStringLiteral(XEV_FIXTURE_ROOT)).filePath(name);
}
// A file the fixture `name` wrote (a key, a certificate, a log).
inline QString fixtureFile(const QString& name, const QString& file) { return QDir(dir(name)).filePath(file); }
// Such a file as trimmed text; empty when there is none.
inline QString fixtureText(const QString& name, const QString& file) {
  QFile f(fixtureFile(name, file));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll()).trimmed();
}
// The port a fixture's server listens on (`file` names another of its ports),
// or 0 when it is not running (the test was started outside ctest); tests
// then skip with a message.
inline int port(const QString& name, const QString& file = QStringLiteral("port")) {
  return fixtureText(name, file).toInt();
}
// A TCP port on 127.0.0.1 free at this moment: nothing listens on it, or a
// tunnel's local end may take it.
inline int freeLocalPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}
}  // namespace testfixtures
