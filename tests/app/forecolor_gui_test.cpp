// Fore and back colours of the window's controls: both colours given at once
// leave a control as the two given one after the other, a colour the control
// already holds is not given again, and one whose palette was changed behind
// its back is given again in full.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>
#include <ostream>

#include "platform/colors.h"
#include "ui/forecolor.h"

namespace xev {
namespace {

struct ColourControlKind {
  const char* name;
  std::function<QWidget*()> make;
};

const ColourControlKind kColourControlKinds[] = {
    {"Label", [] { return new QLabel("Main"); }},
    {"Button", [] { return new QPushButton("Print"); }},
    {"CheckBox", [] { return new QCheckBox("Meters"); }},
    {"TextBox", [] { return new QLineEdit("29.92"); }},
};

void PrintTo(const ColourControlKind& kind, std::ostream* out) { *out << kind.name; }

// Counts the palette and stored-value changes a control is told of.
class ColourChangeCounter : public QObject {
 public:
  int changes = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::DynamicPropertyChange) ++changes;
    return false;
  }
};

class ControlColours : public ::testing::TestWithParam<ColourControlKind> {
 protected:
  std::unique_ptr<QWidget> made() { return std::unique_ptr<QWidget>(GetParam().make()); }
};

TEST_P(ControlColours, BothColoursAtOnceAreTheTwoGivenOneAfterTheOther) {
  auto once = made(), twice = made();
  setColors(once.get(), kVbYellow, 0x2D292B);
  setBackColor(twice.get(), 0x2D292B);
  setForeColor(twice.get(), kVbYellow);
  EXPECT_EQ(once->palette(), twice->palette());
  EXPECT_EQ(once->palette().resolveMask(), twice->palette().resolveMask());
  EXPECT_EQ(foreColor(once.get()), kVbYellow);
  EXPECT_EQ(backColor(once.get()), VbColor(0x2D292B));
  EXPECT_TRUE(once->autoFillBackground());
  EXPECT_EQ(once->dynamicPropertyNames(), twice->dynamicPropertyNames());
}

TEST_P(ControlColours, AColourTheControlHoldsIsNotGivenAgain) {
  auto w = made();
  setColors(w.get(), kVbWindowText, 0x2D292B);
  setForeColor(w.get(), kVbYellow);
  ColourChangeCounter counter;
  w->installEventFilter(&counter);
  const QPalette before = w->palette();
  setForeColor(w.get(), kVbYellow);
  setBackColor(w.get(), 0x2D292B);
  setColors(w.get(), kVbYellow, 0x2D292B);
  EXPECT_EQ(counter.changes, 0);
  EXPECT_EQ(w->palette(), before);
  // A different value that paints the same is still a change: the keys'
  // logic reads the value, not the paint.
  setForeColor(w.get(), kVbWindowText);  // inert keys are painted the grey of their design colour
  const QPalette inert = w->palette();
  setForeColor(w.get(), RGB(128, 128, 128));
  EXPECT_EQ(w->palette(), inert);
  EXPECT_EQ(foreColor(w.get()), RGB(128, 128, 128));
  setForeColor(w.get(), kVbWindowText);
  EXPECT_EQ(foreColor(w.get()), kVbWindowText);
}

TEST_P(ControlColours, APaletteChangedBehindItsBackIsGivenTheColourAgain) {
  auto w = made(), fresh = made();
  setForeColor(w.get(), kVbYellow);
  setForeColor(fresh.get(), kVbYellow);
  w->setPalette(QPalette());  // someone else's palette, the colour gone from it
  setForeColor(w.get(), kVbYellow);
  EXPECT_EQ(w->palette(), fresh->palette());
  EXPECT_EQ(w->palette().resolveMask(), fresh->palette().resolveMask());

  QPalette inactiveOnly = w->palette();
  inactiveOnly.setColor(QPalette::Inactive, w->foregroundRole(), Qt::red);
  w->setPalette(inactiveOnly);
  setForeColor(w.get(), kVbYellow);
  EXPECT_EQ(w->palette(), fresh->palette()) << "every group is given the colour again";
}

INSTANTIATE_TEST_SUITE_P(Kinds, ControlColours, ::testing::ValuesIn(kColourControlKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xev
