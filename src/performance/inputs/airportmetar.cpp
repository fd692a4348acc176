// The airport page's METAR fetch: the request for the lookup page, the wait
// for it, the reading of the report line and the fall-back to the hourly
// cycle files. Waits yield to the window (the crew can type a new airport
// meanwhile) and read their time from the program's clock.
#include "datafiles/datafiles.h"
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
  pages_.shell.common().shell.BrowserURL = metarLookupUrl(metarServer(), AirportID->text()).toString(QUrl::FullyEncoded);
  WebBrowser2->show();
  navigateBrowser(pages_.shell.common().shell.BrowserURL);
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
  for (;;) {
    // A fetch started while this one waits (a new airport typed meanwhile)
    // has navigated the same browser: the waiting fetch reads its page.
    if (MetarFound != 1 && !waitForMetarPage(kMetarPageWaitMs)) return;
    // A server that took the request and has not answered within the wait
    // is given up like one that refused: its page says nothing about the
    // airport's reports, so the crew is told the METAR is unavailable.
    if (MetarFound != 1 && WebBrowser2->Busy()) WebBrowser2->Stop();
    if (MetarFound == 1 || !metarPageFailed()) break;
    // A server whose certificate cannot be trusted is not asked again (no
    // retry mends a certificate): the crew is told what is wrong with it.
    if (const QString problem = WebBrowser2->CertificateProblem(); !problem.isEmpty()) {
      Label9->setText(metarCertificateText(problem));
      return;
    }
    const MetarFailure failure = countMetarFailure(MetarRetry);
    Label9->setText(metarFailureText(failure));
    if (failure == MetarFailure::SelectNewAirport) {
      navigateBrowser(pages_.shell.common().shell.BrowserURL);
      return;
    }
    waitFor(kMetarRetryPauseMs);
    navigateBrowser(pages_.shell.common().shell.BrowserURL);
  }
  if (AirportID->text().size() == kAirportIdLength) pages_.feature.pageReaders->FillLabel(0);
}

void AirportSelectPage::readMetarPage() {
  const QTime now = clock().utcNow().time();
  const std::array<QString, 24>& cycleFile = pages_.shell.common().shell.CycleFile;
  WebBrowser2->show();
  const QString id = AirportID->text();
  if (const auto line = reportLine(WebBrowser2->BodyText(), id)) {
    Label9->setText(*line);
    MetarFound = 1;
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
