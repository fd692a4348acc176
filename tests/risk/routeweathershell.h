// The risk pages with the route weather served by the test web server on
// 127.0.0.1 (a portal under /risk): one questionnaire line, the approvals,
// online. Skips outside ctest, where the web server is not running.
#pragma once
#include <QSignalSpy>

#include "platform/webpane.h"
#include "riskshell.h"
#include "support/fixtures.h"

namespace xev::testing {

class RouteWeatherShell : public RiskShell {
 protected:
  void SetUp() override {
    port_ = testfixtures::port("http");
    if (port_ == 0) GTEST_SKIP() << "the web server fixture is not running (run through ctest)";
    RiskShell::SetUp();
    writeQuestionnaire({{"1", "Q", "Night arrival", "2", "0"}});
    writeApprovals();
    online = true;
  }
  QString portal() const { return QStringLiteral("http://127.0.0.1:%1/risk").arg(port_); }
  // Waits while the weather pane loads; false when there is no pane or its
  // page did not complete in time.
  bool weatherPageSettled() {
    WebPane* pane = frat().weatherPane();
    if (!pane) return false;
    if (!pane->Busy()) return true;
    QSignalSpy complete(pane, &WebPane::DocumentComplete);
    return complete.wait(20000);
  }

  int port_ = 0;
};

}  // namespace xev::testing
