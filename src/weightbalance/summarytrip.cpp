// The trip's CG points on the summary page and the load sheet, as the
// loading has them: each point's row of the CG block, its marker on both
// envelope pictures, the fuel loading path drawn between the zero-fuel and
// the takeoff point.
#include <QLineEdit>

#include "ui/forecolor.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/summarypage.h"
#include "weightbalance/tripcg.h"
#include "ui/shell.h"
#include "weightbalance/wbpagecontext.h"
#include "weightbalance/wbstate.h"

namespace xev {

namespace {
constexpr VbColor kBurnRefused = RGB(255, 0, 0), kBurnTaken = RGB(0, 0, 0);
}  // namespace

void SummaryPage::CGTripWB() {
  const Loading& l = p_.wb.loading;
  const TripPath& trip = l.trip;
  Form2->c.tripNote->setText(l.note);
  c.tripNote->setText(l.note);
  // The note has one line under the CG block: the whole of it on a hover.
  c.tripNote->setToolTip(l.note);

  writeCGLabel(cgblock::Heading, l.cgHeading);
  showCGRow(l.takeoffCG, true);
  showCGRow(l.landingCG, false);
  if (l.burnRed) setForeColor(c.Text3, *l.burnRed ? kBurnRefused : kBurnTaken);
  if (!l.usable) return;

  // A point is marked only where its CG is known.
  auto mark = [&](const TripPoint& p, int marker) {
    if (!p.known()) return;
    Single cg = p.cg, weight = p.weight;
    MapCGpoint(cg, weight, marker);
  };
  mark(trip.zeroFuel, kZeroFuelMarker);
  if (trip.end == TripEnd::ZeroFuelOnly || trip.end == TripEnd::TaxiUsesAllFuel) return;
  // The path starts at the zero-fuel marker, where the pen was left.
  if (trip.zeroFuel.known()) {
    for (const TripPoint& p : trip.loading) {
      Single cg = p.cg, weight = p.weight;
      if (p.known()) MapCGshift(cg, weight);
    }
  }
  mark(trip.takeoff, kTakeoffMarker);
  if (trip.end == TripEnd::Landing) mark(trip.landing, kLandingMarker);
}

}  // namespace xev
