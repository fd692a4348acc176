// The loading, made in one pass from its parts.
#include "weightbalance/loading.h"

#include <algorithm>

#include "platform/vberror.h"
#include "weightbalance/landingcheck.h"
#include "weightbalance/summaryrows.h"

namespace xev {

namespace {
using namespace stationslot;
constexpr int kWithin = 1, kOver = 10;
// Alert items 0..3 follow the limited rows 3, 5, 7 and 9.
constexpr int kZeroFuelItem = 0, kRampItem = 1, kTakeoffItem = 2, kLandingItem = 3;
constexpr int kTakeoffCGItem = 4, kLandingCGItem = 5;
const QString kNotApplicable = QStringLiteral("N/A");

void add(Single& sum, double value) { sum = Sng(double(sum) + value); }

QString pounds(Single w) { return Format(w, u"0") + QStringLiteral(" lb"); }

// Why no CG is checked for want of an envelope, naming its file: "No
// envelope: XT200_CG.qtz cannot be read", or "No envelope file for XT200".
QString noEnvelopeText(const QString& problem) {
  if (problem.isEmpty()) return QStringLiteral("No envelope");
  if (problem.startsWith(QLatin1String("no envelope file"))) return QStringLiteral("N") + problem.mid(1);
  return QStringLiteral("No envelope: ") + problem;
}

// The lightest and heaviest weight of the envelope's points.
std::pair<Single, Single> envelopeWeights(const EnvelopePoints& env) {
  Single lo = 0, hi = 0;
  for (int s = 1; s <= env.EnvCount; ++s) {
    const Single w = env.EnvWgt[std::size_t(s)];
    if (s == 1 || w < lo) lo = w;
    if (s == 1 || w > hi) hi = w;
  }
  return {lo, hi};
}

CGRowView notReached() {
  CGRowView v;
  v.cgText = kNotApplicable;
  v.limitsText = kNotApplicable;
  return v;
}

// The fuel taxi is taken from: every named tank, but tank 1 of an MU-300,
// whose fuel stays with the zero-fuel state.
Single fuelForTaxi(const StationTable& t, bool mu300) {
  Single fuel = 0;
  for (int k = mu300 ? 2 : 1; k <= kTanks; ++k) {
    const int slot = FirstTank - 1 + k;
    if (stationNamed(t, slot)) add(fuel, stationWeight(t, slot));
  }
  return fuel;
}

QString tankList(const std::vector<int>& tanks) {
  QString out;
  for (int k : tanks) out += (out.isEmpty() ? QString() : QStringLiteral(", ")) + Format(k, u"0");
  return out;
}

void addNote(QString& note, const QString& text) {
  if (text.isEmpty() || note.contains(text)) return;
  note += (note.isEmpty() ? QString() : QStringLiteral("; ")) + text;
}
}  // namespace

QString shortOfTaxiFuelText() { return QStringLiteral("Fuel < taxi"); }

CGRowView checkCG(const TripPoint& point, const QString& what, const EnvelopeLoad& envelope, const CGUnits& units,
                  bool mu300, QString* heading) {
  CGRowView v;
  QString noCheck = point.problem;
  const bool cgKnown = noCheck.isEmpty();
  // A CG is checked only against this aircraft's own envelope and from a
  // moment and a weight that are known.
  if (cgKnown && !envelope.usable()) noCheck = noEnvelopeText(envelope.problem);
  const CGLimitSearch limits =
      findCGLimits(envelope.env, point.weight, searchedEdges(envelope.env, mu300));
  const CGBlockRow row = cgBlockRow(point.cg, limits, units);
  if (heading) *heading = row.heading;
  if (!noCheck.isEmpty()) {
    v.cgText = cgKnown ? row.cgText : QStringLiteral("?");
    v.limitsText = noCheck;
    v.why = noCheck;
    v.red = true;
    v.alert = 0;
    v.weightProblem = cgKnown ? false : !(point.weight > 0);
    return v;
  }
  if (!limits.fwdFound || !limits.aftFound) {
    // A weight above the heaviest or below the lightest point of the
    // envelope has no limits: its "limits" would be 0 and 0. The weight is
    // outside the envelope, which is what the row says, with no CG or
    // limits made up for it.
    const auto [lo, hi] = envelopeWeights(envelope.env);
    v.cgText = kNotApplicable;
    v.limitsText = QStringLiteral("Off envelope");
    v.why = what + QStringLiteral(" ") + pounds(point.weight) + QStringLiteral(": off the envelope (") +
            Format(lo, u"0") + QStringLiteral("-") + pounds(hi) + QStringLiteral(")");
    v.red = true;
    v.alert = kOver;
    v.weightProblem = true;
    return v;
  }
  v.cgText = row.cgText;
  v.limitsText = row.limitsText;
  v.red = row.outside;
  v.alert = row.alert;
  return v;
}

Loading computeLoading(const StationTable& t, const LoadingInputs& in) {
  Loading L;
  L.burnText = in.burnText;
  if (!in.definitionProblem.isEmpty()) {
    // No totals or CG from a definition that is missing or damaged: every
    // weight would count as 0 and the CG be checked against no limits.
    L.problem = in.definitionProblem;
    return L;
  }
  L.usable = true;
  const TotalsInputs& ti = in.totals;
  const bool mu300 = isMu300(ti.acType);
  calculateWeights(t, ti, L.totals);
  calculateMoments(t, ti, L.totals);
  L.paxCount = ti.hasSeatMap ? ti.pax.PaxCount : 0;

  // 1. The ten rows and their numbers.
  RowInputs ri;
  ri.PaxWeight = L.totals.PaxWeight;
  ri.PersonStationWeight = L.totals.PersonStationWeight;
  ri.RemovedSeatWeight = ti.hasSeatMap ? ti.pax.RemovedSeatWeight : Single(0);
  ri.BagsWgt = L.totals.BagsWgt;
  ri.FuelLoadWgt = L.totals.FuelLoadWgt;
  ri.acType = ti.acType;
  ri.burnText = in.burnText;
  const SummaryRows rows = summaryRows(t, ri);
  L.weights = rows.weights;
  L.value = rows.value;
  L.limit = rows.limit;

  // 2. The weight checks, on the whole numbers shown.
  auto check = [&](int row, int item) {
    const int alert = rowAlert(L.limit[std::size_t(row)], L.value[std::size_t(row)]);
    L.alerts[std::size_t(item)] = alert;
    L.withinLimit[std::size_t(row)] = alert == kWithin;
  };
  check(3, kZeroFuelItem);
  check(5, kRampItem);

  // 3. The takeoff weight: the fuel aboard must cover the taxi fuel. A ramp
  // less more taxi fuel than there is would be a takeoff weight below the
  // zero-fuel weight, which no aircraft can take off at.
  const Single taxiFuel = fuelForTaxi(t, mu300);
  L.takeoffKnown = !(L.weights.taxi > taxiFuel);
  if (L.takeoffKnown) {
    check(kTakeoffRow, kTakeoffItem);
  } else {
    L.takeoffProblem = QStringLiteral("Not enough fuel for taxi: ") + pounds(L.weights.taxi) +
                       QStringLiteral(" of taxi fuel, ") + pounds(taxiFuel) + QStringLiteral(" aboard");
    L.value[kTakeoffRow] = shortOfTaxiFuelText();
    L.alerts[kTakeoffItem] = kOver;
  }

  // 4. The landing weight and its checks.
  if (L.takeoffKnown) {
    LandingInputs li;
    li.landingWgt = L.weights.landing;
    li.maxLanding = t.StaWgt[std::size_t(MaxLanding)];
    li.burn = Format(L.weights.burn, u"0");
    li.fuelOnBoard = L.value[4];
    li.taxiBurn = L.value[6];
    LandingResult lr;
    resumeNext([&] { lr = landingCheck(li); });
    L.value[kLandingRowIndex] = lr.landing;
    L.limit[kLandingRowIndex] = lr.maxLanding;
    L.LandingWgt = lr.LandingWgt;
    L.landingKnown = lr.noLanding.isEmpty() && !lr.landing.isEmpty();
    L.landingProblem = lr.noLanding;
    L.alerts[kLandingItem] = lr.outOfLimits ? kOver : kWithin;
  } else {
    L.value[kLandingRowIndex] = kNotApplicable;
    L.landingProblem = L.takeoffProblem;
    L.alerts[kLandingItem] = kOver;
  }
  L.withinLimit[kLandingRowIndex] = L.alerts[kLandingItem] == kWithin;

  // 5. The trip's points and the fuel path, from the same weights.
  TripInputs tri;
  tri.totals = L.totals;
  tri.weights = L.weights;
  tri.acType = ti.acType;
  tri.zeroFuelOnly = in.zeroFuelOnly;
  tri.burnText = in.burnText;
  tri.momentTable = ti.momentTable;
  // The totals keep the tanks' moments at ramp (the station pages show
  // them); the trip keeps its own at takeoff and landing.
  L.trip = computeTrip(t, tri);

  // 6. The CG block: the zero-fuel check first in the takeoff row, then the
  // takeoff and the landing point as far as the trip reaches.
  const CGUnits units{in.cgInMAC, stationArm(t, Lemac), stationArm(t, Mac)};
  L.takeoffCG = checkCG(L.trip.zeroFuel, QStringLiteral("Zero fuel"), in.envelope, units, mu300, &L.cgHeading);
  L.landingCG = notReached();
  switch (L.trip.end) {
    case TripEnd::ZeroFuelOnly:
      L.landingCG = checkCG(L.trip.zeroFuel, QStringLiteral("Zero fuel"), in.envelope, units, mu300);
      break;
    case TripEnd::TaxiUsesAllFuel:
      break;
    case TripEnd::BurnRefused:
    case TripEnd::Landing:
      L.takeoffCG = checkCG(L.trip.takeoff, QStringLiteral("Takeoff"), in.envelope, units, mu300, &L.cgHeading);
      L.burnRed = L.trip.end == TripEnd::BurnRefused;
      if (L.trip.end == TripEnd::Landing)
        L.landingCG = checkCG(L.trip.landing, QStringLiteral("Landing"), in.envelope, units, mu300);
      break;
  }
  L.alerts[kTakeoffCGItem] = L.takeoffCG.alert;
  L.alerts[kLandingCGItem] = L.landingCG.alert;

  // 7. The note: what the figures leave out, and why a row has none.
  if (!L.trip.unnamedTanks.empty())
    addNote(L.note, QStringLiteral("Unnamed tank ") + tankList(L.trip.unnamedTanks) +
                        QStringLiteral(": its fuel is not counted"));
  addNote(L.note, L.takeoffProblem);
  if (L.takeoffKnown) addNote(L.note, L.trip.burnProblem.isEmpty() ? L.landingProblem : L.trip.burnProblem);
  // The limits box has room for a word or two: a weight no CG can be
  // placed at is named in full here.
  for (const CGRowView* v : {&L.takeoffCG, &L.landingCG})
    if (v->weightProblem) addNote(L.note, v->why);
  return L;
}

}  // namespace xev
