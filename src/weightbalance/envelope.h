// The aircraft's CG envelope: a closed polygon of (weight, CG) points read
// from <type>_CG1.qtz, <type>_CG.qtz or <type>_CG<config>.qtz in the
// aircraft folder, and the mapping that places a (CG, weight) point on the
// envelope pictures. Weights in pounds, CG in inches from the datum,
// picture positions in twips.
#pragma once
#include <QPointF>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "platform/vbtext.h"

namespace xev {

class DataFiles;

inline constexpr int kEnvelopeSlots = 52;  // slots 0..51: points 1..n, closing copy in n + 1
inline constexpr int kMinEnvelopePoints = 3;
inline constexpr int kMaxEnvelopePoints = 50;

struct EnvelopePoints {
  std::array<Single, kEnvelopeSlots> EnvWgt{};
  std::array<Single, kEnvelopeSlots> EnvCG{};
  int EnvCount = 0;  // 0: no envelope
};

// The envelope file to read, in the order of the rules: "_CG1" when a
// standard-weight passenger is aboard, "_CG", then "_CG" and the selected
// configuration (blanks trimmed). `exists` tests a name in the aircraft
// folder. No value when none exists or the type may not name a file.
std::optional<QString> chooseEnvelopeFile(const QString& acType, const QString& configEntry, int stdWeightPaxFlag,
                                          const std::function<bool(const QString&)>& exists);

// One record of an envelope file as read: point number, weight, CG.
struct EnvelopeRecord {
  QString point, weight, cg;
};

struct EnvelopeLoad {
  EnvelopePoints env;  // empty (EnvCount 0) unless usable
  QString problem;     // why there is no envelope; empty when there is one
  Single maxCG = 0, minWgt = 0;
  Single PlotMaxWgt = 0, PlotMinCG = 0;
  bool usable() const { return env.EnvCount > 0; }
};

// Builds the envelope from its records. Points must be numbered 1 to n in
// order (3 <= n <= 50), every weight above 0, with spread in both CG and
// weight; anything else gives no envelope and a problem text, so that no CG
// is ever checked against a polygon half of this file and half of another.
EnvelopeLoad buildEnvelope(const std::vector<EnvelopeRecord>& records);

// Reads the named envelope file from the aircraft folder.
EnvelopeLoad loadEnvelope(DataFiles& files, const QString& fileName);

// Plot units per inch of CG and per pound, and the extremes the mapping
// starts from; zero scales while there is no envelope.
struct PlotMapping {
  Single PlotScaleX = 0;
  Single PlotScaleY = 0;
  Single PlotMaxWgt = 0;
  Single PlotMinCG = 0;
  // Where (cg, weight) lies on a picture of the given scale size: the
  // envelope fills 90 % of it with a 5 % margin on every side, heavier
  // weights higher.
  QPointF map(Single cg, Single weight, double scaleWidth, double scaleHeight) const;
};

// The mapping that fits the envelope into a picture of the given size.
PlotMapping plotMappingFor(const EnvelopeLoad& load, double scaleWidth, double scaleHeight);

}  // namespace xev
