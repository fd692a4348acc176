// What leaves the machine is what the screen shows, for each demo aircraft:
// loaded as a crew loads it, a takeoff computed, the card printed and its
// mail sent to the real mail server; the summary brought up, the load sheet
// printed and the weight-and-balance mail sent. The card and the
// performance mail carry every line of the results page, the load sheet and
// the weight-and-balance mail every row and CG of the summary on screen.
#include "app/loadingroad.h"
#include "comms/mailsettingsfile.h"
#include "mailfixture.h"
#include "support/pdfread.h"

namespace xev {
namespace {

using namespace mailtest;

class LoadingMail : public testing::LoadingRoad, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    REQUIRE_MAIL_SERVERS();
    LoadingRoad::SetUp();
    clearMailboxes();
    ASSERT_TRUE(writeServiceFile(program.path()));
    const MailService fixture = fixtureService();
    form->st.mail.service.connectTo = fixture.connectTo;
    form->st.mail.service.connectTimeoutMs = fixture.connectTimeoutMs;
    form->st.mail.service.totalTimeoutMs = fixture.totalTimeoutMs;
    writeMailSettingsFile(program.path(), crewAccount());
  }
  // The mail the crew account sent last.
  QString lastMail(const char* subjectStart) {
    const auto got = received("starttls");
    for (auto it = got.rbegin(); it != got.rend(); ++it)
      if (header(*it, "Subject").startsWith(subjectStart)) return partText(*it).trimmed();
    ADD_FAILURE() << "no mail " << subjectStart;
    return {};
  }
};

TEST_P(LoadingMail, TheCardTheLoadSheetAndTheMailsCarryWhatTheScreenShows) {
  const QString aircraft = QString::fromLatin1(GetParam());
  selectAircraft(aircraft);
  weightAndBalance({{{1, 1}}, {{1, "2000"}}, {{1, "100"}}, "500"});
  takeoffResults();
  messages.shown.clear();

  // The card and its mail, by Print on the results page.
  key(testing::kRoadPrint);
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  const testing::PdfDocument card = testing::readPdf(lastJob());
  ASSERT_TRUE(card.read);
  const QString perfMail = lastMail("Performance for ");
  FlexGrid& g = *results().PerformGrid;
  int lines = 0;
  for (int r = 0; r < g.Rows(); ++r) {
    const QString name = g.TextMatrix(r, 0);
    if (name.isEmpty()) continue;
    ++lines;
    const QString value = g.TextMatrix(r, 1), unit = g.TextMatrix(r, 2);
    const QString printed = (name + " " + value.trimmed() + " " + unit).simplified();
    EXPECT_TRUE(card.text.simplified().contains(printed)) << printed.toStdString();
    const QString cells = "<TH align=left>" + name.toHtmlEscaped() + "</TH><TH align=right>" +
                          value.toHtmlEscaped() + "</TH><TH align=left>" + unit.toHtmlEscaped() + "</TH>";
    EXPECT_TRUE(perfMail.contains(cells)) << cells.toStdString();
  }
  EXPECT_GT(lines, 3);
  EXPECT_TRUE(card.text.simplified().contains("Gross Weight " + grossWeightBox() + " Lbs"))
      << card.text.toStdString();
  EXPECT_TRUE(perfMail.contains("<TH align=right>" + aircraft + "</TH>"));

  // The load sheet and the weight-and-balance mail, by Print on the summary.
  summaryAgain();
  messages.shown.clear();
  key(testing::kRoadPrint);
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  const testing::PdfDocument sheet = testing::readPdf(lastJob());
  ASSERT_TRUE(sheet.read);
  const QString wbMail = lastMail("W&B for ");
  const SummaryControls& s = summary();
  const char* captions[10] = {"BOW:", nullptr, " +Bag:", "ZFW:", " +Fuel:", "RAMP WGT:", " -Taxi:", "TAKEOFF WGT:",
                              nullptr, "LANDING WGT:"};
  for (int r = 0; r < 10; ++r) {
    if (!captions[r]) continue;
    const QString shown = s.Label4[std::size_t(r)]->text();
    EXPECT_TRUE(sheet.text.contains(shown)) << "row " << r << " " << shown.toStdString();
    const QString cell = QString("<TH align=left>%1</TH><TH align=right>%2</TH>").arg(captions[r], shown.toHtmlEscaped());
    EXPECT_TRUE(wbMail.contains(cell)) << cell.toStdString();
  }
  const QString takeoffCG = "<TH align=left>Takeoff</TH><TH align=center>" +
                            s.Label5[cgblock::TakeoffCG]->text().toHtmlEscaped() + "</TH><TH align=center>" +
                            s.Label5[cgblock::TakeoffLimits]->text().toHtmlEscaped() + "</TH>";
  EXPECT_TRUE(wbMail.contains(takeoffCG)) << takeoffCG.toStdString();
  EXPECT_TRUE(sheet.text.contains(s.Label5[cgblock::TakeoffCG]->text()));
  EXPECT_TRUE(wbMail.contains("-Fuel Burn:</TH><TH align=right>500</TH>"));
}

// The mail Print sends carries the conditions the figures were computed
// for: an OAT and a wind component typed on the inputs page, not the
// weather page's 15 C and 10 kt.
TEST_F(LoadingMail, ThePerformanceMailCarriesTheConditionsTypedOnTheInputsPage) {
  selectAircraft("N303XJ");
  weightAndBalance(testing::n303xjTrip());
  takeoffResults();
  key(testing::kRoadBack);
  PerfInputsPage& inputs = *form->performance->perfInputsPage;
  ASSERT_TRUE(isShown(inputs.Chart4Frame));
  for (const auto& [caption, text] : {std::pair<QString, QString>{"OAT Celsius", "40"}, {"Wind Component", "0"}}) {
    QLineEdit* row = inputRow(caption);
    ASSERT_NE(row, nullptr) << caption.toStdString();
    for (int page = 0; page < 2 && !isShown(row); ++page) click(form->RightSide[5]);  // the lower arrow
    typeOver(row, text);
  }
  key(testing::kRoadNext);
  ASSERT_TRUE(isShown(results().PerfFrame));
  const QString distance = gridValue("T/O Dist");
  messages.shown.clear();
  key(testing::kRoadPrint);
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  const QString perfMail = lastMail("Performance for ");
  auto line = [](const char* caption, const char* value, const char* unit) {
    return QString("<TH align=left><font color = brown>%1</TH><TH align=right><font color = brown>%2</TH>"
                   "<TH align=left><font color = brown>%3</TH>")
        .arg(caption, value, unit);
  };
  EXPECT_TRUE(perfMail.contains(line("Temperature", "40.0", "C"))) << perfMail.toStdString();
  EXPECT_TRUE(perfMail.contains(line("Headwind", "0", "Kts"))) << perfMail.toStdString();
  EXPECT_TRUE(perfMail.contains("<TH align=right>" + distance)) << perfMail.toStdString();
}

INSTANTIATE_TEST_SUITE_P(DemoAircraft, LoadingMail, ::testing::Values("N101XJ", "N202XT", "N303XJ"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace xev
