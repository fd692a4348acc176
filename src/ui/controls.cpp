#include "ui/controls.h"

#include <QAbstractButton>
#include <QLabel>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <algorithm>

namespace xev {

namespace {
// A frame or browser pane: placed on the window, it is a page that can lie
// over another.
constexpr const char* kPageProperty = "xevPage";
constexpr const char* kPopUpProperty = "xevPopUp";
constexpr const char* kTogetherProperty = "xevShownTogether";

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

void showTogether(QWidget* page, QWidget* with) {
  // The pages share the key of the first of them that has one.
  QVariant key = with->property(kTogetherProperty);
  if (!key.isValid()) key = page->property(kTogetherProperty);
  if (!key.isValid()) key = QVariant::fromValue(quintptr(with));
  page->setProperty(kTogetherProperty, key);
  with->setProperty(kTogetherProperty, key);
}

namespace {
// The page that holds w: its outermost frame below the window. Frames
// nested in a page are the page's own business. Null for a control on no
// page (the bezel, the keypads).
const QWidget* pageOf(const QWidget* w) {
  const QWidget* page = nullptr;
  for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
    if (isPage(p)) page = p;
  return page;
}

bool together(const QWidget* a, const QWidget* b) {
  if (a == b) return true;
  const QVariant key = a->property(kTogetherProperty);
  return key.isValid() && key == b->property(kTogetherProperty);
}

// Whether a shown page that is not shown together with `page` lies over it:
// raised after it (later among its siblings), not a pop-up, meeting its area.
bool coveredBesideItsOwn(const QWidget* page) {
  const QWidget* holder = page->parentWidget();
  if (!holder) return false;
  const QObjectList& stack = holder->children();
  const QRect area = page->geometry();
  for (qsizetype i = stack.indexOf(const_cast<QWidget*>(page)) + 1; i < stack.size(); ++i) {
    const auto* over = qobject_cast<const QWidget*>(stack.at(i));
    if (!over || over->isHidden() || !isPage(over) || isPopUp(over) || together(over, page)) continue;
    if (over->geometry().intersects(area)) return true;
  }
  return false;
}
}  // namespace

bool isInFront(const QWidget* w) {
  if (!isShown(w)) return false;
  const QWidget* page = pageOf(w);
  if (!page || !page->parentWidget()) return true;
  // A pop-up lies over the page it was opened on; a page raised after it
  // lies over the pop-up in turn (the holdover clock over the screen-fit
  // page), and takes its keys. The pages shown with this one are out of
  // reach with it: the questionnaire beside a trip page the clock covers.
  for (const QObject* o : page->parentWidget()->children()) {
    const auto* member = qobject_cast<const QWidget*>(o);
    if (!member || member->isHidden() || !isPage(member) || !together(member, page)) continue;
    if (coveredBesideItsOwn(member)) return false;
  }
  return true;
}

std::vector<QWidget*> pagesUnder(const QWidget* popUp) {
  std::vector<QWidget*> under;
  QWidget* holder = popUp->parentWidget();
  if (!holder) return under;
  for (QObject* o : holder->children()) {
    auto* page = qobject_cast<QWidget*>(o);
    if (!page || page == popUp || page->isHidden() || !isPage(page) || isPopUp(page)) continue;
    if (page->geometry().intersects(popUp->geometry())) under.push_back(page);
  }
  return under;
}

namespace {
// What the crew does to a control: press, release or click it, turn the
// wheel over it, open its menu, type into it, drop onto it, touch it.
bool crewInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      return true;
    default:
      return false;
  }
}

class CoveredPageGuard : public QObject {
 public:
  CoveredPageGuard(QWidget* window, const char* name) : QObject(window), window_(window) { setObjectName(name); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!crewInput(event->type()) || !watched->isWidgetType()) return false;
    // A box or button keeps the focus when a page is shown over it (the
    // clock over the weather page, the address page over the stations):
    // typed or clicked there, it would change what the crew cannot see.
    const auto* w = static_cast<const QWidget*>(watched);
    return w->window() == window_ && isShown(w) && !isInFront(w);
  }

 private:
  const QWidget* window_;
};
}  // namespace

void refuseInputToCoveredPages(QWidget* window, const char* name) {
  qApp->installEventFilter(new CoveredPageGuard(window, name));
}

}  // namespace xev
