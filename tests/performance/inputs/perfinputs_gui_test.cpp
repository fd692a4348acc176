// The performance inputs page on the window: the option-group pass on named
// slots (captions, hidden members, defaults, values, widths), exclusive
// clicks, the layout of the three pages and the paging by the side arrows,
// and the refusal of a weight typed with a thousands separator.
#include <QDir>
#include <QFontMetrics>
#include <QTest>

#include "inputsfixture.h"
#include "performance/inputs/perfinputspage.h"

namespace xev {
namespace {

using testing::kDownArrow;
using testing::kNextKey;
using testing::kUpArrow;

struct Slot {
  int index;
  const char* name;
  double value = 0;
};

class PerfInputs : public testing::InputsFixture {
 protected:
  PerfInputsPage& page() { return *form->performance->perfInputsPage; }
  ParameterSlots& params() { return form->st.perf.params; }
  OptionSelections& options() { return form->st.perf.options; }

  // The slots as the engine's builder leaves them, then the option pass.
  void assign(const std::vector<Slot>& named) {
    ParameterSlots& p = params();
    for (int i = 0; i < kSlotCount; ++i) {
      p.ParamName[std::size_t(i)].clear();
      p.ParamValue[std::size_t(i)] = 0;
    }
    for (const Slot& s : named) {
      p.ParamName[std::size_t(s.index)] = s.name;
      p.ParamValue[std::size_t(s.index)] = s.value;
    }
    p.GrossWeightSlot = -1;
    p.ParamIdx = 0;
    form->st.perf.rows.ResultsValid = 1;
    page().button2assignment();
  }

  // The inputs page on screen with its first page of rows, as Next on the
  // configuration page leaves it.
  void showFirstPage() {
    form->Framesoff();
    page().ShowParameters(0);
    form->showAtPagePosition(page().Chart4Frame);
  }

