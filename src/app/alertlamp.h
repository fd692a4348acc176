// The WARNING lamp's reading of the alert state: six weight-and-balance item
// states (0 not done, 1 within limit, 10 outside) and the performance flag
// (0 until the first computation, then 1) give the lamp colour and the two
// lines of the alert pop-up.
#pragma once
#include <QString>
#include <array>
#include <optional>

#include "platform/colors.h"

namespace xev {

constexpr VbColor kLampYellow = 0xFFFF;
constexpr VbColor kLampDark = 0;     // everything done and within limits
constexpr VbColor kLampRed = 0xFF;

struct AlertReading {
  // The weight-and-balance line; empty optional = leave the line as it is.
  std::optional<QString> wbLine;
  QString perfLine;
  VbColor lamp = kLampYellow;
};

// The performance line while a computation's figures no longer answer for
// the aircraft, its loading or the inputs.
inline const QString kPerformanceNotCurrent = QStringLiteral("Performance not current");

// The lines keep the label's escape: "W&&B" shows as W&B. Figures that are
// not current count as no performance for the lamp, and say so.
AlertReading readAlerts(const std::array<int, 6>& WBAlert, int PerfAlert, bool perfNotCurrent = false);

}  // namespace xev
