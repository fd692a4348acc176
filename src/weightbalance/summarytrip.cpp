// The trip's CG points on the summary page and the load sheet: each point
// checked in the CG block and marked on both envelope pictures, the fuel
// loading path drawn between the zero-fuel and the takeoff point.
#include <QLineEdit>

#include "ui/forecolor.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/summarypage.h"
#include "weightbalance/tripcg.h"
#include "ui/shell.h"
#include "datafiles/datafiles.h"
#include "weightbalance/wbpagecontext.h"
#include "weightbalance/wbstate.h"

namespace xev {

namespace {
constexpr VbColor kBurnRefused = RGB(255, 0, 0), kBurnTaken = RGB(0, 0, 0);

QString tankList(const std::vector<int>& tanks) {
  QString out;
  for (int k : tanks) out += (out.isEmpty() ? QString() : QStringLiteral(", ")) + Format(k, u"0");
  return out;
}
}  // namespace

void SummaryPage::writeTripNote(const QString& text) {
  Form2->c.tripNote->setText(text);
  c.tripNote->setText(text);
}

void SummaryPage::CGTripWB() {
  WeightBalanceState& wb = p_.wb;
  TripInputs in;
  in.totals = wb.totals;
  in.acType = p_.shell.common().aircraft.currentType();
  in.zeroFuelOnly = wb.season.ZeroFuelOnlyFlag == QLatin1String("Y");
  in.burnText = c.Text3->text();
  in.momentTable = [this, type = in.acType](int tank) { return loadMomentTable(p_.files, type, tank); };
  const TripPath trip = computeTrip(wb.stations, in);

  wb.trip.ZFWWgt = trip.zeroFuel.weight;
  wb.trip.ZFWCG = trip.zeroFuel.cg;
  wb.trip.TOWgt = trip.takeoff.weight;
  wb.trip.TOCG = trip.takeoff.cg;
  wb.totals.TankMoment = trip.TankMoment;
  wb.totals.LookupValue = trip.LookupValue;

  QString note;
  if (!trip.unnamedTanks.empty())
    note = QStringLiteral("Unnamed tank ") + tankList(trip.unnamedTanks) + QStringLiteral(": its fuel is not counted");
  // Why the burn gives no landing point, or no landing weight.
  const QString burnNote = trip.burnProblem.isEmpty() ? noLandingNote_ : trip.burnProblem;
  if (!burnNote.isEmpty()) note += (note.isEmpty() ? QString() : QStringLiteral("; ")) + burnNote;
  writeTripNote(note);

  // A point is marked only where its CG is known.
  auto check = [&](const TripPoint& p, bool takeoffRow, int marker) {
    Single cg = p.cg, weight = p.weight;
    cgRow(cg, weight, takeoffRow, p.problem);
    if (p.known()) MapCGpoint(cg, weight, marker);
  };
  check(trip.zeroFuel, true, kZeroFuelMarker);
  if (trip.end == TripEnd::ZeroFuelOnly) {
    cgRow(trip.zeroFuel.cg, trip.zeroFuel.weight, false, trip.zeroFuel.problem);
    return;
  }
  if (trip.end == TripEnd::TaxiUsesAllFuel) return;
  // The path starts at the zero-fuel marker, where the pen was left.
  if (trip.zeroFuel.known()) {
    for (const TripPoint& p : trip.loading) {
      Single cg = p.cg, weight = p.weight;
      if (p.known()) MapCGshift(cg, weight);
    }
  }
  check(trip.takeoff, true, kTakeoffMarker);
  setForeColor(c.Text3, trip.end == TripEnd::BurnRefused ? kBurnRefused : kBurnTaken);
  if (trip.end == TripEnd::BurnRefused) return;
  check(trip.landing, false, kLandingMarker);
}

}  // namespace xev