  QStringList captions(OptionGroup g) {
    QStringList out;
    for (int k = 0; k < page().loadedMembers(g); ++k) out << page().member(g, k)->text();
    return out;
  }
  // "+" ticked, "-" not, "." hidden (own flag), per loaded member.
  QString ticks(OptionGroup g) {
    QString out;
    for (int k = 0; k < page().loadedMembers(g); ++k) {
      QCheckBox* m = page().member(g, k);
      out += m->isChecked() ? '+' : '-';
    }
    return out;
  }
  static int px(double twips) { return twipsToPixels(twips, TwipsPerPixelX()); }
  double widthTwips(const QWidget* w) { return pixelsToTwips(w->width(), TwipsPerPixelX()); }
};

TEST_F(PerfInputs, AssignmentFillsBoxesAndGroupsOfTheNamedSlots) {
  assign({{0, "Gross Weight", 16500}, {1, "anti-ice sys"}, {2, "CTOT"}, {3, "Baro Pressure", 29.9},
          {5, "RCR"}, {6, "Gross Weight", 17000}, {8, "SPOILERS"}, {9, "Pressure Altitude", 1200}});
  PerfInputsPage& p = page();
  EXPECT_EQ(p.TCondition[0]->text(), "16500");
  EXPECT_EQ(p.TCondition[3]->text(), "29.90");
  EXPECT_EQ(p.TCondition[5]->text(), "23");  // dry runway
  EXPECT_DOUBLE_EQ(params().ParamValue[5], 23);
  EXPECT_EQ(p.TCondition[9]->text(), "1200");
  EXPECT_EQ(params().GrossWeightSlot, 0);  // the first of two
  EXPECT_EQ(params().ParamIdx, 19);
  EXPECT_EQ(form->st.perf.rows.ResultsValid, 0);
  // A slot without a name leaves its row as it was.
  EXPECT_EQ(p.LCondition[4]->text(), "LCondition");
  EXPECT_EQ(p.LCondition[1]->text(), "anti-ice sys");

  EXPECT_EQ(captions(OptionGroup::AI), QStringList({"", "Nac Only", "Full"}));
  EXPECT_TRUE(p.AI_[0]->isHidden());
  EXPECT_EQ(ticks(OptionGroup::AI), "--+");
  EXPECT_EQ(options().AISel, 2);
  // "CTOT" captions both its groups, "On" ticked in each.
  EXPECT_EQ(captions(OptionGroup::AA), QStringList({"Off", "On"}));
  EXPECT_EQ(captions(OptionGroup::BA), QStringList({"Off", "On"}));
  EXPECT_EQ(ticks(OptionGroup::AA) + ticks(OptionGroup::BA), "-+-+");
  EXPECT_EQ(options().AASel + options().BASel, 2);
  // Slot 8 is assigned like the others although no page shows it.
  EXPECT_EQ(captions(OptionGroup::FF), QStringList({"Manual", "Auto"}));
  EXPECT_EQ(options().FFSel, 1);

  // Widths from the caption in the window's font, "Nac Only" with more room.
  const QFontMetrics fm(form->font());
  auto widthFor = [&](const QString& caption, int allowance) {
    return px(pixelsToTwips(fm.horizontalAdvance(caption), TwipsPerPixelX()) + allowance);
  };
  EXPECT_EQ(p.AI_[1]->width(), widthFor("Nac Only", kNacOnlyWidthAllowance));
  EXPECT_EQ(p.AI_[2]->width(), widthFor("Full", kMemberWidthAllowance));
}

TEST_F(PerfInputs, LaterRowReCaptionsTheSameGroup) {
  assign({{0, "APR"}, {2, "CTOT"}});
  EXPECT_EQ(captions(OptionGroup::AA), QStringList({"Off", "On"}));
  EXPECT_EQ(ticks(OptionGroup::AA), "-+");
  EXPECT_EQ(options().AASel, 1);
  assign({{0, "THRUST REVERSER INOP"}});
  EXPECT_EQ(captions(OptionGroup::FF), QStringList({"Stow", "Auto"}));
  EXPECT_EQ(options().FFSel, 1);
}

TEST_F(PerfInputs, MetricWeightsInKilogramsWithThePoundsKept) {
  form->st.settings.MetricUnits = 1;
  assign({{0, "Gross Weight", 22100}, {1, "Landing Weight", 22100.5}});
  EXPECT_EQ(page().TCondition[0]->text(), "10000");
  EXPECT_DOUBLE_EQ(params().ParamValue[0], 22100);
  EXPECT_EQ(page().TCondition[1]->text(), "10000");
  EXPECT_EQ(params().GrossWeightSlot, 0);
}

TEST_F(PerfInputs, LoaderCalledTwiceMakesNothingMore) {
  EXPECT_EQ(page().loadedMembers(OptionGroup::AP), 1);
  EXPECT_EQ(page().member(OptionGroup::AP, 1), nullptr);
  page().LoadAP(2);
  EXPECT_EQ(page().loadedMembers(OptionGroup::AP), 3);
  page().LoadAP(2);
  page().LoadAP(1);
  EXPECT_EQ(page().loadedMembers(OptionGroup::AP), 3);
  page().LoadAS(5);  // beyond the group: only what it has
  EXPECT_EQ(page().loadedMembers(OptionGroup::AS), 2);
  EXPECT_TRUE(messages.texts().isEmpty());
}

class FactorRow : public PerfInputs, public ::testing::WithParamInterface<int> {};

TEST_P(FactorRow, OffersEightyPercentOnlyWithTheRuleAndKeepsItAsSelectionOne) {
  const int landing80 = GetParam();
  form->st.settings.Landing80 = landing80;
  assign({{0, "FACTOR"}});
  showFirstPage();
  PerfInputsPage& p = page();
  EXPECT_EQ(captions(OptionGroup::AP),
            landing80 ? QStringList({"0%", "60%", "80%"}) : QStringList({"0%", "60%"}));
  EXPECT_EQ(p.AI115->text(), "115%");
  EXPECT_FALSE(p.AI115->isChecked());
  EXPECT_FALSE(p.AI115->isHidden());
  EXPECT_EQ(p.AP_[2]->isHidden(), landing80 == 0);
  // Each member 200 twips from the next, "115%" ending at the page's edge.
  std::vector<QWidget*> row;
  for (int k = 0; k <= (landing80 ? 2 : 1); ++k) row.push_back(p.AP_[std::size_t(k)]);
  row.push_back(p.AI115);
  for (std::size_t k = 0; k + 1 < row.size(); ++k) {
    EXPECT_NEAR(row[k + 1]->x() - row[k]->geometry().right() - 1, px(200), 1);
    EXPECT_EQ(row[k]->y(), p.LCondition[0]->y());
  }
  EXPECT_NEAR(row.back()->geometry().right() + 1, p.Chart4Frame->width(), 1);

  const int last = landing80 ? 2 : 1;
  form->st.perf.rows.ResultsValid = 1;
  p.AP_[std::size_t(last)]->click();
  EXPECT_TRUE(p.AP_[std::size_t(last)]->isChecked());
  EXPECT_FALSE(p.AP_[0]->isChecked());
  EXPECT_EQ(options().APSel, 1);  // "80%" is held as 1, as "60%" is
  EXPECT_EQ(form->st.perf.rows.ResultsValid, 0);
}

INSTANTIATE_TEST_SUITE_P(Landing80, FactorRow, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "RuleOn" : "RuleOff"; });

TEST_F(PerfInputs, ClicksAreExclusiveAndMarkTheResultsStale) {
  assign({{0, "Gross Weight", 16500}, {1, "SPOILERS"}, {2, "FACTOR"}});
  showFirstPage();
  PerfInputsPage& p = page();
  auto stale = [&](auto&& action) {
    form->st.perf.rows.ResultsValid = 1;
    action();
    return form->st.perf.rows.ResultsValid == 0;
  };
  EXPECT_TRUE(stale([&] { p.FF_[1]->click(); }));  // the ticked member again
  EXPECT_EQ(ticks(OptionGroup::FF), "-+");
  EXPECT_TRUE(stale([&] { p.FF_[0]->click(); }));
  EXPECT_EQ(ticks(OptionGroup::FF), "+-");
  EXPECT_EQ(options().FFSel, 0);
  EXPECT_TRUE(stale([&] { p.AI115->click(); }));
  EXPECT_TRUE(p.AI115->isChecked());
  EXPECT_TRUE(stale([&] { QTest::keyClicks(p.TCondition[0], "0"); }));
  EXPECT_EQ(p.OptionBusy, 0);
}

// ---- layout ----------------------------------------------------------------------

class Layout : public PerfInputs, public ::testing::WithParamInterface<int> {};

TEST_P(Layout, RowsAtTheirPitchBoxesAndGroupsFlushRight) {
  form->st.layout.FontAdjust = Single(GetParam());
  assign({{0, "Gross Weight", 16500}, {1, "ANTI-ICE ALT"}, {2, "SPOILERS"}, {4, "OAT Correction", 2},
          {5, "THRUST"}, {7, "MODE 2"}, {8, "Hidden Slot", 5}});
  showFirstPage();
  PerfInputsPage& p = page();
  const double pitch = rowGap(form->st.layout.FontAdjust) + pixelsToTwips(p.TCondition[0]->height(), 15);
  for (int i : {0, 1, 2, 4, 5, 7}) {
    EXPECT_FALSE(p.LCondition[std::size_t(i)]->isHidden()) << i;
    EXPECT_EQ(p.LCondition[std::size_t(i)]->y(), px(i * pitch)) << i;
    EXPECT_EQ(p.LCondition[std::size_t(i)]->x(), px(kLabelLeft)) << i;
  }
  EXPECT_TRUE(p.LCondition[3]->isHidden());  // a blank line
  EXPECT_TRUE(p.LCondition[8]->isHidden());  // slot 8 is on no page
  EXPECT_TRUE(p.TCondition[8]->isHidden());
  EXPECT_EQ(p.LCondition[1]->text(), "Anti-Ice");
  // Numeric boxes with their unit column 200 twips short of the right-hand
  // edge, on their label's line.
  for (int i : {0, 4}) {
    QLineEdit* box = p.TCondition[std::size_t(i)];
    EXPECT_FALSE(box->isHidden());
    EXPECT_NEAR(box->x(), px(widthTwips(p.Chart4Frame) - widthTwips(box) - kUnitColumnWidth - 200), 1);
    EXPECT_EQ(box->y(), p.LCondition[std::size_t(i)]->y());
  }
  EXPECT_TRUE(p.TCondition[1]->isHidden());  // an option row's box
  // The anti-ice members 50 apart, the last at the edge.
  for (int k = 0; k < 2; ++k)
    EXPECT_NEAR(p.AI_[std::size_t(k) + 1]->x() - p.AI_[std::size_t(k)]->geometry().right() - 1, px(50), 1);
  EXPECT_NEAR(p.AI_[2]->geometry().right() + 1, p.Chart4Frame->width(), 1);
  // "SPOILERS" and "THRUST" share one group: shown once, on the lower row.
  EXPECT_EQ(p.FF_[0]->y(), p.LCondition[5]->y());
  EXPECT_FALSE(p.FF_[0]->isHidden());
  // "MODE 2" is an option row without a group: its label alone.
  EXPECT_TRUE(p.TCondition[7]->isHidden());
  EXPECT_EQ(params().ParamIdx, 8);
  // Slot 9 is empty, yet the design text of its label lights the down arrow.
  EXPECT_FALSE(form->RightSide[kDownArrow]->isHidden());
}

INSTANTIATE_TEST_SUITE_P(FontAdjust, Layout, ::testing::Values(-1, 0, 1, 3, 4),
                         [](const auto& info) {
                           return info.param < 0 ? std::string("Minus1") : "Plus" + std::to_string(info.param);
                         });

TEST_F(PerfInputs, PagingByTheArrowsKeepsValuesAndTicks) {
  assign({{0, "Gross Weight", 16500}, {2, "WET RUNWAY"}, {9, "Pressure Altitude", 1200}, {12, "Headwind", 10},
          {17, "DP Pressure Alt", 3000}, {18, "DP Final Grad", 2.5}, {19, "Never Shown", 1}});
  showFirstPage();
  PerfInputsPage& p = page();
  QTest::keyClicks(p.TCondition[0], "0");  // 165000, typed by the crew
  p.FF_[0]->click();
  const QPoint boxAt = p.TCondition[0]->pos(), memberAt = p.FF_[0]->pos();

  form->RightSide_Click(kDownArrow);
  EXPECT_TRUE(p.LCondition[0]->isHidden());
  EXPECT_TRUE(p.FF_[0]->isHidden());
  EXPECT_FALSE(p.LCondition[9]->isHidden());
  EXPECT_EQ(p.LCondition[9]->y(), 0);
  EXPECT_EQ(params().ParamIdx, 17);
  form->RightSide_Click(kDownArrow);
  EXPECT_EQ(p.LCondition[17]->y(), 0);
  EXPECT_GT(p.LCondition[18]->y(), 0);
  EXPECT_TRUE(p.LCondition[9]->isHidden());
  EXPECT_TRUE(p.LCondition[19]->isHidden());
  EXPECT_EQ(params().ParamIdx, 19);
  form->RightSide_Click(kUpArrow);
  EXPECT_FALSE(p.LCondition[9]->isHidden());
  form->RightSide_Click(kUpArrow);
  EXPECT_FALSE(p.LCondition[0]->isHidden());
  EXPECT_EQ(p.TCondition[0]->text(), "165000");
  EXPECT_EQ(p.TCondition[0]->pos(), boxAt);
  EXPECT_EQ(p.FF_[0]->pos(), memberAt);
  EXPECT_EQ(ticks(OptionGroup::FF), "+-");
  EXPECT_FALSE(form->RightSide[kDownArrow]->isHidden());
  EXPECT_TRUE(form->RightSide[kUpArrow]->isHidden());
}

TEST_F(PerfInputs, WeightWithAThousandsSeparatorIsRefusedBeforeComputing) {
  assign({{0, "Pressure Altitude", 1200}, {10, "Gross Weight", 16500}});
  showFirstPage();
  form->SetNavButton("A1B1B6B7C1C3");
  page().TCondition[10]->setText("16,500");
  form->NavButton_Click(kNextKey);
  ASSERT_EQ(messages.texts().size(), 1);
  EXPECT_TRUE(messages.texts()[0].contains("thousands separator"));
  EXPECT_FALSE(form->controls.shown("PerfFrame"));
  // The crew is taken to the page of the box, which holds the focus.
  EXPECT_FALSE(page().TCondition[10]->isHidden());
  EXPECT_TRUE(form->controls.shown("Chart4Frame"));
  EXPECT_EQ(form->focusWidget(), page().TCondition[10]);
  EXPECT_FALSE(form->RightSide[kUpArrow]->isHidden());
}

// A weight with a digit left out is below the basic weight of the aircraft's
// station table: refused before computing, its box given the focus.
TEST_F(PerfInputs, WeightBelowTheBasicWeightIsRefusedBeforeComputing) {
  form->st.wb.stations.StaWgt[stationslot::BasicWeight] = "11000";
  assign({{0, "Pressure Altitude", 1200}, {10, "Gross Weight", 16500}});
  showFirstPage();
  form->SetNavButton("A1B1B6B7C1C3");
  page().TCondition[10]->setText("1650");
  form->NavButton_Click(kNextKey);
  ASSERT_EQ(messages.texts().size(), 1);
  EXPECT_TRUE(messages.texts()[0].contains("below the basic weight")) << messages.texts()[0].toStdString();
  EXPECT_FALSE(form->controls.shown("PerfFrame"));
  EXPECT_EQ(form->focusWidget(), page().TCondition[10]);
  // The weight of the flight is taken.
  page().TCondition[10]->setText("16500");
  EXPECT_TRUE(page().entriesAcceptable());
}

// A row of an earlier chart set keeps its label and entry; once a computation
// has put a kept result's keyword into its slot it is still no input, and
// its entry refuses nothing.
TEST_F(PerfInputs, EntryOfAnEarlierChartSetIsNotRefused) {
  assign({{0, "Pressure Altitude", 1200}, {10, "Landing Weight", 16500}});
  page().TCondition[10]->setText("16,500");
  assign({{0, "Gross Weight", 16500}});
  params().ParamName[10] = "GroundRun";  // as a computation leaves it
  showFirstPage();
  EXPECT_EQ(page().LCondition[10]->text(), "Landing Weight");
  EXPECT_TRUE(page().entriesAcceptable());
  EXPECT_TRUE(messages.texts().isEmpty());
  page().TCondition[0]->setText("16,500");
  EXPECT_FALSE(page().entriesAcceptable());
  EXPECT_EQ(form->focusWidget(), page().TCondition[0]);
}

// ---- look -------------------------------------------------------------------------

TEST_F(PerfInputs, LookOfTheThreePages) {
  form->st.settings.Landing80 = 1;
  const std::vector<Slot> named = {
      {0, "Gross Weight", 16500}, {1, "ANTI-ICE"}, {2, "FACTOR"}, {3, "Baro Pressure", 29.92},
      {4, "SPOILERS"}, {5, "BLEED AIR"}, {6, "VREF+10"}, {7, "MODE"}, {9, "Pressure Altitude", 1200},
      {10, "OAT Celsius", 22}, {11, "Runway Slope", 0.5}, {12, "Wind Component", 10}, {13, "ANTI-SKID"},
      {17, "DP Pressure Alt", 3000}, {18, "DP Final Grad", 2.5}};
  const QString shots = qEnvironmentVariable("XEV_SCREENSHOT_DIR");
  auto look = [&](int start, const QString& file) {
    showFirstPage();
    page().ShowParameters(start);
    for (QLabel* l : page().LCondition) {
      if (!l->isHidden()) {
        EXPECT_TRUE(page().Chart4Frame->rect().contains(l->geometry())) << l->text().toStdString();
      }
    }
    if (!shots.isEmpty()) {
      EXPECT_TRUE(form->grab().save(QDir(shots).filePath(file)));
    }
  };
  assign(named);
  for (int start : {0, 9, 17}) look(start, QStringLiteral("inputs-%1.png").arg(start));
  // A larger font: the window is laid out again, then Next on the
  // configuration page builds the page anew.
  form->st.layout.FontAdjust = 2;
  form->Resize_For_Resolution(form->st.layout.FitFactorX, form->st.layout.FitFactorY);
  assign(named);
  look(0, "inputs-fontadjust2.png");
}

}  // namespace
}  // namespace xev
