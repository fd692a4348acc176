// Chart point files are read line by line straight from their bytes where a
// line has the plain form the files are written in, and item by item
// through the channel otherwise. Pinned here against the item-by-item
// reading alone, kept as the reference: on random files of plain, odd and
// damaged lines, and on every demo chart, the records, their texts and
// values and the file's state must be the same.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <string>

#include "chartfixtures.h"
#include "datafiles/datafiles.h"
#include "datafiles/recordfile.h"
#include "performance/engine/chartconstants.h"
#include "performance/engine/chartpoints.h"
#include "platform/vberror.h"

using namespace xev;

namespace {

namespace reference {

// A record as the item-by-item reading gives it: its labels' own texts.
struct Point {
  int page = 0;
  Single x = 0, y = 0, z = 0;
  QString major, minor;
  double majorValue = 0, minorValue = 0;
};

struct Records {
  std::vector<Point> points;
  ChartFileStatus status = ChartFileStatus::Missing;
  QString path;
  bool usable() const { return status == ChartFileStatus::Ok; }
};

// A number field: the whole of it one number ("E0", "-", "2x" and "1 0"
// are none), or the record is damage.
QString numberItem(Channel& ch) {
  QString t = ch.readItem();
  if (!IsNumeric(t)) throw VbError(kErrTypeMismatch, "Type mismatch");
  return t;
}

// A curve label: a number (a decimal comma read as a point) or empty.
void requireLabel(const QString& label) {
  if (!label.isEmpty() && !IsNumeric(QString(label).replace(',', '.'))) throw VbError(kErrTypeMismatch, "Type mismatch");
}

Point readPoint(Channel& ch, const Point* before) {
  Point p;
  ch.skipItem();
  ch.skipItem();
  p.page = CInt(Val(numberItem(ch)));
  p.x = FieldSingle(numberItem(ch));
  p.y = FieldSingle(numberItem(ch));
  p.z = FieldSingle(numberItem(ch));
  p.major = ch.readItem();
  p.minor = ch.readItem();
  // A record is one line: a line of more or fewer fields, or one left
  // inside a quote, is damage.
  const QByteArrayView bytes = ch.bytes();
  const std::int64_t at = ch.position();
  if (ch.lastItemUnclosed() || !(at >= bytes.size() || at == 0 || bytes[at - 1] == '\n' || bytes[at - 1] == '\r'))
    throw VbError(kErrTypeMismatch, "Type mismatch");
  requireLabel(p.major);
  requireLabel(p.minor);
  p.majorValue = before && p.major == before->major && p.major.isNull() == before->major.isNull()
                     ? before->majorValue
                     : ValComma(p.major);
  p.minorValue = before && p.minor == before->minor && p.minor.isNull() == before->minor.isNull()
                     ? before->minorValue
                     : ValComma(p.minor);
  return p;
}

// Opened past the comment items, stepped back onto the separator, read whole
// records to the end or to the first one that fails.
Records readItemByItem(DataFiles& files, const QString& fileName) {
  Records out;
  files.StripJunk(fileName, kChartPointsChannel);
  Channel& ch = files.channel(kChartPointsChannel);
  if (!ch.isOpen()) return out;
  out.path = ch.path();
  out.status = ChartFileStatus::Ok;
  // A first record cut after its first field is damage, never a file whose
  // second record reads as its first.
  if (ch.firstRecordCut()) {
    out.status = ChartFileStatus::Damaged;
  } else if (!ch.atEnd()) {
    ch.stepBack();
    while (!ch.atEnd()) {
      Point p;
      if (resumeNext([&] { p = readPoint(ch, out.points.empty() ? nullptr : &out.points.back()); }) != 0) {
        out.status = ChartFileStatus::Damaged;
        break;
      }
      out.points.push_back(p);
    }
  }
  ch.close();
  if (out.status == ChartFileStatus::Ok)
    for (std::size_t i = 1; i < out.points.size(); ++i)
      if (out.points[i].page < out.points[i - 1].page) out.status = ChartFileStatus::PagesOutOfOrder;
  return out;
}

}  // namespace reference

std::uint32_t bits(Single v) { return std::bit_cast<std::uint32_t>(v); }
std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

bool sameText(const QString& a, const QString& b) { return a == b && a.isNull() == b.isNull(); }

::testing::AssertionResult sameRecords(const reference::Records& want, const ChartRecords& got) {
  if (want.status != got.status || want.path != got.path || want.points.size() != got.points.size())
    return ::testing::AssertionFailure() << "status " << int(got.status) << " (item by item " << int(want.status)
                                         << "), " << got.points.size() << " records (" << want.points.size() << ")";
  for (std::size_t i = 0; i < want.points.size(); ++i) {
    const reference::Point& w = want.points[i];
    const ChartPoint& g = got.points[i];
    const QString& major = got.majorText(g);
    const QString& minor = got.minorText(g);
    if (w.page != g.page || bits(w.x) != bits(g.x) || bits(w.y) != bits(g.y) || bits(w.z) != bits(g.z) ||
        !sameText(w.major, major) || !sameText(w.minor, minor) || bits(w.majorValue) != bits(g.majorValue) ||
        bits(w.minorValue) != bits(g.minorValue))
      return ::testing::AssertionFailure()
             << "record " << i << ": " << g.page << ' ' << g.x << ' ' << g.y << ' ' << g.z << " \""
             << major.toStdString() << "\" \"" << minor.toStdString() << "\" (item by item " << w.page << ' '
             << w.x << ' ' << w.y << ' ' << w.z << " \"" << w.major.toStdString() << "\" \""
             << w.minor.toStdString() << "\")";
  }
  return ::testing::AssertionSuccess();
}

// Lines mostly of the plain form, each field now and then of another form a
// file may hold (blanks, quotes where none belong, empty and missing
// fields, letters beyond ASCII, numbers beyond a Single or an Integer,
// a lone exponent or sign, a quote left open, other line ends).
class RandomPointFiles {
 public:
  explicit RandomPointFiles(std::uint64_t seed) : rng_(seed) {}

