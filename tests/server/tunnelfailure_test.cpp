// Why a tunnel cannot start, as the crew and the operator read it: each
// setting that keeps ssh from starting is named by its key in the server
// settings file, and a missing server is told apart from a bad value.
#include <gtest/gtest.h>

#include "platform/qstring_print.h"
#include "server/tunnel.h"

namespace xev {
namespace {

struct UnusableSetting {
  const char* name;
  void (*spoil)(TunnelSettings& t);
  const char* told;
};

class UnusableTunnelSettings : public ::testing::TestWithParam<UnusableSetting> {};

TEST_P(UnusableTunnelSettings, AreNamedAndNothingStarts) {
  TunnelSettings t;
  t.host = QStringLiteral("hub.example");
  t.program = QStringLiteral("/nonexistent/ssh");  // never reached
  GetParam().spoil(t);
  Tunnel tunnel;
  EXPECT_EQ(tunnel.open(t), TunnelStart::Failed);
  EXPECT_EQ(tunnel.failureReason(), QString::fromUtf8(GetParam().told));
  EXPECT_EQ(tunnel.processId(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, UnusableTunnelSettings,
    ::testing::Values(
        UnusableSetting{"NoHost", [](TunnelSettings& t) { t.host.clear(); },
                        "The server settings name no company server (no Host)."},
        UnusableSetting{"HostAsOption", [](TunnelSettings& t) { t.host = "-oProxyCommand=x"; },
                        "The server settings' Host \"-oProxyCommand=x\" cannot be used."},
        UnusableSetting{"BlankInUser", [](TunnelSettings& t) { t.user = "crew x"; },
                        "The server settings' User \"crew x\" cannot be used."},
        UnusableSetting{"NoRemoteHost", [](TunnelSettings& t) { t.remoteHost.clear(); },
                        "The server settings' RemoteHost \"\" cannot be used."},
        UnusableSetting{"NoProgram", [](TunnelSettings& t) { t.program.clear(); },
                        "The server settings name no SSH client (Program)."},
        UnusableSetting{"QuoteInKnownHosts", [](TunnelSettings& t) { t.knownHosts = "/keys/\"known\""; },
                        "The server settings' KnownHosts file name cannot hold a double quote."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xev
