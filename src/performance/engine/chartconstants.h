// Markers shared by the chart reading and the chart evaluation: the value that
// stands for "no result" (a curve, a step or a row), the label texts of a
// missing family bracket, and the limits of a chart's step chain.
#pragma once
#include <QString>
#include <QStringView>

#include "platform/vbtext.h"

namespace xev {

// A chart value without a result. Charts hold distances in feet, speeds in
// knots, gradients in percent; none of them reaches this value.
inline constexpr Single kNoResult = 999999.0f;
inline constexpr double kNoResultValue = 999999.0;

// Label texts standing for a missing lower / upper curve of a family bracket.
inline constexpr QStringView kNoLowerLabel = u"-999999";
inline constexpr QStringView kNoUpperLabel = u"999999";

// Y (or X) of a bracket point that has not been found yet.
inline constexpr Single kBracketUnset = 500000.0f;

// A chart record names eight axes; step k reads axis k+1 as its Y, so a
// chain has at most seven steps.
inline constexpr int kChartAxisCount = 8;
inline constexpr int kMaxChainSteps = kChartAxisCount - 1;
// Elements of the step-input array (StepInput 0..11).
inline constexpr int kStepInputCount = 12;

// Axis name of an axis a chart does not use.
inline QString noAxisName() { return QStringLiteral("<none>"); }

// Channels of the chart files (the data-file layer's kinds).
inline constexpr int kChartDirectoryChannel = 5;
inline constexpr int kChartPointsChannel = 7;
inline constexpr int kObstacleRangeChannel = 8;

}  // namespace xev
