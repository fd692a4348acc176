#include "risk/riskreports.h"

#include <QSqlQuery>

#include "platform/vberror.h"
#include "platform/vbtext.h"
#include "risk/centralrisktable.h"

namespace xev {

namespace {

constexpr int kYearsShown = 10;

// The year column of a stamp: 1 for nine years back up to 10 for this
// year; 0 for a year before that, which the report does not cover.
int yearColumn(int year, int currentYear) {
  const int c = year - (currentYear - kYearsShown);
  return c < 1 ? 0 : c;
}

// Tallies of one report: per month and column the leg count and score sum
// (averages) or the highest score and its airport (airport reports).
struct Tallies {
  std::array<std::array<int, kReportColumns + 1>, kReportMonths + 1> count{};
  std::array<std::array<Single, kReportColumns + 1>, kReportMonths + 1> sum{};
  std::array<std::array<int, kReportColumns + 1>, kReportMonths + 1> highest{};
  std::array<std::array<QString, kReportColumns + 1>, kReportMonths + 1> airport{};
};

// The averages add the score as the number its text is; a text that is no
// number leaves the leg out.
bool addToAverage(Tallies& t, int m, int c, const QString& score) {
  if (!IsNumeric(score)) return false;
  t.count[m][c] += 1;
  t.sum[m][c] = Sng(double(t.sum[m][c]) + Val(score));
  return true;
}

// The airport reports read the leading number of the score. An equal score
// marks the cell's airport with "*" (a tie, this leg's airport shown); a
// higher one takes the cell, its score kept as a whole number (halves to
// even, so a later 12.5 beats a stored 12.5).
bool addToHighest(Tallies& t, int m, int c, const QString& scoreText, const QString& airport) {
  const double score = Val(scoreText);
  if (score == t.highest[m][c]) t.airport[m][c] = airport + QLatin1Char('*');
  if (t.highest[m][c] < score) {
    try {
      t.highest[m][c] = CInt(score);
    } catch (const VbError&) {
      return false;  // beyond a whole score's range
    }
    t.airport[m][c] = airport;
  }
  return true;
}

// One row into the tallies; false when the report cannot place it.
bool tallyRow(Tallies& t, RiskReportKind kind, int currentYear, const std::vector<QString>& aircraftTypes,
              const RiskReportRow& row) {
  if (!row.stamp.isValid()) return false;
  const int year = row.stamp.date().year();
  const int m = row.stamp.date().month();
  if (year > currentYear) return false;
  switch (kind) {
    case RiskReportKind::AverageByYear: {
      const int c = yearColumn(year, currentYear);
      return c == 0 || addToAverage(t, m, c, row.qScore);
    }
    case RiskReportKind::AverageByAircraft: {
      if (year != currentYear) return true;
      bool placed = true;
      // A type that stands twice in the list counts in both columns.
      for (std::size_t k = 0; k < aircraftTypes.size(); ++k) {
        if (aircraftTypes[k] != row.qResponse) continue;
        const int c = int(k) + 1;
        if (c > kReportColumns || !IsNumeric(row.qScore))
          placed = false;
        else
          addToAverage(t, m, c, row.qScore);
      }
      return placed;
    }
    case RiskReportKind::HighestByDeparture:
    case RiskReportKind::HighestByArrival: {
      const int c = yearColumn(year, currentYear);
      const QString& airport = kind == RiskReportKind::HighestByDeparture ? row.qNumber : row.qResponse;
      return c == 0 || addToHighest(t, m, c, row.qScore, airport);
    }
  }
  return true;
}

}  // namespace

bool isYearReport(RiskReportKind kind) { return kind != RiskReportKind::AverageByAircraft; }

int riskReportLineNumber(RiskReportKind kind) {
  return kind == RiskReportKind::AverageByYear || kind == RiskReportKind::AverageByAircraft ? kRiskAircraftRow
                                                                                            : kRiskRouteRow;
}

QString riskReportStatement(const QString& table) {
  return QStringLiteral("SELECT * FROM `") + table + QStringLiteral("` WHERE  `LineNumber` = ?");
}

QString reportYearHeader(int currentYear, int column) {
  return QString::number(currentYear - (kReportColumns - column));
}

QString reportMonthName(int month) {
  static const char* const kNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return month >= 1 && month <= kReportMonths ? QString::fromLatin1(kNames[month - 1]) : QString();
}

RiskReport tallyRiskReport(RiskReportKind kind, int currentYear, const std::vector<QString>& aircraftTypes,
                           const std::vector<RiskReportRow>& rows) {
  Tallies t;
  RiskReport report;
  for (const RiskReportRow& row : rows)
    if (!tallyRow(t, kind, currentYear, aircraftTypes, row)) ++report.leftOut;
  const bool average = kind == RiskReportKind::AverageByYear || kind == RiskReportKind::AverageByAircraft;
  for (int m = 1; m <= kReportMonths; ++m)
    for (int c = 1; c <= kReportColumns; ++c) {
      if (average && t.count[m][c] > 0)
        report.cells[m][c] = CStr(Single(t.sum[m][c] / Single(t.count[m][c])));
      else if (!average && t.highest[m][c] > 0)
        report.cells[m][c] = t.airport[m][c];
    }
  return report;
}

std::vector<RiskReportRow> loadRiskReportRows(QSqlDatabase& db, const QString& table, RiskReportKind kind) {
  std::vector<RiskReportRow> rows;
  forEachRiskRow(
      db, riskReportStatement(table), [&](QSqlQuery& q) { q.addBindValue(riskReportLineNumber(kind)); },
      [&](const QSqlQuery& q) {
        rows.push_back(
            {centralStampUtc(q.value(1)), q.value(5).toString(), q.value(6).toString(), q.value(8).toString()});
      });
  return rows;
}

}  // namespace xev
