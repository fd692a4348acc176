#include "comms/portalbrowser.h"

#include "ui/designer.h"
#include "comms/commspagecontext.h"
#include "ui/hiddenpagereader.h"
#include "comms/portaladdresses.h"
#include "datafiles/webaddresssettings.h"
#include "datafiles/datafiles.h"
#include "datafiles/websettings.h"
#include "platform/webpane.h"
#include "ui/shell.h"

namespace xev {

namespace {
// Outside the window, below every page parked beside the head.
constexpr int kDesignLeft = 8400, kDesignTop = 76000, kDesignWidth = 600, kDesignHeight = 360;  // twips
// The fields of the portal's login form, named as in its GET form.
const char* const kUserField = "USERNAME";
const char* const kPasswordField = "PASSWORD";
}  // namespace

PortalBrowser::PortalBrowser(CommsPages& pages, Designer& d) : pages_(pages) {
  WebBrowser3 =
      d.browser(&pages.shell.mainWindow(), "WebBrowser3", kDesignLeft, kDesignTop, kDesignWidth, kDesignHeight);
  QObject::connect(WebBrowser3, &WebPane::DocumentComplete, WebBrowser3,
                   [this](const QUrl& url, bool) { WebBrowser3_DocumentComplete(url); });
}

QString PortalBrowser::portalServer() const {
  return readWebSettings(joinPath(pages_.files.folders.BaseFolder, kWebSettingsFile)).portalServer;
}

void PortalBrowser::Start() {
  WebBrowser3->show();
  const QString server = portalServer().trimmed();
  pages_.shell.common().shell.StartURL = isTrustedWebServer(server) ? server : QString();
}

void PortalBrowser::WebBrowser3_DocumentComplete(const QUrl& url) {
  ShellState& shell = pages_.shell.common().shell;
  if (isPortalStartPage(url, shell.StartURL)) {
    // The account goes to the configured portal's start page only, once.
    if (shell.PortalSubmitted || !isOnServer(url, portalServer())) return;
    // The form goes out without waiting for the page's answer: a busy
    // machine delays the login, it never loses it.
    const SettingsState& s = pages_.shell.common().settings;
    WebBrowser3->SubmitForm({{QString::fromLatin1(kUserField), s.PortalUser},
                             {QString::fromLatin1(kPasswordField), s.PortalPW}},
                            [this](bool submitted) {
                              if (submitted) pages_.shell.common().shell.PortalSubmitted = true;
                            });
    return;
  }
  pages_.pageReader.readPortalPage();
}

}  // namespace xev
