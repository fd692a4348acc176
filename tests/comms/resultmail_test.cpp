// Result mail before it reaches a server: which account sends, to whom,
// under which subject, for each stored state of the settings; the risk
// summary's text.
#include <gtest/gtest.h>

#include "comms/resultmail.h"
#include "platform/qstring_print.h"

namespace xev {
namespace {

// A fixed time keeps the subjects exact; kWhen is how it is shown: month/day/year and 12-hour time
// with seconds, so 13:05:09 becomes 1:05:09 PM.
const QDateTime kNow(QDate(2026, 12, 14), QTime(13, 5, 9));
const QString kWhen = " on 12/14/2026 1:05:09 PM";

// The account that sends when the stored user id is masked, is the design placeholder or is empty;
// it always sends on 465, ignoring the stored port.
MailService builtIn() {
  MailService s;
  s.server = "smtp.builtin.example";
  s.account = "crewmail@builtin.example";
  s.password = "tolp2719";
  s.sender = "results@builtin.example";
  return s;
}

// The crew's own account on port 587 with a receiver and a copy address.
MailSettings crewSettings() {
  // Port is stored as text and read as a whole number; the rejection cases below show what fails.
  MailSettings s;
  s.MailServer = "smtp.crew.example";
  s.MailUser = "pilot@crew.example";
  s.MailPW = "crew-pass";
  s.MailSender = "pilot@crew.example";
  s.MailReceiver = "ops@crew.example";
  s.MailCC = "chief@crew.example";
  s.MailGMT = "-7";
  s.MailPort = "587";
  return s;
}

// The message fields that routing decides; the defaulted == lets one EXPECT_EQ compare all seven.
struct Sent {
  QString server, user, password;
  int port;
  QString from, to, cc;
  bool operator==(const Sent&) const = default;
};
void PrintTo(const Sent& s, std::ostream* os) {
  *os << "{" << s.server.toStdString() << ", " << s.user.toStdString() << ", " << s.password.toStdString() << ", "
      << s.port << ", " << s.from.toStdString() << ", to " << s.to.toStdString() << ", cc " << s.cc.toStdString()
      << "}";
}

// To and Cc are left empty here; with() fills them for each case.
const Sent kCrewAccount{"smtp.crew.example", "pilot@crew.example", "crew-pass", 587, "pilot@crew.example", "", ""};
const Sent kBuiltInAccount{"smtp.builtin.example", "crewmail@builtin.example", "tolp2719", 465,
                           "results@builtin.example", "", ""};

Sent with(Sent s, const QString& to, const QString& cc) {
  s.to = to;
  s.cc = cc;
  return s;
}

struct RoutingCase {
  const char* name;
  ResultMailKind kind;
  std::function<void(MailSettings&)> change;
  QString riskMailTo;
  // std::nullopt means the plan is not an error but has an empty To.
  std::optional<Sent> sent;  // none: nothing goes out
};

class ResultRouting : public ::testing::TestWithParam<RoutingCase> {};

TEST_P(ResultRouting, PicksTheAccountAndRecipients) {
  MailSettings s = crewSettings();
  GetParam().change(s);
  // Arguments: kind, body, stored settings, built-in service, aircraft name, the risk recipient,
  // and the time for the subject.
  const ResultMailPlan plan =
      planResultMail(GetParam().kind, "<HTML>x", s, builtIn(), "N101XJ", GetParam().riskMailTo, kNow);
  // No routing case is an error, not even the ones that send nothing: those are checked through an
  // empty To instead.
  ASSERT_FALSE(plan.error);
  const MailMessage& m = plan.message;
  if (!GetParam().sent) {
    EXPECT_TRUE(m.to.isEmpty()) << m.to.toStdString();
    return;
  }
  EXPECT_EQ((Sent{m.server, m.user, m.password, m.port, m.from, m.to, m.cc}), *GetParam().sent);
  EXPECT_EQ(m.body, "<HTML>x");
}

// Leaves the stored settings exactly as crewSettings gives them.
const auto keep = [](MailSettings&) {};

// A receiver of "Receiver" in any case, or an empty one, moves the copy into To and leaves Cc
// empty; a masked, placeholder or empty user id switches to the built-in account but keeps the
// stored addresses; an empty port gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultRouting,
    ::testing::Values(
        RoutingCase{"StoredAccountOnItsPort", ResultMailKind::Performance, keep, "",
                    with(kCrewAccount, "ops@crew.example", "chief@crew.example")},
        RoutingCase{"PlaceholderReceiverInAnyCaseLeavesTheCopyAlone", ResultMailKind::WeightBalance,
                    [](MailSettings& s) { s.MailReceiver = "rEcEiVeR"; }, "",
                    with(kCrewAccount, "chief@crew.example", "")},
        RoutingCase{"EmptyReceiverLeavesTheCopyAlone", ResultMailKind::Performance,
                    [](MailSettings& s) { s.MailReceiver = ""; }, "", with(kCrewAccount, "chief@crew.example", "")},
        RoutingCase{"NoReceiverAndNoCopySendsNothing", ResultMailKind::Performance,
                    [](MailSettings& s) {
                      // The placeholder counts as no receiver, so with no copy either nothing
                      // remains to send to.
                      s.MailReceiver = "Receiver";
                      s.MailCC = "";
                    },
                    "", std::nullopt},
        RoutingCase{"MaskedUserIdSendsTheBuiltInAccountToTheStoredAddresses", ResultMailKind::Performance,
                    [](MailSettings& s) { s.MailUser = "*********"; }, "",
                    with(kBuiltInAccount, "ops@crew.example", "chief@crew.example")},
        RoutingCase{"DesignUserIdSendsTheBuiltInAccount", ResultMailKind::WeightBalance,
                    [](MailSettings& s) { s.MailUser = "Email User ID"; }, "",
                    with(kBuiltInAccount, "ops@crew.example", "chief@crew.example")},
        RoutingCase{"EmptyUserIdSendsTheBuiltInAccount", ResultMailKind::WeightBalance,
                    [](MailSettings& s) { s.MailUser = ""; }, "",
                    with(kBuiltInAccount, "ops@crew.example", "chief@crew.example")},
        RoutingCase{"EmptyPortSendsOnTheBuiltInPort", ResultMailKind::Performance,
                    [](MailSettings& s) { s.MailPort = ""; }, "",
                    with(Sent{kCrewAccount.server, kCrewAccount.user, kCrewAccount.password, 0, kCrewAccount.from, "", ""},
                         "ops@crew.example", "chief@crew.example")},
        RoutingCase{"RiskMailGoesToTheScoresRecipientNotTheReceiver", ResultMailKind::RiskAssessment, keep,
                    "safety@crew.example", with(kCrewAccount, "safety@crew.example", "chief@crew.example")},
        RoutingCase{"RiskMailWithoutRecipientGoesToTheCopy", ResultMailKind::RiskAssessment, keep, "",
                    with(kCrewAccount, "chief@crew.example", "")},
        RoutingCase{"RiskMailWithoutRecipientOrCopySendsNothing", ResultMailKind::RiskAssessment,
                    [](MailSettings& s) { s.MailCC = ""; }, "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultMail, AStoredPortThatIsNoWholeNumberIsReportedNotGuessed) {
  // A fraction, a word and a value above 65535 are each rejected; the error names the stored text,
  // and the plan has no recipient.
  for (const QString port : {"587.5", "smtp", "70000"}) {
    MailSettings s = crewSettings();
    s.MailPort = port;
    const ResultMailPlan plan = planResultMail(ResultMailKind::Performance, "x", s, builtIn(), "N101XJ", "", kNow);
    ASSERT_TRUE(plan.error) << port.toStdString();
    EXPECT_TRUE(plan.error->contains(port));
    EXPECT_TRUE(plan.message.to.isEmpty());
  }
  // The built-in account never reads the stored port.
  MailSettings s = crewSettings();
  // With the built-in account, a port of "smtp" raises no error, and 465 is used.
  s.MailUser = "*********";
  s.MailPort = "smtp";
  EXPECT_EQ(planResultMail(ResultMailKind::Performance, "x", s, builtIn(), "N", "", kNow).message.port, 465);
}

TEST(ResultMail, SubjectsNameTheKindTheAircraftAndTheLocalTime) {
  // The pattern is "<kind> for <aircraft>" plus kWhen; the weight-and-balance kind is written
  // "W&B".
  EXPECT_EQ(resultMailSubject(ResultMailKind::WeightBalance, "N101XJ", kNow), "W&B for N101XJ" + kWhen);
  EXPECT_EQ(resultMailSubject(ResultMailKind::Performance, "N101XJ", kNow), "Performance for N101XJ" + kWhen);
  EXPECT_EQ(resultMailSubject(ResultMailKind::RiskAssessment, "N101XJ", kNow), "Risk Assessment for N101XJ" + kWhen);
}

// The kind is what the caller says: a performance page whose text holds
// "risk" or even "RAMP WGT" keeps the performance recipients and subject.
TEST(ResultMail, TheKindIsTheCallersNotTheTexts) {
  const MailSettings s = crewSettings();
  // The kind comes from the enum alone: neither the body nor the aircraft name changes the choice,
  // and for Performance the risk recipient is ignored.
  const ResultMailPlan plan = planResultMail(ResultMailKind::Performance, "<HTML>RISK RAMP WGT Brisk", s, builtIn(),
                                             "RISKY", "safety@crew.example", kNow);
  EXPECT_EQ(plan.message.to, "ops@crew.example");
  EXPECT_EQ(plan.message.subject, "Performance for RISKY" + kWhen);
}

TEST(ResultMail, TheRiskSummaryListsTheLegAndItsScore) {
  RiskSummary r{"1234", "2", "KASE", "KDEN", "KCOS", "14", "Approved - Low Risk"};
  // Lines are joined by CRLF, the score and the status are separated by a tab, and there is no
  // line break at the end.
  EXPECT_EQ(riskSummaryText(r),
            "Trip Number: 1234\r\nLeg Number: 2\r\nDeparture: KASE\r\nDestination: KDEN\r\nAlternate: KCOS\r\n"
            "Risk Score: 14\tApproved - Low Risk");
}

TEST(ResultMail, AFailedRiskMailSaysWhichMailFailedAndThatTheLegIsStored) {
  RiskSummary r{"1234", "2", "KASE", "KDEN", "KCOS", "14", "Approved"};
  EXPECT_EQ(riskMailFailedText(r, "safety@crew.example", "Operation timed out after 15030 milliseconds"),
            "The risk assessment of trip 1234, leg 2 is stored on the company server, but its summary mail to "
            "safety@crew.example was not sent.\nERROR: Operation timed out after 15030 milliseconds");
  // With no recipient, the " to <address>" clause is left out; the error always follows after a
  // newline and "ERROR: ".
  EXPECT_EQ(riskMailFailedText(r, "", "no account"),
            "The risk assessment of trip 1234, leg 2 is stored on the company server, but its summary mail was not "
            "sent.\nERROR: no account");
}

}  // namespace
}  // namespace xev
