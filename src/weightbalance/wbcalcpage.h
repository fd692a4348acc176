// The station pages (frame WBCalcFrame): the station table five slots at a
// time, in trip mode (the crew's person, fuel and baggage stations with
// their moments, the ramp weight and CG), in the station defaults set-up
// (season settings and the default stations) and in the aircraft set-up
// (weights, limits, rates). Every keystroke in a box goes into the table and
// redraws the page. Which row shows what is the model's (stationpages.h).
#pragma once
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <functional>

#include "weightbalance/stationentry.h"
#include "weightbalance/stationpages.h"

namespace xev {

class Designer;
struct WeightBalancePages;

class WBCalcPage {
 public:
  WBCalcPage(Designer& d, WeightBalancePages& pages, int left, int top);

  // ---- controls (arrays by row: 0 header, 1..5 stations, 6 totals) -----------
  QFrame* WBCalcFrame = nullptr;
  std::array<QLabel*, kTotalsRow + 1> lblStaName{};
  std::array<QLineEdit*, kTotalsRow + 1> txtStaName{};
  std::array<QLineEdit*, kTotalsRow + 1> txtStaWgt{};
  std::array<QLineEdit*, kTotalsRow + 1> txtStaArm{};
  std::array<QLabel*, kTotalsRow + 1> lblStaArm{};
  QLabel* lblStaWgt0 = nullptr;
  QLabel* NewWgt = nullptr;
  QLabel* NewCG = nullptr;
  QLabel* StationNote = nullptr;  // why an entry was refused

  // ---- pages ------------------------------------------------------------------
  void wbpages(int page, int wbsetupmode);
  void fStation6_10();
  void fStationFuel();
  void fStationBags();

  // ---- edit cycle -----------------------------------------------------------
  void txtStaName_Change(int Index);
  void txtStaWgt_Change(int Index);
  void txtStaArm_Change(int Index);

  // ---- entries ----------------------------------------------------------------
  // The trip weight and balance at its seat map.
  void fCalculateWB();
  // The "Defaults" (kDefaultsMode) or "Setup" (kAircraftMode) entry once the
  // settings password has been given.
  void enterSetup(int mode);

  // The note of a refused entry the crew is still typing on behind (empty
  // when none stands): Save writes nothing while one does, since the box
  // shows only the keys before the refused one.
  QString heldRefusal() const { return refusal_.box ? refusal_.note : QString(); }

  // ---- bezel keys on the page ---------------------------------------------------
  // Crew (2), Fuel (3) and Bags (4).
  void StationKey(int Index);
  void BackKey();
  void NextKey();

  // What the station pages call of the weight and balance built apart, each
  // once its part has installed it here: the weight and moment sums of the
  // current load (fCalculatedWgt and fCalculatedMnt, then their results),
  // the trip summary beside the head (fshowCG) and hiding the load sheet
  // (Form2). Until the sums are installed a trip page shows no ramp weight,
  // no CG and no tank moment.
  std::function<StationTotals()> fCalculatedTotals;
  std::function<void()> fshowCG;
  std::function<void()> hideLoadSheet;

 private:
  void buildControls(Designer& d, int left, int top);
  void connectEvents();
  StationTotals tripTotals();
  void showView(const StationPageView& v);
  // The seat map shown at its place, 60 twips left of and above the pages'.
  void showSeatMap();
  // Stores an edit of row Index's box in its column; false when nothing was stored.
  bool edited(QLineEdit* box, std::array<QString, kStationSlots>& column, StationColumn kind, int Index);
  int pageShown() const;
  // On a trip page: why the passengers could not be counted, if they could
  // not (a damaged seat file), in place of a note of the same kind.
  void showPassengerProblem();
  QString passengerNote_;
  // A refused entry of a box: the keys typed on behind it (nothing taken
  // out) stay refused, so that "1e400" never becomes 1400 lb, nor "1,5" 15.
  // It ends when the crew takes characters out, Backspace or Delete in the
  // emptied box included, and whenever a page is drawn.
  struct HeldRefusal {
    QLineEdit* box = nullptr;
    int slot = -1;
    QString note;
  };
  HeldRefusal refusal_;
  void endRefusalOnErase(QLineEdit* box);
  // Runs the first row of the station pages' key table that answers the
  // bezel key Index on the page shown.
  void runKey(int Index);
  WeightBalancePages& p_;
};

}  // namespace xev
