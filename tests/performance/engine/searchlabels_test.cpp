// The labels a search row ends with, one table row per search kind and
// branch: name, value and unit after the search settled.
#include <gtest/gtest.h>

#include "performance/engine/searchlabels.h"
#include "platform/qstring_print.h"

using namespace xev;

namespace {

struct LabelCase {
  const char* title;
  SearchKind kind;
  const char* nameIn;
  const char* valueIn;
  const char* unitIn;
  double trialWeight;
  double fieldLen;
  int rwyLength;
  Single reqGradient;
  const char* nameOut;
  const char* valueOut;
  const char* unitOut;
  bool metric = false;  // the grid shows kilograms
};

const LabelCase kLabelCases[] = {
    {"MaxWgtBflNamesTheFieldLength", SearchKind::MaxWeightBfl, "Max Wgt BFL", "15200", "FT", 14000, 4300, 6000, 0,
     "Max Wgt BFL(4300ft)", "15200", "Lbs"},
    {"MaxWgtBflOtherNameUntouched", SearchKind::MaxWeightBfl, "Max Wgt BFLx", "15200", "FT", 14000, 4300, 6000, 0,
     "Max Wgt BFLx", "15200", "FT"},
    {"AccelStopShowsWeight", SearchKind::AccelStop, "Max Wgt Accel-Stop", "6100", "FT", 13437.5, 0, 6000, 0,
     "Max Wgt Accel-Stop", "13438", "Lbs"},
    {"BalancedFieldBeyondRunway", SearchKind::BalancedField, "BFL", "6400", "FT", 13012, 0, 6000, 0,
     "Max Wgt BFL", "13012", "Lbs"},
    {"BalancedFieldWithinRunway", SearchKind::BalancedField, "BFL", "5400", "FT", 16049.6, 0, 6000, 0,
     "BFL (16050 max)", "5400", "FT"},
    {"BalancedFieldWithoutResultAtTheEnteredWeight", SearchKind::BalancedField, "BFL", "Invalid", "", 15426, 0, 6000,
     0, "Max Wgt BFL", "15426", "Lbs"},
    {"TakeoffDistanceMaxWgtField", SearchKind::TakeoffDistance, "Max Wgt Field", "6400", "FT", 13500, 0, 6000, 0,
     "Max Wgt Field", "13500", "Lbs"},
    {"TakeoffDistanceWithin", SearchKind::TakeoffDistance, "T/O Distance", "5100", "FT", 16800, 0, 6000, 0,
     "T/O Dist(16800 max)", "5100", "FT"},
    {"TakeoffDistanceGradientAndRunwayForceMaxWgt", SearchKind::TakeoffDistance, "T/O Distance", "5100", "FT", 16800,
     0, 6000, 2.5f, "Max Wgt Field", "16800", "Lbs"},
    {"FinalSegMaxWgtName", SearchKind::FinalSegment, "Max Wgt Final Seg", "2.9", "%", 15000, 0, 6000, 2.5f,
     "Max Wgt Final Seg", "15000", "Lbs"},
    {"EnrouteMaxWgtName", SearchKind::FinalSegment, "Max Wgt Enroute", "2.9", "%", 15000, 0, 6000, 2.5f,
     "Max Wgt Enroute", "15000", "Lbs"},
    {"FinalSegOtherNameShowsPathGradient", SearchKind::FinalSegment, "Max Wgt Final Segment", "2.9", "%", 15000, 0,
     6000, 2.5f, "t Final Se(15000 max)", "2.6", "%"},
    {"ClimbGradientMaxWgtPath", SearchKind::ClimbGradient, "Max Wgt Path", "2.1", "%", 12900, 0, 6000, 2.5f,
     "Max Wgt Path", "12900", "Lbs"},
    {"ClimbGradientWithin", SearchKind::ClimbGradient, "Climb Gradient", "3.4", "%", 16000, 0, 6000, 2.5f,
     "T/O Path (16000 max)", "3.4", "%"},
    {"SecondSegmentMaxWgt", SearchKind::SecondSegment, "Max Wgt 2nd Seg", "2.1", "%", 14100, 0, 0, 2.5f,
     "Max Wgt 2nd Seg", "14100", "Lbs"},
    {"SecondSegmentWithin", SearchKind::SecondSegment, "2nd Segment", "3.1", "%", 16900, 0, 0, 2.5f,
     "2nd Seg (16900 max)", "3.1", "%"},
    {"SecondSegmentGradientAndRunwayForceMaxWgt", SearchKind::SecondSegment, "2nd Segment", "3.1", "%", 16900, 0,
     6000, 2.5f, "Max Wgt 2nd Seg", "16900", "Lbs"},
    {"SpeedIncreaseMaxWgt", SearchKind::SpeedIncrease, "Max Wgt w/10% Inc.", "12", "%", 13900, 0, 6000, 1.2f,
     "Max Wgt w/10% Inc.", "13900", "Lbs"},
    {"SpeedIncreaseNone", SearchKind::SpeedIncrease, "Speed Incr", "0", "%", 13900, 0, 6000, 1.2f, "Speed Increase",
     "0", "%"},
    {"NoKindChangesNothing", SearchKind::None, "Accel-Stop Ref", "5300", "FT", 13900, 0, 6000, 0, "Accel-Stop Ref",
     "5300", "FT"},
    {"AssumedTempChangesNothing", SearchKind::AssumedTemperature, "Assumed Temp.", "41.0", "FT", 13900, 0, 6000, 0,
     "Assumed Temp.", "41.0", "FT"},
    {"MetricWeightInANameInKilograms", SearchKind::TakeoffDistance, "T/O Distance", "5100", "FT", 16800, 0, 6000, 0,
     "T/O Dist(7602 max)", "5100", "FT", true},
    {"MetricBalancedFieldNameInKilograms", SearchKind::BalancedField, "BFL", "5400", "FT", 16049.6, 0, 6000, 0,
     "BFL (7262 max)", "5400", "FT", true},
    {"MetricSecondSegmentNameInKilograms", SearchKind::SecondSegment, "2nd Segment", "3.1", "%", 16900, 0, 0, 2.5f,
     "2nd Seg (7647 max)", "3.1", "%", true},
    {"MetricClimbPathNameInKilograms", SearchKind::ClimbGradient, "Climb Gradient", "3.4", "%", 16000, 0, 6000, 2.5f,
     "T/O Path (7240 max)", "3.4", "%", true},
    {"MetricFinalSegNameInKilograms", SearchKind::FinalSegment, "Max Wgt Final Segment", "2.9", "%", 15000, 0, 6000,
     2.5f, "t Final Se(6787 max)", "2.6", "%", true},
    {"MetricWeightValueStaysInPoundsForTheGrid", SearchKind::TakeoffDistance, "Max Wgt Field", "6400", "FT", 13500, 0,
     6000, 0, "Max Wgt Field", "13500", "Lbs", true},
    {"ZeroWeightShowsEmptyInNamesAndZeroAsValue", SearchKind::BalancedField, "BFL", "6400", "FT", 0, 0, 6000, 0,
     "Max Wgt BFL", "0", "Lbs"},
};

class SearchLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(SearchLabels, NameValueAndUnit) {
  const LabelCase& c = GetParam();
  RowTexts row{c.nameIn, c.valueIn, c.unitIn};
  ReverseFlg({c.kind, c.trialWeight, c.fieldLen, c.rwyLength, c.reqGradient, 2.6f, c.metric}, row);
  EXPECT_EQ(row.name, c.nameOut);
  EXPECT_EQ(row.value, c.valueOut);
  EXPECT_EQ(row.unit, c.unitOut);
}

INSTANTIATE_TEST_SUITE_P(EachKind, SearchLabels, ::testing::ValuesIn(kLabelCases),
                         [](const auto& info) { return std::string(info.param.title); });

}  // namespace
