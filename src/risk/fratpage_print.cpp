// Print on the FRAT page: the leg's risk assessment, then, when the route
// weather pane shows a page that loaded, its text as a job of its own if the
// crew wants it.
#include "comms/printing/printjob.h"
#include "comms/printing/riskreport.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "platform/wait.h"
#include "platform/webpane.h"
#include "risk/fratpage.h"
#include "risk/riskpage.h"
#include "risk/riskpagecontext.h"

namespace xev {

namespace {
// How long Print waits for a route weather page still loading.
constexpr int kWeatherLoadWaitMs = 10000;
}  // namespace

PrintedRiskReport FRATPage::riskReport() {
  PrintedRiskReport r;
  r.utc = clock().utcNow();
  const RiskPage& trip = *pages_.trip;
  r.trip = trip.field(kTripNumber);
  r.leg = trip.field(kLegNumber);
  r.departure = trip.field(kDeparture);
  r.destination = trip.field(kDestination);
  r.alternate = trip.field(kAlternate);
  r.score = RiskScore->text();
  FRATGrid->setCol(1);
  // Grid row n shows line n; the line table ends with the questionnaire's last line.
  const int last = std::min(lastRow(), kLastRiskLine);
  for (int n = kFirstRiskLine; n <= last; ++n) {
    const RiskLine& line = pages_.risk.lines[n];
    r.lines.push_back({line.FRATCode, FRATGrid->TextMatrix(n, 0), line.FRATAnswer});
  }
  return r;
}

QString FRATPage::loadedWeatherText() {
  if (!pane_ || !isShown(WebBrowser5)) return {};
  waitFor(kWeatherLoadWaitMs, [this] { return !pane_->Busy(); });
  if (pane_->Busy() || !pane_->LoadSucceeded()) return {};
  return pane_->BodyText();
}

void FRATPage::PrintRiskReport() {
  const PrintedRiskReport report = riskReport();
  if (!runPrintJob(QStringLiteral("risk report"), [&](PrinterSurface& p) { return printRiskReport(p, report); }))
    return;
  const QString weather = loadedWeatherText();
  if (weather.isEmpty()) return;
  if (MsgBox(QStringLiteral("Select Yes or No"), kYesNo, QStringLiteral("Print Weather and Notams")) != kResultYes)
    return;
  const bool bold = riskReportEndsBold(report);
  runPrintJob(QStringLiteral("route weather"), [&](PrinterSurface& p) { return printRouteWeather(p, weather, bold); });
}

}  // namespace xev
