#include "platform/webpane.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QOpenGLContext>
#include <QPalette>
#include <QPluginLoader>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>

// Qt's GUI library sets the context every OpenGL context shares with through
// this function (for Qt::AA_ShareOpenGLContexts, and for the engine when it is
// linked in); its public headers only read it.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace xev {

namespace {
// The engine's plugin library, beside the program (the build puts it there).
const char* const kEnginePlugin = "xevpro-webengine";

QOpenGLContext* engineShareContext = nullptr;

void dropEngineShareContext() {
  if (QOpenGLContext::globalShareContext() == engineShareContext) qt_gl_set_global_share_context(nullptr);
  delete engineShareContext;
  engineShareContext = nullptr;
}

// The engine draws its pages in OpenGL contexts shared with one context of
// the application, which must exist before the engine loads. Qt makes it at
// start-up when asked (Qt::AA_ShareOpenGLContexts), but that loads the
// system's OpenGL driver into every run (some 50 MB resident under a
// software renderer); it is made here instead, when the engine is wanted.
void makeEngineShareContext() {
  if (QOpenGLContext::globalShareContext()) return;
  engineShareContext = new QOpenGLContext;
  engineShareContext->setFormat(QSurfaceFormat::defaultFormat());
  engineShareContext->create();  // without OpenGL the engine draws in software
  qt_gl_set_global_share_context(engineShareContext);
  qAddPostRoutine(dropEngineShareContext);
}

// Loads the engine once, on the first view asked for; null when it cannot be
// loaded, which is said once on the error output.
WebEngine* webEngine() {
  static WebEngine* const engine = []() -> WebEngine* {
    makeEngineShareContext();
    QPluginLoader loader(QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kEnginePlugin)));
    auto* loaded = qobject_cast<WebEngine*>(loader.instance());
    if (!loaded)
      qWarning("The browser engine could not be loaded, no web page can be shown: %s",
               qUtf8Printable(loader.errorString()));
    return loaded;
  }();
  return engine;
}
}  // namespace

WebPane::WebPane(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Until it shows a page the pane looks like an empty page.
  QPalette blank = palette();
  blank.setColor(QPalette::Window, Qt::white);
  setPalette(blank);
  setAutoFillBackground(true);
}

// The view goes first, while the pane it reports to is still whole.
WebPane::~WebPane() {
  if (!view_) return;
  QWidget* widget = view_->widget();
  view_ = nullptr;
  delete widget;
}

WebEngineView* WebPane::view() {
  if (view_) return view_;
  WebEngine* engine = webEngine();
  if (!engine) return nullptr;
  WebEngineViewEvents events;
  events.loadStarted = [this] { busy_ = true; };
  events.loadFinished = [this](bool ok) {
    // The end of a load the address rule already ended.
    if (!busy_ && !refusedAddress_.isEmpty() && !ok) return;
    busy_ = false;
    loadOk_ = ok;
    if (ok) clearProblem();
    emit DocumentComplete(view_->url(), ok);
  };
  events.titleChanged = [this](const QString& title) { emit TitleChanged(title); };
  events.newWindowRequested = [this](WebNewWindowRequest& request) { emit NewWindowRequested(request); };
  events.certificateRefused = [this](const QUrl& url, const QString& description) {
    // A part of a page already shown (an image from another server) is
    // left out quietly; only a page that does not arrive is named. One that
    // arrives after all clears this when it completes.
    if (!busy_) return;
    certificateProblem_ = certificateProblemText(url, description);
    if (!problemNotice_) {
      problemNotice_ = new QLabel(this);
      problemNotice_->setObjectName(QStringLiteral("CertificateProblem"));
      problemNotice_->setWordWrap(true);
      problemNotice_->setAlignment(Qt::AlignCenter);
      problemNotice_->setMargin(24);
      problemNotice_->setAutoFillBackground(true);
      QPalette notice = problemNotice_->palette();
      notice.setColor(QPalette::Window, Qt::white);
      notice.setColor(QPalette::WindowText, Qt::black);
      problemNotice_->setPalette(notice);
    }
    problemNotice_->setText(QStringLiteral("This page was not opened: ") + certificateProblem_);
    problemNotice_->setGeometry(rect());
    problemNotice_->raise();
    problemNotice_->show();
    emit CertificateRefused(certificateProblem_);
  };
  events.acceptNavigation = [this](const QUrl& url, bool) { return !addressRule_ || addressRule_(url); };
  events.navigationRefused = [this](const QUrl& url, bool mainFrame) {
    if (!mainFrame) return;  // a part of the page left out
    refusedAddress_ = url;
    emit AddressRefused(url);
    // The page does not come: the load ends here, failed, as one that does
    // not arrive (the engine may say so itself; the pane says it once).
    if (!busy_) return;
    busy_ = false;
    loadOk_ = false;
    emit DocumentComplete(url, false);
  };
  view_ = engine->createView(this, std::move(events));
  layout()->addWidget(view_->widget());
  return view_;
}

