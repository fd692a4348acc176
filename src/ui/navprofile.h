// Key profiles of the navigation bezel: a text of two-character key codes
// (A1..A7 upper row, B1..B7 lower row, C1..C3 bottom group) naming the keys a
// page uses. This file reads a profile into key indexes (0..16); which of them
// actually light is decided by the window, which knows the pages shown.
#pragma once
#include <QString>
#include <QStringView>
#include <vector>

namespace xev {

constexpr int kNavKeyHot = 11;      // B5, the holdover clock key
constexpr int kNavKeyMain = 0;      // A1
constexpr int kNavKeyRwy = 1;       // A2
constexpr int kNavKeySave = 6;      // A7
constexpr int kNavKeyPrint = 9;     // B3
constexpr int kNavKeyClose = 12;    // B6
constexpr int kNavKeyEnter = 14;    // C1
constexpr int kNavKeyTest = 16;     // C3, the lamp-test key on the main menu

// Index of the key a code names (exact letters, "A1" -> 0 ... "C3" -> 16),
// -1 for anything else.
int navKeyIndex(QStringView code);

// The keys a profile names, in the order their codes stand. The profile is
// read in whole two-character chunks from its start; a chunk that is no code
// (an odd last character, "0") names nothing.
std::vector<int> navProfileKeys(const QString& profile);

}  // namespace xev
