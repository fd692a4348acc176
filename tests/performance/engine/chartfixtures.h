// Hand-made charts for the engine tests: the fixture folder of small chart
// files, and charts built in place from a list of points.
#pragma once
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "datafiles/datafiles.h"
#include "performance/engine/chartpoints.h"
#include "performance/engine/chartrequest.h"
#include "performance/engine/chartrequestbuilder.h"
#include "performance/engine/stepreader.h"
#include "support/testpaths.h"

namespace enginetest {

inline QString fixtureDir() {
  return testpaths::sourceDir() + QStringLiteral("/tests/performance/engine/fixtures");
}

// Data files whose aircraft folder is the fixture folder.
inline void useFolder(xev::DataFiles& files, const QString& folder) {
  files.folders.programFolder = folder;
  files.folders.DataFolder = folder;
  files.folders.ACFolder = folder;
}

struct Pt {
  int page;
  float x, y, z;
  const char* major = "";
  const char* minor = "";
};

// A point added to the records, its labels entered in their texts and
// their values read as the chart reader reads them.
inline void addLabelledPoint(xev::ChartRecords& r, int page, float x, float y, float z, const QString& major,
                             const QString& minor) {
  xev::ChartPoint c;
  c.page = page;
  c.x = x;
  c.y = y;
  c.z = z;
  c.majorLabel = r.labelTexts.add(major);
  c.minorLabel = r.labelTexts.add(minor);
  c.majorValue = xev::ValComma(major);
  c.minorValue = xev::ValComma(minor);
  r.points.push_back(c);
}

inline xev::ChartRecords records(std::initializer_list<Pt> pts) {
  xev::ChartRecords r;
  r.status = xev::ChartFileStatus::Ok;
  for (const Pt& p : pts)
    addLabelledPoint(r, p.page, p.x, p.y, p.z, QString::fromUtf8(p.major), QString::fromUtf8(p.minor));
  xev::indexLabelRuns(r);
  return r;
}

// The reading of one step record by record in file order, as the rules
// state it, kept as the reference the indexed reading is pinned to.
namespace recordscan {

inline xev::Single dist(xev::Single a, xev::Single b) { return xev::Sng(std::fabs(double(a) - double(b))); }

inline void offerToColumn(xev::BracketPoint& below, xev::BracketPoint& above, xev::Single unsetY, xev::Single tx,
                          xev::Single y, const xev::ChartPoint& p) {
  if (dist(tx, p.x) < dist(tx, below.x)) {
    below = {p.x, unsetY, 0};
    above = {p.x, unsetY, 0};
  }
  if (y > p.y && dist(y, p.y) < dist(y, below.y)) below = {p.x, p.y, p.z};
  if (y < p.y && dist(y, p.y) < dist(y, above.y)) above = {p.x, p.y, p.z};
  if (y == p.y) {
    below = {p.x, p.y, p.z};
    above = {p.x, p.y, p.z};
  }
}

// FindPoints: a record offered to both columns of a curve's bracket.
inline void findPoints(xev::CurveBracket& b, xev::Single y, const xev::ChartPoint& p) {
  const xev::Single tx = b.targetX;
  if (p.x <= tx && dist(tx, p.x) <= dist(tx, b.lowerBelow.x))
    offerToColumn(b.lowerBelow, b.lowerAbove, -xev::kBracketUnset, tx, y, p);
  if (p.x >= tx && dist(tx, p.x) <= dist(tx, b.upperBelow.x))
    offerToColumn(b.upperBelow, b.upperAbove, xev::kBracketUnset, tx, y, p);
}

// calculatenextpoint over every record of the chart in file order, each
// record's curve given by `classOf` (0 unlabelled, 1..4, 5 none).
template <typename ClassOf>
xev::StepReading scanStep(const xev::ChartRecords& chart, int page, const std::array<xev::Single, 5>& targetX,
                          xev::Single y, ClassOf classOf, int entryPage, xev::CurvePrecision precision) {
  std::array<xev::CurveBracket, 5> bracket{};
  for (std::size_t a = 1; a <= 4; ++a) bracket[a].targetX = targetX[a];
  xev::StepReading out;
  int ptPage = entryPage;
  for (const xev::ChartPoint& p : chart.points) {
    if (ptPage > page + 1) break;
    const int cls = classOf(p);
    ptPage = p.page;
    if (cls != 5) out.maxCurve = std::max(out.maxCurve, cls);
    if (p.page > page + 1) break;
    if (cls == 5 || p.page != page) continue;
    findPoints(bracket[std::size_t(cls == 0 ? 1 : cls)], y, p);
  }
  out.lastPageRead = ptPage;
  for (int a = 1; a <= out.maxCurve; ++a)
    out.curveValue[std::size_t(a)] = xev::curveValueAsRead(xev::curveResult(bracket[std::size_t(a)], y, a), precision);
  return out;
}

}  // namespace recordscan

inline xev::DigitisedChart chartOf(xev::ChartRecords pts) {
  xev::DigitisedChart c;
  c.points = std::move(pts);
  return c;
}

}  // namespace enginetest
