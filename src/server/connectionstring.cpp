/*
 * Builds the ODBC string from the settings and the tunnel's socket, passing every value through
 * odbcBraced.
 */
#include "server/connectionstring.h"

namespace xev {

QString odbcBraced(const QString& value) {
  QString v = value;
  // For example, a}b becomes {a}}b}, so the driver reads the brace as part of the value.
  return QLatin1Char('{') + v.replace(QLatin1Char('}'), QLatin1String("}}")) + QLatin1Char('}');
}

QString connectionString(const DatabaseSettings& s, const QString& socketPath, const QString& database) {
  // %8 appears twice, because the read timeout also serves as the write timeout.
  return QStringLiteral("DRIVER=%1;SOCKET=%2;DATABASE=%3;UID=%4;PWD=%5;OPTION=%6;"
                        "CONN_TIMEOUT=%7;READ_TIMEOUT=%8;WRITE_TIMEOUT=%8")
      .arg(odbcBraced(s.driver), odbcBraced(socketPath), odbcBraced(database), odbcBraced(s.user),
           odbcBraced(s.password), QString::number(kOdbcOptions), QString::number(kConnectTimeoutSeconds),
           QString::number(s.readTimeout));
}

}  // namespace xev
