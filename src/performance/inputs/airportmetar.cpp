// The airport page's METAR fetch: the request for the lookup page, the wait
// for it, the reading of the report line and the fall-back to the hourly
// cycle files. Waits yield to the window (the crew can type a new airport
// meanwhile) and read their time from the program's clock.
#include "datafiles/datafiles.h"
#include "datafiles/webaddresssettings.h"
#include "datafiles/websettings.h"
#include "performance/inputs/airportselectpage.h"
#include "performance/inputs/metarfetch.h"
#include "performance/inputs/pagereaders.h"
#include "performance/inputs/perfpagecontext.h"
#include "performance/inputs/performancefeature.h"
#include "platform/clock.h"
#include "platform/vberror.h"
#include "platform/wait.h"
#include "platform/webpane.h"
#include "ui/shell.h"

namespace xev {

namespace {
constexpr int kAirportIdLength = 4;
constexpr int kMetarPageWaitMs = 3000;
// After a failed load the page is asked for again only after this pause,
// so that a server that refuses at once is not asked in a tight loop.
constexpr int kMetarRetryPauseMs = 500;
}  // namespace

QString AirportSelectPage::metarServer() const {
  return readWebSettings(joinPath(pages_.files.folders.BaseFolder, kWebSettingsFile)).metarServer;
}

void AirportSelectPage::navigateBrowser(const QString& url) {
  WebBrowser2->Navigate(QUrl::fromEncoded(url.toUtf8(), QUrl::StrictMode));
}

void AirportSelectPage::requestMetar() {
  const WebSettings web = readWebSettings(joinPath(pages_.files.folders.BaseFolder, kWebSettingsFile));
  // A weather service set to an address that is not taken: nothing is asked
  // of any server, and the fetch that follows says which setting and why.
  metarRefusal_ = web.refused.value(QLatin1String(kMetarServerKey));
  if (!metarRefusal_.isEmpty()) return;
  pages_.shell.common().shell.BrowserURL =
      metarLookupUrl(web.metarServer, AirportID->text()).toString(QUrl::FullyEncoded);
  WebBrowser2->show();
  navigateBrowser(pages_.shell.common().shell.BrowserURL);
}

bool AirportSelectPage::metarNotTaken() {
  QUrl where = WebBrowser2->RefusedAddress();
  // The page the browser ended on, however it got there, must lie where the
  // settings' rule allows; the rule's refusal of a redirect or a page moving
  // itself is the usual way of knowing.
  if (where.isEmpty() && !WebBrowser2->LocationURL().isEmpty() && !isTrustedWebAddress(WebBrowser2->LocationURL()))
    where = WebBrowser2->LocationURL();
  if (where.isEmpty()) return false;
  Label9->setText(metarAddressRefusedText(where));
  WebBrowser2->hide();
  return true;
}

bool AirportSelectPage::metarPageFailed() const { return !WebBrowser2->Busy() && !WebBrowser2->LoadSucceeded(); }

bool AirportSelectPage::waitForMetarPage(int ms) {
  if (waiting_) return false;
  waiting_ = true;
  waitFor(ms, [this] { return !WebBrowser2->Busy(); });
  waiting_ = false;
  return true;
}

void AirportSelectPage::FillMetar() {
  if (!metarRefusal_.isEmpty()) {
    Label9->setText(metarServerRefusedText(metarRefusal_));
    WebBrowser2->hide();
    return;
  }
  for (;;) {
    // A fetch started while this one waits (a new airport typed meanwhile)
    // has navigated the same browser: the waiting fetch reads its page.
    if (MetarFound != 1 && !waitForMetarPage(kMetarPageWaitMs)) return;
    // A server that took the request and has not answered within the wait
    // is given up like one that refused: its page says nothing about the
    // airport's reports, so the crew is told the METAR is unavailable.
    if (MetarFound != 1 && WebBrowser2->Busy()) WebBrowser2->Stop();
    // A page that went somewhere the rule does not take is not read, and
    // not asked for again: it would go there again.
    if (MetarFound != 1 && metarNotTaken()) return;
    if (MetarFound == 1 || !metarPageFailed()) break;
    // A server whose certificate cannot be trusted is not asked again (no
    // retry mends a certificate): the crew is told what is wrong with it.
    if (const QString problem = WebBrowser2->CertificateProblem(); !problem.isEmpty()) {
      Label9->setText(metarCertificateText(problem));
      WebBrowser2->hide();
      return;
    }
    const MetarFailure failure = countMetarFailure(MetarRetry);
    Label9->setText(metarFailureText(failure));
    if (failure == MetarFailure::SelectNewAirport) {
      navigateBrowser(pages_.shell.common().shell.BrowserURL);
      // The page loads on behind the label; the browser shows only while a
      // fetch waits for its page.
      WebBrowser2->hide();
      return;
    }
    waitFor(kMetarRetryPauseMs);
    navigateBrowser(pages_.shell.common().shell.BrowserURL);
  }
  if (AirportID->text().size() == kAirportIdLength) pages_.feature.pageReaders->FillLabel(0);
  // Read or not (an identifier of another length is not read), the fetch is
  // over: the browser no longer covers the label.
  WebBrowser2->hide();
}

void AirportSelectPage::readMetarPage() {
  const QTime now = clock().utcNow().time();
  const std::array<QString, 24>& cycleFile = pages_.shell.common().shell.CycleFile;
  WebBrowser2->show();
  if (metarNotTaken()) return;
  const QString id = AirportID->text();
  // A page too long for any weather page is refused by name, unread.
  qsizetype pageLength = 0;
  const std::optional<QString> page = WebBrowser2->BodyTextWithin(kLongestMetarPage, pageLength);
  if (!page && pageLength > 0) {
    Label9->setText(metarPageTooLongText(pageLength));
  } else if (const auto line = reportLine(page.value_or(QString()), id)) {
    // A line no report could be is refused by name, neither shown nor
    // decoded; the page is not searched again.
    if (line->size() > kLongestMetarLine) {
      Label9->setText(metarLineTooLongText(id, line->size()));
    } else {
      Label9->setText(*line);
      MetarFound = 1;
    }
  } else if (Label9->text().contains(QLatin1String("Searching")) || searchingEarlier_) {
    Label9->setText(noMetarText(id));
    pages_.shell.common().shell.BrowserURL = metarCycleUrl(metarServer(), cycleFile[std::size_t(laterCycleHour(now.hour(), now.minute()))])
                                 .toString(QUrl::FullyEncoded);
    navigateBrowser(pages_.shell.common().shell.BrowserURL);
  } else {
    Label9->setText(metarSearchingText());
    pages_.shell.common().shell.BrowserURL =
        metarCycleUrl(metarServer(), cycleFile[std::size_t(earlierCycleHour(now.hour()))]).toString(QUrl::FullyEncoded);
    navigateBrowser(pages_.shell.common().shell.BrowserURL);
    // The earlier hour is searched once; a failure message written over
    // "Searching" meanwhile does not start a third search.
    searchingEarlier_ = true;
    resumeNext([&] { FillMetar(); });
    searchingEarlier_ = false;
  }
  Label17->setText(zuluTimeText(now));
  WebBrowser2->hide();
}

}  // namespace xev
