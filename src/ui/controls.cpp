#include "ui/controls.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace xev {

namespace {
// A frame or browser pane: placed on the window, it is a page that can lie
// over another.
constexpr const char* kPageProperty = "xevPage";
constexpr const char* kPopUpProperty = "xevPopUp";

bool isPage(const QWidget* w) { return w->property(kPageProperty).toBool(); }
bool isPopUp(const QWidget* w) { return w->property(kPopUpProperty).toBool(); }
}  // namespace

int ControlCollection::add(QWidget* w, ControlKind kind, const QString& name, int arrayIndex) {
  if (w && (kind == ControlKind::Frame || kind == ControlKind::Browser)) w->setProperty(kPageProperty, true);
  ControlEntry e;
  e.widget = w;
  e.kind = kind;
  e.name = name;
  e.arrayIndex = arrayIndex;
  const int position = insertions_.empty() ? count() : insertions_.back();
  entries_.insert(entries_.begin() + position, e);
  for (int& next : insertions_)
    if (next >= position) ++next;
  if (position < count() - 1 && inserted) inserted(position);
  return position;
}

void ControlCollection::beginInsert(int position) {
  insertions_.push_back(std::clamp(position, 0, count()));
}

int ControlCollection::endInsert() {
  if (insertions_.empty()) return count();
  const int end = insertions_.back();
  insertions_.pop_back();
  return end;
}

int ControlCollection::indexOf(const QWidget* w) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].widget == w) return int(i);
  return -1;
}

ControlEntry* ControlCollection::find(const QString& name, int arrayIndex) {
  for (auto& e : entries_)
    if (e.name == name && e.arrayIndex == arrayIndex) return &e;
  return nullptr;
}

QWidget* ControlCollection::widget(const QString& name, int arrayIndex) {
  ControlEntry* e = find(name, arrayIndex);
  return e ? e->widget : nullptr;
}

QString ControlCollection::text(const QString& name, int arrayIndex) {
  QWidget* w = widget(name, arrayIndex);
  if (const auto* box = qobject_cast<const QLineEdit*>(w)) return box->text();
  if (const auto* key = qobject_cast<const QAbstractButton*>(w)) return key->text();
  if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text();
  return {};
}

bool ControlCollection::shown(const QString& name, int arrayIndex) {
  const QWidget* w = widget(name, arrayIndex);
  return w && isShown(w);
}

bool isShown(const QWidget* w) {
  for (const QWidget* p = w; p; p = p->parentWidget()) {
    if (p->isHidden()) return false;
    if (p->isWindow()) break;
  }
  return w != nullptr;
}

void markPopUp(QWidget* frame) { frame->setProperty(kPopUpProperty, true); }

bool isInFront(const QWidget* w, const QWidget* partOfIt) {
  if (!isShown(w)) return false;
  // The page that holds w: its outermost frame below the window. Frames
  // nested in a page are the page's own business.
  const QWidget* page = nullptr;
  for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
    if (isPage(p)) page = p;
  // A pop-up lies over the page it was opened on; a page raised after it
  // lies over the pop-up in turn (the holdover clock over the screen-fit
  // page), and takes its keys.
  if (!page) return true;
  const QWidget* holder = page->parentWidget();
  if (!holder) return true;
  // Siblings later in the list lie over it.
  const QObjectList& stack = holder->children();
  const QRect area = page->geometry();
  for (qsizetype i = stack.indexOf(const_cast<QWidget*>(page)) + 1; i < stack.size(); ++i) {
    const auto* over = qobject_cast<const QWidget*>(stack.at(i));
    if (!over || over == partOfIt || over->isHidden() || !isPage(over) || isPopUp(over)) continue;
    if (over->geometry().intersects(area)) return false;
  }
  return true;
}

}  // namespace xev
