// The on-screen keypads of the bezel's lower panel: digits, point and sign,
// and the letters with space and backspace. They type into the box that the
// focus index names, at the end of its text, and never move the caret or the
// focus, so a crew can work every entry page by pointing alone.
#include "ui/bezellayout.h"
#include "ui/designer.h"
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

// The box the keypads type into: the entry at the focus index, when it is a
// text box that is shown; null otherwise.
QLineEdit* keypadTarget(Form1& f) {
  const int i = f.st.shell.FocusIndex;
  if (i < 0 || i >= f.controls.count()) return nullptr;
  const ControlEntry& e = f.controls.at(i);
  if (e.kind != ControlKind::TextBox || !e.widget || !isShown(e.widget)) return nullptr;
  // A box showing a page's own figure takes no keys, from a keyboard or a keypad.
  auto* box = qobject_cast<QLineEdit*>(e.widget);
  return box && !box->isReadOnly() ? box : nullptr;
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
  for (int i = 0; i < kNumPadCount; ++i)
    onLabelMouse(NumButton[std::size_t(i)], {nullptr, nullptr, [this, i] { NumButton_Click(i); }});
  for (int i = 0; i < kAlphaPadCount; ++i)
    onLabelMouse(AlphaButton[std::size_t(i)], {nullptr, nullptr, [this, i] { AlphaButton_Click(i); }});
}

void Form1::NumButton_Click(int Index) {
  QLineEdit* box = keypadTarget(*this);
  if (!box || Index < 0 || Index > kNumSign) return;
  if (Index == kNumSign) {
    // A second press does not stack a second sign in front of the first:
    // "--12" reads as 0 everywhere, silently losing the entry.
    if (!box->text().startsWith('-')) box->setText("-" + box->text());
    return;
  }
  box->setText(box->text() + (Index == kNumPoint ? QStringLiteral(".") : QString::number(Index)));
}

void Form1::AlphaButton_Click(int Index) {
  QLineEdit* box = keypadTarget(*this);
  if (!box || Index < 0 || Index > bezel::kAlphaSpace) return;
  if (Index == bezel::kAlphaBackspace) {
    if (!box->text().isEmpty()) box->setText(box->text().chopped(1));
  } else if (Index == bezel::kAlphaSpace) {
    box->setText(box->text() + ' ');
  } else {
    box->setText(box->text() + QChar(kLetterBase + Index));
  }
}

}  // namespace xev
