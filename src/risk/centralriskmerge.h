// Merging a leg's rows from the central risk table into the page's line
// table: a line takes the central answer when the central stamp is later than
// its own answer time, and the route row gives the leg's airports. Times are
// compared as points in time in UTC.
#pragma once
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "risk/centralrisktable.h"

namespace xev {

// The questionnaire lines the merge takes answers for.
inline constexpr int kFirstMergedLine = 1;
inline constexpr int kLastMergedLine = 60;

// An answer time as a point in time (UTC): the page's stamp
// "YYYY/MM/DD hh:mm:ss AMPM", or the general form the merge itself writes
// ("12/14/2026 1:05:09 PM", or the date alone at midnight). Invalid for an
// empty text and for any other text, which therefore counts as earlier than
// every stamp.
QDateTime answerTimeValue(const QString& text);

// True when the central answer replaces the local one: a valid stamp later
// than the local answer time (an equal time keeps the local answer).
bool centralAnswerIsNewer(const QDateTime& stamp, const QString& localTime);

// The answer time written for a central answer: the general date-and-time
// form of its stamp (the date alone when the time is midnight).
QString centralAnswerTime(const QDateTime& stamp);

struct RouteAirports {
  QString departure, destination, alternate;
  bool operator==(const RouteAirports&) const = default;
};

// Merges the rows, in the order the server returned them, into `lines`
// (anything indexed by line number whose slots have FRATAnswer and FRATTime):
// lines 1 to 60 take newer central answers (so of several rows for one line
// the latest stamp wins); the airports of the last route row are returned;
// every other row is passed over.
template <typename LineTable>
std::optional<RouteAirports> mergeCentralRows(const std::vector<CentralRiskRow>& rows, LineTable& lines) {
  std::optional<RouteAirports> route;
  for (const CentralRiskRow& row : rows) {
    const int n = row.lineNumber;
    if (n >= kFirstMergedLine && n <= kLastMergedLine) {
      auto& line = lines[n];
      if (centralAnswerIsNewer(row.stamp, line.FRATTime)) {
        line.FRATTime = centralAnswerTime(row.stamp);
        line.FRATAnswer = row.qResponse;
      }
    } else if (n == kRiskRouteRow) {
      route = RouteAirports{row.qNumber, row.qResponse, row.qMisc};
    }
  }
  return route;
}

}  // namespace xev
