// Number texts a damaged data file can hold in a field read as a Single: a
// value beyond a Single or a Double, and the texts runtimes write for an
// infinity or a not-a-number. A file holding any of them is damaged.
#pragma once

namespace xev::testing {

struct DamagedNumber {
  const char* name;
  const char* text;
};

inline constexpr DamagedNumber kDamagedNumbers[] = {
    {"BeyondASingle", "1e39"},    {"BeyondASingleNegative", "-3.5e38"}, {"BeyondADouble", "1e400"},
    {"Infinity", "-Infinity"},    {"Inf", "inf"},                       {"RuntimeInfinity", "1.#INF"},
    {"NotANumber", "NaN"},        {"RuntimeNotANumber", "-1.#IND"},
};

}  // namespace xev::testing
