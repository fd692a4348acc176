// The online rule: only a network reported disconnected is offline.
#include <gtest/gtest.h>

#include "server/isonline.h"

namespace xev {
namespace {

using R = QNetworkInformation::Reachability;

// One row of the rule's table: whether a reachability service is there, what it reports, and
// whether the program counts itself online.
struct OnlineCase {
  const char* name;
  // With no service, even a reported Disconnected counts as online.
  bool available;
  R reachability;
  bool online;
};

class OnlineRule : public ::testing::TestWithParam<OnlineCase> {};

TEST_P(OnlineRule, CountsOnlyADisconnectedNetworkAsOffline) {
  EXPECT_EQ(onlineFromReachability(GetParam().available, GetParam().reachability), GetParam().online);
}

// Each reachability value is tried with a service present and only Disconnected comes out offline;
// each case's `name` names its test.
INSTANTIATE_TEST_SUITE_P(States, OnlineRule,
                         ::testing::Values(OnlineCase{"NoReachabilityService", false, R::Disconnected, true},
                                           OnlineCase{"Unknown", true, R::Unknown, true},
                                           OnlineCase{"Disconnected", true, R::Disconnected, false},
                                           OnlineCase{"LocalNetwork", true, R::Local, true},
                                           OnlineCase{"Site", true, R::Site, true},
                                           OnlineCase{"Online", true, R::Online, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xev
