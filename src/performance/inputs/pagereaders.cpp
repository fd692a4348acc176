/*
 * Runs the timed reads that follow a page load in the app's embedded browsers. FillLabel chooses
 * one by Index: 0 reads the METAR page through the airport page; 1 waits for the portal menu page
 * and takes the password from it; 2 waits for the version page and compares its text with the
 * build's version. Every step is wrapped in resumeNext, so a failing step is skipped and the next
 * one still runs. Each wait is measured from the second FillLabel was entered and ends early when
 * its page is found or the program is ending.
 */
#include "performance/inputs/pagereaders.h"

#include "ui/designer.h"
#include "datafiles/datafiles.h"
#include "performance/inputs/perfpagecontext.h"
#include "performance/inputs/performancefeature.h"
#include "performance/inputs/airportselectpage.h"
#include "performance/inputs/portalreading.h"
#include "datafiles/websettings.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "platform/vberror.h"
#include "platform/vbtext.h"
#include "platform/wait.h"
#include "platform/webpane.h"
#include "ui/recordedfocus.h"
#include "ui/services.h"
#include "ui/shell.h"

namespace xev {

namespace {
constexpr int kMsPerSecond = 1000;
constexpr int kAirportIdLength = 4;

// Every step of a reader runs like this: a failing step is skipped.
template <typename F>
void step(F&& statement) {
  resumeNext(std::forward<F>(statement));
}
}  // namespace

PageReaders::PageReaders(PerfPages& pages, Designer& d) : pages_(pages) {
  // Label11 is created hidden; it only holds the version text read from the page.
  Label11 = d.label(&pages.shell.mainWindow(), "Label11", -1, "", 0, 0, 0, 0);
  Label11->hide();
}

void PageReaders::waitSeconds(std::int64_t startSeconds, int seconds, const std::function<bool()>& done) {
  // The deadline is in milliseconds. startSeconds is truncated to whole seconds, so the wait can
  // be up to a second shorter than requested. For example, entering at 12.7 s with 10 seconds
  // gives a deadline of 22000 ms and waits 9300 ms.
  const std::int64_t left = (startSeconds + seconds) * kMsPerSecond - clock().monotonicMs();
  if (left > 0) waitFor(int(left), [&] { return done() || (programEnding && programEnding()); });
}

void PageReaders::FillLabel(int Index) {
  const std::int64_t startSeconds = clock().monotonicMs() / kMsPerSecond;
  switch (Index) {
    case 0:
      step([&] { pages_.feature.airportSelectPage->readMetarPage(); });
      break;
    case 1:
      readPortalMenu(startSeconds);
      break;
    case 2:
      readVersionPage(startSeconds);
      break;
    default:
      break;
  }
  // Focus is handed back after every index, including an unknown one.
  step([&] { pages_.recordedFocus.giveFocusBack(); });
}

void PageReaders::readPortalMenu(std::int64_t startSeconds) {
  const QString portal = readWebSettings(joinPath(pages_.files.folders.BaseFolder, kWebSettingsFile)).portalServer;
  // The password is read only from the configured portal's own pages.
  auto onMenuPage = [&] {
    return WebBrowser3 && isOnServer(WebBrowser3->LocationURL(), portal) &&
           WebBrowser3->Title().contains(QLatin1String(kPortalMenuTitle));
  };
  AirportSelectPage* airport = pages_.feature.airportSelectPage;
  // The METAR label shows "METAR" again unless it shows the current
  // airport's report.
  auto resetMetarLabel = [&] {
    // Only the first four characters of the METAR label are compared with the airport box.
    if (Left(airport->Label9->text(), kAirportIdLength) != airport->AirportID->text())
      airport->Label9->setText(QStringLiteral("METAR"));
  };
  waitSeconds(startSeconds, kPortalWaitSeconds, onMenuPage);
  // On timeout no password is taken and the portal keys stay as they are.
  if (!onMenuPage()) {
    step(resetMetarLabel);
    return;
  }
  // The page excerpt holds the password: it goes into no control.
  QString excerpt;
  // The excerpt exists only in this local string while the password is extracted from it.
  step([&] { excerpt = portalExcerpt(WebBrowser3->BodyHtml()); });
  step([&] { WebBrowser3->hide(); });
  step([&] {
    if (const auto password = portalPasswordFrom(excerpt)) pages_.shell.common().settings.PortalPW = *password;
  });
  step(resetMetarLabel);
  step([&] { pages_.mainMenu.setPortalKeysEnabled(true); });
}

void PageReaders::readVersionPage(std::int64_t startSeconds) {
  auto onVersionPage = [&] { return WebBrowser4 && WebBrowser4->Title() == QLatin1String(kVersionPageTitle); };
  waitSeconds(startSeconds, kVersionWaitSeconds, onVersionPage);
  if (!onVersionPage()) {
    pages_.shell.mainWindow().setWindowTitle(plainCaption());
    // Said in a notice that waits for no answer: start-up goes on. A
    // program that is ending stopped waiting itself and says nothing.
    if (!(programEnding && programEnding())) Notice(versionCheckGivenUpText());
    return;
  }
  step([&] { Label11->setText(WebBrowser4->BodyText().trimmed()); });
  const QString published = Label11->text();
  const QString notice = updateNotice(published);
  // Any difference from the build's version counts as an update, not only a newer version.
  const bool update = published != buildVersion();
  pages_.shell.mainWindow().setWindowTitle(update ? notice : plainCaption());
  step([&] {
    const QString& url = pages_.shell.common().shell.BrowserURL;
    if (!url.isEmpty()) pages_.feature.airportSelectPage->WebBrowser2->Navigate(QUrl::fromEncoded(url.toUtf8()));
  });
  if (!update) return;
  // Each pass toggles the title between the notice and the plain caption. After the loop the title
  // is set to the notice whatever the last toggle left.
  for (int blink = 0; blink < kUpdateNoticeBlinks; ++blink) {
    waitFor(kUpdateNoticeBlinkMs);
    pages_.shell.mainWindow().setWindowTitle(pages_.shell.mainWindow().windowTitle() == notice ? plainCaption() : notice);
  }
  pages_.shell.mainWindow().setWindowTitle(notice);
}

}  // namespace xev
