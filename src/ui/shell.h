// What a page may ask of the window it is shown in: the bezel's keys and
// their profiles, the side keys and arrows, showing and placing a page, the
// window's width, the alerts, focus recording, adding a page's controls, the
// new-message poll and the online test. The window (Form1)
// implements it; a page holds a Shell&, never the window itself, so a page's
// header says what it may touch.
#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

#include "platform/colors.h"
#include "platform/vbtext.h"
#include "ui/commonstate.h"
#include "ui/controls.h"
#include "ui/forecolor.h"
#include "ui/labelmouse.h"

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

  // A navigation key's colour says whether it is inert (window text), lit
  // (yellow) or chosen (green); its caption is what the crew reads on it.
  void setKeyColour(int key, VbColor colour) { setForeColor(NavButton[std::size_t(key)], colour); }
  VbColor keyColour(int key) const { return foreColor(NavButton[std::size_t(key)]); }
  void setKeyCaption(int key, const QString& caption) { NavButton[std::size_t(key)]->setText(caption); }
  QString keyCaption(int key) const { return NavButton[std::size_t(key)]->text(); }

  // The six keys left of the screen, which a page may give its own meaning.
  void setLeftKeyColour(int key, VbColor colour) { setForeColor(LeftSide[std::size_t(key)], colour); }
  VbColor leftKeyColour(int key) const { return foreColor(LeftSide[std::size_t(key)]); }
  void setLeftKeyCaption(int key, const QString& caption) { LeftSide[std::size_t(key)]->setText(caption); }
  // Calls `clicked` whenever the crew clicks the key.
  void onLeftKeyClick(int key, std::function<void()> clicked) {
    onLabelMouse(LeftSide[std::size_t(key)], {nullptr, nullptr, std::move(clicked)});
  }
  // Flashes one of the keys right of the screen (the arrows) to say there
  // is more to see that way.
  void flashRightKey(int key, const QString& flashOn) { FlashBtn(RightSide[std::size_t(key)], flashOn); }
  // The side keys darkened and the arrows put away, as every bezel key press
  // does first: for a page shown by another control (the board's Msg tab),
  // which must not leave the page under it its keys.
  void sideKeysOff() {
    for (QLabel* key : LeftSide) setForeColor(key, kVbWindowText);
    FlashBtn(RightSide[0], QStringLiteral("N"));
    FlashBtn(RightSide[5], QStringLiteral("N"));
  }

  // The message board's tabs: their colour says which view is chosen.
  void setBoardTabColour(int tab, VbColor colour) { setForeColor(MsgBrd[std::size_t(tab)], colour); }
  VbColor boardTabColour(int tab) const { return foreColor(MsgBrd[std::size_t(tab)]); }
  void setBoardTabCaption(int tab, const QString& caption) { MsgBrd[std::size_t(tab)]->setText(caption); }
  void onBoardTabClick(int tab, std::function<void()> clicked) {
    onLabelMouse(MsgBrd[std::size_t(tab)], {nullptr, nullptr, std::move(clicked)});
  }

  // Gives the focus to the box that takes the crew's typed keys, so that a
  // page without a box of its own still hears the keyboard.
  void focusKeyCapture() { Text14->setFocus(); }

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
  // The client area below the menu bar that holds the bezel and every page:
  // the parent a page is built in, and the height a page may fill.
  QWidget* pageParent() const { return ClientArea; }
  // Building a page puts its controls in the window's control list, in
  // design order; a page never reads another page's controls from it.
  int addControl(QWidget* w, ControlKind kind, const QString& name, int arrayIndex = -1) {
    return controls.add(w, kind, name, arrayIndex);
  }
  ControlAdder pageControls() { return controls; }

  // ---- focus -------------------------------------------------------------
  virtual void hasfocus() = 0;
  virtual void hadfocus() = 0;
  virtual void focusRecord(const QString& name) = 0;

  // ---- the company server ------------------------------------------------
  // Whether the pages may reach the central server.
  bool online() const { return isOnline && isOnline(); }

  // The new-message poll, which the message board runs while it is shown.
  void startMessagePoll() { Timer3->start(); }
  void stopMessagePoll() { Timer3->stop(); }
  bool messagePollRunning() const { return Timer3->isActive(); }
  // Calls `poll` on every tick of the poll while `context` lives.
  void onMessagePoll(QObject* context, std::function<void()> poll) {
    QObject::connect(Timer3, &QTimer::timeout, context, std::move(poll));
  }

 protected:
  // The window's own widgets behind the methods above; the window builds and
  // lays them out.
  std::array<QLabel*, 17> NavButton{};
  std::array<QLabel*, 6> LeftSide{};
  std::array<QLabel*, 6> RightSide{};
  std::array<QLabel*, 4> MsgBrd{};  // message-board tabs
  QLineEdit* Text14 = nullptr;      // key-capture box
  QWidget* ClientArea = nullptr;
  // Every control of the window, in design order.
  ControlCollection controls;
  // The online test that lets the pages reach the central server and the
  // main menu start the message poll. The program installs the real test;
  // a window without it (in tests) is offline.
  std::function<bool()> isOnline = [] { return false; };
  QTimer* Timer3 = nullptr;  // new-message poll
};

}  // namespace xev
