#include "comms/versioncheck.h"

#include "ui/designer.h"
#include "app/form1.h"
#include "comms/webaddresssettings.h"
#include "performance/inputs/pagereaders.h"
#include "performance/inputs/portalreading.h"
#include "performance/inputs/websettings.h"
#include "platform/vberror.h"
#include "platform/webpane.h"

namespace xev {

namespace {
constexpr int kDesignLeft = 9200, kDesignTop = 76000, kDesignWidth = 600, kDesignHeight = 360;  // twips
constexpr int kVersionReader = 2;  // the page reader's version mode
}  // namespace

VersionCheck::VersionCheck(Form1& form, Designer& d) : f_(form) {
  WebBrowser4 = d.browser(&form, "WebBrowser4", kDesignLeft, kDesignTop, kDesignWidth, kDesignHeight);
}

void VersionCheck::CheckVersion() {
  QString address;
  resumeNext([&] {
    address = readWebAddressSettings(joinPath(f_.files.folders.BaseFolder, kWebSettingsFile)).versionPage;
  });
  if (address.isEmpty()) {
    f_.setWindowTitle(plainCaption());
    return;
  }
  f_.st.shell.StartURL = address;
  resumeNext([&] { WebBrowser4->Navigate(QUrl(address, QUrl::StrictMode)); });
  resumeNext([&] { f_.pageReaders->FillLabel(kVersionReader); });
}

}  // namespace xev
