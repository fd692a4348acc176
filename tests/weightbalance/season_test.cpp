// The season of the standard passenger weights: which column of the season
// page is in force on a date, and what applying it gives.
#include "weightbalance/season.h"
#include "platform/qstring_print.h"
#include "wbfixture.h"

namespace xev {
namespace {

// Season starts as typed on the page, a date, and whether that date must be summer.
struct SeasonCase {
  const char* name;
  const char* summerStart;
  const char* winterStart;
  QDate today;
  bool summer;
};

// Summer runs from its start day up to the day before winter starts. When the summer start comes
// after the winter start, every date tried is winter. "4/15" reads as day number 4, so January 1
// (101) is already past it.
const SeasonCase kSeasons[] = {
    {"FirstDayOfSummerIsSummer", "04/15", "10/15", QDate(2026, 4, 15), true},
    {"DayBeforeSummerIsWinter", "04/15", "10/15", QDate(2026, 4, 14), false},
    {"LastDayOfSummer", "04/15", "10/15", QDate(2026, 10, 14), true},
    {"FirstDayOfWinterIsWinter", "04/15", "10/15", QDate(2026, 10, 15), false},
    {"NewYearIsWinter", "04/15", "10/15", QDate(2027, 1, 1), false},
    {"ReversedStartsWinterInJanuary", "10/01", "04/01", QDate(2026, 1, 1), false},
    {"ReversedStartsWinterInJune", "10/01", "04/01", QDate(2026, 6, 1), false},
    {"ReversedStartsWinterInNovember", "10/01", "04/01", QDate(2026, 11, 1), false},
    {"ShortDateReadsAsFourSoSummerFromJanuary", "4/15", "10/15", QDate(2026, 1, 1), true},
    {"OtherSeparator", "04-15", "10.15", QDate(2026, 7, 4), true},
    {"EmptyPageIsWinter", "", "", QDate(2026, 7, 4), false},
};

class SeasonOnDate : public ::testing::TestWithParam<SeasonCase> {};

TEST_P(SeasonOnDate, FollowsTheSeasonStarts) {
  const SeasonCase& c = GetParam();
  EXPECT_EQ(isSummerOn(c.today, c.summerStart, c.winterStart), c.summer);
}

INSTANTIATE_TEST_SUITE_P(Dates, SeasonOnDate, ::testing::ValuesIn(kSeasons),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SeasonStart, IsReadFromCharactersOneTwoAndFourFive) {
  EXPECT_EQ(seasonStartNumber("04/15"), 415);
  // Without a leading zero, the text gives 4 rather than 415, which is why "4/15" sets summer from
  // January.
  EXPECT_EQ(seasonStartNumber("4/15"), 4);
  EXPECT_EQ(seasonStartNumber("12/31"), 1231);
  EXPECT_EQ(seasonStartNumber("May"), 0);
  // Month times 100 plus day: September 23 gives 923.
  EXPECT_EQ(dayNumber(QDate(2026, 9, 23)), 923);
}

// Builds a season page with the summer column in StaWgt and the winter column in StaArm. Row 1
// holds the starts, rows 2 to 4 the male, female and child weights, and row 5 the zero-fuel-only
// flag; row 0 is unused.
StationTable seasonPage() {
  StationTable t;
  const char* rows[6][2] = {{"", ""},       {"04/15", "10/15"}, {"200", "205"},
                            {"179", "184"}, {"82.5", "87"},     {"N", "Y"}};
  for (std::size_t j = 1; j <= 5; ++j) {
    t.StaWgt[j] = rows[j][0];
    t.StaArm[j] = rows[j][1];
  }
  return t;
}

// What a set-up page takes as a season start: a day that exists, written
// MM/DD with any one separator; every other text names no day at all.
TEST(SeasonStart, NamesADayOnlyWhenTheTextIsAMonthAndADay) {
  struct Case {
    const char* text;
    std::optional<int> day;
  };
  // 02/29 is accepted without a year, while 02/30, 04/31, a zero month or day, one-digit parts,
  // spaces and a newline separator are all rejected.
  const Case cases[] = {
      {"04/15", 415},        {"01/01", 101},        {"12/31", 1231},       {"02/29", 229},
      {"04-15", 415},        {"04.15", 415},        {"13/45", std::nullopt}, {"99/99", std::nullopt},
      {"00/10", std::nullopt}, {"04/00", std::nullopt}, {"02/30", std::nullopt}, {"04/31", std::nullopt},
      {"4/15", std::nullopt},  {"04/5", std::nullopt},  {" 4/15", std::nullopt}, {"04/15 ", std::nullopt},
      {"0415", std::nullopt},  {"04415", std::nullopt}, {"abc", std::nullopt},   {"", std::nullopt},
      {"ab/cd", std::nullopt}, {"04\n15", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(seasonStartDay(QString::fromLatin1(c.text)), c.day) << c.text;
  // A control character as the separator is rejected too.
  EXPECT_EQ(seasonStartDay(QStringLiteral("04") + QChar(0x07) + QStringLiteral("15")), std::nullopt);
}

TEST(SeasonSelection, TakesTheSummerColumnInSummer) {
  SeasonWeights s;
  // July 1 falls between 04/15 and 10/15, so the summer column is used.
  selectSeason(s, seasonPage(), QDate(2026, 7, 1));
  EXPECT_TRUE(s.summer);
  EXPECT_EQ(s.StdMaleWgt, 200.0f);
  EXPECT_EQ(s.StdFemaleWgt, 179.0f);
  EXPECT_EQ(s.StdChildWgt, 82.5f);
  EXPECT_EQ(s.ZeroFuelOnlyFlag, "N");
}

TEST(SeasonSelection, TakesTheWinterColumnInWinter) {
  SeasonWeights s;
  selectSeason(s, seasonPage(), QDate(2026, 12, 14));
  EXPECT_FALSE(s.summer);
  EXPECT_EQ(s.StdMaleWgt, 205.0f);
  EXPECT_EQ(s.StdFemaleWgt, 184.0f);
  EXPECT_EQ(s.StdChildWgt, 87.0f);
  EXPECT_EQ(s.ZeroFuelOnlyFlag, "Y");
}

TEST(SeasonSelection, EmptyPageGivesWinterWithWeightsZero) {
  SeasonWeights s;
  s.StdMaleWgt = 190;
  // An empty page clears the 190 set beforehand, leaving every weight at zero and the season as
  // winter.
  selectSeason(s, StationTable{}, QDate(2026, 7, 1));
  EXPECT_FALSE(s.summer);
  EXPECT_EQ(s.StdMaleWgt, 0.0f);
  EXPECT_EQ(s.StdFemaleWgt, 0.0f);
  EXPECT_EQ(s.StdChildWgt, 0.0f);
  EXPECT_EQ(s.ZeroFuelOnlyFlag, "");
}

// selectSeason copies both columns into s, and applySeason switches between those copies. The
// later edit to StaArm[2] does not reach them, so winter male stays 205.
TEST(SeasonSelection, WorksOnTheSnapshotNotOnLaterEdits) {
  SeasonWeights s;
  StationTable t = seasonPage();
  selectSeason(s, t, QDate(2026, 7, 1));
  t.StaArm[2] = "999";  // typed on the season page afterwards
  applySeason(s, false);
  EXPECT_EQ(s.StdMaleWgt, 205.0f);
  applySeason(s, true);
  EXPECT_EQ(s.StdMaleWgt, 200.0f);
}

TEST(SeasonDisplay, CaptionsAndTooltips) {
  // The season side key shows "Sum" or "Win", as in the GUI test after Ctrl+F6.
  EXPECT_EQ(seasonKeyCaption(true), "Sum");
  EXPECT_EQ(seasonKeyCaption(false), "Win");
  EXPECT_EQ(seasonTooltip(true, "N202XT"), "Summer Weights - N202XT");
  EXPECT_EQ(seasonTooltip(false, "N202XT"), "Winter Weights - N202XT");
}

}  // namespace
}  // namespace xev