  std::string file() {
    // Files of few odd lines and files of many; Latin-1 bytes in half of
    // them, so that the other half is valid UTF-8.
    oddOneIn_ = pick(0, 1) ? 4 : 30;
    latin1_ = pick(0, 1) == 1;
    std::string out;
    if (pick(0, 9) == 0) out += "\xEF\xBB\xBF";
    const int comments = pick(0, 2);
    for (int c = 0; c < comments; ++c) out += "\"# demo data, not for flight\"" + lineEnd();
    const int lines = pick(0, 60);
    for (int l = 0; l < lines; ++l) {
      if (pick(0, 30) == 0) out += pick(0, 1) ? "\r\n" : "  \n";
      out += line();
      out += l + 1 < lines || pick(0, 1) ? lineEnd() : std::string();
    }
    return out;
  }

 private:
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  template <std::size_t N>
  std::string from(const char* const (&set)[N], int odd) {
    // The first `odd` entries are the odd forms.
    for (;;) {
      const std::string s = pick(0, oddOneIn_ - 1) == 0 ? set[pick(0, odd - 1)] : set[pick(odd, int(N) - 1)];
      if (latin1_ || s.find('\xFC') == std::string::npos) return s;
    }
  }

  std::string lineEnd() { return pick(0, 15) == 0 ? (pick(0, 1) ? "\r" : " \r\n") : (pick(0, 4) ? "\r\n" : "\n"); }

  std::string line() {
    static const char* const prefix[] = {"0x00000000", " \"0x0000\"", "\"a,b\"", "", "\"0x00\" x", "\"open",
                                         "\"0x00000000\"", "\"0x0000\""};
    static const char* const page[] = {" 2", "2 ", "\"2\"", "", "99999", "1.5", "-1", "2x", "E0", "-",
                                       "1", "1", "2", "3"};
    static const char* const number[] = {" 3 ", "\"12\"", "", "1e39", "abc", "1 0", "&H10", "1e400", "E0",
                                         "-", ".", "1-2", "-x",
                                         "0", "2500", "-10", "1411.2", "1e3", "+5", "-.5", "20.", "0.000001"};
    static const char* const label[] = {"9000", "\"9,000\"", "\"Z\xC3\xBCrich\"", "\"\xFC\"", "\"20\" x", "\"open",
                                        " \"20\"", "\"\"", "", "\"abc\"", "\"E0\"",
                                        "\"9000\"", "\"9000\"", "\"-20\"", "\"0\"", "\"20.0\"", "\"20\"", "\"20,5\"",
                                        "\"12345.67\"", "\"12345.68\"", "\"12345.678\"", "\"12345.679\"", "\"-21\""};
    std::string fields[] = {from(prefix, 6), from(prefix, 6), from(page, 10),  from(number, 13),
                            from(number, 13), from(number, 13), from(label, 11), from(label, 11)};
    std::string out;
    const int count = pick(0, 20) == 0 ? pick(1, 9) : 8;
    for (int f = 0; f < count; ++f) {
      if (f > 0) out += ',';
      out += f < 8 ? fields[f] : "\"extra\"";
    }
    return out;
  }

