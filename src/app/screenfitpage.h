// The "Move Controls" page (frame "MoveControls"), where the crew fine-tunes
// the fit of the layout to their screen: four arrows nudge the fit factors by
// 0.001 (repeating while held), two boxes give the window size in pixels,
// Save keeps the fit for the next start and Default returns to the design fit.
#pragma once
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <functional>

#include "platform/vbtext.h"

namespace xev {

class Designer;
class Shell;

class ScreenFitPage {
 public:
  // What the page asks of the window beyond the shell: laying the window out
  // at a fit, and storing the company settings (false when a file could not
  // be written; the crew has then been told).
  struct Hands {
    std::function<void(Single fitX, Single fitY)> resizeForResolution;
    std::function<bool()> saveCompany;
  };
  ScreenFitPage(Designer& d, Shell& shell, QWidget* window, Hands hands);

  // ---- controls -------------------------------------------------------------
  QFrame* MoveControls = nullptr;          // screen fit
  std::array<QLineEdit*, 2> Text5{};       // window width, height
  std::array<QLabel*, 2> Label16{};        // "Width", "Height"
  std::array<QLabel*, 4> Image2{};         // fit arrows: 0 left, 1 up, 2 right, 3 down
  std::array<QPushButton*, 2> Command6{};  // Save, Default
  QTimer* NudgeRepeat = nullptr;           // repeats a held fit arrow
  bool NudgeHeld = false;

  // ---- event handlers ---------------------------------------------------------
  void Nudge_Resolution(int n);
  void Image2_MouseDown(int Index);
  void Image2_MouseUp(int Index);
  void Command6_Click(int Index);
  void Text5_Change(int Index);

 private:
  Shell& shell_;
  Hands hands_;
};

}  // namespace xev
