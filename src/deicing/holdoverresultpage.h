// The holdover result page HOT(1): the holdover range from the season's table
// on a bar of ten cells shaded by the adverse factors, with the slider that
// picks the selected time; or, for ice pellets, snow pellets, hail and heavy
// precipitation, the allowance time or the refusal. Below it the countdown
// clock, which counts the selected time down from the start of the fluid
// application and keeps running while other pages are shown.
#pragma once
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <array>

namespace xev {

class Designer;
struct HoldoverPages;

class HoldoverResultPage {
 public:
  HoldoverResultPage(HoldoverPages& pages, Designer& d, int left, int top);

  // ---- controls -------------------------------------------------------------
  QFrame* HOT = nullptr;                // HOT(1)
  std::array<QLabel*, 10> Label18{};    // the bar's cells, 0 at the left
  std::array<QLabel*, 2> Label22{};     // low and high holdover time
  std::array<QLabel*, 8> Label20{};     // 0 "Selected", 1 "Range", 4 clock caption, 5 "Start Time", 7 note
  QScrollBar* HScroll2 = nullptr;       // the slider, 0..10
  QLabel* Image5 = nullptr;             // pointer over the selected cell
  QLineEdit* Text6 = nullptr;           // selected time, hours and two-digit minutes
  QPushButton* Command10 = nullptr;     // "Start Clock" / "Reset"
  QLabel* Label23 = nullptr;            // start time of the fluid application
  std::array<QPushButton*, 2> Command2{};  // "+", "-"
  std::array<QLabel*, 2> Label21{};     // hours and minutes left, seconds left
  QTimer* Timer1 = nullptr;             // one tick a second while the clock runs

  // ---- procedures and event handlers -----------------------------------------
  // The result of the input page's entries, once the Next key's check passed.
  void DeiceResult();
  // Looks the entries up in their holdover table; false (the crew told) when
  // the table is not there, which ends the Next step without a result.
  bool DeiceLookup();
  bool LoadDeiceLookup(const QString& filename);
  void DeicePellets();
  void HScroll2_Change();
  void Command2_Click(int Index);
  void Command10_Click();
  void Timer1_Timer();
  // The Back key on this page: the clock stops and the input page returns;
  // the start time of a clock that ran is kept for the next Start.
  void BackToInputs();

 private:
  void build(Designer& d, int left, int top);
  void connectEvents();
  // The intensity code of the current entries; none ("") when the chosen
  // precipitation does not offer intensities, whatever was chosen before.
  QString currentIntensityCode() const;
  void showBar(bool shown);
  void layOutBar(int score);
  bool rangeIsTimes() const;
  bool barShown() const { return !Label18[0]->isHidden(); }
  void startClock();
  void resetClock();
  void showStoppedClock();
  void showStartKept(bool kept);
  int nowMinutes() const;

  HoldoverPages& pages_;
  // The note an allowance result brings, restored when its clock is reset.
  QString resultNote_;
  // The start time shown was kept by Back from a clock that ran; it stays
  // until Reset.
  bool startKept_ = false;
};

}  // namespace xev
