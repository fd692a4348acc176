// The holdover pages in the window: built with the other pages, opened by the
// main menu's "Hold Over Time". Their code lives in the deicing part.
#include "app/designer.h"
#include "app/form1.h"
#include "deicing/holdoverinputpage.h"
#include "deicing/holdoverresultpage.h"
#include "deicing/holdoverseasonpage.h"

namespace xev {

namespace {
// Where the pages are designed: beside the head with the other pages.
constexpr int kDesignLeft = 8400, kInputTop = 48000, kResultTop = 52000, kSeasonTop = 56000;  // twips

// A page object holds only pointers to its frame's controls; it goes with the frame.
template <typename Page>
void deleteWithFrame(Page* page) {
  QObject::connect(page->HOT, &QObject::destroyed, [page] { delete page; });
}
}  // namespace

void Form1::buildHoldover(Designer& d) {
  hotInputPage = new HoldoverInputPage(*this, d, kDesignLeft, kInputTop);
  hotResultPage = new HoldoverResultPage(*this, d, kDesignLeft, kResultTop);
  hotSeasonPage = new HoldoverSeasonPage(*this, d, kDesignLeft, kSeasonTop);
  deleteWithFrame(hotInputPage);
  deleteWithFrame(hotResultPage);
  deleteWithFrame(hotSeasonPage);
  connect(HOTCalculate, &QPushButton::clicked, this, &Form1::HOTCalculate_Click);
}

void Form1::HOTCalculate_Click() { hotSeasonPage->HOTCalculate_Click(); }

}  // namespace xev
