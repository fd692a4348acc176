/*
 * Letter and digit of each two-character code map to one index. A profile is read in pairs, and
 * bad pairs are dropped.
 */
#include "ui/navprofile.h"

namespace xev {

int navKeyIndex(QStringView code) {
  if (code.size() != 2) return -1;
  const QChar row = code[0], pos = code[1];
  if (pos < QLatin1Char('1')) return -1;
  // Example: "B3" gives n = 2 and index 7 + 2 = 9. Characters past the row's last digit give n
  // beyond the row's limit and -1.
  const int n = pos.unicode() - '1';  // 0-based position in the row
  if (row == QLatin1Char('A') && n < 7) return n;
  if (row == QLatin1Char('B') && n < 7) return 7 + n;
  if (row == QLatin1Char('C') && n < 3) return 14 + n;
  return -1;
}

std::vector<int> navProfileKeys(const QString& profile) {
  std::vector<int> keys;
  // A trailing odd character is never read, since start + 2 exceeds the size.
  for (qsizetype start = 0; start + 2 <= profile.size(); start += 2) {
    const int key = navKeyIndex(QStringView(profile).mid(start, 2));
    if (key >= 0) keys.push_back(key);
  }
  return keys;
}

}  // namespace xev
