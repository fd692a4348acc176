// What SendMail decides before it talks to a server: the defaults, the body
// kind, the envelope addresses, header texts that cannot add a header, and
// the address and TLS mode of the connection.
#include <curl/curl.h>
#include <gtest/gtest.h>

#include "comms/mailsend.h"
#include "comms/mailtransfer.h"
#include "platform/qstring_print.h"

namespace xev {
namespace {

// The brace lists follow MailMessage's field order: server, user, password and port, then from,
// to, cc, subject and body.
struct DefaultsCase {
  const char* name;
  MailMessage given;
  MailMessage expected;
};

class SendDefaults : public ::testing::TestWithParam<DefaultsCase> {};

TEST_P(SendDefaults, FillOnlyWhatIsEmpty) {
  // The built-in account carried by the service; withSendDefaults copies from it only into the
  // fields that the message leaves empty.
  MailService s;
  s.server = "smtp.builtin.example";
  s.account = "crewmail@builtin.example";
  s.password = "tolp2719";
  // Whole messages are compared, so a field changed where it should not be fails the case.
  EXPECT_EQ(withSendDefaults(GetParam().given, s), GetParam().expected);
}

// An empty server with port 0 becomes the built-in account on 465. The built-in server typed in
// another letter case still gets the built-in login. A server of the crew's own keeps an empty
// user or password empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, SendDefaults,
    ::testing::Values(
        DefaultsCase{"AllEmptyIsTheBuiltInAccountOn465",
                     {"", "", "", 0, "f", "t", "", "s", "b"},
                     {"smtp.builtin.example", "crewmail@builtin.example", "tolp2719", 465, "f", "t", "", "s", "b"}},
        DefaultsCase{"StoredAccountUnchanged",
                     {"smtp.crew.example", "pilot", "pw", 587, "f", "t", "c", "s", "b"},
                     {"smtp.crew.example", "pilot", "pw", 587, "f", "t", "c", "s", "b"}},
        DefaultsCase{"BuiltInServerInOtherCaseTakesTheBuiltInLogin",
                     {"SMTP.Builtin.Example", "", "", 0, "f", "t", "", "s", "b"},
                     {"SMTP.Builtin.Example", "crewmail@builtin.example", "tolp2719", 465, "f", "t", "", "s", "b"}},
        // The built-in password never goes to a server the crew typed in.
        DefaultsCase{"OwnServerWithoutLoginSendsNone",
                     {"smtp.crew.example", "", "", 25, "f", "t", "", "s", "b"},
                     {"smtp.crew.example", "", "", 25, "f", "t", "", "s", "b"}},
        DefaultsCase{"OwnServerWithUserButNoPasswordGetsNoBuiltInPassword",
                     {"smtp.crew.example", "pilot", "", 587, "f", "t", "", "s", "b"},
                     {"smtp.crew.example", "pilot", "", 587, "f", "t", "", "s", "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A body counts as HTML only when the upper-case tag starts at its very first character; a
// lower-case tag or a leading blank makes it plain text.
TEST(MailBody, IsHtmlOnlyWhenItBeginsWithTheUpperCaseTag) {
  EXPECT_TRUE(isHtmlBody("<HTML><HEAD>"));
  EXPECT_FALSE(isHtmlBody("<html><head>"));
  EXPECT_FALSE(isHtmlBody(" <HTML>"));
  EXPECT_FALSE(isHtmlBody(""));
  // bodyToSend replaces only the empty body; any other text passes through unchanged.
  EXPECT_EQ(bodyToSend(""), "No Message");
  EXPECT_EQ(bodyToSend("Trip Number: 12"), "Trip Number: 12");
}

struct AddressCase {
  const char* name;
  // The address box text as typed; addresses is the envelope list it must give.
  const char* field;
  QStringList addresses;
};

class EnvelopeAddresses : public ::testing::TestWithParam<AddressCase> {};

TEST_P(EnvelopeAddresses, AreTakenFromTheField) {
  EXPECT_EQ(envelopeAddresses(GetParam().field), GetParam().addresses);
}

// Semicolons and commas both separate addresses. A display name is dropped in favour of the
// address in angle brackets. Blanks and empty items vanish, so " ; " gives an empty list.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnvelopeAddresses,
    ::testing::Values(AddressCase{"One", "ops@crew.example", {"ops@crew.example"}},
                      AddressCase{"Named", "Ops Desk <ops@crew.example>", {"ops@crew.example"}},
                      AddressCase{"Listed", "a@crew.example; b@crew.example,c@crew.example",
                                  {"a@crew.example", "b@crew.example", "c@crew.example"}},
                      // A line break separates nothing: no second address, no command.
                      AddressCase{"LineBreakIsNoSeparator", "a@crew.example\r\nb@crew.example",
                                  {"a@crew.exampleb@crew.example"}},
                      AddressCase{"Empty", "", {}}, AddressCase{"Blanks", " ; ", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each line break is replaced by a space, with a CRLF pair counted as one break. So "\r\n" gives
// one space, while "a\rb\nc" gives "a b c", and no second header line can begin.
TEST(HeaderText, CarriesNoLineBreak) {
  EXPECT_EQ(headerText("W&B for N101XJ\r\nBcc: x@evil.example"), "W&B for N101XJ Bcc: x@evil.example");
  EXPECT_EQ(headerText("a\rb\nc"), "a b c");
}

struct UrlCase {
  const char* name;
  const char* host;
  int port;
  const char* url;
};

class SmtpUrl : public ::testing::TestWithParam<UrlCase> {};

// Only the port decides the scheme: 465 gives smtps and any other port gives smtp. An IPv6 host is
// put in brackets so its colons are not read as the port separator.
TEST_P(SmtpUrl, IsImplicitTlsOnPort465Only) {
  EXPECT_EQ(smtpUrl(GetParam().host, GetParam().port), GetParam().url);
}

INSTANTIATE_TEST_SUITE_P(Cases, SmtpUrl,
                         ::testing::Values(UrlCase{"Implicit", "smtp.example", 465, "smtps://smtp.example:465"},
                                           UrlCase{"Submission", "smtp.example", 587, "smtp://smtp.example:587"},
                                           UrlCase{"Relay", "127.0.0.1", 25, "smtp://127.0.0.1:25"},
                                           UrlCase{"Ipv6", "::1", 465, "smtps://[::1]:465"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every failure of the mail component is one plain sentence: what failed,
// the component's own words in brackets, a full stop; never its words
// running into what follows, never a bare code standing alone.
struct FailureWords {
  // code is the libcurl result, detail is the component's own text for the failure, and told is
  // the sentence the crew must see.
  const char* name;
  CURLcode code;
  const char* detail;
  const char* told;
};

class MailFailureSentence : public ::testing::TestWithParam<FailureWords> {};

TEST_P(MailFailureSentence, IsOnePlainSentence) {
  const FailureWords& w = GetParam();
  // The generic text passed in is libcurl's own string for the code.
  EXPECT_EQ(mailFailureSentence(int(w.code), QString::fromUtf8(curl_easy_strerror(w.code)), QString::fromUtf8(w.detail)),
            QString::fromUtf8(w.told));
}

// Known codes get a sentence of the program's own, while other codes begin with libcurl's generic
// text (RecvError). Before the detail goes into brackets, trailing blanks are dropped, a line
// break becomes a space and its final full stop is removed, so "failed." becomes "failed).". An
// empty detail leaves no brackets at all.
INSTANTIATE_TEST_SUITE_P(
    Failures, MailFailureSentence,
    ::testing::Values(
        FailureWords{"TlsCodeAlone", CURLE_SSL_CONNECT_ERROR,
                     "OpenSSL SSL_connect: SSL_ERROR_SYSCALL in connection to 127.0.0.1:465 ",
                     "The secure connection to the mail server failed (OpenSSL SSL_connect: SSL_ERROR_SYSCALL in "
                     "connection to 127.0.0.1:465)."},
        FailureWords{"TimeoutWithoutAStop", CURLE_OPERATION_TIMEDOUT,
                     "Operation timed out after 10001 milliseconds with 0 bytes received",
                     "The mail server did not answer in time (Operation timed out after 10001 milliseconds with 0 "
                     "bytes received)."},
        FailureWords{"LoginOverTwoLines", CURLE_LOGIN_DENIED, "Login denied:\n535 5.7.8 Authentication failed.",
                     "The mail server refused the account's login (Login denied: 535 5.7.8 Authentication failed)."},
        FailureWords{"Refused", CURLE_COULDNT_CONNECT, "Failed to connect to 127.0.0.1 port 9: Connection refused",
                     "The mail server could not be reached (Failed to connect to 127.0.0.1 port 9: Connection "
                     "refused)."},
        FailureWords{"Certificate", CURLE_PEER_FAILED_VERIFICATION,
                     "SSL certificate problem: unable to get local issuer certificate",
                     "The mail server's certificate cannot be trusted (SSL certificate problem: unable to get local "
                     "issuer certificate)."},
        FailureWords{"NoWordsOfItsOwn", CURLE_COULDNT_RESOLVE_HOST, "", "The mail server's name could not be found."},
        FailureWords{"OtherCodeByTheComponentsWords", CURLE_RECV_ERROR, "RCPT failed: 550",
                     "Failure when receiving data from the peer (RCPT failed: 550)."}),
    [](const auto& info) { return std::string(info.param.name); });

// The STARTTLS explanation follows the failure's sentence on a line of its
// own.
TEST(SilentStarttls, FollowsTheFailureOnItsOwnLine) {
  // The explanation follows the sentence passed in after one LF and names the port and host it was
  // given.
  const QString told = silentStarttlsText(QStringLiteral("The mail server did not answer in time (x)."),
                                          QStringLiteral("smtp.example"), 46465, false);
  EXPECT_TRUE(told.startsWith("The mail server did not answer in time (x).\nPort 46465 of smtp.example was tried"))
      << told.toStdString();
}

}  // namespace
}  // namespace xev
