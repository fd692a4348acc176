#include "ui/teardown.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include "platform/webpane.h"

namespace xev {

namespace {

// The events through which a handler runs on a widget that is being taken
// down: the focus leaving or arriving, keys, the mouse, activation. Showing,
// hiding, resizing and the removal of children still reach the widgets: Qt
// keeps its own order with them while it destroys the window.
bool reachesHandlers(QEvent::Type type) {
  switch (type) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::FocusAboutToChange:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
    case QEvent::ContextMenu:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::ActivationChange:
      return true;
    default:
      return false;
  }
}

bool inside(const QObject* o, const QObject* window) {
  for (; o; o = o->parent())
    if (o == window) return true;
  return false;
}

// Swallows those events for the window being taken down, before any filter
// of the object or the object itself sees them.
class ClosedWindow : public QObject {
 public:
  explicit ClosedWindow(const QObject* window) : window_(window) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    return reachesHandlers(event->type()) && inside(watched, window_);
  }

 private:
  const QObject* window_;
};

// An object the browser engine made inside a browser pane.
bool insideEngineView(const QObject* o) {
  for (const QObject* p = o->parent(); p; p = p->parent())
    if (qobject_cast<const WebPane*>(p)) return true;
  return false;
}

}  // namespace

void closeHandlers(QWidget& window) {
  auto* closed = new ClosedWindow(&window);
  qApp->installEventFilter(closed);
  // Gone with the window: told once its children are destroyed.
  QObject::connect(&window, &QObject::destroyed, [closed] { delete closed; });

  // What the window's objects send, and what the application and its
  // screens send to them (the focus changing, a screen resized).
  QList<QObject*> senders{qApp};
  for (QScreen* screen : QGuiApplication::screens()) senders << screen;
  QList<QObject*> objects = window.findChildren<QObject*>();
  objects.prepend(&window);
  for (QObject* o : objects) {
    if (insideEngineView(o)) continue;
    o->blockSignals(true);
    for (QObject* sender : senders) QObject::disconnect(sender, nullptr, o, nullptr);
  }

  // The focus leaves now, on a window still whole, and nothing sees it go;
  // otherwise it would leave box by box while the window is destroyed.
  if (QWidget* focus = QApplication::focusWidget(); focus && inside(focus, &window)) focus->clearFocus();
}

}  // namespace xev
