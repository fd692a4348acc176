// Result mail from the window to real mail servers on 127.0.0.1: the
// performance results by the address page's Send, the weight-and-balance
// summary by the Print key on its page, the risk summary of ENTER; each
// with the document the page shows, its subject and its recipients. A
// stored setting that cannot be used is one "ERROR: " message, nothing sent.
#include <QDir>
#include <QFile>
#include <QLabel>

#include "ui/designer.h"
#include "weightbalance/weightbalancefeature.h"
#include "app/keysfixture.h"
#include "performance/inputs/perfresultspage.h"
#include "ui/programprinter.h"
#include "comms/commspagecontext.h"
#include "comms/mailaddresspage.h"
#include "comms/mailsettingsfile.h"
#include "comms/resultmailer.h"
#include "mailfixture.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/weatherpage.h"
#include "platform/qstring_print.h"
#include "weightbalance/summarypage.h"
#include "app/companyinfopage.h"

namespace xev {
namespace {

using namespace mailtest;

constexpr int kPrintKey = 9;

class ResultMailServers : public testing::KeysFixture {
 protected:
  void SetUp() override {
    REQUIRE_MAIL_SERVERS();
    KeysFixture::SetUp();
    clearMailboxes();
    // The operator's service as the program folder gives it, pointing at the
    // test servers; what the file cannot say is set on the window.
    ASSERT_TRUE(writeServiceFile(dir.path()));
    const MailService fixture = fixtureService();
    form->st.mail.service.connectTo = fixture.connectTo;
    form->st.mail.service.connectTimeoutMs = fixture.connectTimeoutMs;
    form->st.mail.service.totalTimeoutMs = fixture.totalTimeoutMs;
    form->st.aircraft.ACName[0] = "N101XJ";
    form->st.aircraft.ACType[0] = "XJ100";
    form->st.aircraft.CurrentAC = 0;
    // Print on a performance page prints the card before it mails: to PDF
    // here, never to a printer of the machine running the tests.
    QDir().mkpath(dir.filePath("printed"));
    setPrintToPdfFolder(dir.filePath("printed"));
  }
  void TearDown() override {
    setPrintToPdfFolder({});
    KeysFixture::TearDown();
  }

  void store(const MailSettings& s) { writeMailSettingsFile(dir.path(), s); }

  // A takeoff computed as the crew would leave it: the conditions of the
  // pages and the results kept with the computation, its figures current.
  void fillPerformancePages() {
    WeatherPage& w = *form->performance->weatherPage;
    w.Elevation->setText("5355");
    w.Slope->setText("1.25");
    w.RLength->setText("9000");
    w.Barometric->setText("30.12");
    form->st.perf.config.Segment = 0;
    form->st.perf.env.OATC = Sng(21.4);
    form->st.perf.env.Altimeter = Sng(30.12);
    form->st.perf.env.RwyNumber = 33;
    form->st.perf.env.WindDir = 330;
    form->st.perf.env.WindSpd = 12;
    PerfComputation& c = form->st.perfComputation;
    c = PerfComputation{};
    c.held = true;
    c.basis = form->performance->perfBasisNow();
    c.conditions.elevationText = w.Elevation->text();
    c.conditions.slopeText = w.Slope->text();
    c.conditions.runwayLengthText = w.RLength->text();
    c.conditions.barometricText = w.Barometric->text();
    c.conditions.headwind = 12;
    c.perfGrossWgt = 16200;  // as a computation leaves it
    c.lines[0] = {"V1", "112", "KTS"};
    c.lines[2] = {"Takeoff Field Length", "5840", "FT"};
  }

