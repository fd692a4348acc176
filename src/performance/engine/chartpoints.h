// The digitised points of one chart: eight-field records (page, X, Y, Z and
// the major and minor curve labels) read from the chart's point file, and the
// optional label file that lists the curve labels apart from the points.
// X, Y and Z are in the chart's own units (feet, degrees Celsius, pounds,
// knots, percent), stored in single precision as the file's readers store them.
#pragma once
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/vbtext.h"

namespace xev {

class DataFiles;

struct ChartPoint {
  int page = 0;  // step number the point belongs to, from 1
  Single x = 0;
  Single y = 0;
  Single z = 0;
  // The major and minor curve labels: entries of the records' label texts
  // (ChartRecords::majorText, minorText; an empty text = no label). The
  // default entry is no text at all.
  int majorLabel = 0;
  int minorLabel = 0;
  // Numbers of the labels (a decimal comma read as a point), kept so that
  // labels are compared by value: "20" and "20.0" name the same curve.
  double majorValue = 0;
  double minorValue = 0;
};

// The curve label texts of one file's records. A chart has a few labels,
// each repeated by every point of its curves: a text is held once for each
// run of points that repeat it, and the points carry its entry.
class ChartLabelTexts {
 public:
  static constexpr int kNoText = 0;     // no item at all (a null text)
  static constexpr int kEmptyText = 1;  // an empty quoted item
  ChartLabelTexts();
  const QString& operator[](int entry) const { return texts_[static_cast<std::size_t>(entry)]; }
  // The entry of `text`: the fixed ones for no text and an empty text, the
  // last entry when it holds the same text, else a new one.
  int add(QString text);
  int size() const { return static_cast<int>(texts_.size()); }
  // The entry's text as one number, its characters' codes as bytes, the
  // first the lowest, when it is one to eight ASCII characters (a label read
  // from a line is compared with it at once); kNoShortKey for any other.
  static constexpr std::uint64_t kNoShortKey = ~std::uint64_t(0);
  std::uint64_t shortKey(int entry) const { return shortKeys_[static_cast<std::size_t>(entry)]; }

