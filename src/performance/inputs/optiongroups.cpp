// The option panel's keyword rules: the option test, the group table and the
// numeric formats. Tests on a name are on its upper-cased form except the
// numeric rows' names, which are compared exactly as the charts spell them.
#include "performance/inputs/optiongroups.h"

#include <QRegularExpression>
#include <cmath>

#include "performance/engine/calcperf.h"
#include "performance/inputs/entrynumbers.h"
#include "performance/inputs/weatherentries.h"
#include "platform/vbtext.h"
#include "weightbalance/stationentry.h"

namespace xev {

namespace {

// Builds one table row from positional captions: member k gets the k-th caption. A null entry
// leaves that member's caption unset, so the member keeps whatever caption it already has. Every
// call here passes at most kMaxGroupMembers captions.
GroupAssignment assignment(OptionGroup g, int chknum, std::initializer_list<const char*> captions, int defaultMember) {
  GroupAssignment a;
  a.group = g;
  a.chknum = chknum;
  // k advances for null entries too, so each caption stays at its member's position. For example,
  // {nullptr, "Nac Only", "Full"} captions members 1 and 2 only.
  int k = 0;
  for (const char* c : captions) {
    if (c) a.captions[std::size_t(k)] = QString::fromUtf8(c);
    ++k;
  }
  a.defaultMember = defaultMember;
  return a;
}

// Rows 1 to 3: the anti-ice groups.
void antiIceRows(const QString& n, std::vector<GroupAssignment>& out) {
  // "ANTI-ICE ALT" and "ANTI-ICE SYS" are tested before the plain "ANTI-ICE" row, because those
  // names also begin with "ANTI-ICE". Exactly one of the three rows is pushed.
  if (n.startsWith(QLatin1String("ANTI-ICE"))) {
    if (n.startsWith(QLatin1String("ANTI-ICE ALT"))) {
      out.push_back(assignment(OptionGroup::AI, 2, {"Off", "On<=6K", "On >6K"}, 0));
    } else if (n.startsWith(QLatin1String("ANTI-ICE SYS"))) {
      // The system row leaves member 0 uncaptioned and hides it, widens "Nac Only", and defaults
      // to member 2 ("Full").
      GroupAssignment a = assignment(OptionGroup::AI, 2, {nullptr, "Nac Only", "Full"}, 2);
      a.hidden[0] = true;
      a.widthAllowance[1] = kNacOnlyWidthAllowance;
      out.push_back(a);
    } else {
      out.push_back(assignment(OptionGroup::AI, 2, {"Off", "Nac", "Full"}, 0));
    }
  }
  // Without the hyphen this is a separate row. No name can begin with both "ANTI-ICE" and
  // "ANTIICE", so at most one of these two blocks applies. "ANTI-SKID" begins with neither.
  if (n.startsWith(QLatin1String("ANTIICE"))) out.push_back(assignment(OptionGroup::AI, 2, {"On", "Surface", "Both"}, 0));
  // AI has three members, so this two-choice row hides member 2.
  if (n.startsWith(QLatin1String("ICE PREVENTION"))) {
    GroupAssignment a = assignment(OptionGroup::AI, 2, {"Off", "On"}, 0);
    a.hidden[2] = true;
    out.push_back(a);
  }
}
}  // namespace

// The keys are upper-case and startsWith compares case-sensitively here, so the caller must pass
// an upper-cased name.
bool beginsWithAny(const QString& upperName, std::initializer_list<const char*> keys) {
  for (const char* k : keys)
    if (upperName.startsWith(QLatin1String(k))) return true;
  return false;
}

// The "INOP" test upper-cases the name itself, but the '#' test looks at the name as given.
// "Engine Inop" is true; "#2 ENGINE INOP" is false.
bool endsInop(const QString& name) {
  return name.toUpper().endsWith(QLatin1String("INOP")) && !name.startsWith(QLatin1Char('#'));
}

QString optionGroupName(OptionGroup g) {
  // The array is indexed by the enum's value, so its order must match OptionGroup's. AP, for
  // example, is index 2 and gives "AP_".
  static const char* const names[kOptionGroupCount] = {"AI_", "AS_", "AP_", "AA_", "BA_", "FF_", "AG_"};
  return QString::fromLatin1(names[int(g)]);
}

int optionGroupHighestMember(OptionGroup g) {
  // AI, AP and AA are three-member groups (members 0 to 2); every other group has two.
  return g == OptionGroup::AI || g == OptionGroup::AP || g == OptionGroup::AA ? 2 : 1;
}

// "ANTI" covers the anti-ice, "ANTIICE" and anti-skid names, and "MODE" also covers "MODE-1". Only
// "T/O METHOD" is compared whole. The "LIGHT" and INOP tests look at the end of the name, not its
// start.
bool isOptionRow(const QString& name) {
  const QString n = name.toUpper();
  return beginsWithAny(n, {"MODE", "ANTI", "COMPACT SNOW", "FACTOR", "APR", "APU", "EEC", "BLEED AIR", "ENGINE BLEED",
                     "50' OBSTACLE", "WET RUNWAY", "ACCEL/GO LIMITED", "A/C PACKS", "ECS", "NOSE", "THRUST",
                     "MAX REVERSE", "BEST", "CTOT", "ICE ACCUMULATION", "ICE PREVENTION", "INERTIAL",
                     "PRESSURIZATION", "T/R OPERABLE", "ROLLING T/O", "SPOILERS", "VREF+10"}) ||
         n == QLatin1String("T/O METHOD") || n.endsWith(QLatin1String("LIGHT")) || endsInop(name);
}

// Each test below is independent, so one name can yield several rows. "CTOT", for example, gives
// an AA Off/On row and then a BA Off/On row, both defaulting to member 1.
std::vector<GroupAssignment> groupAssignments(const QString& name, bool landing80) {
  const QString n = name.toUpper();
  std::vector<GroupAssignment> out;
  antiIceRows(n, out);
  if (n.startsWith(QLatin1String("SCALE"))) out.push_back(assignment(OptionGroup::AS, 1, {"Km/Hr", "Kts"}, 1));
  if (n.startsWith(QLatin1String("ANTI-SKID"))) out.push_back(assignment(OptionGroup::AS, 1, {"Off", "On"}, 1));
  // With landing80 the factor group shows three members up to "80%" (chknum 2); otherwise it shows
  // two (chknum 1). Both forms show the unticked "115%" box.
  if (n.startsWith(QLatin1String("FACTOR"))) {
    GroupAssignment a = landing80 ? assignment(OptionGroup::AP, 2, {"0%", "60%", "80%"}, 0)
                                  : assignment(OptionGroup::AP, 1, {"0%", "60%"}, 0);
    a.withAI115 = true;
    out.push_back(a);
  }
  // "APR" names member 1 "Armed" instead of "On". "APU" defaults to Off (member 0); the other keys
  // default to member 1.
  if (beginsWithAny(n, {"APR", "APU", "EEC", "NOSE BRAKES", "CTOT"})) {
    const bool apr = n.startsWith(QLatin1String("APR"));
    out.push_back(assignment(OptionGroup::AA, 1, {"Off", apr ? "Armed" : "On"},
                             n.startsWith(QLatin1String("APU")) ? 0 : 1));
  }
  if (n.startsWith(QLatin1String("SPOILERS"))) out.push_back(assignment(OptionGroup::FF, 1, {"Manual", "Auto"}, 1));
  if (endsInop(name) || n.startsWith(QLatin1String("ROLLING T/O")))
    out.push_back(assignment(OptionGroup::FF, 1, {"No", "Yes"}, 0));
  if (n.startsWith(QLatin1String("THRUST"))) out.push_back(assignment(OptionGroup::FF, 1, {"Stow", "Auto"}, 1));
  if (n.startsWith(QLatin1String("BEST"))) out.push_back(assignment(OptionGroup::AA, 1, {"Economy", "Power"}, 0));
  // "MODE", "T/O METHOD" and "MODE-1" are compared whole. A name such as "MODE-2" passes
  // isOptionRow but gets no row from these three tests.
  if (n == QLatin1String("MODE")) out.push_back(assignment(OptionGroup::AA, 2, {"T/O", "Alt T/O", "E T/O"}, 0));
  if (n == QLatin1String("T/O METHOD")) out.push_back(assignment(OptionGroup::AA, 2, {"A", "B", "C"}, 0));
  if (n == QLatin1String("MODE-1")) out.push_back(assignment(OptionGroup::AA, 1, {"T/O-1", "Alt T/O-1"}, 0));
  // A "LIGHT" row defaults to Off; the bleed and pack rows default to On.
  if (beginsWithAny(n, {"BLEED AIR", "ECS", "A/C PACKS", "PRESSURIZATION", "CTOT"}) || n.endsWith(QLatin1String("LIGHT")))
    out.push_back(assignment(OptionGroup::BA, 1, {"Off", "On"}, n.endsWith(QLatin1String("LIGHT")) ? 0 : 1));
  if (beginsWithAny(n, {"INERTIAL", "ENGINE BLEED"})) {
    // A name ending in "SEPARATOR" chooses Normal/Bypass; any other inertial or engine-bleed name
    // chooses Closed/Open, defaulting to Open.
    const bool separator = n.endsWith(QLatin1String("SEPARATOR"));
    out.push_back(separator ? assignment(OptionGroup::BA, 1, {"Normal", "Bypass"}, 0)
                            : assignment(OptionGroup::BA, 1, {"Closed", "Open"}, 1));
  }
  if (beginsWithAny(n, {"VREF+10", "ACCEL/GO LIMITED", "COMPACT SNOW", "MAX REVERSE", "ICE ACCUMULATION"}))
    out.push_back(assignment(OptionGroup::AG, 1, {"No", "Yes"}, 0));
  if (beginsWithAny(n, {"50' OBSTACLE", "WET RUNWAY", "T/R OPERABLE"}))
    out.push_back(assignment(OptionGroup::FF, 1, {"No", "Yes"}, 1));
  return out;
}

// Conditions 0 and 5 give "23", 1 gives "12" and 4 gives "6". Conditions 2 and 3, and any value
// outside 0..5, give an empty text.
QString rcrText(int rwyCondIndex) {
  switch (rwyCondIndex) {
    case 0:
    case 5: return QStringLiteral("23");
    case 1: return QStringLiteral("12");
    case 4: return QStringLiteral("6");
    default: return QString();
  }
}

// A fractional value returns early with only text set, so neither the RCR reading nor the
// gross-weight flag applies to it. "Baro Pressure" keeps two decimals; any other non-weight row
// keeps one.
NumericRow numericRow(const QString& name, double v, int rwyCondIndex, bool metric) {
  NumericRow row;
  const bool weight = isWeightCaption(name);
  if (v != std::floor(v)) {
    // The computation multiplies a metric weight box by its kilogram factor
    // whatever it holds, so the box must hold kilograms by that factor too.
    if (weight && metric)
      row.text = Format(v / kPoundsPerKilogramEntered, "#");
    else
      row.text = Format(v, name == QLatin1String("Baro Pressure") ? "#.00" : "#.#");
    return row;
  }
  // On an "RCR" row the slot value is replaced by the reading for the chosen runway condition. The
  // new value is also reported through row.value so the caller can store it.
  if (name == QLatin1String("RCR")) {
    v = Val(rcrText(rwyCondIndex));
    row.value = v;
  }
  row.grossWeight = name == QLatin1String("Gross Weight");
  // A whole value can still produce an empty text (the "#" format can leave 0 empty), which is why
  // the next line restores "0" for rows where zero is a real value.
  row.text = Format(weight && metric ? v / kPoundsPerKilogramEntered : v, "#");
  if (row.text.isEmpty() && zeroIsAValue(name)) row.text = QStringLiteral("0");
  return row;
}

bool zeroIsAValue(const QString& name) {
  // Weights are tested first, so a weight row never shows "0" even if needsGivenValue would accept
  // it.
  if (isWeightCaption(name)) return false;
  return needsGivenValue(name) ||
         isOneOf(name, {"Runway Slope", "Slope", "Runway Gradient", "Wind Component", "Head Wind", "Headwind"});
}

// The selection is the clicked index even when that index lies outside the group. In that case no
// member is ticked, since only 0..optionGroupHighestMember(g) can be.
ClickOutcome exclusiveClick(OptionGroup g, int index, bool landing80) {
  ClickOutcome out;
  out.selection = index;
  if (index >= 0 && index <= optionGroupHighestMember(g)) out.ticked[std::size_t(index)] = true;
  // With landing80, a click on AP member 2 ("80%") ticks member 2 but stores selection 1.
  if (g == OptionGroup::AP && landing80 && out.selection == 2) out.selection = 1;
  return out;
}

std::optional<QString> weightEntryRefusal(const QString& caption, const QString& text) {
  if (!isWeightCaption(caption)) return std::nullopt;
  // The pattern matches one to three digits followed by one or more comma groups of exactly three
  // digits, with an optional decimal part. "16,500" and "1,650.5" match; "16,5" does not, so it is
  // left to the later checks.
  static const QRegularExpression grouped(QStringLiteral("^\\s*\\d{1,3}(,\\d{3})+(\\.\\d*)?\\s*$"));
  const QString t = text.trimmed();
  if (!grouped.match(t).hasMatch()) return std::nullopt;
  QString plain = t;
  // The suggested entry is the typed text with every comma removed: "16,500" becomes "16500".
  plain.remove(QLatin1Char(','));
  return QStringLiteral("The %1 \"%2\" is written with a thousands separator. Enter it without the comma: %3.")
      .arg(caption, t, plain);
}

std::optional<QString> weightBelowBasicRefusal(const QString& caption, const QString& text,
                                               double basicWeightLb, bool metric) {
  // A basic weight that is not above 0, NaN included, refuses nothing.
  if (!isWeightCaption(caption) || !(basicWeightLb > 0)) return std::nullopt;
  // The pounds the computation would read; no number is no weight here.
  const QString pounds = conditionText({caption, text}, metric);
  if (pounds.isEmpty() || Val(pounds) >= basicWeightLb) return std::nullopt;
  // In kilograms, the lightest whole number the computation reads as no less.
  const QString basic = metric ? Format(std::ceil(basicWeightLb / kPoundsPerKilogramEntered), "0") + QStringLiteral(" KG")
                               : Format(basicWeightLb, "0") + QStringLiteral(" Lbs");
  return QStringLiteral("The %1 \"%2\" is below the basic weight of this aircraft, %3. Enter the weight of this flight.")
      .arg(caption, text.trimmed(), basic);
}

NumberRange weightBoxRange(bool metric, double basicWeightLb) {
  // A weight is above 0 whatever the aircraft; the lightest it can be is
  // its basic weight, when known.
  const double lightestLb = basicWeightLb > 0 ? basicWeightLb : 1;
  if (!metric) return {std::ceil(lightestLb), kStationWeightRange.high};
  // Whole kilograms that stay within the pounds' range.
  return {std::ceil(lightestLb / kPoundsPerKilogramEntered),
          std::floor(kStationWeightRange.high / kPoundsPerKilogramEntered)};
}

std::optional<QString> weightRangeRefusal(const QString& caption, const QString& text, bool metric,
                                          double basicWeightLb) {
  // An empty box is not refused here; weightRefusal has already checked for a missing entry.
  if (!isWeightCaption(caption) || text.trimmed().isEmpty()) return std::nullopt;
  const NumberRange range = weightBoxRange(metric, basicWeightLb);
  // Below a known basic weight is that weight's refusal, which says why.
  const std::optional<double> v = typedNumber(text, DecimalMark::PointOrComma);
  // A parsed number below the low end is passed on only when a basic weight is known. Otherwise
  // typedEntryRefusal refuses it for being below the range; for example, "0" with no basic weight.
  if (v && *v < range.low && basicWeightLb > 0) return std::nullopt;
  return typedEntryRefusal(caption, text, range, DecimalMark::PointOrComma);
}

std::optional<QString> missingEntryRefusal(const QString& caption, const QString& text) {
  if (!text.trimmed().isEmpty() || !needsGivenValue(caption) || isOptionRow(caption)) return std::nullopt;
  return missingEntryMessage(caption);
}

// The checks run in this order and the first refusal wins. A missing weight is reported before its
// format, its range or the basic-weight comparison.
std::optional<QString> weightRefusal(const QString& caption, const QString& text, double basicWeightLb,
                                     bool metric) {
  if (!isWeightCaption(caption)) return std::nullopt;
  if (auto refusal = missingEntryRefusal(caption, text)) return refusal;
  // The separator first: "1,650" is no weight below the basic one but one
  // typed with a comma, and that is what the crew must be told.
  if (auto refusal = weightEntryRefusal(caption, text)) return refusal;
  if (auto refusal = weightRangeRefusal(caption, text, metric, basicWeightLb)) return refusal;
  return weightBelowBasicRefusal(caption, text, basicWeightLb, metric);
}

NumberRange inputRowRange(const QString& name) {
  // The weather page's temperatures, in the unit the row is read in.
  if (isOneOf(name, {"OAT Celsius", "DP OAT", "Assumed Temp"})) return {kLowestTemperatureC, kHighestTemperatureC};
  // The Fahrenheit bounds are the Celsius bounds converted with F = C × 9/5 + 32, so both
  // temperature rows cover the same span.
  if (name == QLatin1String("OAT Fahrenheit"))
    return {kLowestTemperatureC * 9 / 5 + 32, kHighestTemperatureC * 9 / 5 + 32};
  // Altitudes and heights in feet: a field elevation the weather page takes
  // (16 bits either way) with what an altimeter setting adds to it.
  if (isOneOf(name, {"Pressure Altitude", "Density Altitude", "Altitude", "'field Alt", "'field Elevation",
                     "DP Press. Alt.", "Gross Level-Off", "AGL Level-Off"}) ||
      name.startsWith(QLatin1String("Level Off")))
    return {-kMostAltitudeFt, kMostAltitudeFt};
  if (isOneOf(name, {"Obstacle Height"})) return {0, double(kHighestDepartureHeight)};
  // Lengths of runway as the runway box takes them; distances the charts
  // give, and an obstacle's, as far as any obstacle bears on a takeoff.
  if (isOneOf(name, {"Runway Length", "Field Length"})) return {0, double(kLongestRunwayFt)};
  if (isOneOf(name, {"Available Acc-Stop", "Available Acc-Go", "AccelGoRef", "AccelStopRef", "Obstacle Distance"}))
    return {0, kFarthestObstacle};
  if (isOneOf(name, {"Runway Slope", "Slope", "Runway Gradient"})) return {-kMaxRunwaySlopePercent, kMaxRunwaySlopePercent};
  if (isOneOf(name, {"2nd Seg Net", "Net 2nd Seg %", "DP Final Grad"})) return {0, kMostClimbGradientPercent};
  // A head wind, or a tail wind below 0, no stronger than the wind box takes.
  if (isOneOf(name, {"Wind Component", "Head Wind", "Headwind"}))
    return {-double(kHighestWindSpeedKt), double(kHighestWindSpeedKt)};
  // Any name not listed above takes the station weights' range.
  return kStationWeightRange;
}

std::optional<QString> inputRowRefusal(const QString& caption, const QString& text) {
  // Weight and option rows have their own refusals, so they are never refused here.
  if (isWeightCaption(caption) || isOptionRow(caption)) return std::nullopt;
  // An empty row is refused only if it is a condition nobody gave; a calm wind or a level runway
  // passes empty.
  if (text.trimmed().isEmpty()) return missingEntryRefusal(caption, text);
  return typedEntryRefusal(caption, text, inputRowRange(caption), DecimalMark::PointOrComma);
}

std::optional<QString> weightAboveMaximumWarning(const QString& caption, const QString& text, double maxTakeoffLb,
                                                 double maxLandingLb, bool metric) {
  // "Gross Weight" and "T/O Weight" are compared whole against the takeoff maximum. Any caption
  // beginning "Landing W" is compared against the landing maximum.
  const bool takeoff = caption == QLatin1String("Gross Weight") || caption == QLatin1String("T/O Weight");
  const bool landing = caption.startsWith(QLatin1String("Landing W"));
  if (!takeoff && !landing) return std::nullopt;
  const double maximum = takeoff ? maxTakeoffLb : maxLandingLb;
  if (!(maximum > 0)) return std::nullopt;
  const QString pounds = conditionText({caption, text}, metric);
  // Only a weight strictly above the maximum warns; one equal to it does not.
  if (pounds.isEmpty() || !(Val(pounds) > maximum)) return std::nullopt;
  // In kilograms the maximum is rounded down, so the limit shown never exceeds the true maximum.
  const QString limit = metric ? Format(std::floor(maximum / kPoundsPerKilogramEntered), "0") + QStringLiteral(" KG")
                               : Format(maximum, "0") + QStringLiteral(" Lbs");
  return QStringLiteral("The %1 \"%2\" is above the %3 weight of this aircraft, %4. The results are computed for it.")
      .arg(caption, text.trimmed(), takeoff ? QStringLiteral("maximum takeoff") : QStringLiteral("maximum landing"),
           limit);
}

}  // namespace xev
