// A takeoff computed on the demo data from the keys, then mailed the two
// ways a crew mails it: Email, the address typed, Send; and Print, which
// prints the card (to PDF here) and mails the results. Each document the
// test mail server receives names the weight the takeoff was computed for.
#include <QDir>

#include "app/crewkeys.h"
#include "performance/inputs/perfresultspage.h"
#include "ui/programprinter.h"
#include "app/settingsbinding.h"
#include "app/startupfixture.h"
#include "comms/mailaddresspage.h"
#include "comms/mailsettingsfile.h"
#include "mailfixture.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/weatherpage.h"

namespace xev {
namespace {

using testing::clickNavKey;
using testing::clickOn;

constexpr int kKeysNext = 13, kKeysPrint = 9, kKeysEmail = 10;

class ResultMailFromKeys : public testing::StartupFixture {
 protected:
  void SetUp() override {
    REQUIRE_MAIL_SERVERS();
    StartupFixture::SetUp();
    mailtest::clearMailboxes();
    copyWholeDemo();
    // The operator's service on the test servers, in place of the demo's.
    ASSERT_TRUE(mailtest::writeServiceFile(program.path()));
    QDir().mkpath(program.filePath("printed"));
    setPrintToPdfFolder(program.filePath("printed"));
  }
  void TearDown() override {
    setPrintToPdfFolder({});
    StartupFixture::TearDown();
  }

  // What both servers received, oldest first.
  static std::vector<QJsonObject> mailed() {
    std::vector<QJsonObject> out = mailtest::received("smtps");
    for (const QJsonObject& m : mailtest::received("starttls")) out.push_back(m);
    return out;
  }
};

TEST_F(ResultMailFromKeys, EmailedAndPrintedTakeoffNamesItsWeight) {
  Form1& f = start();
  testing::activate(f);
  // No receiver of its own: the crew names one on the address page, and
  // the Email key is lit on the results page.
  MailSettings account = mailtest::crewAccount();
  account.MailReceiver.clear();
  writeMailSettingsFile(settingsFolder(f), account);
  const MailService fixture = mailtest::fixtureService();
  f.st.mail.service.connectTo = fixture.connectTo;
  f.st.mail.service.connectTimeoutMs = fixture.connectTimeoutMs;
  f.st.mail.service.totalTimeoutMs = fixture.totalTimeoutMs;

  clickOn(f.AccessButton10);  // "Field Conditions"
  WeatherPage& w = *f.performance->weatherPage;
  ASSERT_TRUE(isShown(w.FirstFrame));
  testing::typeInto(w.WindDirection, "240");
  testing::typeInto(w.WindSpeed, "8");
  testing::typeInto(w.OAT, "15");
  testing::typeInto(w.DP, "5");
  testing::typeInto(w.Elevation, "0");
  testing::typeInto(w.RLength, "6500");
  testing::typeInto(w.RNumber, "24");
  clickNavKey(f, kKeysNext);  // the departure page
  clickNavKey(f, kKeysNext);  // "Configuration"
  ASSERT_TRUE(isShown(f.performance->configurationPage->Main)) << messages.texts().join(" | ").toStdString();
  clickNavKey(f, kKeysNext);  // the inputs page, the caret in the weight box
  const int slot = f.st.perf.params.GrossWeightSlot;
  ASSERT_GE(slot, 0);
  testing::typeInto(f.performance->perfInputsPage->TCondition[std::size_t(slot)], "14000");
  clickNavKey(f, kKeysNext);  // the results
  ASSERT_TRUE(isShown(f.performance->perfResultsPage->PerfFrame));
  ASSERT_TRUE(f.performance->perfResultsPage->PerformGrid->TextMatrix(0, 0).startsWith("T/O Dist"));
  const QString weightCell = "<font color = brown>Weight</TH><TH align=right><font color = brown>14000</TH>";

  clickNavKey(f, kKeysEmail);
  ASSERT_TRUE(isShown(f.comms.mailAddressPage->EnterEmail));
  testing::typeInto(f.comms.mailAddressPage->NewEmailAddress, "fbo@airport.test");
  clickOn(f.comms.mailAddressPage->Command9[0]);  // Send
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  auto got = mailed();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(mailtest::recipients(got[0]), QStringList{"fbo@airport.test"});
  EXPECT_TRUE(mailtest::header(got[0], "Subject").startsWith("Performance for N101XJ on "));
  EXPECT_TRUE(mailtest::partText(got[0]).contains(weightCell)) << mailtest::partText(got[0]).toStdString();

  ASSERT_TRUE(isShown(f.performance->perfResultsPage->PerfFrame));
  clickNavKey(f, kKeysPrint);
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  got = mailed();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_TRUE(mailtest::partText(got[1]).contains(weightCell)) << mailtest::partText(got[1]).toStdString();
}

}  // namespace
}  // namespace xev
