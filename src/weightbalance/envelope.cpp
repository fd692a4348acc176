// Choosing, reading and checking the CG envelope, and its plot mapping.
#include "weightbalance/envelope.h"

#include "datafiles/datafiles.h"
#include "datafiles/filenames.h"
#include "datafiles/numberfield.h"
#include "datafiles/recordfile.h"

namespace xev {

namespace {
constexpr double kMargin = 0.05, kFill = 0.9;
}  // namespace

std::optional<QString> chooseEnvelopeFile(const QString& acType, const QString& configEntry, int stdWeightPaxFlag,
                                          const std::function<bool(const QString&)>& exists) {
  if (!isSafeFileNamePart(acType)) return std::nullopt;
  const QString standardPax = acType + QStringLiteral("_CG1.qtz");
  if (stdWeightPaxFlag != 0 && exists(standardPax)) return standardPax;
  const QString plain = acType + QStringLiteral("_CG.qtz");
  if (exists(plain)) return plain;
  const QString config = configEntry.trimmed();
  if (config.isEmpty() || !isSafeFileNamePart(acType + config)) return std::nullopt;
  const QString byConfig = acType + QStringLiteral("_CG") + config + QStringLiteral(".qtz");
  if (exists(byConfig)) return byConfig;
  return std::nullopt;
}

EnvelopeLoad buildEnvelope(const std::vector<EnvelopeRecord>& records) {
  EnvelopeLoad out;
  const int n = int(records.size());
  if (n < kMinEnvelopePoints || n > kMaxEnvelopePoints) {
    out.problem = QStringLiteral("has ") + Format(n, u"0") + QStringLiteral(" points (3 to 50 make an envelope)");
    return out;
  }
  EnvelopePoints env;
  // The extremes start from the first point itself: starting values (such
  // as -999 and 999999) would stand in for an extreme no point reaches, and
  // an envelope without spread would pass for one with it.
  Single maxCG = 0, minCG = 0, minWgt = 0, maxWgt = 0;
  for (int i = 1; i <= n; ++i) {
    const EnvelopeRecord& r = records[std::size_t(i - 1)];
    const auto point = fieldNumber(r.point);
    if (!point || *point != i) {
      out.problem = QStringLiteral("has point \"") + r.point + QStringLiteral("\" where point ") + Format(i, u"0") +
                    QStringLiteral(" belongs");
      return out;
    }
    // A weight or CG that is no number a Single holds: the point and the
    // field named. A limit read as 0 would draw the envelope through the
    // axis and pass a CG outside it.
    Single ws = 0, cs = 0;
    try {
      ws = singleField(r.weight, QStringLiteral("weight"));
      cs = singleField(r.cg, QStringLiteral("CG"));
    } catch (const FieldError& e) {
      out.problem = QStringLiteral("is damaged (point ") + Format(i, u"0") + QStringLiteral(": ") + e.why() +
                    QLatin1Char(')');
      return out;
    }
    if (!(ws > 0)) {
      out.problem = QStringLiteral("has no weight above 0 at point ") + Format(i, u"0");
      return out;
    }
    env.EnvWgt[std::size_t(i)] = ws;
    env.EnvCG[std::size_t(i)] = cs;
    if (i == 1) {
      maxCG = minCG = cs;
      maxWgt = minWgt = ws;
    }
    maxCG = std::max(maxCG, cs);
    minCG = std::min(minCG, cs);
    maxWgt = std::max(maxWgt, ws);
    minWgt = std::min(minWgt, ws);
  }
  if (!(maxCG > minCG) || !(maxWgt > minWgt)) {
    out.problem = QStringLiteral("has no spread of CG or of weight");
    return out;
  }
  env.EnvCount = n;
  env.EnvWgt[std::size_t(n + 1)] = env.EnvWgt[1];  // the outline closes on point 1
  env.EnvCG[std::size_t(n + 1)] = env.EnvCG[1];
  out.env = env;
  out.maxCG = maxCG;
  out.minWgt = minWgt;
  out.PlotMaxWgt = maxWgt;
  out.PlotMinCG = minCG;
  return out;
}

EnvelopeLoad loadEnvelope(DataFiles& files, const QString& fileName) {
  std::vector<EnvelopeRecord> records;
  constexpr int kFields = 3;  // point, weight, CG
  const RecordsRead read = readRecords(files, fileName, files.FileNumber(QStringLiteral("CGEnv")), kFields,
                                       [&](const QStringList& f) { records.push_back({f[0], f[1], f[2]}); });
  if (!read.opened) {
    EnvelopeLoad out;
    out.problem = QStringLiteral("cannot be read");
    return out;
  }
  if (read.cutShort) {
    EnvelopeLoad out;
    out.problem = QStringLiteral("is damaged (point ") + Format(read.cutRecord, u"0") +
                  QStringLiteral(" is cut short or holds too few or too many fields)");
    return out;
  }
  return buildEnvelope(records);
}

QPointF PlotMapping::map(Single cg, Single weight, double scaleWidth, double scaleHeight) const {
  return {(double(cg) - PlotMinCG) * PlotScaleX + kMargin * scaleWidth,
          (double(PlotMaxWgt) - weight) * PlotScaleY + kMargin * scaleHeight};
}

PlotMapping plotMappingFor(const EnvelopeLoad& load, double scaleWidth, double scaleHeight) {
  PlotMapping m;
  if (!load.usable()) return m;
  m.PlotMaxWgt = load.PlotMaxWgt;
  m.PlotMinCG = load.PlotMinCG;
  m.PlotScaleX = Sng(kFill * scaleWidth / (double(load.maxCG) - load.PlotMinCG));
  m.PlotScaleY = Sng(kFill * scaleHeight / (double(load.PlotMaxWgt) - load.minWgt));
  return m;
}

}  // namespace xev
