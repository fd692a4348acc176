// Pages and the navigation keys: showing a page, hiding all pages, the main
// menu, lighting the keys of a key profile, and the lamp test.
#include <QAbstractButton>
#include <QPushButton>
#include <QTimer>

#include "ui/bezellayout.h"
#include "ui/forecolor.h"
#include "app/form1.h"
#include "app/passwordpromptpage.h"
#include "ui/navprofile.h"
#include "comms/mailsetuppage.h"
#include "comms/webbrowserpane.h"
#include "platform/twips.h"

namespace xev {

namespace {
constexpr VbColor kClockRunOut = RGB(250, 0, 0);
constexpr VbColor kMsgTabOn = 0xE0E0E0;
constexpr VbColor kMsgTabOff = 0x808080;
constexpr int kPollIntervalMs = 60000;
constexpr int kMakeDefaultKey = 15;

// The screen area's top-left corner in design twips.
constexpr int kPageLeft = bezel::kScreenArea.left;
constexpr int kPageTop = bezel::kScreenArea.top;
}  // namespace

Single Form1::windowWidthTwips() const { return Single(width() * TwipsPerPixelX()); }

void Form1::setWindowWidthTwips(Single twips) {
  const bool narrowed = st.layout.NormalWidth > 0 && windowWidthTwips() > st.layout.NormalWidth &&
                        twips <= st.layout.NormalWidth;
  setFixedWidth(twipsToPixels(twips, TwipsPerPixelX()));
  if (narrowed) closeBrowserPane();
}

// Once the window is back to its normal width, or a page is shown, the
// browser pane is closed (CommsFeature::close says why).
void Form1::closeBrowserPane() { comms.close(); }

// The page position: ScaleX x 1185 x TwipsPerPixelX / 15 twips from the left,
// ScaleY x 780 x TwipsPerPixelY / 15 from the top.
static QPoint pagePosition(Single scaleX, Single scaleY) {
  const int tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
  return QPoint(twipsToPixels(scaledTwips(scaleX, kPageLeft, tx), tx),
                twipsToPixels(scaledTwips(scaleY, kPageTop, ty), ty));
}

void Form1::placeAtPagePosition(QWidget* page) { page->move(pagePosition(st.layout.ScaleX, st.layout.ScaleY)); }

void Form1::showAtPagePosition(QWidget* page) {
  placeAtPagePosition(page);
  page->raise();
  page->show();
}

void Form1::Framesoff() {
  Timer3->stop();
  late_.framesHidden();
  // Pages only: a frame inside a page keeps its own setting, so a page
  // shown again shows it as the crew left it.
  for (int i = 0; i < controls.count(); ++i) {
    auto& e = controls.at(i);
    if (e.kind != ControlKind::Frame || !e.widget || e.widget->isHidden()) continue;
    const QWidget* holder = e.widget->parentWidget();
    if (holder == ClientArea || holder == this) e.widget->hide();
  }
  closeBrowserPane();
  comms.leaveBoardIfGone();
  // The arrows belong to the page that showed them (the screen-fit page
  // shows them over the main menu): the next page lights its own.
  FlashBtn(RightSide[0], "N");
  FlashBtn(RightSide[5], "N");
  // NormalWidth is 0 until the first layout; narrowing to it then would
  // collapse the window.
  if (st.layout.NormalWidth > 0 && windowWidthTwips() > st.layout.NormalWidth)
    setWindowWidthTwips(st.layout.NormalWidth);
}

// The holdover clock's state as its page shows it: its button reads "Reset"
// while it runs and after it has run out, and its display reads "0:00" once
// it has (and in the last minute of a countdown).
static bool holdoverClockRunning(Form1& f) {
  const auto* button = qobject_cast<const QAbstractButton*>(f.controls.widget("Command10"));
  return button && button->text() == QLatin1String("Reset");
}
static bool holdoverTimeRunOut(Form1& f) {
  const auto* display = qobject_cast<const QLabel*>(f.controls.widget("Label21", 0));
  return display && display->text() == QLatin1String("0:00");
}

// TurnonEmail: the stored mail settings light the Email key and leave Save
// inert.
static void turnOnEmailKey(Form1& f) { f.comms.lightMailKeys(); }

static bool pageShown(Form1& f, const char* frameName) {
  const ControlEntry* e = f.controls.find(frameName);
  return e && e->widget && isShown(e->widget);
}

void Form1::SetNavButton(const QString& profile) {
  st.shell.NavCodeString = profile;
  for (int i = 0; i < bezel::kNavKeyCount; ++i) {
    if (i != kNavKeyHot) {
      setForeColor(NavButton[std::size_t(i)], kVbWindowText);
    } else if (holdoverClockRunning(*this)) {
      setForeColor(NavButton[std::size_t(i)], holdoverTimeRunOut(*this) ? kClockRunOut : kVbGreen);
    } else {
      setForeColor(NavButton[std::size_t(i)], kVbWindowText);
    }
  }
  for (int key : navProfileKeys(profile)) {
    VbColor colour = kVbYellow;
    switch (key) {
      case kNavKeyRwy:
        if (!pageShown(*this, "FirstFrame")) continue;
        break;
      case kNavKeyHot:
        // A clock that has run out stays red whichever page lights the key.
        colour = holdoverClockRunning(*this) && holdoverTimeRunOut(*this) ? kClockRunOut : kVbGreen;
        break;
      case kNavKeyClose:
        if (!(windowWidthTwips() > st.layout.NormalWidth || pageShown(*this, "AirportSelect") ||
              pageShown(*this, "Departure") || pageShown(*this, "SetupLinks")))
          continue;
        break;
      default:
        break;
    }
    setForeColor(NavButton[std::size_t(key)], colour);
    if (key == kNavKeyPrint && !pageShown(*this, "CompanyInfo") && !pageShown(*this, "Risk"))
      turnOnEmailKey(*this);
  }
}

void Form1::NewFirstFrameCenter() {
  BlankFrame->hide();
  SetNavButton("C3");
  showAtPagePosition(NewFirstFrame);
}

void Form1::MainMenuAppear() {
  Framesoff();
  setWindowWidthTwips(st.layout.NormalWidth > 0 ? st.layout.NormalWidth : windowWidthTwips());
  NewFirstFrame->move(pagePosition(st.layout.ScaleX, st.layout.ScaleY));
  NewFirstFrame->show();
  NewFirstFrame->setEnabled(true);
  passwordPage->PasswordFrame->hide();
}

void Form1::ResetMainButtons() {
  NavButton[kNavKeyEnter]->setText("ENTER");
  NavButton[kNavKeyTest]->setText("Test");
  // The risk trip page captions the key "Risk Report", and the key acts by
  // its caption: left so, Make Default on the airport page would open the
  // risk reports instead of storing the home airport.
  NavButton[kMakeDefaultKey]->setText("Make Default");
  MsgBrd[0]->setText("Msg");
  setForeColor(MsgBrd[0], kMsgTabOn);
  for (int i = 1; i < 4; ++i) setForeColor(MsgBrd[std::size_t(i)], kMsgTabOff);
  // With the holdover clock on the main menu keeps HOT lit and hides the
  // clock's input and season pages.
  if (st.deicing.HOTClockOn == 1) {
    SetNavButton("B5C3");
    for (int page : {0, 2})
      if (QWidget* frame = controls.widget("HOT", page)) frame->hide();
  } else {
    SetNavButton("C3");
  }
  if (isOnline && isOnline()) Timer3->start(kPollIntervalMs);
}

// The lamp test: key 16 held down on the main menu lights every lamp of the
// bezel; its release puts each back as it was, whatever the key's caption,
// so that no key is left lit on a page it does not act on.
void Form1::NavButton_MouseDown(int Index) {
  if (Index != kNavKeyTest || foreColor(NavButton[kNavKeyTest]) == kVbWindowText || !isInFront(NewFirstFrame)) return;
  if (!lampTest_.on) {
    lampTest_.on = true;
    for (std::size_t i = 0; i < NavButton.size(); ++i) lampTest_.keys[i] = foreColor(NavButton[i]);
    for (std::size_t i = 0; i < LeftSide.size(); ++i) lampTest_.sideKeys[i] = foreColor(LeftSide[i]);
    lampTest_.warning = foreColor(Warning);
    lampTest_.upperArrow = !RightSide[0]->isHidden();
    lampTest_.lowerArrow = !RightSide[5]->isHidden();
  }
  for (auto* key : NavButton) setForeColor(key, kVbYellow);
  setForeColor(Warning, kVbYellow);
  RightSide[0]->show();
  RightSide[5]->show();
  for (auto* key : LeftSide) setForeColor(key, kVbYellow);
}

void Form1::NavButton_MouseUp(int Index) {
  unsetCursor();
  if (Index != kNavKeyTest || !lampTest_.on) return;
  lampTest_.on = false;
  for (std::size_t i = 0; i < NavButton.size(); ++i) setForeColor(NavButton[i], lampTest_.keys[i]);
  for (std::size_t i = 0; i < LeftSide.size(); ++i) setForeColor(LeftSide[i], lampTest_.sideKeys[i]);
  setForeColor(Warning, lampTest_.warning);
  RightSide[0]->setVisible(lampTest_.upperArrow);
  RightSide[5]->setVisible(lampTest_.lowerArrow);
  // The holdover clock may have run out while the key was held.
  if (holdoverClockRunning(*this))
    setForeColor(NavButton[kNavKeyHot], holdoverTimeRunOut(*this) ? kClockRunOut : kVbGreen);
}

void Form1::FlashBtn(QWidget* Btn, const QString& FlashON) { Btn->setVisible(FlashON == "Y"); }

}  // namespace xev
