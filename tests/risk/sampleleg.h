// A leg as the upload sends it, for the central risk table's tests: a fixed
// route, score and aircraft, and per grid row the code "Q<row>" and the
// given answer (row 0, the heading row, first).
#pragma once
#include <vector>

#include "risk/centralrisktable.h"

namespace xev::testing {

inline RiskLeg sampleLeg(const QString& trip, const QString& legNumber, std::vector<QString> answers,
                         const QString& alternate = QStringLiteral("KFLL")) {
  RiskLeg l;
  l.trip = trip;
  l.leg = legNumber;
  l.departure = QStringLiteral("KTEB");
  l.destination = QStringLiteral("KPBI");
  l.alternate = alternate;
  l.score = QStringLiteral("23.5");
  l.aircraftName = QStringLiteral("N-512XP");
  l.aircraftType = QStringLiteral("XP512");
  l.answers = std::move(answers);
  for (std::size_t i = 0; i < l.answers.size(); ++i) l.codes.push_back(QStringLiteral("Q%1").arg(i));
  return l;
}

}  // namespace xev::testing
