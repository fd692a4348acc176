// Numbers a crew can type or a damaged file can hold that no Integer, Single
// or window can take: the rows of the tests that every numeric box and
// every stored numeric field survives them.
#pragma once

namespace xev::testing {

struct AbsurdNumber {
  const char* name;
  const char* text;
};

inline constexpr AbsurdNumber kAbsurdNumbers[] = {{"BeyondADouble", "1e400"}, {"BeyondASingle", "1e39"},
                                                 {"HugeNegative", "-1e300"}, {"PastAnInteger", "32768"},
                                                 {"NotANumber", "NaN"}};

}  // namespace xev::testing
