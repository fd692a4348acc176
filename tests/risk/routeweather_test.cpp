// The route weather address: which airports it names and how, and which
// portal addresses are accepted.
#include <gtest/gtest.h>

#include "risk/routeweather.h"

namespace xev {
namespace {

const QString kPortal = "https://portal.example.com";
const QString kHead = "https://portal.example.com/AwViewWx.exe?a=1&CRN10=1&CARRYUNAME=PILOT&WXSEL=";

struct AddressCase {
  const char* name;
  QString departure, destination, alternate;
  QString airports;  // what follows WXSEL= before "&end=end"
};

class WeatherAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WeatherAddress, NamesTheGivenAirportsInRouteOrder) {
  const AddressCase& c = GetParam();
  EXPECT_EQ(routeWeatherAddress(kPortal, c.departure, c.destination, c.alternate),
            kHead + c.airports + "&end=end");
}

INSTANTIATE_TEST_SUITE_P(
    Routes, WeatherAddress,
    ::testing::Values(AddressCase{"DepartureOnly", "KDEN", "", "", "KDEN"},
                      AddressCase{"DepartureAndDestination", "KDEN", "KASE", "", "KDEN%2CKASE"},
                      AddressCase{"AllThree", "KDEN", "KASE", "KGJT", "KDEN%2CKASE%2CKGJT"},
                      AddressCase{"DestinationWithAlternate", "", "KASE", "KGJT", "KASE%2CKGJT"},
                      AddressCase{"DepartureAndAlternate", "KDEN", "", "KGJT", "KDEN%2CKGJT"},
                      AddressCase{"TypedSeparatorsAreEncoded", "K&EN", "KA SE", "A=B,C", "K%26EN%2CKA%20SE%2CA%3DB%2CC"},
                      AddressCase{"PercentSignIsEncoded", "%2C", "", "", "%252C"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WeatherAddressPortal, ATrailingSlashOfThePortalIsNotDoubled) {
  EXPECT_EQ(routeWeatherAddress(kPortal + "/", "KDEN", "", ""), kHead + "KDEN&end=end");
}

TEST(WeatherAddressPortal, APortalBelowTheHostsRootKeepsItsPath) {
  EXPECT_EQ(routeWeatherAddress("http://127.0.0.1:8080/risk", "KDEN", "", ""),
            "http://127.0.0.1:8080/risk/AwViewWx.exe?a=1&CRN10=1&CARRYUNAME=PILOT&WXSEL=KDEN&end=end");
}

struct PortalCase {
  const char* name;
  QString address;
  bool accepted;
};

class PortalAddress : public ::testing::TestWithParam<PortalCase> {};

TEST_P(PortalAddress, IsHttpsOrPlainHttpOnThisMachine) {
  EXPECT_EQ(isAcceptedPortalAddress(GetParam().address), GetParam().accepted);
  EXPECT_EQ(routeWeatherAddress(GetParam().address, "KDEN", "", "").isEmpty(), !GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, PortalAddress,
    ::testing::Values(PortalCase{"Https", "https://portal.example.com", true},
                      PortalCase{"HttpsWithPort", "https://portal.example.com:8443", true},
                      PortalCase{"HttpOnLoopback", "http://127.0.0.1:8080", true},
                      PortalCase{"HttpElsewhere", "http://portal.example.com", false},
                      PortalCase{"OtherScheme", "ftp://portal.example.com", false},
                      PortalCase{"WithPath", "https://portal.example.com/wx", true},
                      PortalCase{"WithQuery", "https://portal.example.com?x=1", false},
                      PortalCase{"WithUser", "https://user:pw@portal.example.com", false},
                      PortalCase{"NoHost", "https://", false}, PortalCase{"Empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xev
