// The keyboard: every key of the main window is seen here before the focused
// control (which still gets it afterwards) and becomes a press of a bezel key,
// an arrow key, a grid scroll or a focus move. Also the focus index, the
// focus colours and the Up/Down step through the boxes of a data-entry page.
#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

#include "ui/focusevents.h"
#include "ui/forecolor.h"
#include "app/form1.h"
#include "weightbalance/weightbalancefeature.h"
#include "app/companyinfopage.h"
#include "app/virtualkeys.h"
#include "platform/flexgrid.h"
#include "platform/vberror.h"
#include "weightbalance/paxpage.h"

namespace xev {

namespace {
constexpr VbColor kEditingBack = 0xFFFF00;  // cyan: the box being edited
constexpr VbColor kIdleBack = 0xFFFFFF;
constexpr int kBackKey = 7, kNextKey = 13;
constexpr int kUpperArrow = 0, kLowerArrow = 5;
constexpr int kCrewBoxLast = 5;  // Text1 0..5: crew and flight boxes of the W&B summary

// A typed key acts on the page in front, never on one another page lies over.
bool inFront(Form1& f, const char* name) { return isInFront(f.controls.widget(name)); }

bool dataEntryPageInFront(Form1& f) {
  for (const char* page : {"CompanyInfo", "FirstFrame", "Chart4Frame", "Departure", "WBCalcFrame"})
    if (inFront(f, page)) return true;
  return false;
}

// One line of a shown grid up or down; the grid's own bound stops it at its
// last page, and a step past its last line changes nothing.
void stepGrid(Form1& f, const char* name, int lines) {
  auto* grid = qobject_cast<FlexGrid*>(f.controls.widget(name));
  if (!grid || !isInFront(grid)) return;
  const int top = grid->TopRow();
  if (lines < 0 && top > 0) resumeNext([&] { grid->setTopRow(top - 1); });
  if (lines > 0 && top < grid->Rows()) resumeNext([&] { grid->setTopRow(top + 1); });
}

// Key preview: the window's own key events, as the platform delivers them to
// the window before the focused control.
class KeyPreview : public QObject {
 public:
  explicit KeyPreview(Form1* f) : QObject(f), form_(f) { setObjectName(Form1::kWindowFilterName); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    // A key typed into a control of a covered page is kept from it by the
    // window's guard (refuseInputToCoveredPages); the window's own keys
    // here still act on the page in front.
    if (!watched->isWindowType() || watched != form_->windowHandle()) return false;
    const auto* ke = static_cast<QKeyEvent*>(event);
    const int code = virtualKeyCode(ke->key(), ke->modifiers());
    const int shift = shiftState(ke->modifiers());
    if (event->type() == QEvent::KeyPress) {
      form_->Form_KeyDown(code, shift);
      return false;
    }
    return form_->Form_KeyUp(code, shift);
  }

 private:
  Form1* form_;
};
}  // namespace

void Form1::connectKeyboard() {
  qApp->installEventFilter(new KeyPreview(this));
  refuseInputToCoveredPages(this, kWindowFilterName);
  // The box the crew selects is the one the keypads type into. Told by the
  // application, which names only widgets: focus also moves among the
  // browser engine's own items, some of them half torn down.
  QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now) boxSelected(now);
  });
  for (int i = 0; i < int(companyInfoPage->Text1.size()); ++i) {
    onKeyPress(companyInfoPage->Text1[std::size_t(i)], [this, i](QChar& KeyAscii) { Text1_KeyPress(i, KeyAscii); });
  }
  connectFocusHandlers();
}

