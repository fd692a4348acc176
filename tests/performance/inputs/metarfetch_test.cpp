// Where the METAR is fetched from and how the report is taken out of a page:
// the lookup address keeps any identifier one query value, the cycle file
// hours wrap around midnight, the report line is the newest one of the
// station, and failed loads are counted into the bounded retry messages.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <optional>

#include "datafiles/webaddresssettings.h"
#include "datafiles/websettings.h"
#include "performance/inputs/metarfetch.h"
#include "platform/qstring_print.h"

namespace {

// The identifiers include characters that carry meaning in a URL: '&', '=', '#', '/', '+', '%', a
// space and a non-ASCII letter.
class LookupAddress : public ::testing::TestWithParam<const char*> {};

TEST_P(LookupAddress, KeepsTheIdentifierOneQueryValue) {
  const QString id = QString::fromUtf8(GetParam());
  // The base address is given without a trailing slash; the separator case is checked below.
  const QUrl url = xev::metarLookupUrl("https://wx.example.org", id);
  EXPECT_EQ(url.scheme(), "https");
  EXPECT_EQ(url.host(), "wx.example.org");
  EXPECT_EQ(url.path(), "/mgetmetar.php");
  EXPECT_TRUE(url.fragment().isEmpty());
  // Read back as a server reads the encoded address.
  const QUrlQuery query(QUrl::fromEncoded(url.toEncoded()));
  // Exactly one query item, named "cccc", whatever the identifier holds.
  ASSERT_EQ(query.queryItems().size(), 1);
  EXPECT_EQ(query.queryItems().front().first, "cccc");
  // The fully decoded value must be the identifier as given, the non-ASCII letter included.
  EXPECT_EQ(query.queryItemValue("cccc", QUrl::FullyDecoded), id);
}

// Test names are numbered, since the identifiers hold characters that gtest does not allow in a
// name.
INSTANTIATE_TEST_SUITE_P(Identifiers, LookupAddress,
                         ::testing::Values("KDEN", "K&C=", "K#AB", "K/../x", "A+B", "K%41", "K D", "K\u00c4"),
                         [](const auto& info) { return "Id" + std::to_string(info.index); });

// A trailing slash on the server is not doubled, and a path on the server ("/wx/") is kept ahead
// of the fixed path.
TEST(LookupAddress, ServerWithAPathOrTrailingSlashKeepsOneSeparator) {
  EXPECT_EQ(xev::metarLookupUrl("http://127.0.0.1:8080/", "KDEN").toString(),
            "http://127.0.0.1:8080/mgetmetar.php?cccc=KDEN");
  EXPECT_EQ(xev::metarCycleUrl("http://127.0.0.1:8080/wx/", "11Z.TXT").toString(),
            "http://127.0.0.1:8080/wx/pub/data/observations/metar/cycles/11Z.TXT");
}

struct HourCase {
  const char* name;
  int hour, minute, earlier, later;
};

class CycleHours : public ::testing::TestWithParam<HourCase> {};

// The earlier file depends only on the hour; the later one also on the minute.
TEST_P(CycleHours, EarlierAndLaterFile) {
  EXPECT_EQ(xev::earlierCycleHour(GetParam().hour), GetParam().earlier);
  EXPECT_EQ(xev::laterCycleHour(GetParam().hour, GetParam().minute), GetParam().later);
}

// The cases pin the rule: the earlier file is the previous hour, with 0 wrapping to 23; the later
// file is the current hour before minute 50 and the next hour from minute 50 on, with 23 wrapping
// to 0.
INSTANTIATE_TEST_SUITE_P(Times, CycleHours,
                         ::testing::Values(HourCase{"NoonBeforeMinute50", 12, 49, 11, 12},
                                           HourCase{"NoonFromMinute50", 12, 50, 11, 13},
                                           HourCase{"TenPastMidnight", 0, 10, 23, 0},
                                           HourCase{"FiveToMidnight", 23, 55, 22, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LineCase {
  const char* name;
  const char* page;
  const char* id;
  // nullopt when the page holds no report line for the station.
  std::optional<QString> line;
};

class ReportLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReportLine, IsTheNewestLineOfTheStation) {
  // The optionals are compared whole, so a line returned where none is expected fails as well as
  // wrong text.
  EXPECT_EQ(xev::reportLine(QString::fromUtf8(GetParam().page), GetParam().id), GetParam().line);
}

// The cases show that a line only naming the station ("No METAR observation from KDEN ...") is not
// a report, that the last of several reports is taken with its "\r" removed, and that a report on
// the final line needs no newline.
INSTANTIATE_TEST_SUITE_P(
    Pages, ReportLine,
    ::testing::Values(
        LineCase{"LookupPage", "Station KDEN\n2026/12/14 12:53\nKDEN 141253Z 27015KT 24/18 A2992\nBack", "KDEN",
                 "KDEN 141253Z 27015KT 24/18 A2992"},
        LineCase{"CycleFileTakesTheLastReport",
                 "2026/12/14 11:53\nKDEN 141153Z 27010KT 20/10 A2990\n\n2026/12/14 11:58\n"
                 "KDEN 141158Z 27012KT 21/10 A2991\r\n",
                 "KDEN", "KDEN 141158Z 27012KT 21/10 A2991"},
        LineCase{"ReportOnTheLastLine", "KDEN 141253Z 27015KT 24/18 A2992", "KDEN", "KDEN 141253Z 27015KT 24/18 A2992"},
        LineCase{"StationMissing", "KCOS 141253Z 27015KT 24/18 A2992\n", "KDEN", std::nullopt},
        LineCase{"NoObservation", "No METAR observation from KDEN is available.\n", "KDEN", std::nullopt},
        LineCase{"UnreadablePage", "", "KDEN", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MetarRetry, SixTryAgainFromTheStartThenFiveBetweenNewAirports) {
  // The counter belongs to the caller and is passed by reference; it starts at zero as for a fresh
  // start.
  int MetarRetry = 0;
  std::vector<xev::MetarFailure> seen;
  for (int i = 0; i < 13; ++i) seen.push_back(xev::countMetarFailure(MetarRetry));
  using F = xev::MetarFailure;
  // From the start, six failures say try again and the seventh asks for a new airport; after that,
  // five try again before the next request.
  const std::vector<F> expected = {F::TryAgain, F::TryAgain, F::TryAgain, F::TryAgain, F::TryAgain,
                                   F::TryAgain, F::SelectNewAirport,
                                   F::TryAgain, F::TryAgain, F::TryAgain, F::TryAgain, F::TryAgain,
                                   F::SelectNewAirport};
  EXPECT_EQ(seen, expected);
  // These are the texts that the NoReport cases require decodeMetar not to take for a report.
  EXPECT_EQ(xev::metarFailureText(F::TryAgain), "METAR Unavailable (try again)");
  EXPECT_EQ(xev::metarFailureText(F::SelectNewAirport), "Select a new airport, then retry");
}

TEST(ZuluTime, TwoDigitHourAndMinute) {
  // Hour and minute are zero-padded to two digits each.
  EXPECT_EQ(xev::zuluTimeText(QTime(7, 5)), "07:05");
  EXPECT_EQ(xev::zuluTimeText(QTime(23, 59)), "23:59");
}

TEST(WebSettings, FileOverridesTheBuiltInServers) {
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("XEVWeb.ini");
  // A missing file gives the built-in servers.
  EXPECT_EQ(xev::readWebSettings(path + ".missing").metarServer, "https://weather.noaa.gov");
  {
    // The inner scope closes the file, writing its contents out before it is read back.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[Web]\nMetarServer=http://127.0.0.1:8123\nPortalServer=https://portal.example.org\n");
  }
  const xev::WebSettings s = xev::readWebSettings(path);
  EXPECT_EQ(s.metarServer, "http://127.0.0.1:8123");
  EXPECT_EQ(s.portalServer, "https://portal.example.org");
}

// What each server becomes when the file names it: only https servers, or
// plain http on a loopback address, are taken, so neither the METAR requests
// nor the portal account (the default password included, which goes only
// to the portal server) go out in the clear. A server not taken is not
// replaced by the built-in one: it is left empty and its refusal noted.
struct WebFileCase {
  const char* name;
  const char* file;
  const char* metar;
  const char* portal;
  const char* defaultPassword;
  // The keys whose addresses were not taken, compared as a list, so their order counts.
  QStringList refused = {};  // the keys not taken
};

class WebSettingsRule : public ::testing::TestWithParam<WebFileCase> {};

TEST_P(WebSettingsRule, TakesOnlyTrustedServers) {
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A file named after the case keeps each case's settings apart in the temporary directory.
  const QString path = dir.filePath(QString::fromLatin1(GetParam().name) + ".ini");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The "[Web]" section header is prepended, so each case holds only its keys.
    f.write(QByteArray("[Web]\n") + GetParam().file);
  }
  const xev::WebSettings s = xev::readWebSettings(path);
  EXPECT_EQ(s.metarServer, GetParam().metar);
  EXPECT_EQ(s.portalServer, GetParam().portal);
  EXPECT_EQ(s.portalDefaultPassword, GetParam().defaultPassword);
  EXPECT_EQ(s.refused.keys(), GetParam().refused);
}

// The cases show that a numeric loopback address, IPv6 included, is taken over plain http but
// "localhost" is not; that a refused server is left empty and not replaced by the built-in one;
// that a key left out keeps the built-in server; that an empty password keeps the built-in one;
// and that the password is read even when the portal server is refused.
INSTANTIATE_TEST_SUITE_P(
    Files, WebSettingsRule,
    ::testing::Values(
        WebFileCase{"HttpsTaken", "MetarServer=https://wx.example.org\nPortalServer=https://portal.example.org\n"
                                  "PortalDefaultPassword=7\n",
                    "https://wx.example.org", "https://portal.example.org", "7"},
        WebFileCase{"LoopbackHttpTaken", "MetarServer=http://127.0.0.1:8123\nPortalServer=http://[::1]:8124\n",
                    "http://127.0.0.1:8123", "http://[::1]:8124", "1"},
        WebFileCase{"LocalhostByNameRefused", "MetarServer=http://localhost:8123\nPortalServer=http://localhost:8124\n"
                                              "PortalDefaultPassword=7\n",
                    "", "", "7", {"MetarServer", "PortalServer"}},
        WebFileCase{"RemoteHttpRefused", "MetarServer=http://wx.example.org\nPortalServer=http://portal.example.org\n"
                                         "PortalDefaultPassword=7\n",
                    "", "", "7", {"MetarServer", "PortalServer"}},
        WebFileCase{"OtherSchemesRefused", "MetarServer=ftp://wx.example.org\nPortalServer=file:///tmp/portal\n",
                    "", "", "1", {"MetarServer", "PortalServer"}},
        WebFileCase{"NoHostRefused", "MetarServer=https://\nPortalServer=https:portal\n", "", "", "1",
                    {"MetarServer", "PortalServer"}},
        WebFileCase{"OnlyTheRefusedOneIsLeftEmpty", "MetarServer=http://wx.example.org\n"
                                                    "PortalServer=https://portal.example.org\n",
                    "", "https://portal.example.org", "1", {"MetarServer"}},
        WebFileCase{"EmptyPasswordKeepsTheBuiltInOne", "PortalServer=https://portal.example.org\n"
                                                       "PortalDefaultPassword=\n",
                    "https://weather.noaa.gov", "https://portal.example.org", "1"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the crew is told of each kind of address not taken: the setting,
// its address as written and why, in one sentence.
struct RefusedCase {
  const char* name;
  const char* value;
  const char* told;
};

class RefusedWebSetting : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedWebSetting, NamesTheAddressAndWhy) {
  // Only MetarServer is used; the message quotes the key's name and the address as written.
  EXPECT_EQ(xev::refusedWebSettingText("MetarServer", QString::fromUtf8(GetParam().value)),
            QString::fromUtf8(GetParam().told));
}

// Plain http to a remote host and to "localhost" get the same sentence; another scheme, and an
// address without a server, each get their own.
INSTANTIATE_TEST_SUITE_P(
    Addresses, RefusedWebSetting,
    ::testing::Values(
        RefusedCase{"PlainHttpElsewhere", "http://wx.example.org",
                    "The address \"http://wx.example.org\" (XEVWeb.ini, MetarServer) is not used: plain http is taken "
                    "only for a loopback address such as 127.0.0.1 (not localhost by name); any other server must be "
                    "reached over https."},
        RefusedCase{"LocalhostByName", "http://localhost:8123",
                    "The address \"http://localhost:8123\" (XEVWeb.ini, MetarServer) is not used: plain http is taken "
                    "only for a loopback address such as 127.0.0.1 (not localhost by name); any other server must be "
                    "reached over https."},
        RefusedCase{"OtherScheme", "ftp://wx.example.org",
                    "The address \"ftp://wx.example.org\" (XEVWeb.ini, MetarServer) is not used: only https addresses "
                    "are taken (plain http only for a loopback address such as 127.0.0.1)."},
        RefusedCase{"NoServer", "https:wx",
                    "The address \"https:wx\" (XEVWeb.ini, MetarServer) is not used: it is no web address with a "
                    "server."}),
    [](const auto& info) { return std::string(info.param.name); });

struct ServerCase {
  const char* name;
  const char* page;
  const char* server;
  bool on;
};

class OnServer : public ::testing::TestWithParam<ServerCase> {};

TEST_P(OnServer, MatchesSchemeHostAndPort) {
  // The page address is parsed as a URL and the server given as text; an empty server must never
  // match.
  EXPECT_EQ(xev::isOnServer(QUrl(GetParam().page), GetParam().server), GetParam().on);
}

// The cases show that an explicit default port matches the server without one, that the host must
// match whole (a host that only begins with the server's name does not), and that the scheme and
// the port both count.
INSTANTIATE_TEST_SUITE_P(
    Pages, OnServer,
    ::testing::Values(ServerCase{"SameServer", "https://portal.example.org/menu.exe?x=1", "https://portal.example.org", true},
                      ServerCase{"DefaultPortWritten", "https://portal.example.org:443/m", "https://portal.example.org", true},
                      ServerCase{"PlainHttp", "http://portal.example.org/m", "https://portal.example.org", false},
                      ServerCase{"OtherHost", "https://portal.example.org.evil.test/m", "https://portal.example.org", false},
                      ServerCase{"OtherPort", "http://127.0.0.1:9/m", "http://127.0.0.1:8000", false},
                      ServerCase{"NoPortalConfigured", "https://portal.example.org/m", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
