// The portal's addresses: the crew's account placed in the login address so
// that "&", "=" or blanks stay inside their value, the defaults for a crew
// without an account, the fixed airport search, and the only page the login
// form is filled on.
#include <gtest/gtest.h>

#include "comms/portaladdresses.h"
#include "platform/qstring_print.h"

using namespace xev;

namespace {

// The portal base for the login and airport-search cases; it must be https, because a login
// address on plain http to another host comes back empty.
const QString kPortal = QStringLiteral("https://portal.example.org");

// One account as typed, and the fully encoded query expected for it; name also becomes the suffix
// of the instance's test name.
struct LoginCase {
  const char* name;
  const char* user;
  const char* password;
  const char* query;
};

class PortalLogin : public ::testing::TestWithParam<LoginCase> {};

TEST_P(PortalLogin, AccountInTheAddress) {
  // Copied into QStrings because applyPortalAccountDefaults fills them in place; with the third
  // argument "1", the EmptyGetsTheDefaults case turns "" and "" into PILOT and 1.
  QString user = GetParam().user, password = GetParam().password;
  applyPortalAccountDefaults(user, password, "1");
  const QUrl url = portalLoginAddress(kPortal, user, password);
  EXPECT_EQ(url.path(), "/AwRegUserCk.exe");
  // Compared FullyEncoded so that each reserved character shows as its escape: in Ampersand,
  // "p&USERNAME=x" becomes p%26USERNAME%3Dx, so the password cannot add a second USERNAME key or
  // end its own value.
  EXPECT_EQ(url.query(QUrl::FullyEncoded), GetParam().query);
}

INSTANTIATE_TEST_SUITE_P(
    Accounts, PortalLogin,
    ::testing::Values(LoginCase{"EmptyGetsTheDefaults", "", "", "USERNAME=PILOT&PASSWORD=1"},
                      LoginCase{"Plain", "JSMITH", "k9x", "USERNAME=JSMITH&PASSWORD=k9x"},
                      LoginCase{"Ampersand", "A&B", "p&USERNAME=x", "USERNAME=A%26B&PASSWORD=p%26USERNAME%3Dx"},
                      LoginCase{"Blanks", "J SMITH", " pw ", "USERNAME=J%20SMITH&PASSWORD=%20pw%20"},
                      LoginCase{"PlusHashPercent", "a+b", "#%", "USERNAME=a%2Bb&PASSWORD=%23%25"}),
    [](const auto& info) { return std::string(info.param.name); });

// Defaults fill only empty fields: the empty user becomes PILOT and the empty password takes the
// given "4", while CREW and s stay as they were.
TEST(PortalLogin, DefaultsStayInTheAccount) {
  QString user, password;
  applyPortalAccountDefaults(user, password, "4");
  EXPECT_EQ(user, "PILOT");
  EXPECT_EQ(password, "4");
  QString named = "CREW", secret = "s";
  applyPortalAccountDefaults(named, secret, "4");
  EXPECT_EQ(named, "CREW");
  EXPECT_EQ(secret, "s");
}

// The password goes only over https (or to this computer, as in tests).
TEST(PortalLogin, NoAddressOnAServerReachedInTheClear) {
  // A host reached over http, and an empty base, both give an empty QUrl rather than an address
  // that carries the password.
  EXPECT_TRUE(portalLoginAddress("http://portal.example.org", "u", "p").isEmpty());
  EXPECT_TRUE(portalLoginAddress("", "u", "p").isEmpty());
  // Loopback is accepted over http, and the query keeps USERNAME before PASSWORD.
  EXPECT_EQ(portalLoginAddress("http://127.0.0.1:8080", "u", "p").toString(),
            "http://127.0.0.1:8080/AwRegUserCk.exe?USERNAME=u&PASSWORD=p");
}

TEST(PortalAirportSearch, FixedAddress) {
  // The search address holds no account of the crew; CARRYUNAME is always PILOT.
  EXPECT_EQ(portalAirportSearchAddress(kPortal).toString(),
            "https://portal.example.org/AwMainToAirportSearch.exe?CRN10=1&CARRYUNAME=PILOT&MODE=SEARCH&end=end");
}

// A loaded page, the configured start address as text, and whether the pair counts as the start
// page.
struct StartCase {
  const char* name;
  const char* page;
  const char* start;
  bool isStart;
};

class PortalStartPage : public ::testing::TestWithParam<StartCase> {};

TEST_P(PortalStartPage, Recognised) {
  EXPECT_EQ(isPortalStartPage(QUrl(GetParam().page), GetParam().start), GetParam().isStart);
}

// A trailing slash still matches; another path, another host, a start on http and an empty start
// all fail, so the form is filled only on the https start page itself.
INSTANTIATE_TEST_SUITE_P(
    Pages, PortalStartPage,
    ::testing::Values(StartCase{"Same", "https://portal.example.org", "https://portal.example.org", true},
                      StartCase{"WithSlash", "https://portal.example.org/", "https://portal.example.org", true},
                      StartCase{"OtherPage", "https://portal.example.org/menu", "https://portal.example.org", false},
                      StartCase{"OtherHost", "https://evil.example.net/", "https://portal.example.org", false},
                      StartCase{"StartInTheClear", "http://portal.example.org/", "http://portal.example.org", false},
                      StartCase{"NoStart", "https://portal.example.org/", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
