// The right-side arrow keys: on the main menu they size the text a point at a
// time and lay the window out again; on other pages they page through the
// option panel, whose page is held only in which arrows show.
#include "ui/designer.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/perfresultspage.h"
#include "keysfixture.h"
#include "app/companyinfopage.h"
#include "app/screenfitpage.h"

namespace xev {
namespace {

using testing::KeysFixture;

TEST_F(KeysFixture, LowerArrowThreeTimesMakesTheMainMenuTextThreePointsSmaller) {
  const double designPoints = form->AccessButton10->font().pointSizeF();
  form->NewFirstFrame->move(0, 0);  // any place: the key puts the menu back
  for (int i = 0; i < 3; ++i) QTest::mouseClick(form->RightSide[5], Qt::LeftButton);
  EXPECT_EQ(form->st.layout.FontAdjust, -3);
  EXPECT_EQ(form->st.layout.GridFontAdjust, 0);
  EXPECT_DOUBLE_EQ(form->AccessButton10->font().pointSizeF(), designPoints - 3);
  // Labels keep their design size; only boxes and buttons follow the offset.
  EXPECT_DOUBLE_EQ(form->NavButton[0]->font().pointSizeF(), 8.25);
  EXPECT_TRUE(isShown(form->NewFirstFrame));
  EXPECT_EQ(form->NewFirstFrame->pos(), Designer::designRect(1185, 780, 0, 0).topLeft());
  EXPECT_EQ(form->st.shell.NavCodeString, "C3");  // the keys stay as they were
}

TEST_F(KeysFixture, UpperArrowMakesItLargerAndKeepsTheScreenFitPageOnTop) {
  form->Image1_Click();
  form->RightSide_Click(0);
  EXPECT_EQ(form->st.layout.FontAdjust, 1);
  // The menu is put back without being raised over the page opened on it.
  EXPECT_TRUE(isShown(form->screenFitPage->MoveControls));
  const QPoint inside = form->screenFitPage->MoveControls->geometry().center();
  EXPECT_TRUE(form->screenFitPage->MoveControls->isAncestorOf(form->ClientArea->childAt(inside)) || form->ClientArea->childAt(inside) == form->screenFitPage->MoveControls);
}

TEST_F(KeysFixture, OnTheResultsPageTheArrowsSizeTheGrid) {
  QWidget* results = form->performance->perfResultsPage->PerfFrame;
  QWidget* grid = form->controls.widget("PerformGrid");
  ASSERT_TRUE(results && grid);
  form->Framesoff();
  form->showAtPagePosition(results);
  grid->show();
  const QPoint page = results->pos();
  const double points = grid->font().pointSizeF();
  form->RightSide_Click(0);
  EXPECT_EQ(form->st.layout.GridFontAdjust, 1);
  EXPECT_EQ(form->st.layout.FontAdjust, 0);
  EXPECT_DOUBLE_EQ(grid->font().pointSizeF(), points + 1);
  EXPECT_EQ(results->pos(), page);  // back in the screen area after the layout pass
  EXPECT_TRUE(isShown(grid));
  EXPECT_EQ(form->st.shell.NavCodeString, "A1B1B3B6");
}

// Option-panel paging with a panel of two pages or three, from its first
// page, which shows the lower arrow.
struct PagingRow {
  const char* name;
  int lastSlot;                   // 16 for a two-page panel; 17 or 18 make a third page
  std::vector<int> presses;       // arrow indexes, in order
  std::vector<int> startsShown;   // ShowParameters calls, in order
  bool upperShown, lowerShown;
};

const PagingRow kPaging[] = {
    {"TwoPagesDown", 16, {5}, {9}, true, false},
    {"TwoPagesDownUp", 16, {5, 0}, {9, 0}, false, false},
    {"ThreePagesDownDown", 17, {5, 5}, {9, 17}, true, false},
    {"ThreePagesDownDownUp", 17, {5, 5, 0}, {9, 17, 9}, true, true},
    {"ThreePagesBackToTheFirst", 17, {5, 5, 0, 0}, {9, 17, 9, 0}, false, true},
    {"SlotEighteenAloneMakesAThirdPage", 18, {5, 5}, {9, 17}, true, false},
    {"KeyboardOnlyIndexesDoNothing", 17, {2, 3}, {}, false, true},
    // Ctrl+F7 on the first page: the upper arrow is dark and does nothing.
    {"TheDarkUpperArrowDoesNothing", 17, {0}, {}, false, true},
    {"TheDarkLowerArrowOfTheLastPageDoesNothing", 16, {5, 5}, {9}, true, false},
};

class InputsPageArrows : public KeysFixture {
 protected:
  // The inputs page in front on its first page.
  void inputsPage() {
    QWidget* inputs = form->performance->perfInputsPage->Chart4Frame;  // built on first use
    ASSERT_NE(inputs, nullptr);
    form->Framesoff();
    form->showAtPagePosition(inputs);
    form->RightSide[5]->show();
  }
};

class OptionPanelPaging : public InputsPageArrows, public ::testing::WithParamInterface<PagingRow> {};

TEST_P(OptionPanelPaging, FollowsTheArrowsShown) {
  inputsPage();
  std::vector<int> starts;
  form->ShowParameters = [&](int start) { starts.push_back(start); };
  form->st.perf.params.ParamName[std::size_t(GetParam().lastSlot)] = "Landing Weight";
  for (int index : GetParam().presses) form->RightSide_Click(index);
  EXPECT_EQ(starts, GetParam().startsShown);
  EXPECT_EQ(!form->RightSide[0]->isHidden(), GetParam().upperShown);
  EXPECT_EQ(!form->RightSide[5]->isHidden(), GetParam().lowerShown);
  EXPECT_EQ(form->st.layout.FontAdjust, 0);
}

INSTANTIATE_TEST_SUITE_P(Panels, OptionPanelPaging, ::testing::ValuesIn(kPaging),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputsPageArrows, BackToTheFirstPanelPageParksTheCaret) {
  inputsPage();
  form->ShowParameters = [](int) {};
  form->performance->perfInputsPage->TCondition[1]->setFocus();
  form->RightSide[5]->show();  // second page of three
  form->RightSide[0]->show();
  form->RightSide_Click(0);
  EXPECT_EQ(form->focusWidget(), form->Text14);
}

// On a page without the option panel (User Information), or with a page
// lying over the inputs (the address page, the holdover clock), the arrows
// and their keyboard keys page nothing and light no arrow.
TEST_P(OptionPanelPaging, NothingPagesWithoutTheInputsInFront) {
  std::vector<int> starts;
  form->ShowParameters = [&](int start) { starts.push_back(start); };
  form->st.perf.params.ParamName[std::size_t(GetParam().lastSlot)] = "Landing Weight";
  openUserInformation();
  for (int index : GetParam().presses) form->RightSide_Click(index);
  inputsPage();
  form->RightSide[5]->hide();
  QWidget* over = form->companyInfoPage->CompanyInfo;
  form->showAtPagePosition(over);
  for (int index : GetParam().presses) form->RightSide_Click(index);
  EXPECT_TRUE(starts.empty());
  EXPECT_TRUE(form->RightSide[0]->isHidden());
  EXPECT_TRUE(form->RightSide[5]->isHidden());
  EXPECT_EQ(form->st.layout.FontAdjust, 0);
}

}  // namespace
}  // namespace xev
