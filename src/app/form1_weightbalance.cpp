// The weight-and-balance pages in the window: the seat page, the station
// pages and the summary with its load sheet, built with the other pages and
// handed the shell, the data files, the weight and balance's state and the
// functions through which they reach the performance, the mail and browser
// pages and the window's own boxes and entries.
#include "app/companyinfopage.h"
#include "app/form1.h"
#include "app/pagewiring.h"
#include "comms/mailsetuppage.h"
#include "comms/commspagecontext.h"
#include "comms/resultdocument.h"
#include "comms/resultmailer.h"
#include "comms/webbrowserpane.h"
#include "platform/webpane.h"
#include "ui/designer.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/paxpage.h"
#include "weightbalance/stationtotals.h"
#include "weightbalance/summarypage.h"
#include "weightbalance/wbcalcpage.h"
#include "weightbalance/wbpagecontext.h"

namespace xev {

namespace {
constexpr int kStationsLeft = 8400, kStationsTop = 88000;  // twips

// The flap configuration the envelope is chosen by: an empty entry takes the
// aircraft's default, which then stays in the list.
QString envelopeFlapText(AppState& st) {
  PerfConfiguration& config = st.perf.config;
  const AircraftState& ac = st.aircraft;
  if (config.FlapIndex >= 0 && config.FlapIndex < kFlapListSize) {
    QString& entry = config.FlapList[std::size_t(config.FlapIndex)];
    if (entry.isEmpty()) entry = ac.ACFlap[std::size_t(ac.safeIndex())];
  }
  return config.flapText();
}
}  // namespace

void buildSeatPage(Designer& d, Form1& f) {
  f.wbPages = std::make_unique<WeightBalancePages>(WeightBalancePages{f, f.files, f.st.wb, f.st.fuel});
  WeightBalancePages& pages = *f.wbPages;
  pages.altimeter = [&f] { return f.st.perf.env.Altimeter; };
  pages.envelopeFlapText = [&f] { return envelopeFlapText(f.st); };
  // A new loading reaches the summary on screen, the alert line and the
  // results page's word on whether its figures are current.
  pages.loadingChanged = [&f] {
    if (SummaryPage* summary = f.summaryPage.ifBuilt(); summary && f.controls.shown(QStringLiteral("WBFrame")))
      summary->showLoading();
    f.CheckAlerts();
  };
  pages.hideBrowser = [&f] {
    if (f.comms.webBrowserPane && f.comms.webBrowserPane->WebBrowser1) f.comms.webBrowserPane->WebBrowser1->hide();
  };
  pages.TurnonEmail = [&f] {
    f.comms.lightMailKeys();
  };
  pages.mailSummary = [&f] { f.comms.mailWeightBalance(); };
  pages.crewBoxes = [&f] {
    const auto& boxes = f.companyInfoPage->Text1;
    return std::array<QLineEdit*, 6>{boxes[0], boxes[1], boxes[2], boxes[3], boxes[4], boxes[5]};
  };
  pages.needSummary = [&f]() -> SummaryPage& { return *f.summaryPage; };
  pages.AccessButton1_Click = [&f] { f.AccessButton1_Click(); };
  pages.AccessButton2_Click = [&f] { f.AccessButton2_Click(); };
  pages.hideMainMenu = [&f] { f.NewFirstFrame->hide(); };
  pages.pax = f.paxPage = PaxPage::build(d, pages);
}

void buildStationPages(Designer& d, Form1& f) {
  WeightBalancePages& pages = *f.wbPages;
  auto* page = new WBCalcPage(d, pages, kStationsLeft, kStationsTop);
  pages.stations = f.wbCalcPage = ownedByFrame(page, page->WBCalcFrame);
  installTotals(pages);
  // The station pages open the summary through these; the summary page is
  // built when first shown, and a load sheet never made needs no hiding.
  page->fshowCG = [&f] { f.summaryPage->fshowCG(); };
  page->hideLoadSheet = [&pages] {
    if (LoadSheet* sheet = madeLoadSheet(pages)) sheet->hide();
  };
}

void buildSummaryPage(Designer& d, Form1& f) {
  WeightBalancePages& pages = *f.wbPages;
  auto* page = new SummaryPage(d, pages);
  pages.summary = ownedByFrame(page, page->c.WBFrame);
  f.summaryPage = page;
}

}  // namespace xev
