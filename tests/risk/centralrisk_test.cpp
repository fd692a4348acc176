// The central risk table's model: the statements as the server receives
// them, the rows an upload writes, the merge rules by answer time, and the
// export's record form.
#include <gtest/gtest.h>

#include <array>

#include "platform/qstring_print.h"
#include "platform/vbtext.h"
#include "risk/centralriskexport.h"
#include "risk/centralriskmerge.h"
#include "risk/centralrisktable.h"
#include "sampleleg.h"

using namespace xev;

namespace {

// The table name has a blank and a hyphen, and every statement wraps it in backticks. The trip,
// leg and row values all stay as ? placeholders, so no value is written into the statement text.
// The double blank after WHERE is part of the expected text.
TEST(CentralRiskStatements, QuoteTheTableAndBindEveryValue) {
  const QString t = QStringLiteral("Skyway Charter-FRAT");
  EXPECT_EQ(riskLoadStatement(t),
            "SELECT * FROM `Skyway Charter-FRAT` WHERE  `TripNumber` = ? AND `TripLeg` = ?");
  EXPECT_EQ(riskExportStatement(t),
            "SELECT * FROM `Skyway Charter-FRAT` ORDER BY `TripNumber`,`TripLeg`,`LineNumber`");
  EXPECT_EQ(riskDeleteStatement(t), "DELETE FROM `Skyway Charter-FRAT` WHERE  `TripNumber` = ? AND `TripLeg` = ?");
  EXPECT_EQ(riskInsertStatement(t),
            "INSERT INTO `Skyway Charter-FRAT` (`TripNumber`,`TripLeg`, `LineNumber`, `QNumber`, `QResponse`, "
            "`QMisc`, `QScore`) VALUES(?,?,?,?,?,?,? )");
}

// One table name, whether isUsableRiskTableName should accept it, and the name that labels the
// case.
struct NameCase {
  const char* name;
  const char* table;
  bool usable;
};
class TableNames : public ::testing::TestWithParam<NameCase> {};
// A plain name and one with a blank and a hyphen are accepted. A backtick, a semicolon, an empty
// name, a path separator and a single quote are each refused.
TEST_P(TableNames, FollowTheFileNameRule) {
  EXPECT_EQ(isUsableRiskTableName(QString::fromUtf8(GetParam().table)), GetParam().usable);
}
INSTANTIATE_TEST_SUITE_P(CentralRiskStatements, TableNames,
                         ::testing::Values(NameCase{"Default", "FRAT", true},
                                           NameCase{"BlankAndHyphen", "Skyway Charter-FRAT", true},
                                           NameCase{"Backtick", "FRAT`; DROP TABLE x; `", false},
                                           NameCase{"Semicolon", "FRAT;x", false}, NameCase{"Empty", "", false},
                                           NameCase{"Separator", "risk/FRAT", false},
                                           NameCase{"Quote", "O'Neil", false}),
                         [](const auto& info) { return std::string(info.param.name); });

RiskLeg legOf(std::vector<QString> answers) {
  return xev::testing::sampleLeg(QStringLiteral("T100"), QStringLiteral("2"), std::move(answers), QString());
}

TEST(CentralRiskUpload, AnsweredLinesThenTheRouteAndAircraftRows) {
  const auto rows = riskUploadRows(legOf({"", "1", "0", "", "12", "Y"}));
  const std::vector<RiskRow> expected = {
      {"T100", "2", 1, "Q1", "1", "", ""},
      {"T100", "2", 4, "Q4", "12", "", ""},
      {"T100", "2", 5, "Q5", "Y", "", ""},
      {"T100", "2", 98, "KTEB", "KPBI", "", "23.5"},
      {"T100", "2", 99, "N-512XP", "XP512", "", "23.5"},
  };
  EXPECT_EQ(rows, expected);
}

// With no answered line, the route row 98 and the aircraft row 99 are still sent, in that order.
TEST(CentralRiskUpload, AnAllUntickedLegKeepsItsRouteAndAircraftRows) {
  const auto rows = riskUploadRows(legOf({"", "0", "0", ""}));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].lineNumber, 98);
  EXPECT_EQ(rows[1].lineNumber, 99);
}