  std::mt19937_64 rng_;
  int oddOneIn_ = 8;
  bool latin1_ = true;
};

class PointFileReading : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    enginetest::useFolder(files, dir.path());
  }
  QString write(const std::string& bytes) {
    QFile f(dir.filePath(QStringLiteral("RND_01.qtz")));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes.data(), qint64(bytes.size()));
    return QStringLiteral("RND_01.qtz");
  }
  QTemporaryDir dir;
  DataFiles files;
};

TEST_F(PointFileReading, RandomFilesReadAsItemByItem) {
  RandomPointFiles random(20261215);
  for (int n = 0; n < 600; ++n) {
    const std::string bytes = random.file();
    const QString name = write(bytes);
    const reference::Records want = reference::readItemByItem(files, name);
    ASSERT_TRUE(sameRecords(want, readChartRecords(files, name))) << "file " << n << ":\n" << bytes;
  }
}

// Every pair of label forms on two lines, the second plain where its label
// allows: an empty item is no text, an empty quoted one an empty text, and
// a repeated label is the same text either way.
TEST_F(PointFileReading, LabelFormsFollowingEachOtherReadAsItemByItem) {
  const char* forms[] = {"",         "\"\"",           "\"9000\"",        "9000",
                         " \"9000\"", "\"9,000\"",      "\"9000.0\"",      "\"\xFC\"",
                         "\"9000.001\"", "\"9000.002\"", "\"9000.0012\"", "\"9000.0013\"", "\"9001\""};
  for (const char* first : forms)
    for (const char* second : forms)
      for (bool minor : {false, true}) {
        const std::string line1 = std::string("\"a\",\"b\",1,2,3,4,") + (minor ? "\"20\"," : "") + first +
                                  (minor ? "" : ",\"20\"") + "\r\n";
        const std::string line2 = std::string("\"a\",\"b\",1,2,3,4,") + (minor ? "\"20\"," : "") + second +
                                  (minor ? "" : ",\"20\"") + "\r\n";
        const QString name = write("\"# demo data\"\r\n" + line1 + line2 + line2);
        EXPECT_TRUE(sameRecords(reference::readItemByItem(files, name), readChartRecords(files, name)))
            << line1 << line2;
      }
}

// Every spelling of a number a bare field may hold, in each of the four
// number fields of a line between two plain ones: plain decimals are read
// as they are scanned, the others as the runtime reads them.
TEST_F(PointFileReading, NumberSpellingsReadAsItemByItem) {
  const char* spellings[] = {"1206.08", "-2500", "+5", "-0", "0", "007", "0.000", ".5", "-.5", "5.", "-", "+",
                             ".", "-.", "E0", "e5", "D2", "1E", "1e+", "1.2.3", "1-2", "--1", "+-1",
                             "1e3", "1E-2", "1d2", "1.5", "2.5", "-2.5", "32767", "32768",
                             "-32768", "-32769", "123456789012345", "1234567890123456", "0000000000000001",
                             "000000000000001", "0.000000000000001", "0.0000000000000001", "3e38", "3.5e38",
                             "340282356779733661637539395458142568448", "12345678901234567890123",
                             "0.1234567890123456789012345"};
  for (const char* spelling : spellings)
    for (int field = 0; field < 4; ++field) {
      std::string numbers[] = {"1", "-10", "20.5", "1411.2"};
      numbers[field] = spelling;
      const std::string line = "\"0x00000000\",\"0x0000\"," + numbers[0] + ',' + numbers[1] + ',' + numbers[2] +
                               ',' + numbers[3] + ",\"9000\",\"-20\"\r\n";
      const std::string around = "\"0x00000000\",\"0x0000\",1,0,0,7,\"9000\",\"-20\"\r\n";
      const QString name = write("\"# demo data\"\r\n" + around + line + around);
      EXPECT_TRUE(sameRecords(reference::readItemByItem(files, name), readChartRecords(files, name))) << line;
    }
}

