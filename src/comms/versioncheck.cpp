/*
 * Builds a browser pane that is never shown and logs its certificate refusals as warnings.
 * CheckVersion reads the version-page address from the web settings file: with none set it gives
 * the window its plain caption and stops. Otherwise it records the address as the start URL, loads
 * it into the hidden pane, and has the page reader read the page, each step wrapped in its own
 * resumeNext.
 */
#include "comms/versioncheck.h"

#include "ui/designer.h"
#include "comms/commspagecontext.h"
#include "ui/hiddenpagereader.h"
#include "datafiles/webaddresssettings.h"
#include "datafiles/datafiles.h"
#include "performance/inputs/portalreading.h"
#include "datafiles/websettings.h"
#include "platform/vberror.h"
#include "platform/webpane.h"
#include "ui/shell.h"

namespace xev {

namespace {
constexpr int kDesignLeft = 9200, kDesignTop = 76000, kDesignWidth = 600, kDesignHeight = 360;  // twips
}  // namespace

VersionCheck::VersionCheck(CommsPages& pages, Designer& d) : pages_(pages) {
  WebBrowser4 =
      d.browser(&pages.shell.mainWindow(), "WebBrowser4", kDesignLeft, kDesignTop, kDesignWidth, kDesignHeight);
  // The page is never shown and start-up goes on without it; the operator
  // learns from the error output why no update is announced.
  QObject::connect(WebBrowser4, &WebPane::CertificateRefused, WebBrowser4, [](const QString& problem) {
    qWarning("The version page was not read: %s", qUtf8Printable(problem));
  });
}

void VersionCheck::CheckVersion() {
  QString address;
  resumeNext([&] {
    address = readWebAddressSettings(joinPath(pages_.files.folders.BaseFolder, kWebSettingsFile)).versionPage;
  });
  // An unset address means no check is made and nothing is loaded.
  if (address.isEmpty()) {
    pages_.shell.mainWindow().setWindowTitle(plainCaption());
    return;
  }
  pages_.shell.common().shell.StartURL = address;
  // StrictMode parsing turns a malformed address into an invalid QUrl instead of a tolerantly
  // corrected one.
  resumeNext([&] { WebBrowser4->Navigate(QUrl(address, QUrl::StrictMode)); });
  resumeNext([&] { pages_.pageReader.readVersionPage(); });
}

}  // namespace xev
