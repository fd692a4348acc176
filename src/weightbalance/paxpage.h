// The seat page (frame "Pax"): the cabin drawn seat by seat in the grid
// SeatsGrid, the passenger kind the next click on a seat applies (chosen on
// the bezel's left side keys, shown in the kind boxes), the typed weight of a
// passenger of entered weight, and the season of the standard weights. The
// page moves texts and draws; the seat map, the sums and the files are the
// models' (seatmap.h, paxsums.h, seatfiles.h).
#pragma once
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include "platform/flexgrid.h"
#include "weightbalance/paxsums.h"

namespace xev {

class KeystrokeEntry;

class Designer;
struct WeightBalancePages;

class PaxPage {
 public:
  // Builds the page's controls at their design places on the window, adding
  // them to its control collection, and wires the left side keys. The page
  // object lives as long as its frame.
  static PaxPage* build(Designer& d, WeightBalancePages& pages);

  // ---- controls -------------------------------------------------------------
  QFrame* Pax = nullptr;
  FlexGrid* SeatsGrid = nullptr;
  QCheckBox* MalePax = nullptr;
  QCheckBox* FemalePax = nullptr;
  QCheckBox* ChildPax = nullptr;
  QCheckBox* EmptyPax = nullptr;
  QCheckBox* OtherPax = nullptr;
  QCheckBox* Summer = nullptr;
  QLineEdit* ActualWgt = nullptr;  // weight of a passenger of entered weight, pounds
  QLabel* SeatNote = nullptr;      // what the page could not read or draw

  // ---- passenger kinds and season (side keys) --------------------------------
  void SetLeftButton(int profile);
  void fMalePax() { SetLeftButton(1); }
  void fFemalePax() { SetLeftButton(2); }
  void fChildPax() { SetLeftButton(3); }
  void fEmptyPax() { SetLeftButton(4); }
  void fOtherPax() { SetLeftButton(5); }
  void fSummer();
  void LeftSide_Click(int Index);
  // Shows the season in force: the Summer box, the season key, the tooltips.
  void showSeason();

  // ---- passenger sums -----------------------------------------------------
  void CalculatePaxMnt();
  // The passenger sums of the seat map as it stands, nothing drawn: nobody
  // is aboard an aircraft without a seat-arm file. CalculatePaxMnt's sums;
  // returns what the arm files gave.
  SeatArmsRead sumSeatPassengers();

  // ---- seat map -------------------------------------------------------------
  void SeatsStartup();
  void fSeatsDone();
  void SeatsGrid_Click();
  void CreateLayout();
  // The CLR key: every seat emptied, the saved assignments deleted, the map
  // loaded again.
  void clearSeats();

  // A click on seat (CurrentCol, CurrentRow): the occupant kind ticked goes
  // into it, then the passenger sums follow.
  void ChangePaxSeat(int CurrentCol, int CurrentRow);

 private:
  explicit PaxPage(WeightBalancePages& pages) : p_(pages) {}
  void buildControls(Designer& d, int left, int top);
  void connectEvents();
  void showNotes();
  WeightBalancePages& p_;
  // The own-weight box, judged at every change: a refused entry places no
  // passenger until the crew corrects it.
  KeystrokeEntry* weightEntry_ = nullptr;
  // The notes of the page, each kept until its own step runs again.
  QString layoutNote_, picturesNote_, sumsNote_, entryNote_;
};

}  // namespace xev
