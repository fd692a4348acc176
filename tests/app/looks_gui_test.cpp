// Looking changes nothing. On the demo, through the window: N303XJ loaded as
// the crew loads it and its takeoff computed, then a page opened and left,
// or a settings save that leaves the aircraft's definition as it was (the
// fuel page opened and left with Back, a User Information name or Meters
// saved, the Setup and Defaults pages opened and left with Main, the same
// aircraft chosen and saved again). The station table, the cabin, the burn
// and the loading's figures are the ones before, and computing again gives
// the same results. A definition that really changes (another aircraft, a
// definition file changed since) reloads the loading and says once which
// entries it replaced.
#include <QCheckBox>

#include "app/companyinfopage.h"
#include "app/loadingroad.h"
#include "weightbalance/weightbalancefeature.h"

namespace xev::testing {
namespace {

// Declared before the struct that compares one by its defaulted ==, so that
// every compiler finds it there.
bool operator==(const StationTable& a, const StationTable& b) {
  return a.StaName == b.StaName && a.StaWgt == b.StaWgt && a.StaArm == b.StaArm;
}

// What the crew's loading is and the figures made of it.
struct LoadingSeen {
  StationTable stations;
  std::vector<QString> seats;  // every cell's occupant code
  QString burn;
  std::array<QString, kLoadingRows> rows;
  std::array<int, 6> alerts{};
  Single zeroFuelCG = 0, takeoffCG = 0, landingWeight = 0;
  bool entered = false;

  bool operator==(const LoadingSeen&) const = default;
};

class Looks : public LoadingRoad {
 public:
  using LoadingRoad::click;
  using LoadingRoad::key;
  using LoadingRoad::selectAircraft;
  using LoadingRoad::toMainMenu;
  using LoadingRoad::typeOver;
  Form1& window() { return *form; }

