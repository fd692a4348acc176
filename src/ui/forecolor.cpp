#include "ui/forecolor.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVariant>
#include <algorithm>
#include <initializer_list>

namespace xev {

namespace {
constexpr const char* kForeProperty = "xevForeColor";
constexpr const char* kBackProperty = "xevBackColor";
constexpr VbColor kButtonFace = 0x8000000F;

VbColor storedColor(const QWidget* w, const char* property, VbColor fallback) {
  if (!w) return fallback;
  const QVariant v = w->property(property);
  return v.isValid() ? VbColor(v.toULongLong()) : fallback;
}

bool isTextEntry(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
         qobject_cast<const QComboBox*>(w);
}

// Only the roles the widget itself paints with: a colour given to a frame
// must not reach the buttons and boxes on it, which keep their own.
// Option buttons and tick boxes draw their caption and fill their ground in
// their own roles, push buttons in the button roles.
QPalette::ColorRole paintedRole(const QWidget* w, bool fore) {
  if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w))
    return fore ? w->foregroundRole() : w->backgroundRole();
  if (qobject_cast<const QAbstractButton*>(w)) return fore ? QPalette::ButtonText : QPalette::Button;
  if (isTextEntry(w)) return fore ? QPalette::Text : QPalette::Base;
  return fore ? QPalette::WindowText : QPalette::Window;
}

struct ColorChange {
  const char* property;
  VbColor color;
  bool fore;
};

// The widget already holds `c`: its value is stored and its role is set to
// the matching colour in every group. Setting it again would change nothing;
// the bezel's keys are given the colour they have many times over.
bool holds(const QWidget* w, const QPalette& p, const ColorChange& c) {
  const QVariant stored = w->property(c.property);
  if (!stored.isValid() || VbColor(stored.toULongLong()) != c.color) return false;
  const QPalette::ColorRole role = paintedRole(w, c.fore);
  const QColor q = toQColor(c.color);
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    if (!p.isBrushSet(g, role) || p.brush(g, role) != QBrush(q)) return false;
  return true;
}

// Stores each colour on the widget and paints it in its role, with one
// change of the palette for all of them.
void setRoles(QWidget* w, std::initializer_list<ColorChange> changes) {
  QPalette p = w->palette();
  // The palette is looked at first: a colour that changes is seldom
  // already stored, and reading the stored value costs more.
  if (std::all_of(changes.begin(), changes.end(), [&](const ColorChange& c) {
        const QPalette::ColorRole role = paintedRole(w, c.fore);
        return p.color(role) == toQColor(c.color) && holds(w, p, c);
      }))
    return;
  for (const ColorChange& c : changes) {
    w->setProperty(c.property, QVariant::fromValue<qulonglong>(c.color));
    p.setColor(paintedRole(w, c.fore), toQColor(c.color));
  }
  w->setPalette(p);
}
}  // namespace

void setForeColor(QWidget* w, VbColor c) {
  if (w) setRoles(w, {{kForeProperty, c, true}});
}

VbColor foreColor(const QWidget* w) { return storedColor(w, kForeProperty, kVbWindowText); }

void setBackColor(QWidget* w, VbColor c) {
  if (!w) return;
  setRoles(w, {{kBackProperty, c, false}});
  w->setAutoFillBackground(true);
}

VbColor backColor(const QWidget* w) { return storedColor(w, kBackProperty, kButtonFace); }

void setColors(QWidget* w, VbColor fore, VbColor back) {
  if (!w) return;
  setRoles(w, {{kBackProperty, back, false}, {kForeProperty, fore, true}});
  w->setAutoFillBackground(true);
}

}  // namespace xev
