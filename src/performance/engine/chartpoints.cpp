// Reading of chart point and label files.
#include "performance/engine/chartpoints.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "datafiles/datafiles.h"
#include "datafiles/filenames.h"
#include "datafiles/numberfield.h"
#include "datafiles/recordfile.h"
#include "performance/engine/chartconstants.h"
#include "performance/engine/plainpointline.h"
#include "platform/vberror.h"

namespace xev {

namespace {

// The chart number as the pattern "0#" writes it: at least two digits. Kept
// apart from the general pattern code because the computation names a chart
// file on every row and search.
QString twoDigits(int chartNum) {
  return chartNum >= 0 ? QStringLiteral("%1").arg(chartNum, 2, 10, QLatin1Char('0'))
                       : Format(chartNum, u"0#");
}

}  // namespace

QString chartPointFileName(const QString& acType, int chartNum) {
  return acType + QLatin1Char('_') + twoDigits(chartNum) + QStringLiteral(".qtz");
}

QString chartLabelFileName(const QString& acType, int chartNum) {
  return acType + QLatin1Char('_') + twoDigits(chartNum) + QStringLiteral("A.qtz");
}

namespace {

bool sameLabel(const QString& label, const QString& before) {
  return label == before && label.isNull() == before.isNull();
}

// A label's entry and number: the point before's when its text is the
// same (the points of a curve repeat their labels record after record),
// else a new entry.
void takeLabel(QString text, const ChartPoint* before, int ChartPoint::*label, double ChartPoint::*value,
               ChartPoint& p, ChartLabelTexts& texts) {
  if (before && sameLabel(text, texts[before->*label])) {
    p.*label = before->*label;
    p.*value = before->*value;
    return;
  }
  p.*label = texts.add(std::move(text));
  p.*value = ValComma(texts[p.*label]);
}

// A curve label is a number (a decimal comma read as a point) or empty for
// none: a word there would be read as the curve of 0.
void requireLabel(const QString& label, const char* field) {
  if (label.isEmpty()) return;
  (void)numberField(label, QLatin1String(field), true);
}

ChartPoint readPoint(Channel& ch, const ChartPoint* before, ChartLabelTexts& texts) {
  ChartPoint p;
  ch.skipItem();  // record prefix
  ch.skipItem();
  // The plain lines are read straight from the bytes; this reads every
  // other line, and a number field holding no number or a line of another
  // length is damage, not a point at 0.
  p.page = integerField(ch.readItem(), QStringLiteral("page"));
  p.x = singleField(ch.readItem(), QStringLiteral("X"));
  p.y = singleField(ch.readItem(), QStringLiteral("Y"));
  p.z = singleField(ch.readItem(), QStringLiteral("Z"));
  QString major = ch.readItem();
  QString minor = ch.readItem();
  requireRecordLineEnd(ch);
  requireLabel(major, "major curve label");
  requireLabel(minor, "minor curve label");
  takeLabel(std::move(major), before, &ChartPoint::majorLabel, &ChartPoint::majorValue, p, texts);
  takeLabel(std::move(minor), before, &ChartPoint::minorLabel, &ChartPoint::minorValue, p, texts);
  return p;
}

// The X order of every run. Digitised columns mostly come in rising X, so
// a run already in order is only checked.
void orderRunsByX(ChartRecords& records) {
  const auto& pts = records.points;
  std::vector<int> order(pts.size());  // per run, its records' indices by X
  records.xyzByX.resize(pts.size());
  records.columnEnd.resize(pts.size());
  records.columnRising.resize(pts.size());
  const auto xOf = [&](int i) { return pts[static_cast<std::size_t>(i)].x; };
  const auto byX = [&](int a, int b) { return xOf(a) < xOf(b); };
  for (LabelRun& run : records.runs) {
    const auto first = order.begin() + run.begin;
    const auto last = order.begin() + run.end;
    std::iota(first, last, run.begin);
    run.xOrdered = std::none_of(first, last, [&](int i) { return std::isnan(xOf(i)); });
    if (run.xOrdered && !std::is_sorted(first, last, byX)) std::stable_sort(first, last, byX);
    for (int k = run.begin; k < run.end; ++k) {
      const ChartPoint& p = pts[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])];
      records.xyzByX[static_cast<std::size_t>(k)] = {p.x, p.y, p.z};
    }
    // Columns: the records of one X (equal as numbers, so 0 and -0 are one).
    for (int k = run.begin; k < run.end;) {
      int end = k + 1;
      while (end < run.end &&
             records.xyzByX[static_cast<std::size_t>(end)].x == records.xyzByX[static_cast<std::size_t>(k)].x)
        ++end;
      bool rising = !std::isnan(records.xyzByX[static_cast<std::size_t>(k)].y);
      for (int i = k + 1; i < end && rising; ++i)
        rising = records.xyzByX[static_cast<std::size_t>(i - 1)].y < records.xyzByX[static_cast<std::size_t>(i)].y;
      for (int i = k; i < end; ++i) {
        records.columnEnd[static_cast<std::size_t>(i)] = end;
        records.columnRising[static_cast<std::size_t>(i)] = rising ? 1 : 0;
      }
      k = end;
    }
  }
}

