// The holdover pages in the window: built when first needed, opened by the
// main menu's "Hold Over Time". They are handed the shell, the data files and
// the holdover keys, and find one another through the same hand.
#include "app/form1.h"
#include "app/pagewiring.h"
#include "deicing/holdoverinputpage.h"
#include "deicing/holdoverpagecontext.h"
#include "deicing/holdoverresultpage.h"
#include "deicing/holdoverseasonpage.h"
#include "ui/designer.h"

namespace xev {

namespace {
// Where the pages are designed: beside the head with the other pages.
constexpr int kDesignLeft = 8400, kInputTop = 48000, kResultTop = 52000, kSeasonTop = 56000;  // twips
}  // namespace

void buildHoldoverPages(Designer& d, Form1& f) {
  f.hotPages = std::make_unique<HoldoverPages>(HoldoverPages{f, f.files, f.st.deicing});
  HoldoverPages& pages = *f.hotPages;
  pages.input = new HoldoverInputPage(pages, d, kDesignLeft, kInputTop);
  f.hotInputPage = ownedByFrame(pages.input, pages.input->HOT);
  pages.result = new HoldoverResultPage(pages, d, kDesignLeft, kResultTop);
  f.hotResultPage = ownedByFrame(pages.result, pages.result->HOT);
  pages.season = new HoldoverSeasonPage(pages, d, kDesignLeft, kSeasonTop);
  f.hotSeasonPage = ownedByFrame(pages.season, pages.season->HOT);
}

void Form1::HOTCalculate_Click() { hotSeasonPage->HOTCalculate_Click(); }

}  // namespace xev
