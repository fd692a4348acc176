// Where the central server is and how the program logs in to it: the SSH
// account and port forward of the tunnel, and the ODBC driver, account and
// databases behind it. The operator keeps them in "XEVServer.ini" in the
// settings folder; a missing file or key keeps the built-in value, so a
// program without the file reaches the company server as it always did.
#pragma once
#include <QString>

namespace xev {

inline constexpr const char* kServerSettingsFile = "XEVServer.ini";

struct TunnelSettings {
  QString program = QStringLiteral("ssh");  // the OpenSSH client
  QString host;                             // the central server; empty: no tunnel
  int port = 22;
  QString user = QStringLiteral("xevhub");
  QString keyFile;     // private key; empty: the account's own keys
  QString knownHosts;  // known_hosts file; empty: the account's own
  // The SSH password (or the key's passphrase): handed to ssh by an askpass
  // helper, never on its command line. The company account has one.
  QString password = QStringLiteral("Bravo_3918");
  QString remoteHost = QStringLiteral("localhost");  // as the server sees it
  int remotePort = 3306;
  // Seconds ssh waits for the server's first answer; a tunnel whose forward
  // is not listening this long after ssh started is ended at the next use.
  int connectTimeout = 10;
};

struct DatabaseSettings {
  QString driver = QStringLiteral("MariaDB Unicode");  // ODBC driver name (odbcinst.ini)
  QString user = QStringLiteral("xevhub_xevpro");
  QString password = QStringLiteral("kx5807");
  QString messageDatabase = QStringLiteral("xevhub_msg");
  QString riskDatabase = QStringLiteral("xevhub_Risk");
  // Seconds one statement may wait for the server's answer; a server that
  // stops answering ends the statement in an error after this long.
  int readTimeout = 15;
};

struct ServerSettings {
  TunnelSettings tunnel;
  DatabaseSettings database;
};

// Reads the settings file: "[Tunnel]" and "[Database]" sections of
// "Key=Value" lines (blank lines and lines starting with ';' or '#' are
// skipped; the value is the rest of the line, trimmed, so a password may hold
// any character). Unknown keys are ignored, and so are the tunnel's local
// port and the database's server of older files: the tunnel's local end is
// now a socket of the program's own; a port that is no number from 1
// to 65535, or a time limit that is no number of seconds from 1 to 600,
// keeps its built-in value. A missing or unreadable file gives the
// built-in settings.
ServerSettings readServerSettings(const QString& path);

// The same from the text of such a file.
ServerSettings parseServerSettings(const QString& text);

}  // namespace xev
