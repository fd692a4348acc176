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

// The gross weight the last computation read from its inputs, in pounds.
std::optional<QString> grossWeight(const PerfComputation& c) {
  if (!c.held || !c.hasGrossWeightRow) return std::nullopt;
  return Format(c.grossWeightLb, "0");
}

// The results of the last computation, as computed.
std::vector<ResultLine> resultLines(const PerfComputation& c) {
  if (!c.held) return {};
  return std::vector<ResultLine>(c.lines.begin(), c.lines.end());
}


// What the two pages share, made by whichever of them is built first.
FuelPages& fuelPagesOf(Form1& f) {
  if (!f.fuelPages) {
    f.fuelPages = std::make_unique<FuelPages>(FuelPages{f, f.files, f.st.fuel});
    FuelPages& pages = *f.fuelPages;
    pages.definitionProblem = [&f] { return f.st.wb.definitionProblem; };
    pages.grossWeight = [&f] { return grossWeight(f.st.perfComputation); };
    pages.resultLines = [&f] { return resultLines(f.st.perfComputation); };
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
  // An empty takeoff weight box is offered the loading's takeoff weight, once
  // the crew has entered a loading that has one.
  const Loading& loading = st.wb.loading;
  if (tankeringPage->MTOW->text().trimmed().isEmpty() && st.wb.loadingEntered && loading.usable &&
      loading.takeoffKnown)
    tankeringPage->MTOW->setText(Format(loading.weights.takeoff, "0"));
  SetNavButton(QStringLiteral("A1"));
  // Entries kept from the last visit light Calc as a new entry would.
  tankeringPage->FlightTime_Change();
}

}  // namespace xev
