// The WARNING lamp on the bezel and its pop-up.
#include <QTest>

#include "app/alertlamp.h"
#include "shellfixture.h"
#include "app/alertpopuppage.h"

namespace xev {
namespace {

using testing::ShellFixture;

TEST_F(ShellFixture, CheckAlertsWritesThePopUpLinesAndTheLamp) {
  layOut();
  form->CheckAlerts();
  EXPECT_EQ(form->alertPage->AlertMessage[0]->text(), QString("W&&B not performed"));
  EXPECT_EQ(form->alertPage->AlertMessage[1]->text(), QString("No Performance"));
  EXPECT_EQ(form->alertPage->AlertMessage[2]->text(), QString());
  EXPECT_EQ(foreColor(form->Warning), kLampYellow);

  form->st.shell.WBAlert = {1, 1, 1, 1, 1, 1};
  form->st.shell.PerfAlert = 1;
  form->CheckAlerts();
  EXPECT_EQ(form->alertPage->AlertMessage[0]->text(), QString());
  EXPECT_EQ(form->alertPage->AlertMessage[1]->text(), QString());
  EXPECT_EQ(foreColor(form->Warning), kLampDark);
}

struct ClickRow {
  const char* name;
  std::array<int, 6> items;
  int perf;
  bool opens;
  VbColor afterClose;
};

const ClickRow kClicks[] = {
    {"DarkLampDoesNotOpen", {1, 1, 1, 1, 1, 1}, 1, false, kLampDark},
    {"YellowCountsAsSeenOnClose", {0, 0, 0, 0, 0, 0}, 0, true, RGB(0, 0, 0)},
    {"RedStaysRed", {10, 1, 1, 1, 1, 1}, 1, true, kLampRed},
};

class WarningClickTest : public ShellFixture, public ::testing::WithParamInterface<ClickRow> {};

TEST_P(WarningClickTest, OpensCentredAndClosesOnTheNextClick) {
  const ClickRow& row = GetParam();
  layOut();
  toMainMenu();
  form->st.shell.WBAlert = row.items;
  form->st.shell.PerfAlert = row.perf;
  form->CheckAlerts();

  QTest::mouseClick(form->Warning, Qt::LeftButton);
  ASSERT_EQ(isShown(form->alertPage->AlertFrame), row.opens);
  if (!row.opens) {
    EXPECT_EQ(foreColor(form->Warning), row.afterClose);
    return;
  }
  // Centred in the screen area at design size: ((5550 - 3060) / 2 + 1140,
  // (3780 - 1515) / 2 + 780) twips, over the main menu, which stays.
  EXPECT_EQ(form->alertPage->AlertFrame->pos(), QPoint(159, 128));
  EXPECT_TRUE(isShown(form->NewFirstFrame));

  QTest::mouseClick(form->alertPage->AlertMessage[0], Qt::LeftButton);  // a click on the pop-up closes it
  EXPECT_FALSE(isShown(form->alertPage->AlertFrame));
  EXPECT_EQ(foreColor(form->Warning), row.afterClose);
}

INSTANTIATE_TEST_SUITE_P(Lamps, WarningClickTest, ::testing::ValuesIn(kClicks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xev
