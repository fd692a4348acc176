// The monthly risk reports drawn from the central risk table: the average
// score of every leg per month over ten years, the average per aircraft per
// month of this year, and the departure or arrival airport of each month's
// highest-scoring leg over ten years. A report reads the summary rows of the
// legs (the aircraft rows for the averages, the route rows for the
// airports) and fills twelve months by ten columns.
#pragma once
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <array>
#include <vector>

namespace xev {

// The report kinds in the order of the report page's choices.
enum class RiskReportKind { AverageByYear = 0, AverageByAircraft = 1, HighestByDeparture = 2, HighestByArrival = 3 };
inline constexpr int kRiskReportKinds = 4;
inline constexpr int kReportColumns = 10;  // years or aircraft, columns 1 to 10
inline constexpr int kReportMonths = 12;   // rows 1 to 12

// Whether a kind has ten year columns (else one column per aircraft).
bool isYearReport(RiskReportKind kind);
// The summary row a kind reads: 99 (aircraft) or 98 (route).
int riskReportLineNumber(RiskReportKind kind);
// The report's query, the table name between backticks and the row number
// bound.
QString riskReportStatement(const QString& table);
// The header of year column c (1 to 10) of a year report: column 10 is the
// current year, column 1 nine years back.
QString reportYearHeader(int currentYear, int column);
// "Jan" to "Dec".
QString reportMonthName(int month);

// A summary row as the report reads it: the server's stamp, positions 5
// and 6 (the departure or aircraft name, the destination or aircraft type)
// and the score.
struct RiskReportRow {
  QDateTime stamp;
  QString qNumber, qResponse, qScore;
};

struct RiskReport {
  // The text of each cell by month (1 to 12) and column (1 to 10); empty
  // where the report has nothing.
  std::array<std::array<QString, kReportColumns + 1>, kReportMonths + 1> cells{};
  // Rows the report could not place: a stamp that is no date or lies after
  // the current year, a leg of an aircraft after the tenth of the list, an
  // average's score that is no number or a highest score beyond the range of
  // a whole score.
  int leftOut = 0;
};

// Tallies the rows, in the order the server returned them, into the report
// of `kind` for `currentYear`; `aircraftTypes` are the types of the aircraft
// list in list order (the columns of the aircraft report).
RiskReport tallyRiskReport(RiskReportKind kind, int currentYear, const std::vector<QString>& aircraftTypes,
                           const std::vector<RiskReportRow>& rows);

// Runs the report's query. Throws VbError: 3709 for a lost connection, 3265
// for a row with fewer than nine columns, the server's number for any other
// failure.
std::vector<RiskReportRow> loadRiskReportRows(QSqlDatabase& db, const QString& table, RiskReportKind kind);

}  // namespace xev