// The index of a label among the values met so far, adding a new one.
int numberLabel(std::vector<double>& values, const QString& text, double value) {
  if (text.isEmpty()) return -1;
  const int known = labelIndex(values, false, value);
  if (known >= 0) return known;
  values.push_back(value);
  return static_cast<int>(values.size()) - 1;
}

// The values of a family's runs in rising order, each with its runs.
void orderFamily(FamilyIndex& f) {
  f.values.clear();
  f.lastRun.clear();
  f.valueStart.clear();
  f.byValue.clear();
  f.ordered = std::none_of(f.runs.begin(), f.runs.end(), [](const FamilyRun& r) { return std::isnan(r.value); });
  if (!f.ordered) return;
  std::vector<int> order(f.runs.size());
  std::iota(order.begin(), order.end(), 0);
  // Equal values keep their file order.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return f.runs[std::size_t(a)].value < f.runs[std::size_t(b)].value; });
  for (const int position : order) {
    const double v = f.runs[std::size_t(position)].value;
    if (f.values.empty() || f.values.back() != v) {
      f.values.push_back(v);
      f.valueStart.push_back(static_cast<int>(f.byValue.size()));
      f.lastRun.push_back(position);
    }
    f.byValue.push_back(position);
    f.lastRun.back() = position;
  }
  f.valueStart.push_back(static_cast<int>(f.byValue.size()));
}

void numberLabels(ChartRecords& records) {
  records.majorValues.clear();
  records.minorValues.clear();
  records.majorFamily.runs.clear();
  records.minorFamily.runs.clear();
  for (int r = 0; r < static_cast<int>(records.runs.size()); ++r) {
    LabelRun& run = records.runs[static_cast<std::size_t>(r)];
    const ChartPoint& p = records.points[static_cast<std::size_t>(run.begin)];
    run.major = numberLabel(records.majorValues, records.majorText(p), p.majorValue);
    run.minor = numberLabel(records.minorValues, records.minorText(p), p.minorValue);
    if (run.major >= 0) records.majorFamily.runs.push_back({p.majorValue, run.page, r});
    if (run.minor >= 0) records.minorFamily.runs.push_back({p.minorValue, run.page, r});
  }
  orderFamily(records.majorFamily);
  orderFamily(records.minorFamily);
}

// Equal label texts; the labels of a curve mostly share one entry.
bool sameText(const ChartLabelTexts& texts, int a, int b) { return a == b || texts[a] == texts[b]; }

bool pagesInOrder(const std::vector<ChartPoint>& points) {
  for (std::size_t i = 1; i < points.size(); ++i)
    if (points[i].page < points[i - 1].page) return false;
  return true;
}

}  // namespace

