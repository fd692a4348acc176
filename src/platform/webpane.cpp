#include "platform/webpane.h"

#include <QEventLoop>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace xev {

WebPane::WebPane(QWidget* parent) : QWidget(parent), view_(new QWebEngineView(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  connect(view_, &QWebEngineView::loadStarted, this, [this] { busy_ = true; });
  connect(view_, &QWebEngineView::loadFinished, this, [this](bool ok) {
    busy_ = false;
    loadOk_ = ok;
    emit DocumentComplete(view_->url(), ok);
  });
}

WebPane::~WebPane() = default;

void WebPane::Navigate(const QUrl& url) {
  busy_ = true;
  loadOk_ = false;
  view_->load(url);
}

void WebPane::SetHtml(const QString& html, const QUrl& baseUrl) {
  busy_ = true;
  loadOk_ = false;
  view_->setHtml(html, baseUrl);
}

void WebPane::Stop() {
  view_->stop();
  busy_ = false;
}

QUrl WebPane::LocationURL() const { return view_->url(); }

QString WebPane::Title() const { return view_->title(); }

// The answer comes back from the renderer process through the event loop, so
// the wait runs its own short loop in real time. It is not one of the
// program's clock waits: a page read during another wait (a METAR fetch, the
// start-up splash) must still get its answer, and the time it takes is the
// renderer's, not the program's clock.
// A script sent just after a load the page started itself (a form it
// submitted) now and then gets no answer at all, so one unanswered halfway
// through the wait is sent once more; the first answer to come back counts.
// The scripts only read the page or set a field, so running twice is harmless.
QString WebPane::evaluate(const QString& script, int timeoutMs) {
  QEventLoop loop;
  QString result;
  bool answered = false;
  QPointer<QEventLoop> guard(&loop);
  auto send = [&] {
    view_->page()->runJavaScript(script, [&result, &answered, guard](const QVariant& v) {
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
  view_->page()->runJavaScript(script, [self, done = std::move(done)](const QVariant& v) {
    if (self && done) done(v.toString() == QLatin1String("ok"));
  });
}

void WebPane::ScrollTo(int x, int y) {
  view_->page()->runJavaScript(QStringLiteral("window.scrollTo(%1,%2)").arg(x).arg(y));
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
