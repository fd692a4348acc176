// SendMail against real mail servers on 127.0.0.1: implicit TLS on the
// built-in port, STARTTLS elsewhere, HTML and plain bodies, copies and
// subjects as the reader sees them; and every failure one "ERROR: " message
// with nothing delivered and the window's event loop running meanwhile.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

#include "comms/mailsend.h"
#include "mailfixture.h"
#include "platform/messagebox.h"
#include "platform/qstring_print.h"

namespace xev {
namespace {

using namespace mailtest;

// Each test starts with empty mailboxes and the fixture's service, and every message SendMail
// shows is routed into shown, so a test can count and read the messages.
class SendMailServers : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_MAIL_SERVERS();
    // Cleared per test so that received() returns only the mail this test sent.
    clearMailboxes();
    setMessages(&shown);
    service = fixtureService();
  }
  // The seam is pointed away again because shown is destroyed with the fixture; otherwise a later
  // message would be written into a recorder that no longer exists.
  void TearDown() override { setMessages(nullptr); }

  // A message from the crew's account on the STARTTLS server.
  MailMessage crewMessage() const {
    MailMessage m;
    m.server = "127.0.0.1";
    m.user = kCrewUser;
    m.password = kCrewPassword;
    // The port comes from the fixture's starttls_port file and is not 465, so SendMail takes the
    // STARTTLS path.
    m.port = serverPort("starttls_port");
    m.from = kCrewUser;
    m.to = "ops@fixture.test";
    m.subject = "Performance for N101XJ on 12/14/2026 1:05:09 PM";
    // The body begins with the upper-case tag, and that is what makes isHtmlBody choose text/html.
    m.body = "<HTML><HEAD></HEAD><BODY><TABLE><TR><TH>V1</TH><TH>112</TH></TR></TABLE></BODY></HTML>";
    return m;
  }

  // Sends, counting the window's timer ticks while the send waits.
  void sendCountingTicks(const MailMessage& m) {
    // The timer fires only if the event loop is serviced while SendMail runs, so a send that held
    // the thread would leave ticks at 0. The timer is local and stops when the send returns.
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [this] { ++ticks; });
    tick.start(50);
    QElapsedTimer clock;
    clock.start();
    SendMail(m, service);
    // The wall time of the whole send, which tests check against the service's time limits plus
    // slack.
    elapsedMs = clock.elapsed();
  }

  // ASSERT_EQ inside this void helper ends only the helper and not the calling test, so a caller
  // that reads shown afterwards must first check that it is not empty.
  void expectOneErrorAndNothingDelivered() {
    ASSERT_EQ(shown.shown.size(), 1u);
    EXPECT_TRUE(shown.shown[0].text.startsWith("ERROR: ")) << shown.shown[0].text.toStdString();
    // The failure is one sentence, ended by a full stop, before anything
    // said after it.
    EXPECT_TRUE(shown.shown[0].text.split('\n').first().endsWith('.')) << shown.shown[0].text.toStdString();
    EXPECT_EQ(shown.shown[0].title, "");  // the program's title
    // The message may quote the server or the mail component, but it must never contain the typed
    // password.
    EXPECT_FALSE(shown.shown[0].text.contains(kCrewPassword));
    // All three servers are checked, so a failure on one port cannot hide a delivery on another.
    for (const char* server : {"smtps", "starttls", "plain"}) EXPECT_TRUE(received(server).empty()) << server;
  }

  RecordingMessageSeam shown;
  MailService service;
  int ticks = 0;
  qint64 elapsedMs = 0;
};

// The Cc address goes into the Cc header and also into the envelope, so the server records two
// recipients for the one message.
TEST_F(SendMailServers, StartTlsDeliversAnHtmlBodyWithItsSubjectAndCopy) {
  MailMessage m = crewMessage();
  m.cc = "chief@fixture.test";
  SendMail(m, service);
  EXPECT_TRUE(shown.shown.empty());
  const auto got = received("starttls");
  ASSERT_EQ(got.size(), 1u);
  const QJsonObject& mail = got[0];
  EXPECT_EQ(mail["login"].toString(), kCrewUser);
  EXPECT_TRUE(mail["tls"].toBool());
  EXPECT_EQ(mail["mail_from"].toString(), kCrewUser);
  // QStringList comparison depends on order: the To address comes first, then the Cc address.
  EXPECT_EQ(recipients(mail), (QStringList{"ops@fixture.test", "chief@fixture.test"}));
  EXPECT_EQ(header(mail, "Subject"), m.subject);
  EXPECT_EQ(header(mail, "To"), "ops@fixture.test");
  EXPECT_EQ(header(mail, "Cc"), "chief@fixture.test");
  EXPECT_EQ(header(mail, "From"), kCrewUser);
  EXPECT_EQ(partType(mail), "text/html");
  // trimmed() ignores any line end around the part; inside the part the text must match exactly.
  EXPECT_EQ(partText(mail).trimmed(), m.body);
}

