// Pages built on first use. A unit of pages is registered where the design
// builds it; the first time anything reaches one of its pages, its controls
// go into the control list at that place and the page goes through what the
// window did to every page since it was built: the design snapshot, the
// layout passes (with the fit factors, font offsets and screen density each
// ran with), showing the window and hiding every page. Its frames stack,
// and its boxes take the focus, where the design puts them among the others.
#include <QSet>

#include "ui/designer.h"
#include "app/form1.h"
#include "app/latebuild.h"

namespace xev {

namespace {
constexpr const char* kSlotName = "latePageSlot";
constexpr const char* kPlacedProperty = "xevLatePagePlaced";  // a page of a unit built late, in its place

// The controls of the window that take the focus by Tab themselves (a
// control that hands its focus to another does not).
bool takesTabFocus(const QWidget* w) {
  return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}
}  // namespace

LateBuild::LateBuild(Form1& window, PageBuilding building)
    : LatePages([this](int number) { buildUnit(number); }), window_(window), building_(building) {}

int LateBuild::addUnit(std::function<void(Designer&)> build) {
  if (building_ == PageBuilding::WithTheWindow) {
    const int unit = addBuilt();
    Designer d(window_.controls, &window_, window_.ClientArea);
    build(d);
    return unit;
  }
  // A hidden stand-in keeps the unit's place in the stacking of the pages
  // and in the focus order until it is built.
  auto* slot = new QWidget(window_.ClientArea);
  slot->setObjectName(kSlotName);
  slot->hide();
  slot->setFocusPolicy(Qt::TabFocus);
  return add(window_.controls.count(), slot, std::move(build));
}

void LateBuild::buildUnit(int number) {
  LatePages::Unit& u = unit(number);
  ControlCollection& controls = window_.controls;
  QWidget* ClientArea = window_.ClientArea;
  const QObjectList before = ClientArea->children();
  const QSet<QObject*> existing(before.begin(), before.end());
  controls.beginInsert(u.anchor);
  int end = 0;
  try {
    Designer d(controls, &window_, ClientArea);
    u.build(d);
  } catch (...) {
    controls.endInsert();
    throw;
  }
  end = controls.endInsert();
  const int first = u.anchor;

  // The window-wide steps, in the order they ran.
  for (const WindowStep& step : windowSteps_)
    for (int i = first; i < end; ++i) step.layout ? layOutControl(i, step) : snapshotControl(i);

  // The unit's own widgets on the client area: its pages (not those of a
  // unit its build needed first, which that unit has placed).
  QList<QWidget*> unitPages;
  for (QObject* o : ClientArea->children())
    if (auto* w = qobject_cast<QWidget*>(o); w && !existing.contains(w) && !w->property(kPlacedProperty).toBool())
      unitPages << w;
  for (QWidget* page : unitPages) page->setProperty(kPlacedProperty, true);
  for (QWidget* page : unitPages) {
    const int i = controls.indexOf(page);
    const bool frame = i >= 0 && controls.at(i).kind == ControlKind::Frame;
    if (frame && framesoffRan_) {
      page->hide();  // as Framesoff left every page
    } else if (page->isHidden() && !page->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
      // Made on a client area already shown, a widget waits hidden for a
      // show that the window gave the others when it was shown.
      page->show();
    }
    page->stackUnder(u.slot);
  }
  placeInFocusOrder(u.slot, unitPages);
  delete u.slot;
  u.slot = nullptr;
  window_.connectFocusHandlers();
}

void LateBuild::placeInFocusOrder(QWidget* slot, const QList<QWidget*>& unitPages) {
  // The unit's widgets were put at the end of the window's focus order when
  // made; they move, in their own order, to the place the slot holds.
  auto inUnit = [&](const QWidget* w) {
    for (const QWidget* page : unitPages)
      if (w == page || page->isAncestorOf(w)) return true;
    return false;
  };
  QList<QWidget*> order;
  for (QWidget* w = window_.nextInFocusChain(); w && w != &window_; w = w->nextInFocusChain())
    if (inUnit(w) && takesTabFocus(w)) order << w;
  QWidget* previous = slot;
  for (QWidget* w : order) {
    QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

bool LateBuild::everyPageBuilt() const {
  for (int u = 0; u < count(); ++u)
    if (!built(u)) return false;
  return true;
}

int LateBuild::unitsBuilt() const {
  int n = 0;
  for (int u = 0; u < count(); ++u) n += built(u) ? 1 : 0;
  return n;
}

void LateBuild::buildEveryPage() {
  for (int u = 0; u < count(); ++u) need(u);
}

void LateBuild::controlInserted(int position) {
  insertedAt(position);
  if (window_.st.shell.FocusIndex >= position) ++window_.st.shell.FocusIndex;
  if (windowSteps_.empty()) return;
  const DesignGeometry::Entry dropped = designGeometry.insertAt(position);
  // The control pushed past the snapshot's last slot is one the layout
  // passes no longer place: it stands on its design.
  if (window_.controls.count() > kDesignSlots) restoreDesign(kDesignSlots, dropped);
}

}  // namespace xev
