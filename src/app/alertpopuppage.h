// The alert pop-up (frame "AlertFrame"): the lines of the alert state that
// the WARNING lamp stands for, opened and closed by a click on the lamp or on
// the open pop-up.
#pragma once
#include <QFrame>
#include <QLabel>
#include <array>
#include <functional>

namespace xev {

class Designer;

class AlertPopupPage {
 public:
  AlertPopupPage(Designer& d, QWidget* window);

  // ---- controls -------------------------------------------------------------
  QFrame* AlertFrame = nullptr;  // Alert Message
  std::array<QLabel*, 3> AlertMessage{};

  // ---- event handlers ---------------------------------------------------------
  // A click on the open pop-up acts as one on the lamp.
  void AlertFrame_Click();
  // Centres the pop-up in the screen area (at design size) and shows it.
  void popUp();

  // The lamp's click, handed by the window.
  std::function<void()> Warning_Click;
};

}  // namespace xev
