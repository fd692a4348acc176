// The addresses the browser pane opens: the 28-day chart cycle, the airport
// chart pages, the reference pages on their configured servers and their
// scroll offsets, the servers a setting may name, and the user links.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "comms/webreferences.h"
#include "datafiles/webaddresssettings.h"
#include "datafiles/websettings.h"
#include "platform/qstring_print.h"
#include "support/testfiles.h"

using namespace xev;

namespace {

// One chart-cycle case: the day asked about, the four-character code (two-digit year, then cycle
// number) and the effective and end dates; in every case the end is 28 days after the effective
// date, e.g. 2028-02-11 plus 28 days across the leap day is 2028-03-10.
struct CycleCase {
  const char* name;
  QDate today;
  const char* code;
  QDate effective;
  QDate end;
};

class ChartCycleDates : public ::testing::TestWithParam<CycleCase> {};

// chartCycle depends only on the day given, so each case pins the code and both dates at once.
TEST_P(ChartCycleDates, CodeAndDates) {
  const CycleCase& c = GetParam();
  const ChartCycle cycle = chartCycle(c.today);
  EXPECT_EQ(cycle.code, c.code);
  EXPECT_EQ(cycle.effective, c.effective);
  EXPECT_EQ(cycle.end, c.end);
}

// The lambda turns each case's name into the test name, so a failure reports "March10" rather than
// a bare index.
INSTANTIATE_TEST_SUITE_P(
    Dates, ChartCycleDates,
    ::testing::Values(
        CycleCase{"March10", QDate(2026, 3, 10), "2602", QDate(2026, 2, 11), QDate(2026, 3, 11)},
        // Early January still counts from the year before.
        CycleCase{"January10", QDate(2026, 1, 10), "2513", QDate(2025, 12, 16), QDate(2026, 1, 13)},
        CycleCase{"December20", QDate(2026, 12, 20), "2613", QDate(2026, 12, 16), QDate(2027, 1, 13)},
        // 14/28 rounds to 0 (half to even): the last cycle of the year before.
        CycleCase{"January15", QDate(2026, 1, 15), "2514", QDate(2026, 1, 13), QDate(2026, 2, 10)},
        CycleCase{"January16", QDate(2026, 1, 16), "2601", QDate(2026, 1, 14), QDate(2026, 2, 11)},
        CycleCase{"LeapDay", QDate(2028, 2, 29), "2802", QDate(2028, 2, 11), QDate(2028, 3, 10)}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the chart and procedures sites are set; every other site keeps its WebAddressSettings
// default.
WebAddressSettings testSites() {
  WebAddressSettings s;
  s.airportCharts = QStringLiteral("https://charts.example.org");
  s.terminalProcedures = QStringLiteral("https://procedures.example.org/base/");
  return s;
}

// departurePage picks the server: true builds a page on the chart site, false a search on the
// procedures site.
struct ChartCase {
  const char* name;
  const char* id;
  bool departurePage;
  const char* address;
};

class AirportCharts : public ::testing::TestWithParam<ChartCase> {};

TEST_P(AirportCharts, Address) {
  const ChartCase& c = GetParam();
  // The fixed day 2026-03-10 falls in cycle 2602 (from 2026-02-11 to 2026-03-11, as in the March10
  // cycle case), which is why the procedures search carries ver=2602, eff=2/11/2026 and
  // end=3/11/2026.
  EXPECT_EQ(airportChartAddress(testSites(), c.id, c.departurePage, QDate(2026, 3, 10)).toString(QUrl::FullyEncoded),
            c.address);
}

// "K1B1" loses its leading K because a digit follows it, while "KBOS" keeps it and gets the DP
// page; " KBOS " is trimmed before it is placed in the search.
INSTANTIATE_TEST_SUITE_P(
    Pages, AirportCharts,
    ::testing::Values(
        ChartCase{"DigitSecondOnDeparturePage", "K1B1", true, "https://charts.example.org/resources/airport/1B1/all/all/pdf"},
        ChartCase{"LettersOnDeparturePage", "KBOS", true, "https://charts.example.org/resources/airport/KBOS/DP/all/pdf"},
        ChartCase{"ProceduresSearchElsewhere", " KBOS ", false,
                  "https://procedures.example.org/base/digital_tpp_search.asp?fldIdent=KBOS&fld_ident_type=ICAO"
                  "&fldCity=&fldAPName=&st=&fullName=&ver=2602&btnSubmit=Complete+Search&eff=2/11/2026"
                  "&end=3/11/2026&btnSubmit=Complete+Search"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AirportCharts, NoAddressWhileTheChartSiteIsNotSet) {
  // A default WebAddressSettings has no chart site, so a departure page gets an empty address
  // rather than one on some other server.
  EXPECT_TRUE(airportChartAddress(WebAddressSettings{}, "KBOS", true, QDate(2026, 3, 10)).isEmpty());
}

struct IdCase {
  const char* name;
  const char* id;
  const char* refusal;  // empty: looked up
};

class AirportIdentifier : public ::testing::TestWithParam<IdCase> {};

TEST_P(AirportIdentifier, RefusedOrTaken) {
  // airportIdRefusal gives no value for an accepted identifier; value_or maps that to an empty
  // string so it matches the empty refusal of the accepted cases.
  const auto refusal = airportIdRefusal(GetParam().id);
  EXPECT_EQ(refusal.value_or(QString()), GetParam().refusal);
}

// Blanks are trimmed before the length check, so "   " counts as empty and " KBOS " as four
// letters; "../x" is four characters but is refused for holding something other than letters or
// digits.
INSTANTIATE_TEST_SUITE_P(
    Ids, AirportIdentifier,
    ::testing::Values(IdCase{"Empty", "", "Enter an airport identifier first."},
                      IdCase{"Blanks", "   ", "Enter an airport identifier first."},
                      IdCase{"FourLetters", "KBOS", ""}, IdCase{"ThreeWithDigit", "1B1", ""},
                      IdCase{"PaddedWithBlanks", " KBOS ", ""},
                      IdCase{"FiveCharacters", "KBOSX", "The airport identifier must be 3 or 4 letters or digits."},
                      IdCase{"TwoCharacters", "KB", "The airport identifier must be 3 or 4 letters or digits."},
                      IdCase{"AddressCharacters", "K#&/", "The airport identifier must be 3 or 4 letters or digits."},
                      IdCase{"PathClimb", "../x", "The airport identifier must be 3 or 4 letters or digits."}),
    [](const auto& info) { return std::string(info.param.name); });

// Each page names the setting of its server, so that a server not taken is
// named to the crew by its key.
TEST(ReferenceSettingKey, NamesTheSettingOfEachPagesServer) {
  // The position in the list is the page index; pages 1 and 2 share AuthorityServer, so one
  // setting moves both.
  const QStringList keys = {"RegulationsServer",  "AuthorityServer",      "AuthorityServer",
                            "RestrictionsServer", "AviationWeatherServer", "SystemStatusServer"};
  // Streaming i names the page whose key differs.
  for (int i = 0; i < keys.size(); ++i) EXPECT_EQ(referenceSettingKey(i, false), keys[i]) << i;
  // The charts page has two keys, chosen by the departure-page flag.
  EXPECT_EQ(referenceSettingKey(kAirportChartsPage, true), "AirportChartServer");
  EXPECT_EQ(referenceSettingKey(kAirportChartsPage, false), "ProceduresServer");
  // Page 6 and the user-link pages have no server setting, so their key is empty.
  EXPECT_EQ(referenceSettingKey(6, false), "");
  EXPECT_EQ(referenceSettingKey(kFirstUserLinkPage, false), "");
}

// One reference page: its index, its expected address, and the scroll offset the pane applies to
// it.
struct ReferenceCase {
  int index;
  const char* address;  // on the server http://127.0.0.1:8000 (empty: no page)
  ScrollOffset scroll;
};

class ReferencePages : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(ReferencePages, AddressAndScroll) {
  const ReferenceCase& c = GetParam();
  const QString local = QStringLiteral("http://127.0.0.1:8000");
  WebAddressSettings s;
  // The chained assignment points all five reference sites at loopback http, a server that the
  // settings reader accepts.
  s.regulations = s.authority = s.restrictions = s.aviationWeather = s.systemStatus = local;
  EXPECT_EQ(referencePageAddress(s, c.index).toString(QUrl::FullyEncoded), c.address);
  // The scroll offset comes from the index alone, whatever servers are configured.
  EXPECT_EQ(pageScroll(c.index), c.scroll);
}

// Indexes 6, 7, 13 and 20 get no address from referencePageAddress, yet pages 6 and 20 still carry
// a scroll offset of their own.
INSTANTIATE_TEST_SUITE_P(
    Table, ReferencePages,
    ::testing::Values(
        ReferenceCase{0, "http://127.0.0.1:8000/cgi/t/text/text-idx?c=ecfr&tpl=/ecfrbrowse/Title14/14tab_02.tpl", {500, 400}},
        ReferenceCase{1, "http://127.0.0.1:8000/regulations_policies/advisory_circulars/", {150, 200}},
        ReferenceCase{2, "http://127.0.0.1:8000/air_traffic/publications/ATpubs/AIM/", {20, 0}},
        ReferenceCase{3, "http://127.0.0.1:8000/tfr_map_ims/html/index.html", {20, 90}},
        ReferenceCase{4, "http://127.0.0.1:8000/adds/icing/frzg_nav.php", {110, 110}},
        ReferenceCase{5, "http://127.0.0.1:8000/ois/", {150, 0}},
        ReferenceCase{6, "", {300, 200}},   // "Setup Links" opens no page
        ReferenceCase{7, "", {0, 0}},       // user links: their own address
        ReferenceCase{13, "", {0, 0}},
        ReferenceCase{20, "", {300, 200}}),  // the airport charts
    [](const auto& info) { return "Index" + std::to_string(info.param.index); });

TEST(ReferencePages, BuiltInServersArePublicHttpsSites) {
  const WebAddressSettings s;
  // Each built-in reference server, from kFirstReferencePage to kLastReferencePage, must be https.
  for (int i = kFirstReferencePage; i <= kLastReferencePage; ++i)
    EXPECT_EQ(referencePageAddress(s, i).scheme(), "https") << i;
  EXPECT_EQ(referencePageAddress(s, 2).toString(), "https://www.faa.gov/air_traffic/publications/ATpubs/AIM/");
}

struct ServerCase {
  const char* name;
  const char* setting;
  bool taken;
};

class ServerSetting : public ::testing::TestWithParam<ServerCase> {};

// Only https servers, or plain http on this computer's loopback address, may
// be named: a reference page never goes to a server in the clear. One not
// taken leaves its site empty, not the built-in one, and is noted for the
// page to name.
TEST_P(ServerSetting, TakenOnlyWhenTrusted) {
  // The temporary folder and the file written in it are removed when the test ends.
  QTemporaryDir dir;
  const QString path = dir.filePath("XEVWeb.ini");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The file also holds a password, so one file checks that the server setting and readWebSettings
  // read side by side.
  f.write(QByteArray("[Web]\nRegulationsServer=") + GetParam().setting + "\nPortalDefaultPassword=7\n");
  f.close();
  const WebAddressSettings s = readWebAddressSettings(path);
  // A server that is taken keeps its text exactly as written; one that is refused leaves the site
  // empty.
  EXPECT_EQ(s.regulations, GetParam().taken ? QString(GetParam().setting) : QString());
  EXPECT_EQ(s.refused.keys(), GetParam().taken ? QStringList{} : QStringList{"RegulationsServer"});
  if (!GetParam().taken) {
    // Only the start of the message is fixed; the reason after the colon varies from case to case.
    EXPECT_TRUE(s.refused.value("RegulationsServer")
                    .startsWith(QStringLiteral("The address \"%1\" (XEVWeb.ini, RegulationsServer) is not used: ")
                                    .arg(GetParam().setting)));
    EXPECT_TRUE(referencePageAddress(s, 0).isEmpty()) << "nothing opens in its place";
  }
  EXPECT_EQ(s.authority, WebAddressSettings{}.authority) << "the other sites keep theirs";
  // The portal password from the same file is read as written, whatever happened to the server.
  EXPECT_EQ(readWebSettings(path).portalDefaultPassword, "7");
}

INSTANTIATE_TEST_SUITE_P(
    Servers, ServerSetting,
    ::testing::Values(ServerCase{"Https", "https://regs.example.org", true},
                      ServerCase{"LoopbackHttp", "http://127.0.0.1:8123", true},
                      ServerCase{"RemoteHttp", "http://regs.example.org", false},
                      ServerCase{"OtherScheme", "ftp://regs.example.org", false},
                      ServerCase{"NoHost", "https://", false},
                      ServerCase{"LocalFile", "file:///etc", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ServerSetting, MissingFileKeepsTheBuiltInValues) {
  // With no file, the reference sites keep their built-in addresses, while the version page and
  // chart site stay empty and the password falls back to "1".
  const WebAddressSettings s = readWebAddressSettings("/nonexistent/XEVWeb.ini");
  EXPECT_EQ(s.regulations, WebAddressSettings{}.regulations);
  EXPECT_TRUE(s.versionPage.isEmpty());
  EXPECT_TRUE(s.airportCharts.isEmpty());
  EXPECT_EQ(readWebSettings("/nonexistent/XEVWeb.ini").portalDefaultPassword, "1");
}

// The FRAT page and the portal keys read one setting: an empty one keeps the
// built-in password rather than logging in with none.
TEST(ServerSetting, AnEmptyPortalDefaultPasswordKeepsTheBuiltInOne) {
  QTemporaryDir dir;
  const QString path = dir.filePath("XEVWeb.ini");
  // ASSERT_NO_FATAL_FAILURE ends the test here if the helper failed to write the file.
  ASSERT_NO_FATAL_FAILURE(testsupport::writeBytes(path, "[Web]\nPortalDefaultPassword=\n"));
  EXPECT_EQ(readWebSettings(path).portalDefaultPassword, "1");
}

struct LinkCase {
  const char* name;
  const char* typed;
  const char* url;  // empty: refused
};

class UserLinkAddresses : public ::testing::TestWithParam<LinkCase> {};

TEST_P(UserLinkAddresses, OpenedOrRefused) {
  // "Ops" is the link's name, which the refusal message quotes.
  const UserLinkAddress a = userLinkAddress("Ops", GetParam().typed);
  EXPECT_EQ(a.url.toString(QUrl::FullyEncoded), GetParam().url);
  // The first character tells the cases apart: an empty url means the link is refused and carries
  // a message.
  if (*GetParam().url) {
    EXPECT_TRUE(a.refusal.isEmpty());
  } else {
    EXPECT_EQ(a.refusal, "The link \"Ops\" cannot be opened: a link must be a web address (https://...).");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Typed, UserLinkAddresses,
    ::testing::Values(LinkCase{"EmptyOpensABlankPage", "", "about:blank"},
                      LinkCase{"WithoutScheme", "www.example.com/ops", "https://www.example.com/ops"},
                      LinkCase{"Https", "https://ops.example.com/a?b=c", "https://ops.example.com/a?b=c"},
                      LinkCase{"Http", " http://intranet.example.com/ ", "http://intranet.example.com/"},
                      LinkCase{"LocalFile", "file:///etc/passwd", ""},
                      LinkCase{"Script", "javascript:alert(1)", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
