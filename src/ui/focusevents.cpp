/*
 * Each handler is carried by an event filter that is both a child of its widget and installed on
 * it, so it goes when the widget goes. The filters pass every event on, except a key press whose
 * character the handler changes. Focus-in filters carry a fixed object name: giveFocus finds them
 * by it and runs their handler by hand when setFocus leaves the focus elsewhere.
 */
#include "ui/focusevents.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

namespace xev {

namespace {
// Only onFocusIn names its filter. Filters made by onEvent or onFocusOut keep an empty name, so
// giveFocus never runs them, even for a FocusIn filter added through onEvent.
constexpr const char* kFilterName = "xevFocusIn";

// An event of one type arriving at one widget: the focus arriving (FocusIn)
// or leaving (FocusOut), the widget hidden.
class FocusFilter : public QObject {
 public:
  FocusFilter(QWidget* w, QEvent::Type type, std::function<void()> h, const char* name = "")
      : QObject(w), handler(std::move(h)), type_(type) {
    setObjectName(name);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) handler();
    // Returning false lets the widget still handle the event after the handler has run.
    return false;
  }
  std::function<void()> handler;

 private:
  QEvent::Type type_;
};

// The focus arriving at one widget as the crew selects it.
class SelectedFilter : public QObject {
 public:
  SelectedFilter(QWidget* w, std::function<void()> h) : QObject(w), handler_(std::move(h)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::FocusIn) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Focus that comes back because the window was activated again or a pop-up closed is not a
    // selection, so the handler is skipped for those two reasons.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) handler_();
    return false;
  }

 private:
  std::function<void()> handler_;
};

class KeyPressFilter : public QObject {
 public:
  KeyPressFilter(QWidget* w, std::function<void(QChar&)> h) : QObject(w), box_(w), handler_(std::move(h)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* ke = static_cast<QKeyEvent*>(event);
    // Keys whose text is not exactly one character, such as arrows (empty text), never reach the
    // handler and go on unchanged.
    if (ke->text().size() != 1) return false;
    QChar c = ke->text().at(0);
    handler_(c);
    // If the handler leaves the character alone, the original event goes on. Otherwise a copy
    // carrying the new character is sent to the box and the original is swallowed; for example,
    // 'a' turned into 'A' types 'A'.
    if (c == ke->text().at(0)) return false;
    QKeyEvent changed(QEvent::KeyPress, ke->key(), ke->modifiers(), QString(c), ke->isAutoRepeat(), ke->count());
    QCoreApplication::sendEvent(box_, &changed);
    return true;
  }

 private:
  QWidget* box_;
  std::function<void(QChar&)> handler_;
};
}  // namespace

void onFocusIn(QWidget* w, std::function<void()> handler) {
  w->installEventFilter(new FocusFilter(w, QEvent::FocusIn, std::move(handler), kFilterName));
}

void onSelected(QWidget* w, std::function<void()> handler) {
  w->installEventFilter(new SelectedFilter(w, std::move(handler)));
}

void onFocusOut(QWidget* w, std::function<void()> handler) { onEvent(w, QEvent::FocusOut, std::move(handler)); }

void onEvent(QWidget* w, QEvent::Type type, std::function<void()> handler) {
  w->installEventFilter(new FocusFilter(w, type, std::move(handler)));
}

void onKeyPress(QWidget* w, std::function<void(QChar& KeyAscii)> handler) {
  w->installEventFilter(new KeyPressFilter(w, std::move(handler)));
}

namespace {
constexpr const char* kKeypadKeysProperty = "xevKeypadKeys";
}

// takesKeypadKeys reads false for a null widget or one never flagged here.
void takeKeypadKeys(QWidget* w) { w->setProperty(kKeypadKeysProperty, true); }
bool takesKeypadKeys(const QWidget* w) { return w && w->property(kKeypadKeysProperty).toBool(); }

void giveFocus(QWidget* w) {
  if (!w) return;
  w->setFocus(Qt::OtherFocusReason);
  // If setFocus did not make `w` the focus widget (its window is inactive), the handler of its
  // named focus-in filter is run directly. A widget with no onFocusIn handler gets nothing.
  if (QApplication::focusWidget() == w) return;  // the focus event ran the handler
  if (auto* filter = w->findChild<FocusFilter*>(kFilterName, Qt::FindDirectChildrenOnly)) filter->handler();
}

}  // namespace xev
