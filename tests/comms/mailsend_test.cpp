// What SendMail decides before it talks to a server: the defaults, the body
// kind, the envelope addresses, header texts that cannot add a header, and
// the address and TLS mode of the connection.
#include <gtest/gtest.h>

#include "comms/mailsend.h"
#include "comms/mailtransfer.h"
#include "platform/qstring_print.h"

namespace xev {
namespace {

struct DefaultsCase {
  const char* name;
  MailMessage given;
  MailMessage expected;
};

class SendDefaults : public ::testing::TestWithParam<DefaultsCase> {};

TEST_P(SendDefaults, FillOnlyWhatIsEmpty) {
  MailService s;
  s.server = "smtp.builtin.example";
  s.account = "crewmail@builtin.example";
  s.password = "tolp2719";
  EXPECT_EQ(withSendDefaults(GetParam().given, s), GetParam().expected);
}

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

TEST(MailBody, IsHtmlOnlyWhenItBeginsWithTheUpperCaseTag) {
  EXPECT_TRUE(isHtmlBody("<HTML><HEAD>"));
  EXPECT_FALSE(isHtmlBody("<html><head>"));
  EXPECT_FALSE(isHtmlBody(" <HTML>"));
  EXPECT_FALSE(isHtmlBody(""));
  EXPECT_EQ(bodyToSend(""), "No Message");
  EXPECT_EQ(bodyToSend("Trip Number: 12"), "Trip Number: 12");
}

struct AddressCase {
  const char* name;
  const char* field;
  QStringList addresses;
};

class EnvelopeAddresses : public ::testing::TestWithParam<AddressCase> {};

TEST_P(EnvelopeAddresses, AreTakenFromTheField) {
  EXPECT_EQ(envelopeAddresses(GetParam().field), GetParam().addresses);
}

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

TEST_P(SmtpUrl, IsImplicitTlsOnPort465Only) {
  EXPECT_EQ(smtpUrl(GetParam().host, GetParam().port), GetParam().url);
}

INSTANTIATE_TEST_SUITE_P(Cases, SmtpUrl,
                         ::testing::Values(UrlCase{"Implicit", "smtp.example", 465, "smtps://smtp.example:465"},
                                           UrlCase{"Submission", "smtp.example", 587, "smtp://smtp.example:587"},
                                           UrlCase{"Relay", "127.0.0.1", 25, "smtp://127.0.0.1:25"},
                                           UrlCase{"Ipv6", "::1", 465, "smtps://[::1]:465"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xev
