// The server settings file, the tunnel's ssh arguments and the ODBC
// connection string: what reaches ssh and the driver for given settings, and
// that no setting can smuggle an option, a keyword or the password onto the
// command line.
#include <gtest/gtest.h>

#include "platform/qstring_print.h"
#include "server/connectionstring.h"
#include "server/serversettings.h"
#include "server/tunnel.h"

using namespace xev;

namespace {

TEST(ServerSettingsFile, MissingKeysKeepTheCompanyAccount) {
  const ServerSettings s = parseServerSettings(QStringLiteral("[Tunnel]\nHost=hub.example.com\n"));
  EXPECT_EQ(s.tunnel.host, "hub.example.com");
  EXPECT_EQ(s.tunnel.port, 22);
  EXPECT_EQ(s.tunnel.user, "xevhub");
  EXPECT_EQ(s.tunnel.password, "Bravo_3918");
  EXPECT_EQ(s.tunnel.remoteHost, "localhost");
  EXPECT_EQ(s.tunnel.remotePort, 3306);
  EXPECT_EQ(s.database.driver, "MariaDB Unicode");
  EXPECT_EQ(s.database.user, "xevhub_xevpro");
  EXPECT_EQ(s.database.password, "kx5807");
  EXPECT_EQ(s.database.messageDatabase, "xevhub_msg");
  EXPECT_EQ(s.database.riskDatabase, "xevhub_Risk");
  EXPECT_EQ(s.tunnel.connectTimeout, 10);
  EXPECT_EQ(s.database.readTimeout, 15);
}

// LocalPort and the database's Server of older files are read past: the
// tunnel's local end is the program's own socket, and with them the file's
// other settings still hold.
TEST(ServerSettingsFile, ReadsEverySettingAndKeepsPasswordsWhole) {
  const ServerSettings s = parseServerSettings(QStringLiteral(
      "; central server\r\n"
      "[Tunnel]\r\nProgram=/opt/ssh/bin/ssh\r\nHost=hub\r\nPort=2222\r\nUser=crew\r\n"
      "KeyFile=/k/id\r\nKnownHosts=/k/known\r\nPassword= a=b;c#d,e \r\nLocalPort=13306\r\n"
      "RemoteHost=db.internal\r\nRemotePort=3307\r\nConnectTimeout=30\r\n"
      "# database\r\n[DATABASE]\r\ndriver=MySQL\r\nSERVER=10.0.0.9\r\nUser=u\r\nPassword=p}w;x\r\n"
      "MessageDatabase=m\r\nRiskDatabase=r\r\nReadTimeout=45\r\n"));
  EXPECT_EQ(s.tunnel.program, "/opt/ssh/bin/ssh");
  EXPECT_EQ(s.tunnel.port, 2222);
  EXPECT_EQ(s.tunnel.user, "crew");
  EXPECT_EQ(s.tunnel.keyFile, "/k/id");
  EXPECT_EQ(s.tunnel.knownHosts, "/k/known");
  EXPECT_EQ(s.tunnel.password, "a=b;c#d,e");
  EXPECT_EQ(s.tunnel.remoteHost, "db.internal");
  EXPECT_EQ(s.tunnel.remotePort, 3307);
  EXPECT_EQ(s.database.driver, "MySQL");
  EXPECT_EQ(s.database.password, "p}w;x");
  EXPECT_EQ(s.database.messageDatabase, "m");
  EXPECT_EQ(s.database.riskDatabase, "r");
  EXPECT_EQ(s.tunnel.connectTimeout, 30);
  EXPECT_EQ(s.database.readTimeout, 45);
}

TEST(ServerSettingsFile, AnEmptyPasswordSwitchesThePasswordOff) {
  EXPECT_TRUE(parseServerSettings(QStringLiteral("[Tunnel]\nPassword=\n")).tunnel.password.isEmpty());
}

struct ServerPortCase {
  const char* name;
  const char* value;
  int expected;
};
class BadPorts : public ::testing::TestWithParam<ServerPortCase> {};
TEST_P(BadPorts, KeepTheBuiltInPort) {
  const ServerSettings s =
      parseServerSettings(QStringLiteral("[Tunnel]\nPort=%1\n").arg(QString::fromUtf8(GetParam().value)));
  EXPECT_EQ(s.tunnel.port, GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(ServerSettingsFile, BadPorts,
                         ::testing::Values(ServerPortCase{"Zero", "0", 22}, ServerPortCase{"Negative", "-5", 22},
                                           ServerPortCase{"TooHigh", "65536", 22}, ServerPortCase{"Text", "ssh", 22},
                                           ServerPortCase{"Empty", "", 22}, ServerPortCase{"Highest", "65535", 65535}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TimeoutCase {
  const char* name;
  const char* value;
  int expected;  // seconds
};
class Timeouts : public ::testing::TestWithParam<TimeoutCase> {};
TEST_P(Timeouts, OutsideOneToSixHundredSecondsKeepTheBuiltInTime) {
  const QString v = QString::fromUtf8(GetParam().value);
  const ServerSettings s = parseServerSettings("[Tunnel]\nConnectTimeout=" + v + "\n[Database]\nReadTimeout=" + v + "\n");
  EXPECT_EQ(s.tunnel.connectTimeout, GetParam().expected == 0 ? 10 : GetParam().expected);
  EXPECT_EQ(s.database.readTimeout, GetParam().expected == 0 ? 15 : GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(ServerSettingsFile, Timeouts,
                         ::testing::Values(TimeoutCase{"Zero", "0", 0}, TimeoutCase{"Negative", "-3", 0},
                                           TimeoutCase{"TooLong", "601", 0}, TimeoutCase{"Text", "soon", 0},
                                           TimeoutCase{"One", "1", 1}, TimeoutCase{"Longest", "600", 600}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ServerSettingsFile, AMissingFileGivesTheBuiltInSettings) {
  const ServerSettings s = readServerSettings(QStringLiteral("/nonexistent/XEVServer.ini"));
  EXPECT_EQ(s.tunnel.user, "xevhub");
  EXPECT_TRUE(s.tunnel.host.isEmpty());
}

TunnelSettings keyLogin() {
  TunnelSettings t;
  t.host = QStringLiteral("hub.example.com");
  t.port = 2222;
  t.user = QStringLiteral("crew");
  t.keyFile = QStringLiteral("/keys/id_ed25519");
  t.knownHosts = QStringLiteral("/keys/known hosts");
  t.password.clear();
  t.remoteHost = QStringLiteral("localhost");
  t.remotePort = 3306;
  return t;
}

const QString kSocket = QStringLiteral("/tmp/xevpro-tunnel-Ab12Cd/db.sock");

// The forward listens on the socket in the program's own folder, never on a
// TCP port.
TEST(TunnelArguments, KeyLoginRunsInBatchModeWithTheHostKeyCheckedAndTimesOut) {
  EXPECT_EQ(tunnelArguments(keyLogin(), kSocket),
            QStringList({"-N", "-L", "/tmp/xevpro-tunnel-Ab12Cd/db.sock:localhost:3306", "-p", "2222", "-o",
                         "ExitOnForwardFailure=yes", "-o", "StrictHostKeyChecking=yes", "-o", "ConnectTimeout=10",
                         "-o", "ServerAliveInterval=5", "-o", "ServerAliveCountMax=3", "-o", "BatchMode=yes",
                         "-o", "UserKnownHostsFile=\"/keys/known hosts\"", "-i", "/keys/id_ed25519", "-o",
                         "IdentitiesOnly=yes", "crew@hub.example.com"}));
}

TEST(TunnelArguments, APasswordTurnsBatchModeOffAndNeverAppears) {
  TunnelSettings t = keyLogin();
  t.password = QStringLiteral("Bravo_3918");
  const QStringList args = tunnelArguments(t, kSocket);
  EXPECT_TRUE(args.contains("BatchMode=no"));
  EXPECT_TRUE(args.contains("NumberOfPasswordPrompts=1"));
  EXPECT_FALSE(args.contains("BatchMode=yes"));
  EXPECT_FALSE(args.join(' ').contains("Bravo_3918"));
}

TEST(TunnelArguments, WithoutKeyOrKnownHostsTheAccountsOwnAreUsed) {
  TunnelSettings t = keyLogin();
  t.keyFile.clear();
  t.knownHosts.clear();
  const QStringList args = tunnelArguments(t, kSocket);
  EXPECT_FALSE(args.contains("-i"));
  EXPECT_FALSE(args.join(' ').contains("UserKnownHostsFile"));
  EXPECT_EQ(args.last(), "crew@hub.example.com");
}

TEST(TunnelArguments, PercentSignsInPathsStayLiteral) {
  TunnelSettings t = keyLogin();
  t.keyFile = QStringLiteral("/keys/100%d");
  EXPECT_TRUE(tunnelArguments(t, kSocket).contains("/keys/100%%d"));
}

struct UnsafeCase {
  const char* name;
  const char* host;
  const char* user;
  const char* remoteHost;
};
class UnsafeNames : public ::testing::TestWithParam<UnsafeCase> {};
TEST_P(UnsafeNames, GiveNoArguments) {
  TunnelSettings t = keyLogin();
  t.host = QString::fromUtf8(GetParam().host);
  t.user = QString::fromUtf8(GetParam().user);
  t.remoteHost = QString::fromUtf8(GetParam().remoteHost);
  EXPECT_TRUE(tunnelArguments(t, kSocket).isEmpty());
  EXPECT_FALSE(tunnelNamesUsable(t));
}
INSTANTIATE_TEST_SUITE_P(
    TunnelArguments, UnsafeNames,
    ::testing::Values(UnsafeCase{"NoHost", "", "crew", "localhost"},
                      UnsafeCase{"HostAsOption", "-oProxyCommand=touch /tmp/x", "crew", "localhost"},
                      UnsafeCase{"UserAsOption", "hub", "-oProxyCommand=x", "localhost"},
                      UnsafeCase{"BlankInHost", "hub x", "crew", "localhost"},
                      UnsafeCase{"LineBreakInUser", "hub", "crew\nx", "localhost"},
                      UnsafeCase{"RemoteHostAsOption", "hub", "crew", "-x"},
                      UnsafeCase{"NoUser", "hub", "", "localhost"}),
    [](const auto& info) { return std::string(info.param.name); });

// The driver is handed the tunnel's socket and no server or port it could
// try instead.
TEST(ConnectionString, BracesEveryValueAndEndsWithoutSeparator) {
  DatabaseSettings d;
  d.password = QStringLiteral("p}w;DRIVER=x");
  const QString s = connectionString(d, QStringLiteral("/proc/self/fd/9/db.sock"), QStringLiteral("xevhub_Risk"));
  EXPECT_EQ(s, "DRIVER={MariaDB Unicode};SOCKET={/proc/self/fd/9/db.sock};DATABASE={xevhub_Risk};"
               "UID={xevhub_xevpro};PWD={p}}w;DRIVER=x};OPTION=18491;CONN_TIMEOUT=3;READ_TIMEOUT=15;"
               "WRITE_TIMEOUT=15");
  d.readTimeout = 4;
  EXPECT_TRUE(connectionString(d, kSocket, QStringLiteral("m")).endsWith(";READ_TIMEOUT=4;WRITE_TIMEOUT=4"));
}

}  // namespace