  // The weight-and-balance summary page shown with a loading: a stand-in for
  // the loading the station pages would make, its values set here.
  void showSummaryPage() {
    SummaryControls& page = form->weightBalance->summaryPage->c;
    // The burn first: typing it makes the loading again, which the stand-in
    // then replaces.
    page.Text3->setText("1000");
    Loading& l = form->st.wb.loading;
    const char* weights[] = {"10850", "1020", "150", "12020", "4200", "16220", "200", "16020", "", "15020"};
    for (int i = 0; i < 10; ++i) l.value[std::size_t(i)] = weights[i];
    l.takeoffCG.cgText = "296.4";
    l.landingCG.cgText = "295.8";
    l.takeoffCG.limitsText = "290.1 - 301.0";
    l.landingCG.limitsText = "290.1 - 301.5";
    const char* crew[] = {"J SMITH", "A JONES", "R <&> B", "XJ123", "12/14/2026", "KASE-KDEN"};
    for (int i = 0; i < 6; ++i) form->companyInfoPage->Text1[std::size_t(i)]->setText(crew[i]);
    form->st.settings.MailLogoURL = "https://ops.xevpro.example/logo.png";
    form->showAtPagePosition(page.WBFrame);
  }

};

// Send stores the settings first: a user id in the operator's own domain is
// stored masked, so the built-in account sends it on 465.
TEST_F(ResultMailServers, SendOnTheAddressPageMailsThePerformanceResultsToTheReceiverAndTheTypedCopy) {
  store(crewAccount());
  fillPerformancePages();
  const QString expected = performanceDocument(performanceDocumentInputs(form->st.perfComputation));
  form->SetNavButton("B3B4");
  form->NavButton_Click(10);  // Email
  form->comms.mailAddressPage->NewEmailAddress->setText("fbo@airport.test");
  form->comms.mailAddressPage->Command9_Click(0);

  EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].text.toStdString();
  EXPECT_FALSE(isShown(form->comms.mailAddressPage->EnterEmail));
  MailSettings stored;
  loadMailSettingsFile(form->files, dir.path(), stored);
  EXPECT_EQ(stored.MailUser, maskedMailValue());
  EXPECT_EQ(stored.MailCC, "fbo@airport.test");
  const auto got = received("smtps");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]["login"].toString(), kBuiltInUser);
  EXPECT_EQ(got[0]["mail_from"].toString(), "results@fixture.test");
  EXPECT_EQ(recipients(got[0]), (QStringList{"ops@fixture.test", "fbo@airport.test"}));
  EXPECT_TRUE(header(got[0], "Subject").startsWith("Performance for N101XJ on "));
  EXPECT_EQ(partType(got[0]), "text/html");
  EXPECT_EQ(partText(got[0]).trimmed(), expected);
  // The conditions as the pages hold them: headwind 12 kt straight down
  // runway 33, slope 1.25 to one decimal, the typed pressure.
  for (const char* cell : {">12</TH>", ">1.3</TH>", ">30.12</TH>", ">16200</TH>", ">Takeoff Field Length</TH>"})
    EXPECT_TRUE(expected.contains(cell)) << cell;
}

TEST_F(ResultMailServers, PrintOnTheSummaryPageMailsTheWeightAndBalanceToTheCopyWhenNoReceiverIsSet) {
  MailSettings s = crewAccount();
  s.MailReceiver = "Receiver";
  s.MailCC = "chief@fixture.test";
  store(s);
  showSummaryPage();
  form->SetNavButton("B3");
  form->NavButton_Click(kPrintKey);

  EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].text.toStdString();
  const auto got = received("starttls");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]["login"].toString(), kCrewUser);
  EXPECT_TRUE(got[0]["tls"].toBool());
  EXPECT_EQ(recipients(got[0]), QStringList{"chief@fixture.test"});
  EXPECT_TRUE(header(got[0], "Cc").isEmpty());
  EXPECT_TRUE(header(got[0], "Subject").startsWith("W&B for N101XJ on "));
  const QString body = partText(got[0]).trimmed();
  const QString expected = weightBalanceDocument(weightBalanceDocumentInputs(form->comms.pages()));
  EXPECT_EQ(body, expected);
  for (const char* cell : {"<img src = \"https://ops.xevpro.example/logo.png\"/>", "RAMP WGT:</TH><TH align=right>16220",
                           "ATN:</TH><TH align=right>R &lt;&amp;&gt; B", "-Fuel Burn:</TH><TH align=right>1000",
                           "Landing</TH><TH align=center>295.8</TH><TH align=center>290.1 - 301.5"})
    EXPECT_TRUE(body.contains(cell)) << cell;
}

