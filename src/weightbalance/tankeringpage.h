// The tankering page (frame "Tankering"): fuel prices at both airports, a
// rebate on a minimum purchase at the destination, flight time, takeoff
// weight, cruise Mach, flight level and temperature; Calc fills the grid of
// tankering cases for 100 to 2900 gallons. The numbers come from the fuel
// flow and tankering models; the page moves texts and reports what is
// missing on its own message line.
#pragma once
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <array>

#include "platform/flexgrid.h"
#include "weightbalance/fuelflow.h"
#include "weightbalance/tankering.h"

namespace xev {

class Designer;
struct FuelPages;

// The grid's column width: (grid width - 345) / 4 twips, rounded half to even.
int tankerColumnWidth(double gridWidthTwips);

class TankeringPage {
 public:
  TankeringPage(Designer& d, FuelPages& pages, int left, int top);

  // ---- controls -------------------------------------------------------------
  QFrame* Tankering = nullptr;
  QLineEdit* DepartPrice = nullptr;
  QLineEdit* ArrivePrice = nullptr;
  QLineEdit* RebateDollars = nullptr;
  QLineEdit* RebateGal = nullptr;
  QLineEdit* FlightTime = nullptr;
  QLineEdit* MTOW = nullptr;
  QComboBox* Mach = nullptr;
  QComboBox* FlightLevel = nullptr;
  QComboBox* CruiseTemp = nullptr;
  FlexGrid* GridTankered = nullptr;
  std::array<QLabel*, 10> lblStaName{};  // the captions beside the boxes
  QLabel* TankerMessage = nullptr;       // what is missing or refused

  // ---- procedures and event handlers ------------------------------------------
  void ShowTanker();
  void PopMach();
  void PopFL();
  void Mach_Click();
  void FlightTime_Change();
  void MTOW_Change();
  // Computes the table from the page's entries and shows it; stops with a
  // message on the page when the table cannot be computed.
  void TankCalc();
  void FillTankerGrid();

  // ---- state ------------------------------------------------------------------
  MachList machs;
  int machCount = 0;  // entries of the last Mach fill
  FlightLevelList levels;
  int levelCount = 0;  // entries of the last flight-level fill
  QString CruiseISADev;  // "0", "-10", "10" or "20"; empty (0) until first set
  int FFBase = 0;  // the fuel flow at the takeoff weight, lb/h
  TankeringTable table;  // the last table computed

  static QString machIndexMissingMessage(const QString& fileName);

 private:
  void connectEvents();
  void say(const QString& text);
  void sayChoiceMissing();
  void sayIndexEntriesLeftOut(const FuelFlowFile& index, const IndexFill& fill);
  TankeringEntries entries() const;
  // The entry box of that name (as readTankeringEntries names a refused one).
  QLineEdit* entryBox(const QString& name) const;
  bool readTable(std::vector<FuelFlowRecord>& records);
  bool typingRefusalShown_ = false;  // the message line names a flight time or weight refused or awaited
  QString listProblem_;  // why the Mach or flight-level list is empty, if a file is to blame
  QString machIndexProblem_;  // the Mach index's part of it, standing until the Machs are read again
  FuelPages& p_;
};

}  // namespace xev
