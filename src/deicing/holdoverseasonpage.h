// The holdover season page HOT(2): the data region and winter season of the
// holdover data, whether that data has expired, and the crew's acceptance of
// the disclaimer, which opens the input page (or the running clock).
#pragma once
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace xev {

class Designer;
struct HoldoverPages;

class HoldoverSeasonPage {
 public:
  HoldoverSeasonPage(HoldoverPages& pages, Designer& d, int left, int top);

  // ---- controls -------------------------------------------------------------
  QFrame* HOT = nullptr;  // HOT(2)
  std::array<QLabel*, 7> Label8{};         // 6 title, 4 disclaimer
  std::array<QLabel*, 3> Label24{};        // region, period, "Expired"
  std::array<QPushButton*, 2> Command1{};  // "Agree", "Do Not Agree" / "Exit"

  // ---- procedures and event handlers -----------------------------------------
  // The main menu's "Hold Over Time": the season page over the main menu.
  void HOTCalculate_Click();
  // Fills the page from the season file; false (and the crew told) when the
  // file holds no season the page could show.
  bool LoadDeiceVersion(const QString& filename);
  void Command1_Click(int Index);
  // Opens the input page, or returns to the clock while it runs.
  void ShowHOT();

 private:
  HoldoverPages& pages_;
};

}  // namespace xev