struct TimeCase {
  const char* name;
  const char* text;
  QDateTime expected;
};
class AnswerTimes : public ::testing::TestWithParam<TimeCase> {};
// Each text reads as a UTC point, and unreadable text gives a null QDateTime. 12:07:09 AM becomes
// 00:07:09 and 12:00:00 PM becomes noon. A date with no time is midnight. Feb 30 or a bare number
// is null.
TEST_P(AnswerTimes, ReadAsUtcPoints) {
  EXPECT_EQ(answerTimeValue(QString::fromUtf8(GetParam().text)), GetParam().expected);
}
// Hour, minute and second default to zero, so utc(2026, 12, 14) is midnight that day.
QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}
INSTANTIATE_TEST_SUITE_P(
    CentralRiskMerge, AnswerTimes,
    ::testing::Values(TimeCase{"PageStampAfternoon", "2024/03/05 02:07:09 PM", utc(2024, 3, 5, 14, 7, 9)},
                      TimeCase{"PageStampJustAfterMidnight", "2024/03/05 12:07:09 AM", utc(2024, 3, 5, 0, 7, 9)},
                      TimeCase{"PageStampNoon", "2024/03/05 12:00:00 PM", utc(2024, 3, 5, 12)},
                      TimeCase{"GeneralForm", "3/5/2024 2:07:09 PM", utc(2024, 3, 5, 14, 7, 9)},
                      TimeCase{"GeneralFormMidnight", "12/14/2026", utc(2026, 12, 14)},
                      TimeCase{"Empty", "", QDateTime()}, TimeCase{"NoDate", "yesterday", QDateTime()},
                      TimeCase{"NumberOnly", "45000", QDateTime()},
                      TimeCase{"ImpossibleDay", "2024/02/30 01:00:00 PM", QDateTime()}),
    [](const auto& info) { return std::string(info.param.name); });