// The room made for a file's records is its count of line ends and one,
// whatever the file's length (blocks of sixteen bytes and a tail, and more
// than 255 blocks) and wherever its line ends lie.
TEST(RecordFileLines, CountsEveryLineEnd) {
  std::mt19937_64 rng(1215);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int n = 0; n < 300; ++n) {
    std::string bytes(std::size_t(n < 40 ? n : pick(0, 9000)), 'x');
    const int density = pick(0, 3);
    for (char& c : bytes)
      if (pick(0, 9) < density * 3) c = pick(0, 1) ? '\n' : char(pick(0, 255));
    if (n % 10 == 0) bytes.assign(std::size_t(pick(4000, 9000)), '\n');  // every byte a line end
    // A buffer not aligned to sixteen bytes.
    const std::string shifted = std::string(std::size_t(pick(0, 15)), '\n') + bytes;
    const QByteArrayView view(shifted.data() + (shifted.size() - bytes.size()), qsizetype(bytes.size()));
    EXPECT_EQ(lineCount(view), 1 + std::size_t(std::count(bytes.begin(), bytes.end(), '\n'))) << n;
  }
}

TEST_F(PointFileReading, DemoChartsReadAsItemByItem) {
  const QString demo = testpaths::sourceDir() + QStringLiteral("/data/demo");
  enginetest::useFolder(files, demo);
  const QStringList names = QDir(demo).entryList({QStringLiteral("X*_[0-9][0-9]*.qtz")});
  ASSERT_GT(names.size(), 20);
  for (const QString& name : names) {
    const reference::Records want = reference::readItemByItem(files, name);
    ASSERT_TRUE(want.usable()) << name.toStdString();
    EXPECT_TRUE(sameRecords(want, readChartRecords(files, name))) << name.toStdString();
  }
}

}  // namespace

namespace {

// A demo chart's record line with its item `item` (from 1) holding `text`.
std::string withItem(const std::string& line, int item, const std::string& text) {
  std::size_t from = 0;
  for (int n = 1; n < item; ++n) {
    bool quoted = false;
    while (from < line.size() && (quoted || line[from] != ',')) quoted ^= line[from++] == '"';
    ++from;
  }
  std::size_t to = from;
  bool quoted = false;
  while (to < line.size() && (quoted || (line[to] != ',' && line[to] != '\r'))) quoted ^= line[to++] == '"';
  const bool wasQuoted = from < line.size() && line[from] == '"';
  return line.substr(0, from) + (wasQuoted ? '"' + text + '"' : text) + line.substr(to);
}

}  // namespace

// Every number field of a record of the demo charts holding what a hand
// edit leaves there (a word, a lone exponent, a number beyond any, nothing):
// the fast reading and the item-by-item reading agree on every such file,
// and both call it damaged at that record, never reading the field as 0.
// The labels are numbers or empty: a word there is damage too.
TEST_F(PointFileReading, OneNumberFieldThatHoldsNoNumberIsDamageToBothReadings) {
  const QString demo = testpaths::sourceDir() + QStringLiteral("/data/demo");
  for (const char* chart : {"XJ100_01.qtz", "XJ100_02.qtz", "XT200_01.qtz"}) {
    QFile f(demo + "/" + chart);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string whole = f.readAll().toStdString();
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < whole.size();) {
      const std::size_t end = whole.find('\n', at);
      lines.push_back(whole.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at));
      at = end == std::string::npos ? whole.size() : end + 1;
    }
    const std::size_t middle = 1 + (lines.size() - 1) / 2;  // past the comment line
    for (int item = 3; item <= 8; ++item) {
      for (const char* text : {"abc", "E0", "-x", "-", "1e400", "1e39", "12abc", "14,700", "", "inf"}) {
        const bool label = item >= 7;
        if (label && !*text) continue;  // no label: a point of the first curve
        if (label && std::string(text) == "1e39") continue;    // a label is a Double: 1e39 is one
        if (label && std::string(text) == "14,700") continue;  // a label's comma is its decimal point
        SCOPED_TRACE(std::string(chart) + " item " + std::to_string(item) + " \"" + text + "\"");
        std::vector<std::string> damaged = lines;
        damaged[middle] = withItem(lines[middle], item, text);
        std::string bytes;
        for (const std::string& l : damaged) bytes += l;
        const QString name = write(bytes);
        const reference::Records want = reference::readItemByItem(files, name);
        const ChartRecords got = readChartRecords(files, name);
        EXPECT_TRUE(sameRecords(want, got));
        EXPECT_EQ(got.status, ChartFileStatus::Damaged);
        EXPECT_EQ(got.points.size(), middle - 1);
        EXPECT_TRUE(got.damage.startsWith(QString("record %1: ").arg(middle))) << got.damage.toStdString();
      }
    }
    // The whole file reads as before.
    const QString name = write(whole);
    EXPECT_EQ(readChartRecords(files, name).status, ChartFileStatus::Ok);
  }
}
