// Snowfall intensity: every cell of both regions' tables, each read at two
// temperatures of its band (the -1 boundary belongs to the cold rows), and
// the cases that change nothing.
#include <gtest/gtest.h>

#include "deicing/snowintensity.h"

namespace xev {
namespace {

int letter(char c) {
  switch (c) {
    case 'H': return kHeavy;
    case 'M': return kModerate;
    case 'L': return kLight;
    default: return kVeryLight;  // 'V'
  }
}

struct SnowRow {
  const char* name;
  int region;
  bool day;
  double oats[2];     // two temperatures of the row's band
  const char* cells;  // one letter per visibility code: H M L V(ery light)
};

class SnowTable : public ::testing::TestWithParam<SnowRow> {};

TEST_P(SnowTable, EveryVisibilityGivesItsCell) {
  const SnowRow& r = GetParam();
  const QString cells = QString::fromLatin1(r.cells);
  ASSERT_EQ(visibilityItems(r.region).size(), cells.size());
  for (double oat : r.oats)
    for (int code = 0; code < cells.size(); ++code)
      EXPECT_EQ(snowIntensity(r.region, r.day, oat, code), letter(r.cells[code]))
          << "visibility " << visibilityItems(r.region)[code].toStdString() << " at " << oat;
}

const SnowRow kRows[] = {
    {"UnitedStatesDayCold", kRegionUnitedStates, true, {-1, -1.5}, "HMMLLVV"},
    {"UnitedStatesDayWarm", kRegionUnitedStates, true, {-0.5, 0}, "HHMMLLV"},
    {"UnitedStatesNightCold", kRegionUnitedStates, false, {-1, -20}, "HHHMMLV"},
    {"UnitedStatesNightWarm", kRegionUnitedStates, false, {-0.5, 3}, "HHHHMLV"},
    {"OtherDayCold", kRegionOther, true, {-1, -1.5}, "HMMMLLLVVVV"},
    {"OtherDayWarm", kRegionOther, true, {-0.5, 0}, "HHMMMMLLLVV"},
    {"OtherNightCold", kRegionOther, false, {-1, -15}, "HHHMMMLLLVV"},
    {"OtherNightWarm", kRegionOther, false, {-0.99, 2}, "HHHHHMMMLLV"},
};
INSTANTIATE_TEST_SUITE_P(Rows, SnowTable, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SnowIntensity, VisibilityListsOfBothRegions) {
  EXPECT_EQ(visibilityItems(kRegionUnitedStates), QStringList({"<=1/4", "1/2", "3/4", "1", "1.5", "2", ">=2.5"}));
  EXPECT_EQ(visibilityItems(kRegionOther),
            QStringList({"<=3/8", "1/2", "3/4", "7/8", "1", "1.5", "2", "2.5", "3", "4", ">4"}));
}

TEST(SnowIntensity, NoVisibilityChosenIsHeavy) {
  EXPECT_EQ(snowIntensity(kRegionUnitedStates, true, -5, std::nullopt), kHeavy);
  EXPECT_EQ(snowIntensity(kRegionOther, false, 5, std::nullopt), kHeavy);
}

TEST(SnowIntensity, ChangesNothingWithoutAColumnOrARegion) {
  EXPECT_FALSE(snowIntensity(kRegionUnitedStates, true, -5, 7).has_value());
  EXPECT_FALSE(snowIntensity(kRegionUnitedStates, true, -5, 10).has_value());
  EXPECT_FALSE(snowIntensity(kRegionOther, true, -5, 11).has_value());
  EXPECT_FALSE(snowIntensity(kRegionOther, true, -5, -1).has_value());
  EXPECT_FALSE(snowIntensity(2, true, -5, 0).has_value());
  EXPECT_FALSE(snowIntensity(-1, true, -5, std::nullopt).has_value());
}

}  // namespace
}  // namespace xev
