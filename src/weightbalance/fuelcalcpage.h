// The fuel loading page (frame "FuelCalc"), opened by Calc on the results
// page: the crew picks or types a maximum weight and sees the fuel the
// aircraft can take, spread over up to three tanks in station order, with
// the gallons to add to each. The desired loads become the tanks' weights in
// the weight and balance. Weights in pounds, volumes in US gallons.
#pragma once
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <optional>

#include "weightbalance/fuelloading.h"

namespace xev {

class Designer;
struct FuelPages;
struct FuelStationLink;
class KeystrokeEntry;

class FuelCalcPage {
 public:
  FuelCalcPage(Designer& d, FuelPages& pages, int left, int top);

  // ---- controls -------------------------------------------------------------
  QFrame* FuelCalc = nullptr;
  QComboBox* Combo1 = nullptr;               // "Max T/O Wgt"
  std::array<QLineEdit*, 2> Text10{};        // bag/pax weight, available fuel
  std::array<QLabel*, kFuelTanks> Label26{};   // tank names
  std::array<QLineEdit*, kFuelTanks> Text11{}; // desired lbs
  std::array<QLineEdit*, kFuelTanks> Text12{}; // lbs in tank
  std::array<QLineEdit*, kFuelTanks> Text13{}; // gals to add
  std::array<QLabel*, 7> FuelCaption{};        // the row captions and units
  QLabel* FuelMessage = nullptr;               // tables missing, entries refused

  // ---- procedures and event handlers ------------------------------------------
  void ShowFuelCalc();
  void CheckFuelCalc();
  void Combo1_Click(int index);
  void Combo1_Change();
  void Text10_KeyUp(int Index);
  void Text11_Change(int Index);
  void Text12_Change(int Index);

  // ---- state ------------------------------------------------------------------
  long FuelCalcWeight = 0;                // the chosen weight, lb
  std::array<Single, 15> TankCapacity{};  // by station slot, 11..13 used; lb

  static QString designTankCaption(int k);

 private:
  void connectEvents();
  void say(const QString& text);
  void sayRefusal(const std::optional<QString>& refusal);
  void sayNoFuelPlanned(const QString& why);
  // False, with the reason on the page, while the weight sums are not
  // installed or the passengers could not be counted.
  bool weightSumsKnown();
  void showTankColumn(int k, bool shown);
  // Reads the tanks' capacities and says which named tanks cannot be
  // planned, and why.
  void loadTankCapacities();
  // The gallons to add to tank k; a tank that holds more than desired takes
  // none, and the page says so.
  void showGallons(int k);
  std::vector<ResultLine> resultLines() const;
  const FuelStationLink& stations() const;
  // The page's own writing of a desired load (the plan, an opening).
  void writeDesired(int k, const QString& text);
  // The Bag/Pax weight the page may plan with: a number, none being typed,
  // and what the aircraft can carry at most. Otherwise names it and takes
  // away the available fuel beside it.
  bool bagPaxUsable();
  bool refusalShown_ = false;  // the message line names a refused entry
  // A weight has been chosen (picked or typed) since the page opened: until
  // then no available fuel is computed, and a refused choice takes it back.
  bool weightChosen_ = false;
  // The refusal standing in a tank's in-tank box and in its desired box
  // (a load beyond the tank): no gallons are shown from that tank until the
  // box is mended.
  std::array<std::optional<QString>, kFuelTanks> inTankRefusal_{};
  std::array<std::optional<QString>, kFuelTanks> desiredRefusal_{};
  // The desired loads, each stored as a tank weight at every keystroke.
  std::array<KeystrokeEntry*, kFuelTanks> desired_{};
  // The load each tank held when the crew selected its desired box, or
  // began a new entry in it (typing over the box's text, a paste), or the
  // page last wrote it: a desired load beyond the tank gives it back, not
  // the load the keystrokes before it made ("900" on the way to "9000").
  std::array<QString, kFuelTanks> loadWhenSelected_{};
  std::array<QString, kFuelTanks> desiredText_{};  // the desired box's text at its last change
  void holdTankLoad(int k);
  bool fillingBagPax_ = false;  // the page puts the loading's bags and passengers in the box as it opens
  bool planning_ = false;      // the page writes the plan (its own negative loads are made 0 after)
  // The named tanks and which of them can be planned (a capacity known).
  std::array<TankPlan, kFuelTanks> plans_{};
  QString tanksNote_;          // which tanks cannot be planned, and why
  FuelPages& p_;
};

}  // namespace xev
