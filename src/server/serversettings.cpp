/*
 * Turns the text of a settings file into ServerSettings, starting from the built-in values. Each
 * line is trimmed, and blank and comment lines are skipped. A "[name]" line sets the current
 * section. "key=value" lines in the tunnel or database section go to that section's setter, which
 * matches the lowercased key and ignores unknown keys. readServerSettings reads the file as UTF-8
 * and returns the built-in settings when the file cannot be opened or is too large.
 */
#include "server/serversettings.h"

#include <QFile>
#include <QStringList>

namespace xev {

namespace {

// A settings file is a few hundred bytes; anything far larger is not one.
constexpr qint64 kMaxSettingsFileBytes = 64 * 1024;
constexpr int kHighestPort = 65535;
constexpr int kLongestTimeoutSeconds = 600;

// A value that is no number, or lies outside 1 to 600, leaves seconds as it was: "0" or "601"
// keeps the default, while "30" sets 30.
void setSeconds(int& seconds, const QString& value) {
  bool ok = false;
  const int n = value.toInt(&ok);
  if (ok && n >= 1 && n <= kLongestTimeoutSeconds) seconds = n;
}

void setPort(int& port, const QString& value) {
  bool ok = false;
  const int n = value.toInt(&ok);
  if (ok && n >= 1 && n <= kHighestPort) port = n;
}

void setTunnelKey(TunnelSettings& t, const QString& key, const QString& value) {
  if (key == QLatin1String("program")) t.program = value;
  else if (key == QLatin1String("host")) t.host = value;
  else if (key == QLatin1String("port")) setPort(t.port, value);
  else if (key == QLatin1String("user")) t.user = value;
  else if (key == QLatin1String("keyfile")) t.keyFile = value;
  else if (key == QLatin1String("knownhosts")) t.knownHosts = value;
  else if (key == QLatin1String("password")) t.password = value;
  else if (key == QLatin1String("remotehost")) t.remoteHost = value;
  else if (key == QLatin1String("remoteport")) setPort(t.remotePort, value);
  else if (key == QLatin1String("connecttimeout")) setSeconds(t.connectTimeout, value);
}

void setDatabaseKey(DatabaseSettings& d, const QString& key, const QString& value) {
  if (key == QLatin1String("driver")) d.driver = value;
  else if (key == QLatin1String("user")) d.user = value;
  else if (key == QLatin1String("password")) d.password = value;
  else if (key == QLatin1String("messagedatabase")) d.messageDatabase = value;
  else if (key == QLatin1String("riskdatabase")) d.riskDatabase = value;
  else if (key == QLatin1String("readtimeout")) setSeconds(d.readTimeout, value);
}

}  // namespace

ServerSettings parseServerSettings(const QString& text) {
  ServerSettings s;
  QString section;
  for (QString line : text.split(QLatin1Char('\n'))) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) continue;
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      // Section names compare without case, so "[ Tunnel ]" gives "tunnel". Keys under any other
      // section are ignored until the next header.
      section = line.mid(1, line.size() - 2).trimmed().toLower();
      continue;
    }
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // A line with no '=', or one starting with '=', has no key and is skipped.
    if (eq <= 0) continue;
    const QString key = line.left(eq).trimmed().toLower();
    // Only the first '=' splits the line, so "password=a=b" gives the value "a=b".
    const QString value = line.mid(eq + 1).trimmed();
    if (section == QLatin1String("tunnel")) setTunnelKey(s.tunnel, key, value);
    else if (section == QLatin1String("database")) setDatabaseKey(s.database, key, value);
  }
  return s;
}

ServerSettings readServerSettings(const QString& path) {
  QFile f(path);
  // A file that cannot be opened or is over 64 KiB gives default-constructed settings, which hold
  // the built-in values.
  if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxSettingsFileBytes) return {};
  return parseServerSettings(QString::fromUtf8(f.readAll()));
}

}  // namespace xev
