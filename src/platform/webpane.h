// A browser pane: shows a web page inside the window and lets the program read
// what the page holds (body text and HTML, title, the focused element), fill
// and submit a login form, and scroll. Loading is asynchronous: the pane says
// when a document is complete; reading the document is a short round trip to
// the page's renderer, bounded in time.
// The engine view behind the pane is made the first time the pane has a page
// to show (Navigate, SetHtml, a new window opened in it): a view starts the
// engine's helper processes, and most panes of a run never show a page. Until
// then the pane answers as an empty page does: no address, no title, no body.
#pragma once
#include <QList>
#include <QString>

class QLabel;
#include <QUrl>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

#include "platform/webengine.h"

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
  // The pane's history, when it has one.
  void Back();
  void Forward();
  // True from Navigate until the document is complete (or failed to load).
  bool Busy() const { return busy_; }
  // True when the last load ended with a document (false for a server or
  // network failure, which still ends Busy).
  bool LoadSucceeded() const { return loadOk_; }
  // Why the last load was refused when the server's certificate could not
  // be trusted, in words for the crew ("the certificate of wx.example.org
  // ..."); empty for any other outcome. A pane on screen shows it in place
  // of the page.
  QString CertificateProblem() const { return certificateProblem_; }
  // The pages the pane may show: every address it would go to (the one
  // asked for, a link, a form, a page moving itself, a server's redirect)
  // is asked of `rule` first, and one refused is never requested. Unset:
  // every page.
  void SetAddressRule(std::function<bool(const QUrl&)> rule);
  // The address the rule last refused for the pane's page since the last
  // Navigate or SetHtml; empty when none was.
  QUrl RefusedAddress() const { return refusedAddress_; }
  QUrl LocationURL() const;
  // The page's <title>, as the view last reported it.
  QString Title() const;

  // The document's body as the reader sees it (innerText) and as HTML
  // (innerHTML); empty when the page has no body or does not answer within
  // `timeoutMs` of real time.
  QString BodyText(int timeoutMs = 3000);
  QString BodyHtml(int timeoutMs = 3000);
  // The body's text as BodyText reads it, when its text content holds at
  // most `maxChars` characters. A longer body is not sent over at all: a
  // page of megabytes holds the window while it comes, and the engine drops
  // one of a few megabytes without a word. Nothing then, with `length` the
  // length of its text content; also nothing, with `length` 0, when the
  // page does not answer.
  std::optional<QString> BodyTextWithin(qsizetype maxChars, qsizetype& length, int timeoutMs = 3000);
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

  // Opens the page a new-window request asks for in this pane.
  void OpenNewWindow(WebNewWindowRequest& request);
  // True once the engine view behind the pane exists.
  bool HasView() const { return view_ != nullptr; }
  // The widget that takes the page's mouse and keys; null before the pane
  // has shown a page.
  QWidget* InputWidget() const;

  // Runs a script in the page and returns its result as text; empty on
  // timeout. The building block of the readers above.
  QString evaluate(const QString& script, int timeoutMs = 3000);

 signals:
  // Emitted once per finished load, whether or not the page arrived.
  void DocumentComplete(const QUrl& url, bool ok);
  void TitleChanged(const QString& title);
  // A page of the pane asks for a window of its own. Answer it in the slot
  // (OpenNewWindow on another pane); one left unanswered is refused.
  void NewWindowRequested(xev::WebNewWindowRequest& request);
  // A load was refused for the server's certificate (CertificateProblem
  // says why); DocumentComplete follows, failed.
  void CertificateRefused(const QString& problem);
  // The address rule refused the page at `url` (RefusedAddress).
  void AddressRefused(const QUrl& url);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The engine view, made on the first call; null when the engine cannot be
  // loaded (then every load fails).
  WebEngineView* view();
  // Runs a script in the page, if it has one; `done` may never hear back.
  void runScript(const QString& script, std::function<void(const QVariant&)> done);
  // A load that cannot start: reported complete and failed, as the engine
  // reports a page that does not arrive.
  void failLoad(const QUrl& url);
  // Forgets the last refusal; its notice goes.
  void clearProblem();
  WebEngineView* view_ = nullptr;
  // The notice over the page naming a refused certificate; made on the
  // first refusal.
  QLabel* problemNotice_ = nullptr;
  QString certificateProblem_;
  std::function<bool(const QUrl&)> addressRule_;
  QUrl refusedAddress_;
  bool busy_ = false;
  bool loadOk_ = false;
};

// What the crew is told of a certificate the engine refused for the page
// at `url`: the server's name and the engine's words for what is wrong.
QString certificateProblemText(const QUrl& url, const QString& description);

// Quotes `text` as a JavaScript string literal, so typed text placed in a
// script stays a value and never becomes code.
QString jsStringLiteral(const QString& text);

}  // namespace xev
