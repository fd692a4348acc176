// Fuel planning in the window: the tankering and fuel loading pages, built
// when first needed and handed the shell, the data files, the fuel state and
// what they read of the weight and balance and the performance, and the
// main menu's "Tankering" launcher.
#include "app/form1.h"
#include "app/pagewiring.h"
#include "performance/inputs/perfresultspage.h"
#include "datafiles/filenames.h"
#include "platform/messagebox.h"
#include "ui/designer.h"
#include "ui/navprofile.h"
#include "weightbalance/fuelcalcpage.h"
#include "weightbalance/tankeringpage.h"
#include "weightbalance/wbpagecontext.h"

namespace xev {

namespace {
// Where the pages are designed: beside the head with the other pages.
constexpr int kDesignLeft = 8400;
constexpr int kTankeringTop = 80000, kFuelCalcTop = 84500;  // twips

std::optional<QString> grossWeight(const ParameterSlots& p) {
  if (p.GrossWeightSlot >= 0 && p.GrossWeightSlot < int(p.CondValue.size()))
    return p.CondValue[std::size_t(p.GrossWeightSlot)];
  return std::nullopt;
}

std::vector<ResultLine> resultLines(const PerfResultsPage* results) {
  std::vector<ResultLine> lines;
  if (!results) return lines;
  const FlexGrid& g = *results->PerformGrid;
  for (int r = 0; r < g.Rows(); ++r) lines.push_back({g.TextMatrix(r, 0), g.TextMatrix(r, 1), g.TextMatrix(r, 2)});
  return lines;
}


// What the two pages share, made by whichever of them is built first.
FuelPages& fuelPagesOf(Form1& f) {
  if (!f.fuelPages) {
    f.fuelPages = std::make_unique<FuelPages>(FuelPages{f, f.files, f.st.fuel});
    FuelPages& pages = *f.fuelPages;
    pages.definitionProblem = [&f] { return f.st.wb.definitionProblem; };
    pages.grossWeight = [&f] { return grossWeight(f.st.perf.params); };
    pages.resultLines = [&f] { return resultLines(f.perfResultsPage); };
  }
  return *f.fuelPages;
}
}  // namespace

void buildTankeringPage(Designer& d, Form1& f) {
  auto* page = new TankeringPage(d, fuelPagesOf(f), kDesignLeft, kTankeringTop);
  f.tankeringPage = ownedByFrame(page, page->Tankering);
}

void buildFuelCalcPage(Designer& d, Form1& f) {
  auto* page = new FuelCalcPage(d, fuelPagesOf(f), kDesignLeft, kFuelCalcTop);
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
