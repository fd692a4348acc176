// The focus handlers of the input boxes ("GotFocus"): run when a box takes the
// focus, and runnable by hand when the program moves the focus while its
// window is not the active one (then no focus event arrives, but the program
// still counts the box as the one being edited).
#pragma once
#include <QEvent>
#include <QWidget>
#include <functional>

namespace xev {

// Installs `handler` as the focus handler of `w` (one per widget).
void onFocusIn(QWidget* w, std::function<void()> handler);

// Installs `handler` to run when the crew selects `w`: the focus comes to
// it by a click, a key or the program, not by the window (or a pop-up over
// it) going and coming back with `w` still the box selected.
void onSelected(QWidget* w, std::function<void()> handler);

// Installs `handler` as the handler of `w` losing the focus ("LostFocus").
void onFocusOut(QWidget* w, std::function<void()> handler);

// Installs `handler`, run whenever `w` receives an event of `type` (a page
// hidden, shown), after which the event goes on as usual.
void onEvent(QWidget* w, QEvent::Type type, std::function<void()> handler);

// The window's teardown closes every handler installed here with the rest
// (ui/teardown.h): none runs while the window is destroyed.

// Gives `w` the focus and makes sure its focus handler has run once.
void giveFocus(QWidget* w);

// A control that is no text box but takes typed keys the crew selects it
// for (the risk page's answer grid): the screen's keypads type into it as
// the keyboard does, key by key.
void takeKeypadKeys(QWidget* w);
bool takesKeypadKeys(const QWidget* w);

// Installs `handler` as the key-press handler ("KeyPress") of the box `w`:
// it sees each typed character and may change it; the box then types the
// character the handler leaves instead of the one pressed.
void onKeyPress(QWidget* w, std::function<void(QChar& KeyAscii)> handler);

}  // namespace xev
