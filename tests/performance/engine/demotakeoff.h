// A full takeoff and a full landing of the demo XJ100 for the computation
// tests and the benchmark: the environment, the weights, the charts picked
// on the configuration page and the crew's entries, and the expected value
// of any demo chart row from its generating formulas. Weights in pounds,
// distances in feet, temperatures in degrees Celsius.
#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <initializer_list>

#include "datafiles/datafiles.h"
#include "performance/engine/computationfixture.h"
#include "performance/engine/demochartformulas.h"
#include "support/testpaths.h"

namespace enginetest {

struct DemoComputation : ComputationFixture {
  explicit DemoComputation(int segment, const QString& folder = testpaths::demoDir())
      : ComputationFixture(folder, QStringLiteral("XJ100"), segment == 0 ? QStringLiteral("15") : QStringLiteral("35"),
                           segment) {
    in.aircraft.acName = QStringLiteral("N101XJ");
    in.weights.StaWgt21 = QStringLiteral("11000");
    in.weights.StaWgt22 = QStringLiteral("17000");
    in.weights.StaWgt25 = QStringLiteral("13500");
    in.entries.departure.DPtopText = QStringLiteral("2500");
    in.entries.departure.RequiredGradientText = QStringLiteral("2.5");
    xev::PerfEnvironment& e = perf.env;
    e.FieldElev = 1000;
    e.RwySlope = 0.5f;
    e.WindSpd = 10;  // no runway number: all of it is headwind
    e.OATC = 25;
    e.PressAlt = 2000;
  }
};

inline DemoComputation demoTakeoff() {
  DemoComputation c(0);
  c.in.entries.departure.obstacleMode = false;
  c.perf.env.DPTop = 2500;
  c.perf.env.ReqGradient = 2.5f;
  c.pick({"T/O Distance", "BFL", "Accel-Stop Distance", "Accel-Go", "V1", "Vr", "V2", "2nd Segment",
          "Takeoff Path"});
  c.typed.insert(QStringLiteral("Gross Weight"), QStringLiteral("16500"));
  return c;
}

inline DemoComputation demoLanding() {
  DemoComputation c(2);
  c.pick({"Landing Distance", "Vref", "Land Climb Grad"});
  c.typed.insert(QStringLiteral("Landing Weight"), QStringLiteral("14000"));
  return c;
}

// The value a demo chart's formulas give for named inputs (axis names of
// the chart), chaining its pages as the chart is read.
inline double formulaValue(const QString& type, const QString& chartName, const QMap<QString, double>& inputs) {
  const QJsonObject fleet = demoformulas::load().value("aircraft").toObject();
  for (const auto& c : fleet.value(type).toObject().value("charts").toArray()) {
    const QJsonObject chart = c.toObject();
    if (chart.value("name").toString() != chartName) continue;
    const QJsonArray axes = chart.value("axes").toArray();
    const xev::CurveFamilies fam = xev::parseCurveFamilies(chart.value("families").toString());
    demoformulas::Vars v;
    v.w = inputs.value(fam.majorName);
    v.m = inputs.value(fam.minorName);
    v.x = inputs.value(axes.at(0).toString());
    const QJsonArray pages = chart.value("pages").toArray();
    for (int k = 0; k < pages.size(); ++k) {
      v.y = inputs.value(axes.at(k + 1).toString());
      v.x = demoformulas::pageOf(pages.at(k).toObject()).f(v);
    }
    return v.x;
  }
  return NAN;
}

// The weight at which a demo chart reaches `target`, by bisection on its
// formulas (the chart's value rising with weight when rising is true).
inline double formulaWeightAt(const QString& type, const QString& chartName, QMap<QString, double> inputs,
                              const QString& weightName, double target, bool rising) {
  double lo = 5000, hi = 30000;
  for (int i = 0; i < 60; ++i) {
    const double mid = (lo + hi) / 2;
    inputs[weightName] = mid;
    const bool beyond = rising ? formulaValue(type, chartName, inputs) > target
                               : formulaValue(type, chartName, inputs) < target;
    (beyond ? hi : lo) = mid;
  }
  return lo;
}

}  // namespace enginetest
