// Whether a kept computation still answers for the aircraft, its loading
// and the inputs.
#include "performance/engine/perfcomputation.h"

namespace xev {

namespace {

QString lb(double w) { return Format(w, u"0") + QStringLiteral(" lb"); }
QString inches(double v) { return Format(v, u"0.0") + QStringLiteral(" in"); }

// "the takeoff weight is now 16300 lb (14920 lb computed)"
QString changed(const QString& what, const QString& now, const QString& used) {
  return what + QStringLiteral(" is now ") + now + QStringLiteral(" (") + used + QStringLiteral(" computed)");
}

// A station value as the crew knows it: its text, or "none".
QString stationText(const QString& text) { return text.trimmed().isEmpty() ? QStringLiteral("none") : text.trimmed(); }

bool sameRows(const PerfBasis& a, const PerfBasis& b) {
  for (std::size_t i = 0; i < a.rows.size(); ++i)
    if (a.rows[i].caption != b.rows[i].caption || a.rows[i].text != b.rows[i].text) return false;
  // Whether the "80%" member is on view follows the page of rows shown,
  // not a choice: only the ticks count.
  return a.boxes.ap2Checked == b.boxes.ap2Checked && a.boxes.ai115 == b.boxes.ai115;
}

bool sameOptions(const OptionSelections& a, const OptionSelections& b) {
  return a.AISel == b.AISel && a.ASSel == b.ASSel && a.APSel == b.APSel && a.AASel == b.AASel &&
         a.BASel == b.BASel && a.FFSel == b.FFSel && a.AGSel == b.AGSel;
}

// The flap by its place in the list: an empty entry of the list is given
// the aircraft's default flap when the envelope is chosen, which chooses
// nothing new for the charts.
bool sameConfiguration(const PerfBasis& a, const PerfBasis& b) {
  return a.segment == b.segment && a.flapIndex == b.flapIndex && a.iceIndex == b.iceIndex &&
         a.rwyCondIndex == b.rwyCondIndex && a.charts == b.charts;
}

bool sameConditions(const PerfBasis& a, const PerfBasis& b) {
  if (a.fieldEntries && b.fieldEntries && !(*a.fieldEntries == *b.fieldEntries)) return false;
  return a.fieldElev == b.fieldElev && a.rwyLength == b.rwyLength && a.rwyNumber == b.rwyNumber &&
         a.windDir == b.windDir && a.windSpd == b.windSpd && a.dpTop == b.dpTop &&
         a.rwySlope == b.rwySlope && a.oatC == b.oatC && a.dewPointC == b.dewPointC &&
         a.reqGradient == b.reqGradient && a.altimeter == b.altimeter && a.pressAlt == b.pressAlt;
}

}  // namespace

QStringList loadingChanges(const WeightInputs& used, const WeightInputs& now) {
  QStringList out;
  auto weight = [&](const char* what, Single u, Single n) {
    if (u != n) out << changed(QString::fromLatin1(what), n != 0 ? lb(n) : QStringLiteral("none"),
                               u != 0 ? lb(u) : QStringLiteral("none"));
  };
  auto cg = [&](const char* what, Single u, Single n) {
    if (u != n) out << changed(QString::fromLatin1(what), n != 0 ? inches(n) : QStringLiteral("not known"),
                               u != 0 ? inches(u) : QStringLiteral("none"));
  };
  auto station = [&](const char* what, const QString& u, const QString& n) {
    if (u != n) out << changed(QString::fromLatin1(what), stationText(n), stationText(u));
  };
  weight("the takeoff weight", used.TakeoffWgt, now.TakeoffWgt);
  weight("the landing weight", used.LandingWgt, now.LandingWgt);
  weight("the ramp weight", used.CalculatedWgt, now.CalculatedWgt);
  weight("the fuel on board", used.FuelLoadWgt, now.FuelLoadWgt);
  cg("the takeoff CG", used.TOCG, now.TOCG);
  cg("the zero-fuel CG", used.ZFWCG, now.ZFWCG);
  station("the basic weight", used.StaWgt21, now.StaWgt21);
  station("the maximum takeoff weight", used.StaWgt22, now.StaWgt22);
  station("the maximum landing weight", used.StaWgt25, now.StaWgt25);
  station("the number of engines", used.StaWgt36, now.StaWgt36);
  station("the LEMAC", used.StaArm32, now.StaArm32);
  station("the MAC", used.StaArm33, now.StaArm33);
  return out;
}

QStringList loadingChangesRead(const WeightInputs& used, const WeightInputs& now, const LoadingValuesRead& read) {
  WeightInputs u = loadingPartRead(used, read);
  WeightInputs n = loadingPartRead(now, read);
  // Read for whether there is one: named with its figures when it came or
  // went, not when it only moved.
  auto whether = [](bool readWhether, Single& usedRead, Single& nowRead, Single usedValue, Single nowValue,
                    bool (*has)(Single)) {
    if (readWhether && has(usedValue) != has(nowValue)) {
      usedRead = usedValue;
      nowRead = nowValue;
    }
  };
  whether(read.weighed && !read.ramp, u.CalculatedWgt, n.CalculatedWgt, used.CalculatedWgt, now.CalculatedWgt,
          [](Single w) { return w != 0; });
  whether(read.fuelAboard && !read.fuel, u.FuelLoadWgt, n.FuelLoadWgt, used.FuelLoadWgt, now.FuelLoadWgt,
          [](Single w) { return w > 0; });
  return loadingChanges(u, n);
}

QStringList typedWeightsOutweighed(const std::vector<TypedWeight>& typed, const WeightInputs& used,
                                   const WeightInputs& now) {
  QStringList out;
  for (const TypedWeight& t : typed) {
    const std::optional<double> then = loadingWeightForRow(t.row, used);
    const std::optional<double> weight = loadingWeightForRow(t.row, now);
    if (!then || !weight || !loadingOutweighsTyped(t.typedLb, *then, *weight)) continue;
    out << loadingWeightName(t.row) + QStringLiteral(" is now ") + lb(*weight) + QStringLiteral(", above the ") +
               lb(t.typedLb) + QStringLiteral(" typed");
  }
  return out;
}

PerfCurrency perfCurrency(const PerfComputation& done, const PerfBasis& now) {
  PerfCurrency c;
  if (!done.held) return c;
  const PerfBasis& used = done.basis;
  if (used.currentAC != now.currentAC || used.acName != now.acName || used.acType != now.acType) {
    c.kind = PerfCurrency::Aircraft;
    c.what = QStringLiteral("the aircraft is now ") + now.acName + QStringLiteral(" (computed for ") + used.acName +
             QStringLiteral(")");
    return c;
  }
  // Only what the computation read of the loading: a landing weight no
  // takeoff row takes, or a CG no chart has an axis for, changes no figure.
  // A weight the crew typed reads none of the loading, until the loading
  // outweighs it: the aircraft is then heavier than the figures.
  const QStringList changes = typedWeightsOutweighed(done.typedWeights, used.weights, now.weights) +
                              loadingChangesRead(used.weights, now.weights, done.loadingRead);
  if (!changes.isEmpty()) {
    // The first two changes named (the takeoff and landing weights come
    // first), the others counted: the note stays short beside the results.
    c.kind = PerfCurrency::Loading;
    c.what = changes.mid(0, 2).join(QStringLiteral(", "));
    if (changes.size() > 2) c.what += QStringLiteral(" and ") + QString::number(changes.size() - 2) + QStringLiteral(" more");
    return c;
  }
  QStringList inputs;
  if (used.metricUnits != now.metricUnits) inputs << QStringLiteral("the unit setting");
  if (!sameConditions(used, now)) inputs << QStringLiteral("the field conditions");
  if (!sameConfiguration(used, now)) inputs << QStringLiteral("the configuration");
  if (!sameRows(used, now) || !sameOptions(used.options, now.options)) inputs << QStringLiteral("the inputs page");
  if (!inputs.isEmpty()) {
    c.kind = PerfCurrency::Inputs;
    c.what = inputs.join(QStringLiteral(", "));
  }
  return c;
}

QString notCurrentText(const PerfCurrency& c) {
  switch (c.kind) {
    case PerfCurrency::Current:
      return {};
    case PerfCurrency::Aircraft:
      return QStringLiteral("Not current: ") + c.what +
             QStringLiteral(". Compute the performance again for this aircraft.");
    case PerfCurrency::Loading:
      return QStringLiteral("Not current: the loading changed since these results; ") + c.what +
             QStringLiteral(". Back then Next computes them again with it; the other entries are kept.");
    case PerfCurrency::Inputs:
      return QStringLiteral("Not current: ") + c.what +
             QStringLiteral(" changed since these results. Next on the inputs page computes them again.");
  }
  return {};
}

QString conditionFigureText(const std::optional<RowCondition>& row, const QString& boxText) {
  if (!row) return boxText;
  return row->value ? CStr(*row->value) : QString();
}

QString landingWeightUsedText(const PerfComputation& c, const WeightInputs& now) {
  if (!c.hasLandingWeightRow) return {};
  const QString used = QStringLiteral("Landing weight ") + lb(c.landingWgt);
  if (!c.landingWeightTyped)
    return used + (c.basis.weights.LandingWgt != 0 ? QStringLiteral(", the loading's")
                                                   : QStringLiteral(", the maximum landing weight"));
  // Typed, the row read no landing weight of the loading: the loading's as
  // it is now is set beside it; a heavier one is warned of.
  const Single loading = now.LandingWgt;
  if (loading != 0 && double(loading) > double(c.landingWgt)) return {};
  return used + QStringLiteral(" as typed (the loading's: ") +
         (loading != 0 ? lb(loading) : QStringLiteral("none")) + QStringLiteral(")");
}

QString grossWeightUsedText(const PerfComputation& c, const WeightInputs& now) {
  if (!c.hasGrossWeightRow || !c.grossWeightTyped) return {};
  const Single loading = now.TakeoffWgt;
  // The same weight says nothing; a heavier loading is warned of.
  if (loading != 0 && double(loading) >= c.grossWeightLb) return {};
  return QStringLiteral("Gross weight ") + lb(c.grossWeightLb) +
         QStringLiteral(" as typed (the loading's takeoff weight: ") +
         (loading != 0 ? lb(loading) : QStringLiteral("none")) + QStringLiteral(")");
}

QString typedWeightWarnings(const PerfComputation& c, const WeightInputs& now) {
  QStringList lines;
  for (const TypedWeight& t : c.typedWeights) {
    const std::optional<double> loading = loadingWeightForRow(t.row, now);
    if (!loading || !(*loading > t.typedLb)) continue;
    lines << QStringLiteral("Warning: these figures are for the ") + t.row + QStringLiteral(" typed, ") + lb(t.typedLb) +
                 QStringLiteral(", lighter than ") + loadingWeightName(t.row) + QStringLiteral(" of the loading, ") +
                 lb(*loading) + QStringLiteral(".");
  }
  return lines.join(QLatin1Char('\n'));
}

QString weightsUsedText(const PerfComputation& c, const WeightInputs& now) {
  QStringList lines;
  for (const QString& line : {grossWeightUsedText(c, now), landingWeightUsedText(c, now)})
    if (!line.isEmpty()) lines << line;
  return lines.join(QLatin1Char('\n'));
}

}  // namespace xev