// No body in this table is HTML by isHtmlBody's rule. The rows are a CRLF text, a lower-case tag,
// and an empty body, which goes out as "No Message".
TEST_F(SendMailServers, ThePlainTextAndEmptyBodiesGoAsPlainText) {
  struct Row {
    const char* name;
    QString body;
    QString received;
  };
  const Row rows[] = {
      {"risk summary", "Trip Number: 12\r\nLeg Number: 1\r\nRisk Score: 14\tApproved", "Trip Number: 12\nLeg Number: 1\nRisk Score: 14\tApproved"},
      {"lower-case tag", "<html><body>x</body></html>", "<html><body>x</body></html>"},
      {"empty", "", "No Message"},
  };
  for (const Row& r : rows) {
    // Cleared for each row so that the one-message check sees only this row's mail.
    clearMailboxes();
    MailMessage m = crewMessage();
    m.body = r.body;
    SendMail(m, service);
    const auto got = received("starttls");
    ASSERT_EQ(got.size(), 1u) << r.name;
    EXPECT_EQ(partType(got[0]), "text/plain") << r.name;
    // Line ends are folded to LF before the comparison because the expected texts are written with
    // \n; the tab must arrive unchanged.
    EXPECT_EQ(partText(got[0]).trimmed().replace("\r\n", "\n"), r.received) << r.name;
  }
  EXPECT_TRUE(shown.shown.empty());
}

// withSendDefaults fills the empty server, user, password and port, so the message reaches the
// smtps server logged in as the built-in user.
TEST_F(SendMailServers, TheDefaultsSendTheBuiltInAccountOverImplicitTlsOn465) {
  MailMessage m;  // no server, user, password or port
  m.from = "results@fixture.test";
  m.to = "ops@fixture.test";
  m.subject = "W&B for N101XJ on 12/14/2026 1:05:09 PM";
  m.body = "<HTML><BODY>RAMP WGT:</BODY></HTML>";
  SendMail(m, service);
  EXPECT_TRUE(shown.shown.empty());
  const auto got = received("smtps");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]["login"].toString(), kBuiltInUser);
  EXPECT_TRUE(got[0]["tls"].toBool());
  EXPECT_EQ(header(got[0], "Subject"), m.subject);
}

TEST_F(SendMailServers, ALongOneLineDocumentArrivesWhole) {
  MailMessage m = crewMessage();
  QString body = "<HTML><BODY>";
  // Each row is 41 characters plus the digits of its number, so 400 rows give 17490 characters.
  // With the opening and closing tags the body is 17516 characters on one line, far past the
  // 998-character line limit of RFC 5322.
  for (int i = 0; i < 400; ++i) body += "<TR><TH align=left>Row " + QString::number(i) + " &amp; =</TH></TR>";
  body += "</BODY></HTML>";
  m.body = body;
  SendMail(m, service);
  const auto got = received("starttls");
  ASSERT_EQ(got.size(), 1u);
  // The long line must arrive whole, with nothing broken, cut or changed inside it.
  EXPECT_EQ(partText(got[0]).trimmed(), body);
}

TEST_F(SendMailServers, AnAccentedSubjectAndABrokenLineInItReachTheReaderAsOneHeader) {
  MailMessage m = crewMessage();
  // A UTF-8 subject with a CRLF in it, followed by text shaped like a second header line.
  m.subject = QString::fromUtf8("Performance for Zürich\r\nBcc: x@evil.example");
  SendMail(m, service);
  const auto got = received("starttls");
  ASSERT_EQ(got.size(), 1u);
  // headerText turned the CRLF into one space, so the reader sees a single Subject header.
  EXPECT_EQ(header(got[0], "Subject"), QString::fromUtf8("Performance for Zürich Bcc: x@evil.example"));
  EXPECT_TRUE(header(got[0], "Bcc").isEmpty());
  // The Bcc text added neither a header nor an envelope recipient.
  EXPECT_EQ(recipients(got[0]), QStringList{"ops@fixture.test"});
}

// An empty To is not an error even when a Cc is given: nothing is sent and nothing is shown. A To
// that holds only blanks and separators is an error instead (NoAddressInTheReceiver).
TEST_F(SendMailServers, AnEmptyReceiverSendsNothingAndSaysNothing) {
  MailMessage m = crewMessage();
  m.to = "";
  m.cc = "chief@fixture.test";
  SendMail(m, service);
  EXPECT_TRUE(shown.shown.empty());
  EXPECT_TRUE(received("starttls").empty());
}

struct FailureCase {
  const char* name;
  // Changes the crew's message or the service just before the send, so that the send fails in one
  // particular way.
  std::function<void(MailMessage&, MailService&)> change;
};

