// Number texts a damaged data file can hold in a field read as a number: a
// value beyond a Single or a Double, the texts runtimes write for an
// infinity or a not-a-number, and texts that hold no number at all (a word,
// a lone exponent or sign, a number with text after it, an empty field). A
// file holding any of them where a number belongs is damaged.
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

// Texts a hand edit leaves where a number belongs; none is a number, and
// none may be read as one (Val would read them as 0, 12 or 14).
inline constexpr DamagedNumber kNoNumbers[] = {
    {"Word", "abc"},          {"LoneExponent", "E0"},  {"SignAndLetter", "-x"},     {"Empty", ""},
    {"TextAfter", "12abc"},   {"ThousandsComma", "14,700"}, {"LoneSign", "-"},      {"TwoNumbers", "1 2"},
};

}  // namespace xev::testing
