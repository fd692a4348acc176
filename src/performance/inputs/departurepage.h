// The departure climb-gradient page (frame "Departure"): a departure
// procedure's required gradient (ft/NM to percent, gross and net with the
// chosen safety margin) up to an altitude, or a controlling obstacle's height
// (ft above ground) and horizontal distance (ft). The caption of Label6 is
// the page's mode flag for the rest of the program: "Ft" is obstacle mode.
#pragma once
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "ui/controls.h"
#include "performance/engine/perfinputs.h"

namespace xev {

class Designer;

class DeparturePage {
 public:
  // Builds the page's controls at their design places inside a new frame on
  // `window`, adding each to the window's control collection.
  DeparturePage(Designer& d, ControlAdder controls, QWidget* window, int left, int top);

  // ---- controls -------------------------------------------------------------
  QFrame* Departure = nullptr;
  QPushButton* Command5 = nullptr;       // mode switch
  QLineEdit* FtNMGradient = nullptr;     // ft/NM, or obstacle height (ft AGL)
  QLineEdit* GrossGradient = nullptr;    // %
  QLineEdit* RequiredGradient = nullptr; // net %
  QLineEdit* DPtop = nullptr;            // altitude MSL, or horizontal distance (ft)
  QLabel* Label6 = nullptr;              // the unit of DPtop: "Ft MSL" (procedure) or "Ft" (obstacle), "M" in metres
  std::array<QLabel*, 25> Label1{};      // members 8 and 17 to 24 on this page
  std::array<QRadioButton*, 2> Chg19{};       // "0.8%", "24%"
  std::array<QRadioButton*, 2> BankNeeded{};  // "No", "Yes"
  std::array<QRadioButton*, 2> Dry{};         // "Wet", "Dry"

  // ---- event handlers ---------------------------------------------------------
  void Command5_Click();
  void FtNMGradient_Change();
  void GrossGradient_Change();
  void DPtop_Change();
  void Chg19_Click(int Index);

  // The page's mode: the obstacle entry (height and distance) or the
  // procedure entry. Kept apart from the unit labels, which also name the
  // unit the boxes are read in.
  bool obstacleMode() const { return obstacle_; }
  // The unit labels of the height boxes, in the unit they are read in
  // (metres when the metric option is on).
  void showUnits(bool metric);
  // The page as the takeoff path reads it.
  DepartureEntries entries() const;

  static QString procedureCaption() { return QStringLiteral("DP / ODP / SID"); }
  static QString obstacleCaption() { return QStringLiteral("Controlling Obstacle"); }
  static QString lengthUnit(bool metric) { return metric ? QStringLiteral("M") : QStringLiteral("Ft"); }

 private:
  QRadioButton* optionButton(ControlAdder controls, QButtonGroup* group, const QString& name, int index,
                             const QString& caption, int left, int top, int width);
  void connectEvents();
  void showNet();
  bool obstacle_ = false;
  bool metric_ = false;
};

}  // namespace xev
