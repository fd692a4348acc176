// Edge search, limits and the CG block's texts.
#include "weightbalance/cglimits.h"

#include "platform/vberror.h"

namespace xev {

namespace {
constexpr int kMu300Edges = 10;
constexpr int kWithin = 1, kOutside = 10;

struct Edge {
  Single w1 = 0, c1 = 0;  // starting values give a limit of 0
  Single w2 = 0, c2 = 0;
};

// The CG on the edge at `weight`.
Single cgOnEdge(const Edge& e, Single weight) {
  if (e.w2 == e.w1) return e.c1;
  return Sng(double(e.c1) + (double(weight) - e.w1) * (double(e.c2) - e.c1) / (double(e.w2) - e.w1));
}

double percentOfMAC(double inches, const CGUnits& u) { return 100.0 * (inches - u.lemac) / u.mac; }
}  // namespace

int searchedEdges(const EnvelopePoints& env, bool mu300) {
  return mu300 ? std::min(kMu300Edges, kEnvelopeSlots - 2) : env.EnvCount;
}

CGLimitSearch findCGLimits(const EnvelopePoints& env, Single weight, int edgeCount) {
  constexpr Single kTop = 999999;
  Edge falling{0, 0, 0, 0};  // w1 the upper point, w2 the lower
  Single fallingUpper = kTop;
  Edge rising{0, 0, 0, 0};  // w1 the lower point, w2 the upper
  Single risingLower = 0;
  CGLimitSearch out;
  const int last = std::min(edgeCount, kEnvelopeSlots - 2);
  for (int s = 1; s <= last; ++s) {
    const Single wa = env.EnvWgt[std::size_t(s)], wb = env.EnvWgt[std::size_t(s + 1)];
    const Single ca = env.EnvCG[std::size_t(s)], cb = env.EnvCG[std::size_t(s + 1)];
    if (wa > wb && wa >= weight && weight >= wb && wb > 0 && wa <= fallingUpper) {
      falling = {wa, ca, wb, cb};
      fallingUpper = wa;
      out.aftFound = true;
    }
    if (wa < wb && wa <= weight && weight <= wb && wa >= risingLower) {
      rising = {wa, ca, wb, cb};
      risingLower = wa;
      out.fwdFound = true;
    }
  }
  out.FwdLimit = out.fwdFound ? cgOnEdge(rising, weight) : 0;
  out.AftLimit = out.aftFound ? cgOnEdge(falling, weight) : 0;
  return out;
}

CGBlockRow cgBlockRow(Single cg, const CGLimitSearch& limits, const CGUnits& units) {
  CGBlockRow row;
  double fwd = limits.FwdLimit, aft = limits.AftLimit;
  if (units.showsMAC()) {
    row.heading = QStringLiteral("%MAC");
    fwd = percentOfMAC(fwd, units);
    aft = percentOfMAC(aft, units);
    row.cgText = Format(percentOfMAC(cg, units), u"00.0");
    row.limitsText = Format(fwd, u"00.0") + QStringLiteral(" - ") + Format(aft, u"00.0");
  } else {
    row.heading = QStringLiteral("Inches");
    row.cgText = Format(cg, u"#.#");
    row.limitsText = Format(limits.FwdLimit, u"#.#") + QStringLiteral(" - ") + Format(limits.AftLimit, u"#.#");
  }
  // The crew judges the CG as shown, so the shown value is checked.
  double shown = 0;
  resumeNext([&] { shown = ValComma(row.cgText); });
  row.outside = shown > aft || shown < fwd;
  row.alert = row.outside ? kOutside : kWithin;
  return row;
}

}  // namespace xev
