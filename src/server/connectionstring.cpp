#include "server/connectionstring.h"

namespace xev {

QString odbcBraced(const QString& value) {
  QString v = value;
  return QLatin1Char('{') + v.replace(QLatin1Char('}'), QLatin1String("}}")) + QLatin1Char('}');
}

QString connectionString(const DatabaseSettings& s, int port, const QString& database) {
  return QStringLiteral("DRIVER=%1;SERVER=%2;PORT=%3;DATABASE=%4;UID=%5;PWD=%6;OPTION=%7;"
                        "CONN_TIMEOUT=%8;READ_TIMEOUT=%9;WRITE_TIMEOUT=%9")
      .arg(odbcBraced(s.driver), odbcBraced(s.server), QString::number(port), odbcBraced(database),
           odbcBraced(s.user), odbcBraced(s.password), QString::number(kOdbcOptions),
           QString::number(kConnectTimeoutSeconds), QString::number(s.readTimeout));
}

}  // namespace xev
