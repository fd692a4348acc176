// The window's teardown. Taking a window down moves its focus, deactivates
// and hides it and empties its lists and boxes; each of these would otherwise
// reach a page's focus, key or change handler while the window and its state
// are half destroyed. Closing the handlers first means no handler of a page
// runs from then on, whichever way the page attached it.
#pragma once

class QWidget;

namespace xev {

// From this call until `window` is gone: no input, focus or activation event
// reaches anything in the window (its widgets' own handlers, the focus and
// key handlers of the widget kit, any filter a page installed), no signal of
// anything in it reaches a connection (change, click, selection, timer), and
// the application's and the screens' signals no longer reach anything in it;
// the focus then leaves the window. Only the end of each object still tells
// those that keep track of it (QObject::destroyed). The browser engine's own
// objects inside a browser pane keep their signals: the engine cleans up
// through them, and no page is connected to them.
void closeHandlers(QWidget& window);

}  // namespace xev
