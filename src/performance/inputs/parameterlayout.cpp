// The input page's geometry and its placement table.
#include "performance/inputs/parameterlayout.h"

#include <initializer_list>

namespace xev {

namespace {
// Works out the input page's geometry in twips and, from an input's name, its unit and which
// option-group members its row places. rowGap, rowTop, numericBoxLeft and unitLeft give positions.
// groupPlacements runs a keyword table in which several entries can match one name, and appends
// each match in table order. memberShownOnRow replays that list to decide visibility. memberLefts
// turns the placed members' widths into lefts aligned to the frame's right-hand edge. No widget is
// touched here, so callers measure widths and move the controls themselves.
constexpr double kBaseGap = 70, kGapPerPoint = 20, kLeastGap = 10;  // twips

PlacedMember member(OptionGroup g, int index, int offset) { return {false, g, index, offset}; }

// Members 0.. of a group with their offsets, all shown.
GroupPlacement row(OptionGroup g, std::initializer_list<int> offsets, int firstMember = 0) {
  GroupPlacement p;
  // Numbering starts at firstMember, so row(AI, {300, 0}, 1) places members 1 and 2 with offsets
  // 300 and 0.
  int k = firstMember;
  for (int offset : offsets) p.members.push_back(member(g, k++, offset));
  return p;
}
}  // namespace

double rowGap(Single fontAdjust) {
  // Worked numbers: fontAdjust 2 gives 70 - 40 = 30; fontAdjust 4 gives -10, which the clamp below
  // raises to 10.
  const double gap = kBaseGap - kGapPerPoint * double(fontAdjust);
  return gap < kLeastGap ? kLeastGap : gap;
}

int lastSlotOfPage(int startButton) {
  // Start 0 gives 7, start 9 gives 16, and start 17 gives 18.
  return startButton == kThirdPageStart ? kThirdPageStart + 1 : startButton + 7;
}

int pageStartOf(int slot) {
  // Slot 12 falls below 17 but not below 9, so its page starts at 9.
  if (slot >= kThirdPageStart) return kThirdPageStart;
  return slot >= kSecondPageStart ? kSecondPageStart : kFirstPageStart;
}

double rowTop(int slot, int startButton, double gap, double boxHeight) {
  // Slot 11 on the page at 9, with gap 30 and box height 375, gives 2 * 405 = 810.
  return double(slot - startButton) * (gap + boxHeight);
}

double numericBoxLeft(double frameWidth, double boxWidth) {
  // With the page's 5595 width and a 1160 box: 5595 - 1160 - 700 - 200 = 3535.
  return frameWidth - boxWidth - kUnitColumnWidth - kNumericBoxMargin;
}

double unitLeft(double boxLeft, double boxWidth) { return boxLeft + boxWidth + kUnitGap; }

namespace {
bool isOneOf(const QString& name, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (name == QLatin1String(n)) return true;
  return false;
}
}  // namespace

QString inputUnit(const QString& name, bool metric) {
  // The upper-cased copy serves the case-insensitive tests; the others compare the name exactly.
  const QString upper = name.toUpper();
  // The computation reads a box whose name holds "Weight" in kilograms
  // with metric units; the loading's landing weight is such a box too.
  if (name.contains(QLatin1String("Weight")) || name.startsWith(QLatin1String("Landing W")))
    return metric ? QStringLiteral("kg") : QStringLiteral("lb");
  // The weight test runs first, so only fuel-load names without "Weight" reach this fixed "lb".
  if (upper.startsWith(QLatin1String("FUEL LOAD"))) return QStringLiteral("lb");
  if (isOneOf(name, {"Pressure Altitude", "Density Altitude", "Altitude", "'field Alt", "'field Elevation",
                     "DP Press. Alt.", "Gross Level-Off", "AGL Level-Off", "Runway Length", "Field Length",
                     "Available Acc-Stop", "Available Acc-Go", "AccelGoRef", "AccelStopRef"}) ||
      name.startsWith(QLatin1String("Level Off")))
    return QStringLiteral("ft");
  if (isOneOf(name, {"OAT Celsius", "DP OAT", "ISA", "Assumed Temp"})) return QStringLiteral("\u00b0C");
  if (name == QLatin1String("OAT Fahrenheit")) return QStringLiteral("\u00b0F");
  if (isOneOf(name, {"Runway Slope", "Slope", "Runway Gradient", "2nd Seg Net", "Net 2nd Seg %", "DP Final Grad"}))
    return QStringLiteral("%");
  if (isOneOf(name, {"Wind Component", "Head Wind", "Headwind"})) return QStringLiteral("kt");
  if (name == QLatin1String("Baro Pressure")) return QStringLiteral("inHg");
  if (upper.contains(QLatin1String("%MAC")) || upper.contains(QLatin1String("% MAC"))) return QStringLiteral("%MAC");
  if (upper == QLatin1String("ZFW CG")) return QStringLiteral("in");
  // No match: an empty unit, and the caller shows no unit label.
  return {};
}

std::vector<GroupPlacement> groupPlacements(const QString& name, bool landing80) {
  const QString n = name.toUpper();
  std::vector<GroupPlacement> out;
  if (n.startsWith(QLatin1String("ANTI-ICE"))) {
    GroupPlacement p = row(OptionGroup::AI, {100, 50, 0});
    p.antiIceLabel = true;
    out.push_back(p);
  }
  // A name starting "ANTI-ICE SYS" also matched "ANTI-ICE" above, so it gets both rows: members 0
  // to 2 placed, then 1 and 2 placed again further left and member 0 hidden.
  if (n.startsWith(QLatin1String("ANTI-ICE SYS"))) {
    GroupPlacement p = row(OptionGroup::AI, {300, 0}, 1);
    p.hiddenAfter.push_back(member(OptionGroup::AI, 0, 0));
    out.push_back(p);
  }
  if (n.startsWith(QLatin1String("ICE PREVENTION"))) {
    GroupPlacement p = row(OptionGroup::AI, {300, 0});
    p.hiddenAfter.push_back(member(OptionGroup::AI, 2, 0));
    out.push_back(p);
  }
  if (n.startsWith(QLatin1String("ANTIICE"))) out.push_back(row(OptionGroup::AI, {200, 0, 0}));
  if (n.startsWith(QLatin1String("SCALE"))) out.push_back(row(OptionGroup::AS, {200, 0}));
  if (n.startsWith(QLatin1String("ANTI-SKID"))) out.push_back(row(OptionGroup::AS, {200, 0}));
  if (n.startsWith(QLatin1String("FACTOR"))) {
    // Without the 80 % rule member 2 is not placed and stays hidden.
    GroupPlacement p = landing80 ? row(OptionGroup::AP, {600, 400, 200}) : row(OptionGroup::AP, {400, 200});
    // The "115%" box comes last with offset 0, so it sits flush at the right edge and the group's
    // members line up to its left.
    p.members.push_back({true, OptionGroup::AP, 0, 0});
    out.push_back(p);
  }
  if (beginsWithAny(n, {"APR", "APU", "EEC", "NOSE BRAKES"})) out.push_back(row(OptionGroup::AA, {200, 0}));
  if (n.startsWith(QLatin1String("SPOILERS"))) out.push_back(row(OptionGroup::FF, {200, 0}));
  if (endsInop(name) ||
      n.startsWith(QLatin1String("ROLLING T/O")))
    out.push_back(row(OptionGroup::FF, {200, 0}));
  if (n.startsWith(QLatin1String("THRUST"))) out.push_back(row(OptionGroup::FF, {200, 0}));
  if (beginsWithAny(n, {"BEST", "MODE-1"})) out.push_back(row(OptionGroup::AA, {200, 0}));
  if (n == QLatin1String("MODE") || n == QLatin1String("T/O METHOD")) out.push_back(row(OptionGroup::AA, {400, 200, 0}));
  if (beginsWithAny(n, {"BLEED AIR", "A/C PACKS", "ECS", "PRESSURIZATION", "CTOT"}) || n.endsWith(QLatin1String("LIGHT")))
    out.push_back(row(OptionGroup::BA, {200, 0}));
  if (beginsWithAny(n, {"INERTIAL", "ENGINE BLEED"})) out.push_back(row(OptionGroup::BA, {200, 0}));
  if (beginsWithAny(n, {"VREF+10", "ACCEL/GO LIMITED", "COMPACT SNOW", "MAX REVERSE", "ICE ACCUMULATION"}))
    out.push_back(row(OptionGroup::AG, {200, 0}));
  if (beginsWithAny(n, {"50' OBSTACLE", "WET RUNWAY", "T/R OPERABLE"})) out.push_back(row(OptionGroup::FF, {200, 0}));
  return out;
}

bool memberShownOnRow(const QString& name, OptionGroup g, int index, bool landing80) {
  // Entries for the "115%" box never count as a group member.
  auto is = [&](const PlacedMember& m) { return !m.ai115 && m.group == g && m.index == index; };
  bool shown = false;
  // Placements are replayed in order, so a later placement's show or hide overrides an earlier
  // one. Within one placement, its hides come after its shows.
  for (const GroupPlacement& p : groupPlacements(name, landing80)) {
    for (const PlacedMember& m : p.members)
      if (is(m)) shown = true;
    for (const PlacedMember& m : p.hiddenAfter)
      if (is(m)) shown = false;
  }
  return shown;
}

std::vector<double> memberLefts(double frameWidth, const std::vector<double>& widths,
                                const std::vector<PlacedMember>& members) {
  std::vector<double> lefts(members.size());
  double widthFromHere = 0;
  // Walks from the last member to the first, summing widths; members beyond widths count as zero
  // wide. With frame 5595, widths {1000, 1200} and offsets {200, 0}, member 1 gets 4395 and member
  // 0 gets 3195, ending 200 short of member 1.
  for (std::size_t k = members.size(); k-- > 0;) {
    widthFromHere += k < widths.size() ? widths[k] : 0;
    lefts[k] = frameWidth - widthFromHere - members[k].offset;
  }
  return lefts;
}

}  // namespace xev
