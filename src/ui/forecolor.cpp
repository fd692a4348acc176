#include "ui/forecolor.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVariant>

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
void setRole(QWidget* w, const char* property, VbColor c, bool fore) {
  w->setProperty(property, QVariant::fromValue<qulonglong>(c));
  QPalette p = w->palette();
  const QColor q = toQColor(c);
  // Option buttons and tick boxes draw their caption and fill their ground
  // in their own roles, push buttons in the button roles.
  if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w))
    p.setColor(fore ? w->foregroundRole() : w->backgroundRole(), q);
  else if (qobject_cast<QAbstractButton*>(w))
    p.setColor(fore ? QPalette::ButtonText : QPalette::Button, q);
  else if (isTextEntry(w))
    p.setColor(fore ? QPalette::Text : QPalette::Base, q);
  else
    p.setColor(fore ? QPalette::WindowText : QPalette::Window, q);
  w->setPalette(p);
}
}  // namespace

void setForeColor(QWidget* w, VbColor c) {
  if (w) setRole(w, kForeProperty, c, true);
}

VbColor foreColor(const QWidget* w) { return storedColor(w, kForeProperty, kVbWindowText); }

void setBackColor(QWidget* w, VbColor c) {
  if (!w) return;
  setRole(w, kBackProperty, c, false);
  w->setAutoFillBackground(true);
}

VbColor backColor(const QWidget* w) { return storedColor(w, kBackProperty, kButtonFace); }

}  // namespace xev