namespace {
enum class FocusVariant { Record, RecordAndColour, ArrayMember };

struct FocusHandlerRow {
  const char* box;
  FocusVariant variant;
};

// Which boxes record the focus index, and how. The boxes of pages built by
// other parts take their handler as soon as their page is in the control list.
constexpr FocusHandlerRow kFocusHandlers[] = {
    {"AirportID", FocusVariant::Record},        {"RunwayID", FocusVariant::Record},
    {"ArrivePrice", FocusVariant::Record},      {"DepartPrice", FocusVariant::Record},
    {"FlightTime", FocusVariant::Record},       {"MTOW", FocusVariant::Record},
    {"RebateDollars", FocusVariant::Record},    {"RebateGal", FocusVariant::Record},
    {"WindDirection", FocusVariant::RecordAndColour}, {"WindSpeed", FocusVariant::RecordAndColour},
    {"OAT", FocusVariant::RecordAndColour},     {"DP", FocusVariant::RecordAndColour},
    {"Barometric", FocusVariant::RecordAndColour}, {"Elevation", FocusVariant::RecordAndColour},
    {"Slope", FocusVariant::RecordAndColour},   {"RLength", FocusVariant::RecordAndColour},
    {"RNumber", FocusVariant::RecordAndColour}, {"FtNMGradient", FocusVariant::RecordAndColour},
    {"GrossGradient", FocusVariant::RecordAndColour}, {"DPtop", FocusVariant::RecordAndColour},
    {"TCondition", FocusVariant::ArrayMember},  {"Text1", FocusVariant::ArrayMember},
    {"Text9", FocusVariant::ArrayMember},       {"Text10", FocusVariant::ArrayMember},
    {"Text11", FocusVariant::ArrayMember},      {"Text12", FocusVariant::ArrayMember},
    {"Text13", FocusVariant::ArrayMember},      {"txtStaName", FocusVariant::ArrayMember},
    {"txtStaWgt", FocusVariant::ArrayMember},   {"txtStaArm", FocusVariant::ArrayMember},
};
}  // namespace

// Gives every input box of the focus table that is in the control list and
// has no handler yet its focus handler; run again after building a page.
void Form1::connectFocusHandlers() {
  for (int i = 0; i < controls.count(); ++i) {
    ControlEntry& e = controls.at(i);
    if (!e.widget || e.kind != ControlKind::TextBox || e.focusHandled) continue;
    for (const auto& row : kFocusHandlers) {
      if (e.name != QLatin1String(row.box)) continue;
      const QString name = e.name;
      const int index = e.arrayIndex;
      switch (row.variant) {
        case FocusVariant::Record: onFocusIn(e.widget, [this, name] { focusRecord(name); }); break;
        case FocusVariant::RecordAndColour: onFocusIn(e.widget, [this, name] { focusRecordAndColour(name); }); break;
        case FocusVariant::ArrayMember: onFocusIn(e.widget, [this, name, index] { focusArrayMember(name, index); }); break;
      }
      // The wind-speed box whitens itself when left; no other box does.
      if (name == QLatin1String("WindSpeed")) {
        QWidget* box = e.widget;
        onFocusOut(box, [box] { setBackColor(box, kIdleBack); });
      }
      e.focusHandled = true;
      break;
    }
  }
}

