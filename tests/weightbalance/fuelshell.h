// The main window on a temporary aircraft folder for the fuel pages: the
// aircraft "TJ1" with fuel-flow files, and a small station table standing in
// for the weight and balance behind the fuel page's link to it. With
// XEV_SCREENSHOT_DIR set, `saveShot` keeps a picture of the window there.
#pragma once
#include <map>

#include "app/shellfixture.h"
#include "weightbalance/weightbalancefeature.h"
#include "fuelfiles.h"
#include "weightbalance/fuelcalcpage.h"
#include "weightbalance/tankeringpage.h"

namespace xev::testing {

inline constexpr int kBackKey = 7;
inline constexpr int kCalcKey = 8;
inline constexpr int kCloseKey = 12;

class FuelShell : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    form->files.folders.DataFolder = dir.path();
    form->files.folders.ACFolder = dir.path();
    form->st.aircraft.ACName[0] = "N1TJ";
    form->st.aircraft.ACType[0] = kTestType;
    form->st.aircraft.CurrentAC = 0;
    form->files.currentAircraftType = [this] { return form->st.aircraft.currentType(); };
    layOut();
    toMainMenu();
    installStations();
  }

  TankeringPage& tanker() { return *form->weightBalance->tankeringPage; }
  FuelCalcPage& fuel() { return *form->weightBalance->fuelCalcPage; }

  void write(const QString& name, const QStringList& records) { writeFuelFile(dir.path(), name, records); }
  void writeTable(const QString& name, const std::vector<FlowPoint>& points) { write(name, flowRecords(points)); }
  // Two Machs; the first with two flight levels, the second with one.
  void writeIndexes() {
    write("TJ1_FFindex.qtz", {indexRecord("M.70", "70"), indexRecord("M.74", "74")});
    write("TJ1_FF70index.qtz", {indexRecord("FL350", "350"), indexRecord("FL390", "390")});
    write("TJ1_FF74index.qtz", {indexRecord("FL410", "410")});
  }

  // The stand-in weight and balance: station texts by slot and the sums.
  void installStations() {
    FuelStationLink& link = form->st.fuel.stations;
    link.stationName = [this](int s) { return StaName[s]; };
    link.stationWeight = [this](int s) { return StaWgt[s]; };
    link.stationArm = [this](int s) { return StaArm[s]; };
    link.setStationWeight = [this](int s, const QString& t) { StaWgt[s] = t; };
    link.fCalculatedWgt = [this] { ++weightRuns; };
    link.weightSums = [this] { return sums; };
  }
  std::map<int, QString> StaName, StaWgt, StaArm;
  FuelWeightSums sums;
  int weightRuns = 0;

  bool keyLit(int i) const { return keyColour(i) == kVbYellow; }
  std::vector<int> litKeys() const {
    std::vector<int> lit;
    for (int i = 0; i < 17; ++i)
      if (keyLit(i)) lit.push_back(i);
    return lit;
  }
  void saveShot(const QString& name) { saveScreenshot(form.get(), name); }
};

}  // namespace xev::testing
