// A click on a seat of the cabin map with each occupant kind ticked.
#include "weightbalance/seatedit.h"

#include <gtest/gtest.h>

#include "platform/qstring_print.h"

namespace xev {
namespace {

enum Kind { Male, Female, Child, Other, Empty };

SeatSelectors ticked(Kind k) {
  SeatSelectors s;
  s.MalePax = k == Male;
  s.FemalePax = k == Female;
  s.ChildPax = k == Child;
  s.OtherPax = k == Other;
  s.EmptyPax = k == Empty;
  return s;
}

struct ClickCase {
  const char* name;
  const char* picture;  // before the click
  const char* code;
  Kind kind;
  const char* typed;    // the weight box
  const char* pictureAfter;
  const char* codeAfter;
  bool weightWanted;
};

const ClickCase kClicks[] = {
    {"MaleIntoEmptySeat", "ASeat_empty", "", Male, "", "ASeat_male", "M", false},
    {"FemaleReplacesMaleKeepingTheFamily", "LSeat_male", "M", Female, "", "LSeat_female", "F", false},
    {"ChildIntoRemovedSeat", "FSeat_remove", "X", Child, "", "FSeat_child", "C", false},
    {"ActualWeightTakesTheTextAsTyped", "RSeat_empty", "", Other, "212.5", "RSeat_other", "212.5", false},
    {"ActualWeightWithoutWeightLeavesTheSeat", "RSeat_male", "M", Other, "", "RSeat_male", "M", true},
    {"ActualWeightOfZeroLeavesTheSeat", "RSeat_empty", "", Other, "0", "RSeat_empty", "", true},
    {"ActualWeightOfPointLeavesTheSeat", "RSeat_empty", "", Other, ".", "RSeat_empty", "", true},
    {"ActualWeightTooLargeToReadLeavesTheSeat", "RSeat_empty", "", Other, "1E999", "RSeat_empty", "", true},
    {"EmptyOnAnEmptySeatTakesItOut", "ASeat_empty", "", Empty, "", "ASeat_remove", "X", false},
    {"EmptyOnARemovedSeatPutsItBack", "ASeat_remove", "X", Empty, "", "ASeat_empty", "", false},
    {"EmptyOnAnOccupiedSeatEmptiesIt", "SSeat_other", "190", Empty, "", "SSeat_empty", "", false},
    {"AisleIsLeftAlone", "aisle", "", Male, "", "aisle", "", false},
    {"TableIsLeftAlone", "LTable", "", Empty, "", "LTable", "", false},
    {"StretcherIsLeftAlone", "Stretch_Fwd", "", Child, "", "Stretch_Fwd", "", false},
    {"BlankIsLeftAlone", "blank", "", Other, "200", "blank", "", false},
};

class SeatClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(SeatClick, PutsTheTickedOccupantIntoTheSeat) {
  const ClickCase& c = GetParam();
  SeatMap map;
  map.SeatPicture(2, 7) = c.picture;
  map.SeatAssign(2, 7) = c.code;
  const SeatEditResult r = changePaxSeat(map, 2, 7, ticked(c.kind), c.typed);
  EXPECT_EQ(map.SeatPicture(2, 7), c.pictureAfter);
  EXPECT_EQ(map.SeatAssign(2, 7), c.codeAfter);
  EXPECT_EQ(r.weightWanted, c.weightWanted);
  EXPECT_EQ(r.seatCell, QString(c.picture).mid(1, 4) == "Seat");
}

INSTANTIATE_TEST_SUITE_P(Clicks, SeatClick, ::testing::ValuesIn(kClicks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SeatClick, EmptyTwiceOnTheSameSeatTakesItOutThenPutsItBack) {
  SeatMap map;
  map.SeatPicture(1, 3) = "ASeat_empty";
  changePaxSeat(map, 1, 3, ticked(Empty), {});
  EXPECT_EQ(map.SeatAssign(1, 3), "X");
  changePaxSeat(map, 1, 3, ticked(Empty), {});
  EXPECT_EQ(map.SeatPicture(1, 3), "ASeat_empty");
  EXPECT_EQ(map.SeatAssign(1, 3), "");
}

TEST(SeatClick, LaterKindsOverwriteEarlierOnes) {
  SeatMap map;
  map.SeatPicture(4, 0) = "ASeat_empty";
  SeatSelectors both = ticked(Male);
  both.ChildPax = true;
  changePaxSeat(map, 4, 0, both, {});
  EXPECT_EQ(map.SeatAssign(4, 0), "C");
}

TEST(SeatClick, ACellOutsideTheMapIsTheSubscriptError) {
  SeatMap map;
  EXPECT_THROW(changePaxSeat(map, 6, 0, ticked(Male), {}), VbError);
  EXPECT_THROW(changePaxSeat(map, 1, 26, ticked(Male), {}), VbError);
}

}  // namespace
}  // namespace xev