 protected:
  LoadingSeen seen() {
    const WeightBalanceState& wb = form->st.wb;
    LoadingSeen s;
    s.stations = wb.stations;
    for (int c = 0; c < kSeatColumns; ++c)
      for (int r = 0; r < kSeatRows; ++r) s.seats.push_back(wb.seats.SeatAssign(c, r));
    s.burn = wb.burnText;
    s.rows = wb.loading.value;
    s.alerts = wb.loading.alerts;
    s.zeroFuelCG = wb.loading.zeroFuelCGInches();
    s.takeoffCG = wb.loading.takeoffCGInches();
    s.landingWeight = wb.loading.LandingWgt;
    s.entered = wb.loadingEntered;
    return s;
  }
  // The loading's figures as the crew reads them, to say what differs.
  static std::string said(const LoadingSeen& s) {
    return QStringList({s.rows[3], s.rows[4], s.rows[7], s.rows[9], s.stations.StaWgt[11], s.stations.StaWgt[12],
                        s.stations.StaWgt[18], s.burn})
        .join(" / ")
        .toStdString();
  }
  QStringList figures() { return {grossWeightBox(), gridValue("V1"), gridValue("Vr"), gridValue("V2"), gridValue("T/O Dist")}; }
  QStringList wbMessages() {
    QStringList out;
    for (const auto& m : messages.shown)
      if (m.title == QLatin1String("W&B")) out << m.text;
    return out;
  }
};

struct Look {
  const char* name;
  std::function<void(Looks&)> look;
  bool backAndNext;  // computed again from the results page the look leaves on screen
};
void PrintTo(const Look& l, std::ostream* os) { *os << l.name; }

class EachLook : public Looks, public ::testing::WithParamInterface<Look> {};

const Look kLooks[] = {
    {"FuelPageOpenedAndLeft",
     [](Looks& t) {
       t.key(kRoadCalc);
       ASSERT_TRUE(isShown(t.window().weightBalance->fuelCalcPage->FuelCalc));
       t.key(kRoadBack);
     },
     true},
    {"FuelPageOpenedTwiceAndBagsTypedWithoutAWeight",
     [](Looks& t) {
       t.key(kRoadCalc);
       t.key(kRoadBack);
       t.key(kRoadCalc);
       t.typeOver(t.window().weightBalance->fuelCalcPage->Text10[0], "500");
       t.key(kRoadBack);
     },
     true},
    {"UserInformationNameSaved",
     [](Looks& t) {
       t.toMainMenu();
       t.click(t.window().AccessButton0);
       t.typeOver(t.window().companyInfoPage->Text1[12], "Another Crew");
       t.key(kRoadSave);
     },
     false},
    {"MetersTickedAndSaved",
     [](Looks& t) {
       t.toMainMenu();
       t.click(t.window().AccessButton0);
       t.click(t.window().companyInfoPage->Check1[1]);
       t.key(kRoadSave);
       ASSERT_EQ(t.window().st.settings.MetricUnits, 1);
     },
     false},
    {"SetupOpenedAndLeft",
     [](Looks& t) {
       t.toMainMenu();
       t.click(t.window().AccessButton1);
       ASSERT_TRUE(isShown(t.window().weightBalance->wbCalcPage->WBCalcFrame));
       t.key(kRoadMain);
     },
     false},
    {"SetupPagesWalkedAndLeft",
     [](Looks& t) {
       t.toMainMenu();
       t.click(t.window().AccessButton1);
       for (int i = 0; i < 3; ++i) t.key(kRoadNext);
       t.key(kRoadMain);
     },
     false},
    {"DefaultsOpenedAndLeft",
     [](Looks& t) {
       t.toMainMenu();
       t.click(t.window().AccessButton2);
       t.key(kRoadNext);
       t.key(kRoadNext);
       t.key(kRoadMain);
     },
     false},
    {"SameAircraftChosenAndSaved", [](Looks& t) { t.selectAircraft("N303XJ"); }, false},
};

TEST_P(EachLook, LeavesTheLoadingAndItsFiguresAsTheyWere) {
  const Look& l = GetParam();
  selectAircraft("N303XJ");
  weightAndBalance(n303xjTrip());
  takeoffResults();
  const LoadingSeen before = seen();
  const QStringList figuresBefore = figures();
  ASSERT_EQ(before.stations.StaWgt[11], "2500");
  ASSERT_EQ(before.rows[7], "14920");
  messages.shown.clear();

  l.look(*this);
  const LoadingSeen after = seen();
  EXPECT_TRUE(after == before) << said(before) << "\n   became " << said(after);
  EXPECT_TRUE(after.stations == before.stations);
  EXPECT_EQ(after.seats, before.seats);
  EXPECT_EQ(wbMessages(), QStringList()) << "nothing was replaced to tell of";

  // Computed again, the figures are the same: the takeoff of the same loading.
  if (l.backAndNext) {
    ASSERT_TRUE(isShown(results().PerfFrame));
    key(kRoadBack);
    key(kRoadNext);
  } else {
    performanceAgain();
  }
  ASSERT_TRUE(isShown(results().PerfFrame));
  const QStringList figuresAfter = figures();
  // Meters reads the field's boxes in metres from now on (the window says
  // so): a change of the conditions, not of the loading.
  if (QString(l.name) != "MetersTickedAndSaved") {
    EXPECT_EQ(figuresAfter, figuresBefore);
  }
  EXPECT_TRUE(seen() == before);
  summaryAgain();
  EXPECT_EQ(summary().Label4[3]->text(), before.rows[3]);
  EXPECT_EQ(summary().Label4[7]->text(), before.rows[7]);
  EXPECT_EQ(summary().Text3->text(), "1500");
}

INSTANTIATE_TEST_SUITE_P(Cases, EachLook, ::testing::ValuesIn(kLooks),
                         [](const auto& info) { return std::string(info.param.name); });

// The crew's trip on N303XJ, with its figures computed.
class LoadedTrip : public Looks {
 protected:
  void SetUp() override {
    Looks::SetUp();
    selectAircraft("N303XJ");
    weightAndBalance(n303xjTrip());
    takeoffResults();
    messages.shown.clear();
  }
  QString definition() { return programFile("XEV_AC_N303XJ.qtz"); }
  void userInformationSaved() {
    toMainMenu();
    click(form->AccessButton0);
    typeOver(form->companyInfoPage->Text1[12], "Another Crew");
    key(kRoadSave);
  }
};

// A definition file changed under the loading (here by hand, outside the
// program): the next reading takes the loading from it, as the aircraft's
// own, and says once which of the crew's entries it replaced.
TEST_F(LoadedTrip, ADefinitionChangedSinceIsReadWholeAndTheReplacedEntriesNamed) {
  QByteArray file = read(definition());
  file.replace(R"("B3","Tail Cone","","372.0")", R"("B3","Tail Cone","","380.0")");
  write(definition(), file);
  userInformationSaved();
  EXPECT_EQ(wbMessages(), QStringList({"XEV_AC_N303XJ.qtz has changed since the loading was entered: the loading is "
                                       "read from it again, which replaces Wing Tanks 2500 lb (now 0 lb), Fuselage "
                                       "Tank 1200 lb (now 0 lb), Tail Cone 300 lb (now 0 lb)."}));
  const StationTable& t = form->st.wb.stations;
  EXPECT_EQ(t.StaArm[18], "380.0");
  EXPECT_EQ(t.StaWgt[11], "");
  EXPECT_EQ(t.StaWgt[18], "");
  // Told once: a second save reads the same definition and keeps what is now aboard.
  messages.shown.clear();
  userInformationSaved();
  EXPECT_EQ(wbMessages(), QStringList());
}

// The Setup entry drops the set-up edits never saved, and only those: the
// trip's loading stays. A set-up save writes the station weights the file
// held, not the trip's, and the trip keeps them.
TEST_F(LoadedTrip, SetUpDropsItsUnsavedEditsKeepsTheLoadingAndSavesNoTripWeight) {
  const QByteArray fileBefore = read(definition());
  toMainMenu();
  click(form->AccessButton1);
  WBCalcPage& page = *form->weightBalance->wbCalcPage;
  typeOver(page.txtStaWgt[2], "16000");  // Max Takeoff Weight, not saved
  EXPECT_EQ(form->st.wb.stations.StaWgt[22], "16000");
  key(kRoadMain);
  click(form->AccessButton1);
  EXPECT_EQ(form->st.wb.stations.StaWgt[22], "16500") << "the unsaved edit dropped";
  EXPECT_EQ(form->st.wb.stations.StaWgt[11], "2500") << "the trip's fuel kept";
  EXPECT_EQ(form->st.wb.stations.StaWgt[18], "300");

  typeOver(page.txtStaWgt[1], "10620");  // Basic Operating Weight, saved
  key(kRoadSave);
  EXPECT_EQ(wbMessages(), QStringList());
  const QByteArray written = read(definition());
  // The file keeps its station weights: only the basic weight changed.
  EXPECT_NE(written, fileBefore);
  EXPECT_TRUE(written.contains(R"("F1","Wing Tanks","","MN")")) << written.toStdString();
  EXPECT_TRUE(written.contains(R"("B3","Tail Cone","","372.0")"));
  EXPECT_TRUE(written.contains(R"("W1","Basic Operating Weight","10620","287.9")"));
  EXPECT_EQ(form->st.wb.stations.StaWgt[11], "2500");
  EXPECT_EQ(form->st.wb.loading.value[7], "15020");  // 14920 + 100 lb of basic weight
  // Read again after the save, it is the definition the loading stands on.
  key(kRoadMain);
  click(form->AccessButton1);
  EXPECT_EQ(form->st.wb.stations.StaWgt[11], "2500");
  EXPECT_EQ(wbMessages(), QStringList());
}

// Seats clicked and left without Next are the cabin the loading counts: a
// settings save keeps them.
TEST_F(LoadedTrip, ASettingsSaveKeepsTheCabinAsClicked) {
  toMainMenu();
  click(form->Button1320);
  click(form->LeftSide[0]);  // male
  clickSeat(3, 1);
  const QString seated = form->st.wb.seats.SeatAssign(1, 3);
  ASSERT_EQ(seated, "M");
  const Single passengers = form->st.wb.pax.PaxWeight;
  key(kRoadMain);
  userInformationSaved();
  EXPECT_EQ(form->st.wb.seats.SeatAssign(1, 3), seated);
  EXPECT_FLOAT_EQ(form->st.wb.pax.PaxWeight, passengers);
  EXPECT_EQ(form->st.wb.loading.value[7], "15125");
}

}  // namespace
}  // namespace xev::testing
