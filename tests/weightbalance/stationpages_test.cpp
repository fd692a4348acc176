// The station pages as data: the layout of every page each mode reaches,
// the captions, the moments and totals of the trip pages and the slot an
// edit lands in.
#include "weightbalance/stationpages.h"

#include <gtest/gtest.h>

#include "performance/engine/altimeter.h"
#include "platform/qstring_print.h"
#include "stationlayouts.h"

namespace xev {
namespace {

using stationlayouts::LayoutCase;

StationPageInputs inputs(int mode, int page, bool maintenance = false) {
  StationPageInputs in;
  in.mode = mode;
  in.page = page;
  in.maintenance = maintenance;
  in.acType = QStringLiteral("XJ100");
  return in;
}

class ResultingLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ResultingLayout, ShowsTheBoxesOfItsModeAndPage) {
  const LayoutCase& c = GetParam();
  const StationPageView v = stationPageView(stationlayouts::namedTable(), inputs(c.mode, c.page, c.maintenance));
  for (int i = 1; i <= 5; ++i) {
    const StationRowView& r = v.rows[std::size_t(i)];
    EXPECT_EQ(stationlayouts::rowLetters(r.lblStaName, r.txtStaName, r.txtStaWgt, r.txtStaArm, r.lblStaArm),
              c.rows[std::size_t(i - 1)])
        << "row " << i;
  }
  EXPECT_EQ(v.totals, c.trip);
  EXPECT_EQ(v.typeBox, !c.trip);
  EXPECT_EQ(v.totalsCaption, c.trip ? "Ramp Wt/CG" : "FAA A/C Design.");
  if (!c.trip) {
    EXPECT_EQ(v.typeText, "XJ100");
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, ResultingLayout, ::testing::ValuesIn(stationlayouts::kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

struct CaptionCase {
  const char* name;
  int mode, page;
  const char* frame;
  const char* weight;
  const char* arm;
};

const CaptionCase kCaptions[] = {
    {"TripPersons", 0, 2, "Station", "Weight", "Mnt/100"},
    {"DefaultsSeason", 1, 1, "Station", "Summer", "Winter"},
    {"DefaultsPersonsKeepTheLeadingBlanks", 1, 2, "Station", "Weight", "  Arm"},
    {"AircraftWeights", 2, 5, "Weight", "Lbs", "  CG"},
    {"AircraftLimits", 2, 7, "Limits", "Weight", "  CG"},
    {"AircraftRatesHaveNoArmHeader", 2, 8, "Rates", "Rates", ""},
};

class PageCaptions : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(PageCaptions, ComeFromThePageTable) {
  const CaptionCase& c = GetParam();
  const StationPageView v = stationPageView(StationTable{}, inputs(c.mode, c.page));
  EXPECT_EQ(v.frameCaption, c.frame);
  EXPECT_EQ(v.weightHeader, c.weight);
  EXPECT_EQ(v.armHeader, c.arm);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageCaptions, ::testing::ValuesIn(kCaptions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StationPages, RowsShowTheirSlotsTexts) {
  const StationTable t = stationlayouts::namedTable();
  const StationPageView v = stationPageView(t, inputs(kAircraftMode, 6));
  EXPECT_EQ(v.rows[2].name, "Station 27");
  EXPECT_EQ(v.rows[2].weight, "270");
  EXPECT_EQ(v.rows[2].arm, "127");
  // Set-up pages show the arm itself as the fixed arm text.
  EXPECT_EQ(v.rows[2].armCaption, "127");
}

TEST(StationPages, TripPageOneIsTheSeatMapNotAStationPage) {
  const StationPageView v = stationPageView(stationlayouts::namedTable(), inputs(kTripMode, 1));
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(v.rows[std::size_t(i)].lblStaName) << i;
  EXPECT_FALSE(v.totals);
}

StationTable fuelTable() {
  StationTable t;
  const char* names[] = {"Wing", "Fuselage", "Tip", "Aux", "Taxi Fuel"};
  const char* weights[] = {"1000", "500", "0", "200", "150"};
  const char* arms[] = {"300", "MN", "320", "310.5", ""};
  for (int i = 0; i < 5; ++i) {
    t.StaName[std::size_t(11 + i)] = names[i];
    t.StaWgt[std::size_t(11 + i)] = weights[i];
    t.StaArm[std::size_t(11 + i)] = arms[i];
  }
  return t;
}

TEST(TripFuelPage, TanksShowTheirOwnMomentsAndTheFourthStationWeightTimesArm) {
  StationPageInputs in = inputs(kTripMode, kFuelPage);
  // Tank 1's moment differs from weight x arm (300000) as a moment table gives it.
  in.totals.TankMoment = {0, 301234.5f, 152000, 0};
  const StationPageView v = stationPageView(fuelTable(), in);
  EXPECT_EQ(v.rows[1].armCaption, "3012.345");
  EXPECT_EQ(v.rows[2].armCaption, "1520");
  EXPECT_EQ(v.rows[3].armCaption, "0");
  EXPECT_EQ(v.rows[4].armCaption, "621");  // 200 x 310.5 / 100
}

TEST(TripFuelPage, ATankWhoseMomentIsNotKnownShowsNoMoment) {
  StationPageInputs in = inputs(kTripMode, kFuelPage);
  in.totals.TankMoment = {0, 0, 152000, 0};
  in.totals.tankMomentKnown[2] = false;
  EXPECT_EQ(stationPageView(fuelTable(), in).rows[2].armCaption, "");
}

struct MomentCase {
  const char* name;
  const char* weight;
  const char* arm;
  const char* shown;
};

const MomentCase kMoments[] = {
    {"WeightTimesArmOverHundred", "170", "145.5", "247.35"},
    {"GeneralFormKeepsEveryDigit", "1234.5", "101.23", "1249.68435"},
    {"ZeroWeightShowsNothing", "0", "145", ""},
    {"NegativeWeightShowsNothing", "-20", "145", ""},
    {"EmptyWeightShowsNothing", "", "145", ""},
    {"TextAfterTheNumberIsPassedOver", "170 lb", "145", "246.5"},
    {"NoArmIsMomentZero", "170", "", "0"},
    {"AWeightBeyondADoubleShowsNothing", "1E999", "145", ""},
};

class TripMoment : public ::testing::TestWithParam<MomentCase> {};

TEST_P(TripMoment, IsShownDividedByHundred) {
  const MomentCase& c = GetParam();
  EXPECT_EQ(tripMomentText(c.weight, c.arm), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, TripMoment, ::testing::ValuesIn(kMoments),
                         [](const auto& info) { return std::string(info.param.name); });

struct TotalsCase {
  const char* name;
  Single weight, moment;
  bool known;
  const char* NewWgt;
  const char* NewCG;
};

const TotalsCase kTotals[] = {
    {"FiveHundredOverForty", 40, 500, true, "40", "12.5"},
    {"TwoDecimalsAtMost", 16540.5f, 5053123, true, "16540.5", "305.5"},
    {"WholeCGHasItsPoint", 100, 30000, true, "100", "300."},
    {"ZeroWeightShowsNoCG", 0, 500, true, "0", ""},
    {"NegativeWeightShowsNoCG", -10, 500, true, "-10", ""},
    {"UnknownMomentShowsNoCG", 16000, 4800000, false, "16000", ""},
};

class RampTotals : public ::testing::TestWithParam<TotalsCase> {};

TEST_P(RampTotals, ShowWeightAndCG) {
  const TotalsCase& c = GetParam();
  StationPageInputs in = inputs(kTripMode, 2);
  in.totals.CalculatedWgt = c.weight;
  in.totals.CalculatedMnt = c.moment;
  in.totals.momentKnown = c.known;
  const StationPageView v = stationPageView(StationTable{}, in);
  EXPECT_EQ(v.NewWgt, c.NewWgt);
  EXPECT_EQ(v.NewCG, c.NewCG);
}

INSTANTIATE_TEST_SUITE_P(Totals, RampTotals, ::testing::ValuesIn(kTotals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StationPages, AnEditLandsInTheSlotTheRowShows) {
  EXPECT_EQ(editSlot(0, 2, 1), 6);
  EXPECT_EQ(editSlot(0, 3, 5), 15);
  EXPECT_EQ(editSlot(kAircraftBasePage, 1, 1), 21);
  EXPECT_EQ(editSlot(kAircraftBasePage, 4, 5), 40);
  EXPECT_EQ(editSlot(0, 1, 0), -1);
  EXPECT_EQ(editSlot(20, 1, 1), -1);
}

TEST(StationPages, OnlyTheMaintenanceSettingOpensTheRenameMode) {
  EXPECT_TRUE(maintenanceRenameMode(kMaintenanceAltimeterInHg));
  EXPECT_TRUE(maintenanceRenameMode(fBarometric(QStringLiteral("9999")).inHg));
  EXPECT_FALSE(maintenanceRenameMode(29.92f));
  EXPECT_FALSE(maintenanceRenameMode(0));
}

}  // namespace
}  // namespace xev
