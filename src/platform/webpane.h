// A browser pane: shows a web page inside the window and lets the program read
// what the page holds (body text and HTML, title, the focused element), fill
// and submit a login form, and scroll. Loading is asynchronous: the pane says
// when a document is complete; reading the document is a short round trip to
// the page's renderer, bounded in time.
#pragma once
#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <utility>

class QWebEngineView;

namespace xev {

class WebPane : public QWidget {
  Q_OBJECT

 public:
  explicit WebPane(QWidget* parent = nullptr);
  ~WebPane() override;

  // Starts loading `url`; any page still loading is abandoned.
  void Navigate(const QUrl& url);
  // Shows `html` as the document, relative links resolved against `baseUrl`.
  void SetHtml(const QString& html, const QUrl& baseUrl = {});
  void Stop();
  // True from Navigate until the document is complete (or failed to load).
  bool Busy() const { return busy_; }
  // True when the last load ended with a document (false for a server or
  // network failure, which still ends Busy).
  bool LoadSucceeded() const { return loadOk_; }
  QUrl LocationURL() const;
  // The page's <title>, as the view last reported it.
  QString Title() const;

  // The document's body as the reader sees it (innerText) and as HTML
  // (innerHTML); empty when the page has no body or does not answer within
  // `timeoutMs` of real time.
  QString BodyText(int timeoutMs = 3000);
  QString BodyHtml(int timeoutMs = 3000);
  // The name (or id when it has no name) of the focused element of the page.
  QString ActiveElementName(int timeoutMs = 3000);

  // Sets the value of the first element named `name` (or with that id);
  // false when there is none.
  bool FillField(const QString& name, const QString& value, int timeoutMs = 3000);
  // Fills each named field (as FillField) and submits the page's first form,
  // in one script the window does not wait for: a renderer slow to answer
  // delays the submission instead of losing it. `done` hears, once the page
  // has answered, whether it found every field and the form; it is not
  // called when the pane is gone first.
  void SubmitForm(const QList<std::pair<QString, QString>>& fields, std::function<void(bool)> done = {});
  // Scrolls the document to the given position in CSS pixels.
  void ScrollTo(int x, int y);

  QWebEngineView* view() const { return view_; }

  // Runs a script in the page and returns its result as text; empty on
  // timeout. The building block of the readers above.
  QString evaluate(const QString& script, int timeoutMs = 3000);

 signals:
  // Emitted once per finished load, whether or not the page arrived.
  void DocumentComplete(const QUrl& url, bool ok);

 private:
  QWebEngineView* view_ = nullptr;
  bool busy_ = false;
  bool loadOk_ = false;
};

// Quotes `text` as a JavaScript string literal, so typed text placed in a
// script stays a value and never becomes code.
QString jsStringLiteral(const QString& text);

}  // namespace xev
