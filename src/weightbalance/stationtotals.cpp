// The loading with the weight and balance's state and the data files.
#include "weightbalance/stationtotals.h"

#include "datafiles/datafiles.h"
#include "platform/vberror.h"
#include "ui/shell.h"
#include "weightbalance/fuelstationlink.h"
#include "weightbalance/paxpage.h"
#include "weightbalance/seatfiles.h"
#include "weightbalance/wbcalcpage.h"
#include "weightbalance/wbpagecontext.h"
#include "weightbalance/wbstate.h"
#include "weightbalance/wbtotals.h"

namespace xev {

namespace {
bool isStationSlot(int slot) { return slot >= 0 && slot < kStationSlots; }

TotalsInputs totalsInputsOf(WeightBalancePages& p) {
  const AircraftState& ac = p.shell.common().aircraft;
  TotalsInputs in;
  in.hasSeatMap = hasSeatMap(p.files.folders.DataFolder, ac.currentName(), ac.CurrentAC);
  in.pax = p.wb.pax;
  in.acType = ac.currentType();
  in.momentTable = [&p, type = in.acType](int tank) { return loadMomentTable(p.files, type, tank); };
  return in;
}

}  // namespace

EnvelopeLoad currentEnvelope(WeightBalancePages& p) {
  const AircraftState& ac = p.shell.common().aircraft;
  const QString& acFolder = p.files.folders.ACFolder;
  const QString flap = p.envelopeFlapText ? p.envelopeFlapText() : QString();
  const auto file = chooseEnvelopeFile(ac.currentType(), flap, p.wb.pax.StdWeightPaxFlag,
                                       [&](const QString& name) { return FileExists(joinPath(acFolder, name)); });
  EnvelopeLoad env;
  if (file) {
    env = loadEnvelope(p.files, *file);
    if (!env.usable()) env.problem = *file + QStringLiteral(" ") + env.problem;
  } else {
    env.problem = QStringLiteral("no envelope file for ") + ac.currentType();
  }
  return env;
}

namespace {
// What a station page shows of the loading: the ramp weight and moment, and
// each tank's moment where it is known.
StationTotals pageTotalsOf(const WBTotals& t) {
  StationTotals out;
  out.CalculatedWgt = t.CalculatedWgt;
  out.CalculatedMnt = t.CalculatedMnt;
  out.momentKnown = t.momentKnown();
  for (int k = 1; k <= kTankRows; ++k) {
    out.TankMoment[std::size_t(k)] = t.TankMoment[std::size_t(k)];
    out.tankMomentKnown[std::size_t(k)] = !t.tankMomentUnknown[std::size_t(k)];
  }
  return out;
}
}  // namespace

void recomputeLoading(WeightBalancePages& p) {
  WeightBalanceState& wb = p.wb;
  LoadingInputs in;
  in.totals = totalsInputsOf(p);
  in.zeroFuelOnly = wb.season.ZeroFuelOnlyFlag == QLatin1String("Y");
  in.burnText = wb.burnText;
  in.cgInMAC = p.shell.common().settings.CGinMAC == 1;
  in.definitionProblem = wb.definitionProblem;
  if (in.definitionProblem.isEmpty()) resumeNext([&] { in.envelope = currentEnvelope(p); });
  Loading next;
  next.burnText = in.burnText;
  // A loading that cannot be made (a number beyond any weight) is no
  // loading: nothing is shown or computed from the one before.
  if (resumeNext([&] { next = computeLoading(wb.stations, in); }) != 0) {
    next = Loading{};
    next.burnText = in.burnText;
    next.problem = QStringLiteral("The weights cannot be added up: a station holds a number beyond any weight.");
  }
  wb.loading = std::move(next);
  wb.envelope = in.envelope;
  // The totals and trip points the rest of the program has always read.
  wb.totals = wb.loading.totals;
  wb.trip = TripResults{};
  if (wb.loading.usable) {
    wb.trip.ZFWWgt = wb.loading.trip.zeroFuel.weight;
    wb.trip.ZFWCG = wb.loading.zeroFuelCGInches();
    wb.trip.TOWgt = wb.loading.trip.takeoff.weight;
    wb.trip.TOCG = wb.loading.takeoffCGInches();
  }
  // The checks reach the alert line only for a loading the crew has looked
  // at on the summary: until then it reads "W&B not performed".
  if (wb.loadingReviewed) {
    p.shell.common().shell.WBAlert = wb.loading.usable ? wb.loading.alerts : std::array<int, 6>{};
    p.shell.CheckAlerts();
  }
  if (p.loadingChanged) p.loadingChanged();
}

void fCalculatedWgt(WeightBalancePages& p) { recomputeLoading(p); }

void fCalculatedMnt(WeightBalancePages& p) { recomputeLoading(p); }

void installTotals(WeightBalancePages& p) {
  if (p.stations) p.stations->fCalculatedTotals = [&p] { return pageTotalsOf(p.wb.loading.totals); };
  FuelStationLink& link = p.fuel.stations;
  StationTable& table = p.wb.stations;
  link.stationName = [&table](int s) { return isStationSlot(s) ? table.StaName[std::size_t(s)] : QString(); };
  link.stationWeight = [&table](int s) { return isStationSlot(s) ? table.StaWgt[std::size_t(s)] : QString(); };
  link.stationArm = [&table](int s) { return isStationSlot(s) ? table.StaArm[std::size_t(s)] : QString(); };
  // A tank's planned fuel is part of the loading at once.
  link.setStationWeight = [&p, &table](int s, const QString& text) {
    if (!isStationSlot(s)) return;
    table.StaWgt[std::size_t(s)] = text;
    p.wb.loadingEntered = true;
    recomputeLoading(p);
  };
  link.fCalculatedWgt = [] {};  // the loading is always current
  link.totalsOfTheLoading = [&p] {
    // The passengers of the seat map as it stands, whether or not the
    // weight and balance pages were ever opened.
    if (p.pax) p.pax->sumSeatPassengers();
    recomputeLoading(p);
  };
  link.weightSums = [&p] {
    const WeightBalanceState& wb = p.wb;
    FuelWeightSums s;
    s.PaxWeight = wb.loading.totals.PaxWeight;
    s.BagsWgt = wb.loading.totals.BagsWgt;
    s.PersonStationWeight = wb.loading.totals.PersonStationWeight;
    s.RemovedSeatWeight = wb.pax.RemovedSeatWeight;
    s.unknown = wb.pax.problem;
    return s;
  };
}

}  // namespace xev
