#include "app/alertlamp.h"

namespace xev {

namespace {
constexpr int kAllItemsPassed = 6;    // six items, each 1
constexpr int kOutOfLimits = 10;      // one item outside its limit
}  // namespace

AlertReading readAlerts(const std::array<int, 6>& WBAlert, int PerfAlert, bool perfNotCurrent) {
  int s = 0;
  for (int item : WBAlert) s += item;
  AlertReading r;
  if (s == 0)
    r.wbLine = QStringLiteral("W&&B not performed");
  else if (s == kAllItemsPassed)
    r.wbLine = QString();
  else if (s >= kOutOfLimits)
    r.wbLine = QStringLiteral("W&&B out of limits");
  else if (s > 0)
    r.wbLine = QStringLiteral("Missing W&&B Data");
  r.perfLine = PerfAlert == 0 ? QStringLiteral("No Performance") : QString();
  if (PerfAlert != 0 && perfNotCurrent) {
    r.perfLine = kPerformanceNotCurrent;
    PerfAlert = 0;
  }
  const int t = s + PerfAlert;
  if (t >= 0 && t <= kAllItemsPassed)
    r.lamp = kLampYellow;
  else if (t == kAllItemsPassed + 1)
    r.lamp = kLampDark;
  else
    r.lamp = kLampRed;
  return r;
}

}  // namespace xev
