// The monthly risk reports' tallies: averages in single precision, the
// highest score's airport with its tie mark, the ten year columns ending with
// this year, the aircraft columns of the list, and the rows a report cannot
// place, counted once.
#include <gtest/gtest.h>

#include "platform/qstring_print.h"
#include "risk/riskreports.h"

using namespace xev;

namespace {

// A fixed year makes the year columns known: column 1 is 2017 and column 10 is 2026.
constexpr int kYear = 2026;

// A summary row stamped on the 15th of `month` at noon (UTC).
RiskReportRow row(int year, int month, const QString& score, const QString& qNumber = "KTEB",
                  const QString& qResponse = "XP512") {
  return {QDateTime(QDate(year, month, 15), QTime(12, 0), Qt::UTC), qNumber, qResponse, score};
}

// Month is the row index and column the column index of the cell checked. leftOut is the expected
// count of rows the tally could not place.
struct CellCase {
  const char* name;
  RiskReportKind kind;
  std::vector<RiskReportRow> rows;
  int month, column;
  QString cell;
  int leftOut = 0;
};

class ReportCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(ReportCells, ShowWhatTheRowsGive) {
  const CellCase& p = GetParam();
  // XP512 appears twice in the list, at columns 1 and 3, and CL350 is at column 2.
  const RiskReport r = tallyRiskReport(p.kind, kYear, {"XP512", "CL350", "XP512"}, p.rows);
  EXPECT_EQ(r.cells[std::size_t(p.month)][std::size_t(p.column)], p.cell);
  EXPECT_EQ(r.leftOut, p.leftOut);
}

using K = RiskReportKind;
// Averages are shown in single precision, as in 37/3 giving "12.33333". Scores that are not
// numbers and years after kYear count as left out. Years before the ten columns are dropped
// without being counted.
INSTANTIATE_TEST_SUITE_P(
    Reports, ReportCells,
    ::testing::Values(
        CellCase{"NoRows", K::AverageByYear, {}, 3, 10, ""},
        CellCase{"OneLeg", K::AverageByYear, {row(kYear, 3, "12")}, 3, 10, "12"},
        CellCase{"ThreeLegsInSinglePrecision",
                 K::AverageByYear,
                 {row(kYear, 3, "10"), row(kYear, 3, "12"), row(kYear, 3, "15")},
                 3, 10, "12.33333"},
        CellCase{"OtherMonthsStayEmpty", K::AverageByYear, {row(kYear, 3, "12")}, 4, 10, ""},
        CellCase{"NineYearsBackIsColumnOne", K::AverageByYear, {row(kYear - 9, 1, "8")}, 1, 1, "8"},
        CellCase{"TenYearsBackIsIgnored", K::AverageByYear, {row(kYear - 10, 1, "8")}, 1, 1, ""},
        CellCase{"AFutureYearIsLeftOut", K::AverageByYear, {row(kYear + 1, 1, "8")}, 1, 10, "", 1},
        CellCase{"AScoreThatIsNoNumberIsLeftOut",
                 K::AverageByYear,
                 {row(kYear, 2, "high"), row(kYear, 2, "6")},
                 2, 10, "6", 1},
        CellCase{"AircraftTakeTheirListColumn", K::AverageByAircraft, {row(kYear, 5, "7", "N1", "CL350")}, 5, 2, "7"},
        CellCase{"ATypeTwiceInTheListCountsInBoth",
                 K::AverageByAircraft,
                 {row(kYear, 5, "7", "N1", "XP512")},
                 5, 3, "7"},
        CellCase{"TypesCompareCaseSensitively", K::AverageByAircraft, {row(kYear, 5, "7", "N1", "cl350")}, 5, 2, ""},
        CellCase{"AircraftReportIsThisYearOnly", K::AverageByAircraft, {row(kYear - 1, 5, "7", "N1", "CL350")}, 5, 2,
                 ""},
        CellCase{"TieMarksTheLaterAirport",
                 K::HighestByDeparture,
                 {row(kYear, 6, "20", "KTEB"), row(kYear, 6, "20", "KHPN")},
                 6, 10, "KHPN*"},
        CellCase{"AHigherScoreTakesTheCell",
                 K::HighestByDeparture,
                 {row(kYear, 6, "20", "KTEB"), row(kYear, 6, "20", "KHPN"), row(kYear, 6, "25", "KBOS")},
                 6, 10, "KBOS"},
        CellCase{"AnEarlierHigherScoreStays",
                 K::HighestByDeparture,
                 {row(kYear, 6, "25", "KBOS"), row(kYear, 6, "20", "KTEB")},
                 6, 10, "KBOS"},
        CellCase{"ScoresOfZeroOrBelowLeaveTheCellEmpty",
                 K::HighestByDeparture,
                 {row(kYear, 6, "0", "KTEB"), row(kYear, 6, "-4", "KHPN")},
                 6, 10, ""},
        CellCase{"AHalfIsKeptToEvenSoALaterEqualScoreIsHigher",
                 K::HighestByDeparture,
                 {row(kYear, 7, "12.5", "KTEB"), row(kYear, 7, "12.5", "KHPN")},
                 7, 10, "KHPN"},
        CellCase{"TheLeadingNumberOfTheScoreCounts", K::HighestByDeparture, {row(kYear, 7, "9 pts", "KTEB")}, 7, 10,
                 "KTEB"},
        CellCase{"ArrivalReportShowsTheDestination",
                 K::HighestByArrival,
                 {row(kYear - 3, 8, "14", "KTEB", "KPBI")},
                 8, 7, "KPBI"}),
    [](const auto& info) { return std::string(info.param.name); });

// Twelve types but only ten columns: T10 takes column 10, and T11 and T12 have no column.
TEST(RiskReports, AircraftAfterTheTenthAreLeftOutOnce) {
  std::vector<QString> types;
  for (int k = 1; k <= 12; ++k) types.push_back(QStringLiteral("T%1").arg(k));
  const RiskReport r = tallyRiskReport(K::AverageByAircraft, kYear, types,
                                       {row(kYear, 1, "5", "N", "T10"), row(kYear, 1, "5", "N", "T11"),
                                        row(kYear, 1, "5", "N", "T12"), row(kYear, 1, "5", "N", "Other")});
  EXPECT_EQ(r.cells[1][10], "5");
  EXPECT_EQ(r.leftOut, 2);  // the legs of T11 and T12; a type not in the list is no aircraft of the report
}

TEST(RiskReports, HeadersAndStatement) {
  // Column 1 is kYear minus 9, so 2026 gives 2017.
  EXPECT_EQ(reportYearHeader(kYear, 1), "2017");
  EXPECT_EQ(reportYearHeader(kYear, 10), "2026");
  EXPECT_EQ(reportMonthName(1), "Jan");
  EXPECT_EQ(reportMonthName(12), "Dec");
  // The statement quotes the table name in backticks, keeps the space pair before `LineNumber`
  // exactly, and binds the line number as its only parameter.
  EXPECT_EQ(riskReportStatement("Skyway Charter-FRAT"), "SELECT * FROM `Skyway Charter-FRAT` WHERE  `LineNumber` = ?");
  EXPECT_EQ(riskReportLineNumber(K::AverageByYear), 99);
  EXPECT_EQ(riskReportLineNumber(K::AverageByAircraft), 99);
  EXPECT_EQ(riskReportLineNumber(K::HighestByDeparture), 98);
  EXPECT_EQ(riskReportLineNumber(K::HighestByArrival), 98);
}

}  // namespace
