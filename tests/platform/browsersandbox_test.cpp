// Whether the program turns the browser engine's sandbox off: only as root,
// and only when the environment has not done so already.
#include <gtest/gtest.h>

#include "platform/browsersandbox.h"

namespace xev {
namespace {

struct SandboxCase {
  const char* name;
  bool root;
  const char* disableSandbox;
  const char* engineFlags;
  bool turnOff;
};

const SandboxCase kSandboxCases[] = {
    {"root, nothing set", true, "", "", true},
    {"root, flags without the switch", true, "", "--disable-gpu --disable-background-networking", true},
    {"root, a flag that only begins like the switch", true, "", "--no-sandboxing-please", true},
    {"root, variable set", true, "1", "", false},
    {"root, switch among the flags", true, "", "--disable-gpu --no-sandbox", false},
    {"root, switch alone", true, "", "--no-sandbox", false},
    {"other user, nothing set", false, "", "", false},
    {"other user, flags without the switch", false, "", "--disable-gpu", false},
};

TEST(BrowserSandbox, TurnedOffOnlyAsRootWhenTheEnvironmentLeavesItOn) {
  for (const SandboxCase& c : kSandboxCases) {
    const SandboxEnvironment env{QString::fromLatin1(c.disableSandbox), QString::fromLatin1(c.engineFlags)};
    EXPECT_EQ(mustTurnSandboxOff(c.root, env), c.turnOff) << c.name;
  }
}

}  // namespace
}  // namespace xev