// The central row's stamp, the local answer's time text, and whether the central answer should
// replace it.
struct NewerCase {
  const char* name;
  QDateTime stamp;
  const char* local;
  bool takesCentral;
};
class Newer : public ::testing::TestWithParam<NewerCase> {};
// The central answer wins only when it is strictly later. An equal time keeps the local answer in
// either text form. An empty or unreadable local time loses to any valid stamp. A null stamp never
// wins, even against an empty local time.
TEST_P(Newer, DecidesByPointInTime) {
  EXPECT_EQ(centralAnswerIsNewer(GetParam().stamp, QString::fromUtf8(GetParam().local)), GetParam().takesCentral);
}
INSTANTIATE_TEST_SUITE_P(
    CentralRiskMerge, Newer,
    ::testing::Values(NewerCase{"Later", utc(2024, 3, 5, 14, 7, 10), "2024/03/05 02:07:09 PM", true},
                      NewerCase{"Equal", utc(2024, 3, 5, 14, 7, 9), "2024/03/05 02:07:09 PM", false},
                      NewerCase{"EqualGeneralForm", utc(2024, 3, 5, 14, 7, 9), "3/5/2024 2:07:09 PM", false},
                      NewerCase{"Earlier", utc(2024, 3, 5, 14, 7, 8), "2024/03/05 02:07:09 PM", false},
                      NewerCase{"EmptyLocal", utc(2001, 1, 1), "", true},
                      NewerCase{"LocalNoDateTime", utc(2001, 1, 1), "not a time", true},
                      NewerCase{"NoStamp", QDateTime(), "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The two per-line fields the merge reads and writes. There are 61 slots so that line numbers 0 to
// 60 index them directly.
struct Slot {
  QString FRATAnswer, FRATTime;
};
using Lines = std::array<Slot, 61>;

TEST(CentralRiskMerge, LinesOneToSixtyTakeNewerAnswersAndOthersArePassedOver) {
  Lines lines{};
  lines[7] = {QStringLiteral("0"), QStringLiteral("2024/03/05 02:07:09 PM")};
  lines[8] = {QStringLiteral("1"), QStringLiteral("2024/03/05 02:07:09 PM")};
  const QDateTime stamp = utc(2024, 3, 5, 14, 7, 9);
  const std::vector<CentralRiskRow> rows = {
      {stamp.addSecs(60), 1, "Q1", "1", ""},   {stamp.addSecs(1), 7, "Q7", "1", ""},
      {stamp, 8, "Q8", "0", ""},                {stamp.addSecs(5), 60, "Q60", "17", ""},
      {stamp.addSecs(5), 0, "X", "1", ""},      {stamp.addSecs(5), 61, "X", "1", ""},
      {stamp.addSecs(5), 99, "N1", "XP512", "5"},
  };
  EXPECT_FALSE(mergeCentralRows(rows, lines).has_value());
  EXPECT_EQ(lines[1].FRATAnswer, "1");
  EXPECT_EQ(lines[1].FRATTime, "3/5/2024 2:08:09 PM");
  EXPECT_EQ(lines[7].FRATAnswer, "1");
  EXPECT_EQ(lines[8].FRATAnswer, "1") << "an equal time keeps the local answer";
  EXPECT_EQ(lines[60].FRATAnswer, "17");
  EXPECT_TRUE(lines[0].FRATAnswer.isEmpty());
}

TEST(CentralRiskMerge, OverlappingRowsEndOnTheLatest) {
  Lines lines{};
  const QDateTime stamp = utc(2024, 3, 5, 14, 0, 0);
  const std::vector<CentralRiskRow> rows = {
      {stamp.addSecs(10), 3, "Q3", "late", ""}, {stamp, 3, "Q3", "early", ""}, {stamp.addSecs(5), 3, "Q3", "mid", ""}};
  mergeCentralRows(rows, lines);
  EXPECT_EQ(lines[3].FRATAnswer, "late");
  EXPECT_EQ(lines[3].FRATTime, "3/5/2024 2:00:10 PM");
}

TEST(CentralRiskMerge, TheRouteRowGivesTheAirportsEvenAnEmptyAlternate) {
  Lines lines{};
  const std::vector<CentralRiskRow> rows = {{utc(2024, 1, 1), 98, "KTEB", "KPBI", ""}};
  const auto route = mergeCentralRows(rows, lines);
  ASSERT_TRUE(route.has_value());
  EXPECT_EQ(*route, (RouteAirports{"KTEB", "KPBI", ""}));
}

// At exactly midnight the written time drops the clock part and keeps only M/d/yyyy.
TEST(CentralRiskMerge, AStampAtMidnightIsWrittenAsTheDateAlone) {
  EXPECT_EQ(centralAnswerTime(utc(2026, 12, 14)), "12/14/2026");
}

struct FieldCase {
  const char* name;
  QVariant value;
  const char* field;
};
class ExportFields : public ::testing::TestWithParam<FieldCase> {};
// A date or datetime goes between # signs on a 24-hour clock, and the time is dropped at midnight.
// A null value becomes #NULL#. Numbers stay bare, and any string is quoted, even a numeric or
// empty one.
TEST_P(ExportFields, FollowTheRecordForm) {
  EXPECT_EQ(riskExportField(GetParam().value), QString::fromUtf8(GetParam().field));
}
INSTANTIATE_TEST_SUITE_P(
    CentralRiskExport, ExportFields,
    ::testing::Values(
        FieldCase{"DateTime", QVariant(QDateTime(QDate(2026, 12, 13), QTime(9, 5, 7))), "#2026-12-13 09:05:07#"},
        FieldCase{"DateTimeAfternoon", QVariant(QDateTime(QDate(2026, 12, 13), QTime(21, 5, 7))),
                  "#2026-12-13 21:05:07#"},
        FieldCase{"Midnight", QVariant(QDateTime(QDate(2026, 12, 13), QTime(0, 0))), "#2026-12-13#"},
        FieldCase{"DateOnly", QVariant(QDate(2026, 1, 2)), "#2026-01-02#"},
        FieldCase{"Null", QVariant(QMetaType(QMetaType::QString)), "#NULL#"},
        FieldCase{"Integer", QVariant(98), "98"}, FieldCase{"Decimal", QVariant(23.5), "23.5"},
        FieldCase{"Text", QVariant(QString("KTEB")), "\"KTEB\""},
        FieldCase{"NumberAsText", QVariant(QString("23.5")), "\"23.5\""},
        FieldCase{"EmptyText", QVariant(QString("")), "\"\""}),
    [](const auto& info) { return std::string(info.param.name); });

// The date in the file name is zero-padded as yyyy-MM-dd. The header is eight quoted column names
// ending in CR LF.
TEST(CentralRiskExport, FileNameAndHeader) {
  EXPECT_EQ(riskExportFileName(QDate(2026, 12, 13)), "RiskExp-2026-12-13.csv");
  EXPECT_EQ(riskExportFileName(QDate(2027, 1, 5)), "RiskExp-2027-01-05.csv");
  EXPECT_EQ(riskExportHeader(),
            "\"Timestamp\",\"Trip Number\",\"Leg\",\"Line Number\",\"Question/Depart\",\"Response/Destin\","
            "\"Alternate\",\"Score\"\r\n");
}

}  // namespace
