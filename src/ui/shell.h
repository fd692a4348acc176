// What a page may ask of the window it is shown in: the bezel's keys and
// their profiles, the side keys and arrows, showing and placing a page, the
// window's width, the alerts, focus recording, the control list, the
// new-message poll's timer and the online test. The window (Form1)
// implements it; a page holds a Shell&, never the window itself, so a page's
// header says what it may touch.
#pragma once
#include <QString>
#include <array>
#include <functional>

#include "platform/vbtext.h"
#include "ui/commonstate.h"
#include "ui/controls.h"

class QLabel;
class QLineEdit;
class QTimer;
class QWidget;

namespace xev {

class Shell {
 public:
  virtual ~Shell() = default;
  // The object name of the window's own event filters and watches (children
  // of the window), which are removed before the window is torn down.
  static constexpr const char* kWindowFilterName = "xevWindowFilter";

  // The window itself, as the parent of a dialog or a pop-up, and for its
  // title, font and size.
  virtual QWidget& mainWindow() = 0;
  // The state every page may read: fleet, settings, fit, navigation.
  virtual CommonState& common() = 0;

  // ---- the bezel ---------------------------------------------------------
  // Lights the navigation keys a profile names ("A1B1B7") and darkens the rest.
  virtual void SetNavButton(const QString& profile) = 0;
  // Presses a navigation key, as the crew's click does.
  virtual void NavButton_Click(int Index) = 0;
  virtual void FlashBtn(QWidget* Btn, const QString& FlashON) = 0;
  // Lights or darkens the Warning lamp from the weight-and-balance and
  // performance alert flags.
  virtual void CheckAlerts() = 0;
  std::array<QLabel*, 17> NavButton{};
  std::array<QLabel*, 6> LeftSide{};
  std::array<QLabel*, 6> RightSide{};
  std::array<QLabel*, 4> MsgBrd{};  // message-board tabs
  QLineEdit* Text14 = nullptr;      // key-capture box

  // ---- pages -------------------------------------------------------------
  // Hides every page of the screen area.
  virtual void Framesoff() = 0;
  // Places a page at the standard page position and brings it to the front.
  virtual void showAtPagePosition(QWidget* page) = 0;
  // Moves a page to the standard page position without showing it.
  virtual void placeAtPagePosition(QWidget* page) = 0;
  // The window width in twips, the unit of NormalWidth.
  virtual Single windowWidthTwips() const = 0;
  virtual void setWindowWidthTwips(Single twips) = 0;
  // The height of the window's menu bar, above the screen area.
  virtual int menuBarHeight() const = 0;
  // The client area that holds the bezel and every control.
  QWidget* ClientArea = nullptr;
  // Every control of the window, in design order.
  ControlCollection controls;

  // ---- focus -------------------------------------------------------------
  virtual void hasfocus() = 0;
  virtual void hadfocus() = 0;
  virtual void focusRecord(const QString& name) = 0;

  // ---- the company server ------------------------------------------------
  // The online test that lets the pages reach the central server and the
  // main menu start the message poll. The program installs the real test;
  // a window without it (in tests) is offline.
  std::function<bool()> isOnline = [] { return false; };
  QTimer* Timer3 = nullptr;  // new-message poll
};

}  // namespace xev
