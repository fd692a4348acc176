// The main window with the risk pages (RiskShell) online, reaching the
// central server of the CTest fixtures through the tunnel: a fresh company
// risk table of the fixture's layout for each test, dropped after it, with
// the test administrator's connection to set it up and read it back.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/form1.h"
#include "riskshell.h"
#include "server/serverlink.h"
#include "support/centralserver.h"

namespace xev::testing {

class CentralRiskShell : public RiskShell {
 protected:
  // `prefix` starts the table's name (which has a blank and a hyphen, so it
  // needs its quoting).
  void setUpCentralTable(const QString& prefix) {
    static int counter = 0;
    table = QStringLiteral("%1 %2-%3").arg(prefix).arg(::getpid()).arg(++counter);
    ASSERT_EQ(admin.exec(QStringLiteral("CREATE TABLE `%1` LIKE `FRAT`").arg(table)), "");
    form->st.settings.FRATName = table;
    settings = testfixtures::centralServerSettings();
    form->server().settingsSource = [this] { return settings; };
    online = true;
  }
  void TearDown() override {
    if (!table.isEmpty()) admin.exec(QStringLiteral("DROP TABLE IF EXISTS `%1`").arg(table));
    RiskShell::TearDown();
  }

  testfixtures::AdminConnection admin;
  ServerSettings settings;
  QString table;
};

}  // namespace xev::testing