 private:
  std::vector<QString> texts_;
  std::vector<std::uint64_t> shortKeys_;
};

enum class ChartFileStatus {
  Ok,
  Missing,         // the file could not be opened
  Damaged,         // it ends inside a record or holds an unreadable number
  PagesOutOfOrder  // a record of a lower page follows one of a higher page
};

// The X, Y and Z of a point, as the step reading takes them.
struct PointXYZ {
  Single x = 0;
  Single y = 0;
  Single z = 0;
};

// A labelled run of one family (see ChartRecords): its label's value and page.
struct FamilyRun {
  double value = 0;
  int page = 0;
  int run = 0;  // index into ChartRecords::runs
};

// The runs that carry a label of one family (major or minor), and their
// labels' values in rising order, so that a family target is bracketed by
// bisection instead of weighing every run.
struct FamilyIndex {
  std::vector<FamilyRun> runs;  // file order
  std::vector<double> values;   // the distinct values, rising
  std::vector<int> lastRun;     // per value: position in `runs` of the last run with it
  // Per value: the positions in `runs` of its runs, in file order, as
  // byValue[valueStart[i] .. valueStart[i + 1]).
  std::vector<int> valueStart;
  std::vector<int> byValue;
  bool ordered = false;  // false: the values could not be ordered; read run by run
};

// A run of consecutive records of one page that carry the same labels (one
// curve, or part of one). The scans classify a run once instead of every
// record of it.
struct LabelRun {
  int begin = 0;  // index of the first record
  int end = 0;    // one past the last
  int page = 0;
  // False when an X of the run is not a number: such a run has no X order
  // and is read record by record.
  bool xOrdered = false;
  // The run's labels as indexes into the records' label values (majorValues,
  // minorValues); -1 for an empty label. Labels equal in value ("20" and
  // "20.0") share an index: they name one curve.
  int major = -1;
  int minor = -1;
};

// The runs of one label pair (see StepScanIndex).
struct LabelPairRuns {
  int major = -1;  // label indexes as LabelRun's
  int minor = -1;
  int begin = 0;  // its runs: StepScanIndex::pairRuns[begin, end), in file order
  int end = 0;
};

// One column of a run in the runs' X order (ChartRecords::xyzByX).
struct RunColumn {
  Single x = 0;
  int begin = 0;  // its records: xyzByX[begin, end)
  int end = 0;
  bool rising = false;  // ChartRecords::columnRising of its records
};

// What a step's scan of the runs needs of the chart alone, so that a step
// finds where its scan ends and the runs of each curve without weighing
// every run. Built by indexStepScan.
struct StepScanIndex {
  // False when a run of a lower page follows one of a higher page: the scan
  // is then read run by run.
  bool pagesInOrder = false;
  std::vector<int> runPage;          // per run, its page
  std::vector<LabelPairRuns> pairs;  // the label pairs of the runs, by (major, minor)
  std::vector<int> pairRuns;
  // Per label pair (major + 1) x pairColumns + (minor + 1): its position in
  // `pairs`, -1 for none; left empty for a chart of very many labels.
  std::vector<int> pairAt;
  int pairColumns = 0;
  // The columns of every run in X order: run r's are
  // columns[runColumns[r], runColumns[r + 1]), none for a run without an X
  // order.
  std::vector<RunColumn> columns;
  std::vector<int> runColumns;
  // Bit p-1 set: page p (1..64) carries a major label.
  std::uint64_t majorLabelPages = 0;
  const LabelPairRuns* find(int major, int minor) const {
    if (major < -1 || minor < -1) return nullptr;
    if (pairAt.empty()) return findSorted(major, minor);
    if (minor + 1 >= pairColumns) return nullptr;
    const std::size_t at = std::size_t(major + 1) * std::size_t(pairColumns) + std::size_t(minor + 1);
    return at < pairAt.size() && pairAt[at] >= 0 ? &pairs[std::size_t(pairAt[at])] : nullptr;
  }
  const LabelPairRuns* findSorted(int major, int minor) const;
  bool covers(std::size_t runCount) const {
    return pagesInOrder && runPage.size() == runCount && runColumns.size() == runCount + 1;
  }
};

// The records of one point or label file, in file order.
struct ChartRecords {
  std::vector<ChartPoint> points;
  ChartLabelTexts labelTexts;  // the texts the points' labels name
  const QString& majorText(const ChartPoint& p) const { return labelTexts[p.majorLabel]; }
  const QString& minorText(const ChartPoint& p) const { return labelTexts[p.minorLabel]; }
  std::vector<LabelRun> runs;  // built by indexLabelRuns
  // Within each run's span [begin, end), its records ordered by X (file
  // order kept among equal Xs): each one's X, Y and Z, and the end of the
  // column it belongs to (the records of one X, in file order), so that a
  // step finds a run's nearest columns (StepScanIndex::columns) and reads a
  // column without looking for its ends. Built by indexLabelRuns.
  std::vector<PointXYZ> xyzByX;
  std::vector<int> columnEnd;
  // Per record in the same order: whether its column's Ys rise from record
  // to record (no two alike, none not a number), so that the column is
  // bracketed in Y by bisection.
  std::vector<std::uint8_t> columnRising;
  // The distinct values of the major and of the minor labels, in the order
  // they first appear. Built by indexLabelRuns.
  std::vector<double> majorValues;
  std::vector<double> minorValues;
  // The runs with a major (minor) label: the family bracketing reads only
  // these.
  FamilyIndex majorFamily;
  FamilyIndex minorFamily;
  StepScanIndex stepScan;  // built by indexLabelRuns
  ChartFileStatus status = ChartFileStatus::Missing;
  QString path;
  // What is damaged, for the message naming the file: "record 12: its Y
  // holds "abc" where a number belongs".
  QString damage;
  bool usable() const { return status == ChartFileStatus::Ok; }
};

// Splits the records into label runs, numbers their label values and orders
// each run by X; to be called once the records are read.
void indexLabelRuns(ChartRecords& records);
// Builds records.stepScan from the label runs and the major family's runs.
void indexStepScan(ChartRecords& records);
// The records with their label runs: `records` itself when they are indexed,
// else an indexed copy made in `scratch` (records filled by hand).
const ChartRecords& withLabelRuns(const ChartRecords& records, ChartRecords& scratch);
// The index of a label value among `values` (ChartRecords::majorValues or
// minorValues): -1 for an empty label, -2 for a value no label of the
// records has.
inline int labelIndex(const std::vector<double>& values, bool empty, double value) {
  if (empty) return -1;
  const double* v = values.data();
  for (std::size_t i = 0, n = values.size(); i < n; ++i)
    if (v[i] == value) return static_cast<int>(i);
  return -2;
}

// A chart as the evaluation uses it: the points, and the label records when a
// label file exists beside the point file.
struct DigitisedChart {
  ChartRecords points;
  std::optional<ChartRecords> labels;
  // Only a chart whose point file (and label file, when there is one) was
  // read whole and in page order is evaluated; any other gives no result.
  bool usable() const { return points.usable() && (!labels || labels->usable()); }
  const ChartRecords& labelSource() const { return labels ? *labels : points; }
};

// "<type>_<nn>.qtz": the chart number with at least two digits.
QString chartPointFileName(const QString& acType, int chartNum);
// The label file: "<type>_<nn>A.qtz".
QString chartLabelFileName(const QString& acType, int chartNum);

// Reads one file of point records on the chart channel through the data-file
// layer (comment items skipped).
ChartRecords readChartRecords(DataFiles& files, const QString& fileName);

// Reads a chart's point file and, when it exists, its label file. A type that
// cannot be part of a file name gives a missing chart.
DigitisedChart readDigitisedChart(DataFiles& files, const QString& acType, int chartNum);

}  // namespace xev