namespace {

std::uint64_t shortKeyOf(const QString& text) {
  if (text.isEmpty() || text.size() > 8) return ChartLabelTexts::kNoShortKey;
  std::uint64_t key = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i].unicode();
    if (unit >= 0x80) return ChartLabelTexts::kNoShortKey;
    key |= std::uint64_t(unit) << (8 * i);
  }
  return key;
}

}  // namespace

ChartLabelTexts::ChartLabelTexts()
    : texts_{QString(), QString(0, Qt::Uninitialized)}, shortKeys_{kNoShortKey, kNoShortKey} {}

int ChartLabelTexts::add(QString text) {
  if (text.isNull()) return kNoText;
  if (text.isEmpty()) return kEmptyText;
  if (texts_.size() > kEmptyText + 1 && texts_.back() == text) return size() - 1;
  shortKeys_.push_back(shortKeyOf(text));
  texts_.push_back(std::move(text));
  return size() - 1;
}

void indexLabelRuns(ChartRecords& records) {
  records.runs.clear();
  const auto& pts = records.points;
  for (int i = 0; i < static_cast<int>(pts.size()); ++i) {
    const ChartPoint& p = pts[static_cast<std::size_t>(i)];
    if (!records.runs.empty()) {
      const ChartPoint& first = pts[static_cast<std::size_t>(records.runs.back().begin)];
      if (first.page == p.page && sameText(records.labelTexts, first.majorLabel, p.majorLabel) &&
          sameText(records.labelTexts, first.minorLabel, p.minorLabel)) {
        records.runs.back().end = i + 1;
        continue;
      }
    }
    records.runs.push_back({i, i + 1, p.page});
  }
  numberLabels(records);
  orderRunsByX(records);
  indexStepScan(records);
}

const ChartRecords& withLabelRuns(const ChartRecords& records, ChartRecords& scratch) {
  if (!records.runs.empty() || records.points.empty()) return records;
  scratch = records;
  indexLabelRuns(scratch);
  return scratch;
}

ChartRecords readChartRecords(DataFiles& files, const QString& fileName) {
  ChartRecords out;
  const auto before = [&]() -> const ChartPoint* { return out.points.empty() ? nullptr : &out.points.back(); };
  const RecordFileRead read = readRecordFile(
      files, fileName, kChartPointsChannel, out.points,
      [&](Channel& ch) { return readPoint(ch, before(), out.labelTexts); },
      [&](QByteArrayView bytes, std::int64_t pos, ChartPoint& p) {
        // p is the last record; the point before is the one ahead of it.
        const std::size_t n = out.points.size();
        return readPlainPointLine(bytes, pos, n > 1 ? &out.points[n - 2] : nullptr, p, out.labelTexts);
      });
  if (!read.opened) return out;
  out.path = read.path;
  out.status = read.damaged ? ChartFileStatus::Damaged : ChartFileStatus::Ok;
  out.damage = read.damageText();
  // Each step scans the file from its start and stops at the first record of
  // a later page: records out of page order would silently cut a page short.
  if (out.status == ChartFileStatus::Ok && !pagesInOrder(out.points)) {
    out.status = ChartFileStatus::PagesOutOfOrder;
    out.damage = QStringLiteral("its pages are out of order");
  }
  indexLabelRuns(out);
  return out;
}

DigitisedChart readDigitisedChart(DataFiles& files, const QString& acType, int chartNum) {
  DigitisedChart chart;
  if (!isSafeFileNamePart(acType) || chartNum < 0) return chart;
  chart.points = readChartRecords(files, chartPointFileName(acType, chartNum));
  const QString labelName = chartLabelFileName(acType, chartNum);
  if (FileExists(joinPath(files.folderFor(labelName, kChartPointsChannel), labelName)))
    chart.labels = readChartRecords(files, labelName);
  return chart;
}

}  // namespace xev
