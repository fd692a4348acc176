// What a browser pane asks of the web engine behind it: one engine view per
// pane, made by the engine's plugin library ("xevpro-webengine", beside the
// program). The engine is a large library with helper processes of its own;
// the program loads it only when a pane first has a page to show, so a run
// that opens no page never pays for it.
// Plain C++ across the library boundary: the plugin sees Qt and this header,
// none of the program's own code, and calls back through std::function.
#pragma once
#include <QRect>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtPlugin>
#include <functional>

class QWidget;

namespace xev {

class WebEngineView;

// A page's request to open a window of its own. Lives only while the
// engine delivers it: answer it (or ignore it, which refuses it) at once.
class WebNewWindowRequest {
 public:
  // True when a click or key of the user led to the request.
  virtual bool isUserInitiated() const = 0;
  // Where the page asked the window to go (invalid when it did not say).
  virtual QRect requestedGeometry() const = 0;
  // Opens the requested page in `view`.
  virtual void openIn(WebEngineView& view) = 0;

 protected:
  ~WebNewWindowRequest() = default;
};

// What a view tells its pane, on the window's thread.
struct WebEngineViewEvents {
  std::function<void()> loadStarted;
  std::function<void(bool ok)> loadFinished;
  std::function<void(const QString& title)> titleChanged;
  std::function<void(WebNewWindowRequest& request)> newWindowRequested;
  // A server's certificate was refused (the page at `url` is not loaded):
  // the engine's own words for what is wrong with it.
  std::function<void(const QUrl& url, const QString& description)> certificateRefused;
  // Asked before the view goes to a page, in any of its frames: the address
  // asked for, a link followed, a form sent, a page moving itself, a
  // server's redirect. False refuses it: nothing is asked of that address.
  // Unset: every page is taken.
  std::function<bool(const QUrl& url, bool mainFrame)> acceptNavigation;
  // A page `acceptNavigation` refused.
  std::function<void(const QUrl& url, bool mainFrame)> navigationRefused;
};

// One engine view. Its widget is a child of the parent it was made for and
// goes with it; the view object is that widget, so it is never deleted apart.
class WebEngineView {
 public:
  virtual QWidget* widget() = 0;
  // The widget that takes the page's mouse and keys (null until the page's
  // renderer has one).
  virtual QWidget* inputWidget() const = 0;
  virtual void load(const QUrl& url) = 0;
  virtual void setHtml(const QString& html, const QUrl& baseUrl) = 0;
  virtual void stop() = 0;
  virtual void back() = 0;
  virtual void forward() = 0;
  virtual QUrl url() const = 0;
  virtual QString title() const = 0;
  // Runs `script` in the page; `done` hears its result, later, on the
  // window's thread (possibly never, when the page is gone or busy).
  virtual void runJavaScript(const QString& script, std::function<void(const QVariant&)> done) = 0;

 protected:
  ~WebEngineView() = default;
};

// The plugin's one object.
class WebEngine {
 public:
  virtual ~WebEngine() = default;
  // A view inside `parent`, reporting to `events`.
  virtual WebEngineView* createView(QWidget* parent, WebEngineViewEvents events) = 0;
};

}  // namespace xev

#define XEV_WEBENGINE_IID "org.xevpro.WebEngine/3"
Q_DECLARE_INTERFACE(xev::WebEngine, XEV_WEBENGINE_IID)