void WebPane::failLoad(const QUrl& url) {
  busy_ = false;
  loadOk_ = false;
  QTimer::singleShot(0, this, [this, url] { emit DocumentComplete(url, false); });
}

void WebPane::clearProblem() {
  certificateProblem_.clear();
  if (problemNotice_) problemNotice_->hide();
}

void WebPane::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (problemNotice_) problemNotice_->setGeometry(rect());
}

void WebPane::SetAddressRule(std::function<bool(const QUrl&)> rule) { addressRule_ = std::move(rule); }

void WebPane::Navigate(const QUrl& url) {
  clearProblem();
  refusedAddress_.clear();
  WebEngineView* v = view();
  if (!v) return failLoad(url);
  busy_ = true;
  loadOk_ = false;
  v->load(url);
}

void WebPane::SetHtml(const QString& html, const QUrl& baseUrl) {
  clearProblem();
  refusedAddress_.clear();
  WebEngineView* v = view();
  if (!v) return failLoad(baseUrl);
  busy_ = true;
  loadOk_ = false;
  v->setHtml(html, baseUrl);
}

void WebPane::Stop() {
  if (view_) view_->stop();
  busy_ = false;
}

void WebPane::Back() {
  if (view_) view_->back();
}

void WebPane::Forward() {
  if (view_) view_->forward();
}

QUrl WebPane::LocationURL() const { return view_ ? view_->url() : QUrl(); }

QString WebPane::Title() const { return view_ ? view_->title() : QString(); }

QWidget* WebPane::InputWidget() const { return view_ ? view_->inputWidget() : nullptr; }

void WebPane::OpenNewWindow(WebNewWindowRequest& request) {
  if (WebEngineView* v = view()) request.openIn(*v);
}

void WebPane::runScript(const QString& script, std::function<void(const QVariant&)> done) {
  if (view_) view_->runJavaScript(script, std::move(done));
}

