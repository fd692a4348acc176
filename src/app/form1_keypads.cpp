// The on-screen keypads of the bezel's lower panel: digits, point and sign,
// and the letters with space and backspace. They type into the box the crew
// selected last, at the end of its text, and never move the caret or the
// focus, so a crew can work every entry page by pointing alone. A box on a
// page another page lies over, hidden or disabled, takes nothing: the key
// does nothing rather than type where the crew is not working.
#include <QCoreApplication>
#include <QKeyEvent>

#include "ui/bezellayout.h"
#include "ui/designer.h"
#include "ui/focusevents.h"
#include "ui/forecolor.h"
#include "app/form1.h"
#include "ui/labelmouse.h"

namespace xev {

namespace {
constexpr VbColor kPadFace = 0x2D292B;     // the face of the bezel's keys
constexpr VbColor kPadLegend = 0xE0E0E0;   // keypad legends are always lit
constexpr double kPadFontPoints = 8.25;
constexpr int kNumPoint = 10, kNumSign = 11;
constexpr int kLetterBase = 64;  // letter key i types the character 64 + i

// A key's legend is bold, given with its design font (Designer::label).
void stylePadKey(QLabel* key) {
  key->setAlignment(Qt::AlignCenter);
  setColors(key, kPadLegend, kPadFace);
}

QString letterCaption(int index) {
  if (index == bezel::kAlphaSpace) return QStringLiteral("SP");
  if (index == bezel::kAlphaBackspace) return QStringLiteral("BS");
  return QString(QChar(kLetterBase + index));
}

// What the keypads type into: the box the crew selected last, while it is
// in front and enabled; null otherwise.
QWidget* keypadTarget(Form1& f) {
  QWidget* w = f.keypadBox();
  if (!w || !isInFront(w) || !w->isEnabled()) return nullptr;
  // A box showing a page's own figure takes no keys, from a keyboard or a keypad.
  if (auto* box = qobject_cast<QLineEdit*>(w)) return box->isReadOnly() ? nullptr : box;
  return takesKeypadKeys(w) ? w : nullptr;
}

// A keypad key for a control that takes typed keys: pressed on it as the
// keyboard presses it, so that the control's own key handling (limits,
// scoring) runs.
void pressOn(QWidget* w, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(w, &release);
}
}  // namespace

void Form1::buildKeypads(Designer& d) {
  using namespace bezel;
  for (const auto& k : kNumPad) {
    auto* key = d.label(this, "NumButton", k.index, k.caption, k.rect.left, k.rect.top, k.rect.width,
                        k.rect.height, kPadFontPoints, true);
    stylePadKey(key);
    NumButton[std::size_t(k.index)] = key;
  }
  for (int i = 0; i < kAlphaPadCount; ++i) {
    const TwipRect r = alphaKeyRect(i);
    auto* key = d.label(this, "AlphaButton", i, letterCaption(i), r.left, r.top, r.width, r.height,
                        kPadFontPoints, true);
    stylePadKey(key);
    AlphaButton[std::size_t(i)] = key;
  }
  // A crew on a touch screen taps faster than the double-click time: each
  // tap types.
  for (int i = 0; i < kNumPadCount; ++i)
    onLabelMouse(NumButton[std::size_t(i)], {nullptr, nullptr, [this, i] { NumButton_Click(i); }, true});
  for (int i = 0; i < kAlphaPadCount; ++i)
    onLabelMouse(AlphaButton[std::size_t(i)], {nullptr, nullptr, [this, i] { AlphaButton_Click(i); }, true});
}

void Form1::NumButton_Click(int Index) {
  QWidget* target = keypadTarget(*this);
  if (!target || Index < 0 || Index > kNumSign) return;
  auto* box = qobject_cast<QLineEdit*>(target);
  if (!box) {
    if (Index == kNumSign) pressOn(target, Qt::Key_Minus, QStringLiteral("-"));
    else if (Index == kNumPoint) pressOn(target, Qt::Key_Period, QStringLiteral("."));
    else pressOn(target, Qt::Key_0 + Index, QString::number(Index));
    return;
  }
  if (Index == kNumSign) {
    // A second press does not stack a second sign in front of the first:
    // "--12" reads as 0 everywhere, silently losing the entry.
    if (!box->text().startsWith('-')) box->setText("-" + box->text());
    return;
  }
  box->setText(box->text() + (Index == kNumPoint ? QStringLiteral(".") : QString::number(Index)));
}

void Form1::AlphaButton_Click(int Index) {
  QWidget* target = keypadTarget(*this);
  if (!target || Index < 0 || Index > bezel::kAlphaSpace) return;
  auto* box = qobject_cast<QLineEdit*>(target);
  if (!box) {
    if (Index == bezel::kAlphaBackspace) pressOn(target, Qt::Key_Backspace, QString());
    else if (Index == bezel::kAlphaSpace) pressOn(target, Qt::Key_Space, QStringLiteral(" "));
    else pressOn(target, Qt::Key_A + Index - 1, QString(QChar(kLetterBase + Index)));
    return;
  }
  if (Index == bezel::kAlphaBackspace) {
    if (!box->text().isEmpty()) box->setText(box->text().chopped(1));
  } else if (Index == bezel::kAlphaSpace) {
    box->setText(box->text() + ' ');
  } else {
    box->setText(box->text() + QChar(kLetterBase + Index));
  }
}

void Form1::boxSelected(QWidget* w) {
  if (!w || w->window() != this) return;
  // The caret parked in the key-capture box: no box is the crew's now.
  if (w == Text14) {
    st.shell.FocusParked = true;
    return;
  }
  const int i = controls.indexOf(w);
  const bool textBox = i >= 0 && controls.at(i).kind == ControlKind::TextBox && qobject_cast<QLineEdit*>(w);
  if (!textBox && !(i >= 0 && takesKeypadKeys(w))) return;
  // The box coloured as the one being edited is no longer the crew's: left
  // cyan, it would say the keys go there.
  if (i != st.shell.FocusIndex) hadfocus();
  st.shell.FocusIndex = i;
  st.shell.FocusParked = false;
}

QWidget* Form1::keypadBox() const {
  const int i = st.shell.FocusIndex;
  if (st.shell.FocusParked || i < 0 || i >= controls.count()) return nullptr;
  return controls.at(i).widget;
}

}  // namespace xev