class SendMailFailure : public SendMailServers, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SendMailFailure, ShowsOneErrorAndDeliversNothing) {
  MailMessage m = crewMessage();
  GetParam().change(m, service);
  // The ticks are counted but not checked here; only the message and the mailboxes are checked.
  sendCountingTicks(m);
  expectOneErrorAndNothingDelivered();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SendMailFailure,
    ::testing::Values(
        FailureCase{"WrongPassword", [](MailMessage& m, MailService&) { m.password = "wrong"; }},
        FailureCase{"WrongPasswordImplicitTls",
                    [](MailMessage& m, MailService&) {
                      // withSendDefaults fills port 0 and the empty server with the built-in
                      // server and 465, so this refused login comes over implicit TLS rather than
                      // STARTTLS.
                      m.port = 0;
                      m.server = "";
                      m.user = kCrewUser;
                      m.password = "wrong";
                    }},
        FailureCase{"UntrustedCertificate",
                    [](MailMessage&, MailService& s) { s.caFile = fixtureFile("other_cert.pem"); }},
        FailureCase{"UntrustedCertificateImplicitTls",
                    [](MailMessage& m, MailService& s) {
                      m.port = 0;
                      m.server = "";
                      s.caFile = fixtureFile("other_cert.pem");
                    }},
        FailureCase{"StoppedServer", [](MailMessage& m, MailService&) { m.port = testfixtures::freeLocalPort(); }},
        FailureCase{"NoAddressInTheReceiver", [](MailMessage& m, MailService&) { m.to = " ; "; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The plain server offers no TLS. The send must stop before logging in, so the server's auth log
// stays empty.
TEST_F(SendMailServers, AServerWithoutTlsNeverSeesTheLogin) {
  MailMessage m = crewMessage();
  m.port = serverPort("plain_port");
  SendMail(m, service);
  expectOneErrorAndNothingDelivered();
  EXPECT_EQ(authLog("plain"), "");
}

TEST_F(SendMailServers, AServerThatNeverAnswersIsGivenUpWithinTheLimitWhileTheWindowRuns) {
  // Only the total limit is shortened, and the server on silent_port never answers.
  service.totalTimeoutMs = 1500;
  MailMessage m = crewMessage();
  m.port = serverPort("silent_port");
  sendCountingTicks(m);
  expectOneErrorAndNothingDelivered();
  // 2500 ms of slack above the limit covers connection set-up and teardown on a slow machine.
  EXPECT_LT(elapsedMs, 1500 + 2500);
  // The event loop ran all along: about one tick per 50 ms.
  EXPECT_GT(ticks, 10);
}

// Every port but 465 is tried with STARTTLS. A server that takes the
// connection there and never greets is asked whether it speaks TLS at once,
// and the crew is told what was tried and what the likely cause is: an
// implicit-TLS port, or a server that does not answer at all.
struct SilentPort {
  const char* name;
  const char* port;   // the fixture's port file
  const char* cause;  // what the message gives as the likely cause
};

class SilentStarttlsPorts : public SendMailServers, public ::testing::WithParamInterface<SilentPort> {};

TEST_P(SilentStarttlsPorts, SayWhatWasTriedAndTheLikelyCause) {
  service.connectTimeoutMs = 1500;
  service.totalTimeoutMs = 3000;
  MailMessage m = crewMessage();
  m.port = serverPort(GetParam().port);
  // On 465 smtpUrl would choose implicit TLS and the STARTTLS text would not apply, so this case
  // needs a port other than 465.
  ASSERT_NE(m.port, kImplicitTlsPort);
  sendCountingTicks(m);
  expectOneErrorAndNothingDelivered();
  // shown is read only if it holds a message, because a failed ASSERT in the helper does not stop
  // this test.
  const QString told = shown.shown.empty() ? QString() : shown.shown[0].text;
  EXPECT_TRUE(told.contains(QStringLiteral("Port %1 of 127.0.0.1 was tried with STARTTLS").arg(m.port)))
      << told.toStdString();
  // The cause differs by case: one case points to implicit TLS, the other to a server that answers
  // nothing.
  EXPECT_TRUE(told.contains(QString::fromUtf8(GetParam().cause))) << told.toStdString();
  // In neither case may a login reach the smtps server.
  EXPECT_EQ(authLog("smtps"), "") << "no login reached the server";
  EXPECT_LT(elapsedMs, 3000 + 2500);
  // A send that waits through its time limits spans dozens of 50 ms ticks, so more than 10 leaves
  // margin for a loaded machine.
  EXPECT_GT(ticks, 10) << "the window went on";
}

INSTANTIATE_TEST_SUITE_P(
    Ports, SilentStarttlsPorts,
    ::testing::Values(SilentPort{"ImplicitTlsPort", "port", "so the port most likely expects implicit TLS"},
                      SilentPort{"ServerThatNeverAnswers", "silent_port", "does not answer TLS either"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xev
