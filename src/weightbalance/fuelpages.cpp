// Fuel planning in the window: the tankering and fuel loading pages, built
// when first needed, and the main menu's "Tankering" launcher.
#include "ui/designer.h"
#include "app/form1.h"
#include "ui/navprofile.h"
#include "datafiles/filenames.h"
#include "platform/messagebox.h"
#include "weightbalance/fuelcalcpage.h"
#include "weightbalance/tankeringpage.h"

namespace xev {

namespace {
// Where the pages are designed: beside the head with the other pages.
constexpr int kDesignLeft = 8400;
constexpr int kTankeringTop = 80000, kFuelCalcTop = 84500;  // twips
}  // namespace

void buildTankeringPage(Designer& d, Form1& f) {
  auto* page = new TankeringPage(d, f, kDesignLeft, kTankeringTop);
  f.tankeringPage = ownedByFrame(page, page->Tankering);
}

void buildFuelCalcPage(Designer& d, Form1& f) {
  auto* page = new FuelCalcPage(d, f, kDesignLeft, kFuelCalcTop);
  f.fuelCalcPage = ownedByFrame(page, page->FuelCalc);
}

void Form1::Button1946_Click() {
  const QString index = machIndexFileName(st.aircraft.currentType());
  // An aircraft without fuel-flow data has no tankering page to show.
  if (!FileExists(safeJoin(files.folders.ACFolder, index))) {
    MsgBox(TankeringPage::machIndexMissingMessage(index), kOkOnly, QStringLiteral("Tankering"));
    return;
  }
  NavButton[kNavKeyTest]->setText(QStringLiteral("CLR"));
  tankeringPage->Mach->clear();
  placeAtPagePosition(tankeringPage->Tankering);
  Framesoff();
  tankeringPage->ShowTanker();
  SetNavButton(QStringLiteral("A1"));
  // Entries kept from the last visit light Calc as a new entry would.
  tankeringPage->FlightTime_Change();
}

}  // namespace xev
