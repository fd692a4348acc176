// The holdover pages in the window: built with the other pages, opened by the
// main menu's "Hold Over Time". Their code lives in the deicing part.
#include "ui/designer.h"
#include "app/form1.h"
#include "deicing/holdoverinputpage.h"
#include "deicing/holdoverresultpage.h"
#include "deicing/holdoverseasonpage.h"

namespace xev {

namespace {
// Where the pages are designed: beside the head with the other pages.
constexpr int kDesignLeft = 8400, kInputTop = 48000, kResultTop = 52000, kSeasonTop = 56000;  // twips
}  // namespace

void buildHoldoverPages(Designer& d, Form1& f) {
  f.hotInputPage = new HoldoverInputPage(f, d, kDesignLeft, kInputTop);
  ownedByFrame(f.hotInputPage, f.hotInputPage->HOT);
  f.hotResultPage = new HoldoverResultPage(f, d, kDesignLeft, kResultTop);
  ownedByFrame(f.hotResultPage, f.hotResultPage->HOT);
  f.hotSeasonPage = new HoldoverSeasonPage(f, d, kDesignLeft, kSeasonTop);
  ownedByFrame(f.hotSeasonPage, f.hotSeasonPage->HOT);
  QObject::connect(f.HOTCalculate, &QPushButton::clicked, &f, &Form1::HOTCalculate_Click);
}

void Form1::HOTCalculate_Click() { hotSeasonPage->HOTCalculate_Click(); }

}  // namespace xev
