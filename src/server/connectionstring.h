// The ODBC connection string for one of the central databases: driver, the
// tunnel's socket, database and account, each value braced so that no
// character of a password or name can end it early or add a keyword.
#pragma once
#include <QString>

#include "server/serversettings.h"

namespace xev {

// The driver's option bits the program has always connected with
// (1 + 2 + 8 + 16 + 32 + 2048 + 16384), kept on purpose.
inline constexpr int kOdbcOptions = 18491;
// Seconds a single connection attempt may take. A single read or write of a
// statement may take the settings' read timeout: a server that stops
// answering ends in an error.
inline constexpr int kConnectTimeoutSeconds = 3;

// A value between braces, its closing braces doubled, as ODBC reads it.
QString odbcBraced(const QString& value);

// "DRIVER={...};SOCKET={...};DATABASE={...};UID={...};PWD={...};..." with no
// ";" at the end (the SQL layer appends to it). The driver goes to the
// socket and nowhere else: no server name or port is given it that it
// could try instead.
QString connectionString(const DatabaseSettings& s, const QString& socketPath, const QString& database);

}  // namespace xev