// Print on the results page: the card is printed, then the results are
// mailed; a card the printer cannot take is reported and the mail still goes.
TEST_F(ResultMailServers, PrintOnTheResultsPagePrintsTheCardThenMailsTheResults) {
  store(crewAccount());
  fillPerformancePages();
  form->SetNavButton("B3");
  form->NavButton_Click(kPrintKey);

  EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].text.toStdString();
  EXPECT_TRUE(QFile::exists(dir.filePath("printed/job-1.pdf")));
  const auto got = received("starttls");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(header(got[0], "Subject").startsWith("Performance for N101XJ on "));
  EXPECT_EQ(partText(got[0]).trimmed(), performanceDocument(performanceDocumentInputs(form->st.perfComputation)));
}

TEST_F(ResultMailServers, ACardThatDoesNotPrintStillMailsTheResults) {
  store(crewAccount());
  fillPerformancePages();
  setPrintToPdfFolder(dir.filePath("no/such/folder"));
  form->SetNavButton("B3");
  form->NavButton_Click(kPrintKey);

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "The takeoff/landing card was not printed: the printer did not start the job.");
  EXPECT_EQ(received("starttls").size(), 1u);
}

TEST_F(ResultMailServers, TheRiskSummaryGoesAsPlainTextToTheScoresRecipient) {
  MailSettings s = crewAccount();
  s.MailCC = "chief@fixture.test";
  store(s);
  mailRiskSummary(form->comms.pages(),
                  {"1234", "2", "KASE", "KDEN", "KCOS", "14", "Approved", "safety@fixture.test"});

  EXPECT_TRUE(messages.shown.empty());
  const auto got = received("starttls");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(recipients(got[0]), (QStringList{"safety@fixture.test", "chief@fixture.test"}));
  EXPECT_TRUE(header(got[0], "Subject").startsWith("Risk Assessment for N101XJ on "));
  EXPECT_EQ(partType(got[0]), "text/plain");
  EXPECT_EQ(partText(got[0]).trimmed().replace("\r\n", "\n"),
            "Trip Number: 1234\nLeg Number: 2\nDeparture: KASE\nDestination: KDEN\nAlternate: KCOS\n"
            "Risk Score: 14\tApproved");
}

TEST_F(ResultMailServers, WithoutReceiverOrCopyNothingGoesOutAndNothingIsSaid) {
  MailSettings s = crewAccount();
  s.MailReceiver = "";
  store(s);
  fillPerformancePages();
  MakeMessage(form->comms.pages(), kPerformanceDocument);
  mailRiskSummary(form->comms.pages(), {"1", "1", "A", "B", "C", "3", "Approved", ""});
  EXPECT_TRUE(messages.shown.empty());
  for (const char* server : {"smtps", "starttls", "plain"}) EXPECT_TRUE(received(server).empty()) << server;
}

struct BadSettingCase {
  const char* name;
  std::function<void(MailSettings&)> change;
};

class ResultMailRefused : public ResultMailServers, public ::testing::WithParamInterface<BadSettingCase> {};

TEST_P(ResultMailRefused, IsOneErrorMessageAndNothingDelivered) {
  MailSettings s = crewAccount();
  GetParam().change(s);
  store(s);
  fillPerformancePages();
  form->SetNavButton("B3");
  form->NavButton_Click(kPrintKey);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].text.startsWith("ERROR: ")) << messages.shown[0].text.toStdString();
  EXPECT_FALSE(messages.shown[0].text.contains(kCrewPassword));
  for (const char* server : {"smtps", "starttls", "plain"}) EXPECT_TRUE(received(server).empty()) << server;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultMailRefused,
    ::testing::Values(BadSettingCase{"WrongPassword", [](MailSettings& s) { s.MailPW = "wrong"; }},
                      BadSettingCase{"PortNoWholeNumber", [](MailSettings& s) { s.MailPort = "58 7"; }},
                      BadSettingCase{"ServerWithoutTls",
                                     [](MailSettings& s) { s.MailPort = QString::number(serverPort("plain_port")); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xev
