// The browser engine's plugin library: engine views on Qt WebEngine. The
// program links no part of the engine; it loads this library when a pane
// first has a page to show (platform/webpane.cpp).
#include <QObject>
#include <QWebEngineCertificateError>
#include <QWebEngineNavigationRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "platform/webengine.h"

namespace {

class EngineView : public QWebEngineView, public xev::WebEngineView {
 public:
  EngineView(QWidget* parent, xev::WebEngineViewEvents events)
      : QWebEngineView(parent), events_(std::move(events)) {
    connect(this, &QWebEngineView::loadStarted, this, [this] {
      if (events_.loadStarted) events_.loadStarted();
    });
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
      if (events_.loadFinished) events_.loadFinished(ok);
    });
    connect(this, &QWebEngineView::titleChanged, this, [this](const QString& title) {
      if (events_.titleChanged) events_.titleChanged(title);
    });
    // A certificate that cannot be trusted is refused, never accepted: the
    // pane is told why, so the crew can be.
    connect(page(), &QWebEnginePage::certificateError, this, [this](const QWebEngineCertificateError& error) {
      QWebEngineCertificateError refused(error);
      refused.rejectCertificate();
      if (events_.certificateRefused) events_.certificateRefused(error.url(), error.description());
    });
    // Every page the view would go to is asked of the pane first, redirects
    // included: a page the pane refuses is never requested.
    connect(page(), &QWebEnginePage::navigationRequested, this, [this](QWebEngineNavigationRequest& request) {
      if (!events_.acceptNavigation || events_.acceptNavigation(request.url(), request.isMainFrame())) return;
      request.reject();
      if (events_.navigationRefused) events_.navigationRefused(request.url(), request.isMainFrame());
    });
    connect(page(), &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
      NewWindow wrapped(request);
      if (events_.newWindowRequested) events_.newWindowRequested(wrapped);
    });
  }

  QWidget* widget() override { return this; }
  QWidget* inputWidget() const override { return focusProxy(); }
  void load(const QUrl& url) override { QWebEngineView::load(url); }
  void setHtml(const QString& html, const QUrl& baseUrl) override { QWebEngineView::setHtml(html, baseUrl); }
  void stop() override { QWebEngineView::stop(); }
  void back() override { QWebEngineView::back(); }
  void forward() override { QWebEngineView::forward(); }
  QUrl url() const override { return QWebEngineView::url(); }
  QString title() const override { return QWebEngineView::title(); }
  void runJavaScript(const QString& script, std::function<void(const QVariant&)> done) override {
    page()->runJavaScript(script, [done = std::move(done)](const QVariant& v) {
      if (done) done(v);
    });
  }

 private:
  class NewWindow : public xev::WebNewWindowRequest {
   public:
    explicit NewWindow(QWebEngineNewWindowRequest& request) : request_(request) {}
    bool isUserInitiated() const override { return request_.isUserInitiated(); }
    QRect requestedGeometry() const override { return request_.requestedGeometry(); }
    void openIn(xev::WebEngineView& view) override {
      // Every view is made here, so the target is one of ours.
      if (auto* target = dynamic_cast<EngineView*>(&view)) request_.openIn(target->page());
    }

   private:
    QWebEngineNewWindowRequest& request_;
  };

  xev::WebEngineViewEvents events_;
};

class WebEnginePlugin : public QObject, public xev::WebEngine {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID XEV_WEBENGINE_IID)
  Q_INTERFACES(xev::WebEngine)

 public:
  xev::WebEngineView* createView(QWidget* parent, xev::WebEngineViewEvents events) override {
    return new EngineView(parent, std::move(events));
  }
};

}  // namespace

#include "webengineplugin.moc"