void Form1::Form_KeyDown(int KeyCode, int Shift) {
  Text14->setText(QString::number(KeyCode) + "," + QString::number(Shift));
  if (Shift == vk::kAltMask) {
    if (KeyCode == vk::kF4) ExitProgram_Click();
    return;
  }
  if (Shift == vk::kCtrlMask) {
    if (KeyCode >= vk::kF1 && KeyCode <= vk::kF6) {
      // The seat map's passenger-kind and season keys.
      if (inFront(*this, "SeatsGrid")) weightBalance->paxPage->LeftSide_Click(KeyCode - vk::kF1);
      return;
    }
    if (KeyCode >= vk::kF7 && KeyCode <= vk::kF12) {
      if (KeyCode == vk::kF10 && foreColor(Warning) == kVbYellow)
        Warning_Click();
      else
        RightSide_Click(KeyCode - vk::kF7);
    }
    return;
  }
  if (Shift != 0) return;
  switch (KeyCode) {
    case vk::kPageUp:
    case vk::kUp:
      stepGrid(*this, "PerformGrid", -1);
      stepGrid(*this, "SeatsGrid", -1);
      if (KeyCode == vk::kUp && dataEntryPageInFront(*this)) EnterButton(-1);
      break;
    case vk::kPageDown:
    case vk::kDown:
      stepGrid(*this, "PerformGrid", 1);
      stepGrid(*this, "SeatsGrid", 1);
      if (KeyCode == vk::kDown && dataEntryPageInFront(*this)) EnterButton(0);
      break;
    case vk::kLeft:
      NavButton_Click(foreColor(NavButton[kBackKey]) == kVbYellow ? kBackKey : 0);
      break;
    case vk::kRight:
      NavButton_Click(kNextKey);
      break;
    case vk::kAdd:
    case vk::kSubtract:
      if (isInFront(NewFirstFrame) || inFront(*this, "SeatsGrid") || inFront(*this, "PerformGrid"))
        RightSide_Click(KeyCode == vk::kAdd ? kUpperArrow : kLowerArrow);
      break;
    default:
      break;
  }
}

bool Form1::Form_KeyUp(int KeyCode, int) {
  // The function keys are the program's: the focused control never sees them go up.
  return KeyCode >= vk::kF1 && KeyCode <= vk::kF12;
}

void Form1::EnterButton(int Index) {
  if (!dataEntryPageInFront(*this)) return;
  const int f = st.shell.FocusIndex;
  const int n = controls.count();
  auto candidate = [&](int i) {
    const ControlEntry& e = controls.at(i);
    return e.kind == ControlKind::TextBox && e.widget && isInFront(e.widget) && e.widget->isEnabled();
  };
  auto tryFocus = [&](int i) {
    if (!candidate(i)) return false;
    giveFocus(controls.at(i).widget);
    return true;
  };
  if (Index == 0) {
    for (int i = std::max(f + 1, 1); i < n; ++i)
      if (tryFocus(i)) return;
    for (int i = 1; i < f && i < n; ++i)  // wrap to the top of the list
      if (tryFocus(i)) return;
    return;
  }
  for (int i = std::min(f, n) - 1; i >= 1; --i)
    if (tryFocus(i)) return;
}

void Form1::hasfocus() {
  const int i = st.shell.FocusIndex;
  if (i < 0 || i >= controls.count() || !controls.at(i).widget) return;
  setBackColor(controls.at(i).widget, kEditingBack);
}

void Form1::hadfocus() {
  const int i = st.shell.FocusIndex;
  if (i < 0 || i >= controls.count()) return;
  const ControlEntry& e = controls.at(i);
  if (e.kind == ControlKind::TextBox && e.widget) setBackColor(e.widget, kIdleBack);
}

void Form1::focusRecord(const QString& name) {
  for (int i = 0; i < controls.count(); ++i)
    if (controls.at(i).name == name) {
      st.shell.FocusIndex = i;
      // Also when the window is not the active one and no focus event came.
      boxSelected(controls.at(i).widget);
      return;
    }
}

void Form1::focusRecordAndColour(const QString& name) {
  hadfocus();
  focusRecord(name);
  hasfocus();
}

void Form1::focusArrayMember(const QString& name, int Index) {
  hadfocus();
  st.shell.FocusIndex = -1;
  for (int i = 0; i < controls.count(); ++i)
    if (controls.at(i).name == name && controls.at(i).arrayIndex == Index) {
      st.shell.FocusIndex = i;
      boxSelected(controls.at(i).widget);
      break;
    }
  hasfocus();
}

// A typed character of a Text1 box; may change it (upper case in the crew boxes).
void Form1::Text1_KeyPress(int Index, QChar& KeyAscii) {
  if (Index < 0 || Index > kCrewBoxLast) return;
  if (KeyAscii >= QChar('a') && KeyAscii <= QChar('z')) KeyAscii = QChar(KeyAscii.unicode() - 32);
}

}  // namespace xev