// The answer comes back from the renderer process through the event loop, so
// the wait runs its own short loop in real time. It is not one of the
// program's clock waits: a page read during another wait (a METAR fetch, the
// start-up splash) must still get its answer, and the time it takes is the
// renderer's, not the program's clock.
// A script sent just after a load the page started itself (a form it
// submitted) now and then gets no answer at all, so one unanswered halfway
// through the wait is sent once more; the first answer to come back counts.
// The scripts only read the page or set a field, so running twice is harmless.
// A pane that has shown no page has no document: nothing to wait for.
QString WebPane::evaluate(const QString& script, int timeoutMs) {
  if (!view_) return {};
  QEventLoop loop;
  QString result;
  bool answered = false;
  QPointer<QEventLoop> guard(&loop);
  auto send = [&] {
    runScript(script, [&result, &answered, guard](const QVariant& v) {
      if (!guard || answered) return;  // the wait gave up, or an answer came first
      result = v.toString();
      answered = true;
      guard->quit();
    });
  };
  send();
  const int firstWait = timeoutMs / 2;
  if (!answered) {
    QTimer::singleShot(firstWait, &loop, &QEventLoop::quit);
    loop.exec();
  }
  if (!answered) {
    send();
    QTimer::singleShot(timeoutMs - firstWait, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return answered ? result : QString();
}

QString WebPane::BodyText(int timeoutMs) {
  return evaluate(QStringLiteral("document.body ? document.body.innerText : ''"), timeoutMs);
}

std::optional<QString> WebPane::BodyTextWithin(qsizetype maxChars, qsizetype& length, int timeoutMs) {
  // One mark before the answer tells the text from the length of a body
  // too long to send, and from a document still being parsed (a page of
  // megabytes may say it has loaded before its body is whole). The length
  // is the body's text content, which needs no layout (the reader's text
  // of a page of megabytes takes the renderer seconds), and is never
  // shorter than the reader's text. A body already too long while it is
  // still being parsed is too long whole: it is refused then, not waited
  // for, so a slow computer refuses it as a quick one does.
  const QString script = QStringLiteral("(function(){var b=document.body;"
                                        "var n=b ? b.textContent.length : 0;"
                                        "if (n > %1) return 'L' + n;"
                                        "if (document.readyState !== 'complete') return 'W';"
                                        "return b ? 'T' + b.innerText : 'T';})()")
                             .arg(maxChars);
  constexpr int kParsingPauseMs = 50;
  QElapsedTimer waited;
  waited.start();
  QString answer = evaluate(script, timeoutMs);
  while (answer == QLatin1String("W") && waited.elapsed() < timeoutMs) {
    QEventLoop pause;
    QTimer::singleShot(kParsingPauseMs, &pause, &QEventLoop::quit);
    pause.exec();
    answer = evaluate(script, int(std::max<qint64>(1, timeoutMs - waited.elapsed())));
  }
  if (answer.startsWith(QLatin1Char('T'))) {
    length = answer.size() - 1;
    return answer.mid(1);
  }
  length = answer.startsWith(QLatin1Char('L')) ? answer.mid(1).toLongLong() : 0;
  return std::nullopt;
}

QString WebPane::BodyHtml(int timeoutMs) {
  return evaluate(QStringLiteral("document.body ? document.body.innerHTML : ''"), timeoutMs);
}

QString WebPane::ActiveElementName(int timeoutMs) {
  return evaluate(QStringLiteral("(function(){var e=document.activeElement;"
                                 "return e ? (e.name || e.id || '') : '';})()"),
                  timeoutMs);
}

namespace {
QString findElement(const QString& name) {
  const QString n = jsStringLiteral(name);
  return QStringLiteral("(document.getElementsByName(%1)[0] || document.getElementById(%1))").arg(n);
}
}  // namespace

bool WebPane::FillField(const QString& name, const QString& value, int timeoutMs) {
  const QString script = QStringLiteral("(function(){var e=%1; if(!e) return 'no';"
                                        "e.value=%2; return 'ok';})()")
                             .arg(findElement(name), jsStringLiteral(value));
  return evaluate(script, timeoutMs) == QLatin1String("ok");
}

void WebPane::SubmitForm(const QList<std::pair<QString, QString>>& fields, std::function<void(bool)> done) {
  QStringList found, fill;
  for (const auto& [name, value] : fields) {
    fill << QStringLiteral("e[%1].value=%2;").arg(QString::number(found.size()), jsStringLiteral(value));
    found << findElement(name);
  }
  // Nothing is filled unless every field and the form are there.
  const QString script = QStringLiteral("(function(){var f=document.forms[0], e=[%1];"
                                        "if(!f || e.indexOf(null)>=0) return 'no'; %2 f.submit(); return 'ok';})()")
                             .arg(found.join(QLatin1Char(',')), fill.join(QString()));
  const QPointer<WebPane> self(this);
  if (!view_) {
    // No page, no form: the answer comes later, as the page's would.
    QTimer::singleShot(0, this, [self, done = std::move(done)] {
      if (self && done) done(false);
    });
    return;
  }
  runScript(script, [self, done = std::move(done)](const QVariant& v) {
    if (self && done) done(v.toString() == QLatin1String("ok"));
  });
}

void WebPane::ScrollTo(int x, int y) { runScript(QStringLiteral("window.scrollTo(%1,%2)").arg(x).arg(y), {}); }

QString certificateProblemText(const QUrl& url, const QString& description) {
  const QString server = url.host().isEmpty() ? url.toString() : url.host();
  QString why = description.trimmed();
  while (why.endsWith(QLatin1Char('.'))) why.chop(1);
  if (why.isEmpty()) why = QStringLiteral("no reason given");
  return QStringLiteral("the certificate of %1 cannot be trusted (%2). Tell the operator; the connection may not "
                        "be safe.")
      .arg(server, why);
}

QString jsStringLiteral(const QString& text) {
  QString out;
  out.reserve(text.size() + 2);
  out += QLatin1Char('"');
  for (const QChar c : text) {
    const ushort u = c.unicode();
    if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
      out += QLatin1Char('\\');
      out += c;
    } else if (u < 0x20 || u == 0x2028 || u == 0x2029 || c == QLatin1Char('<') ||
               c == QLatin1Char('>')) {
      out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
    } else {
      out += c;
    }
  }
  out += QLatin1Char('"');
  return out;
}

}  // namespace xev
