// A window started on the demo data with the test web server as its outside
// web servers: the program folder's XEVWeb.ini names them, as an operator's
// would. Skips when the server is not running (the test started outside ctest).
#pragma once
#include "app/startupfixture.h"
#include "support/fixtures.h"

namespace xev::testing {

class WebStartupFixture : public StartupFixture {
 protected:
  // True when the test can go on; the caller returns otherwise.
  bool startWithServer() {
    port_ = testfixtures::port("http");
    if (port_ == 0) return false;
    copyAllDemo();
    for (const char* name : {"EVuroDPid.qtz", "EVuroDP.qtz"}) copyDemo(name);
    setWebSettings(server(), server());
    start();
    return true;
  }
  QString server() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
  void setWebSettings(const QString& metarServer, const QString& portalServer) {
    write(programFile("XEVWeb.ini"),
          ("[Web]\nMetarServer=" + metarServer + "\nPortalServer=" + portalServer + "\n").toUtf8());
  }

  int port_ = 0;
};

}  // namespace xev::testing
