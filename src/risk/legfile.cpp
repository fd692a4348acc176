#include "risk/legfile.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include "datafiles/filenames.h"
#include "datafiles/recordwriter.h"
#include "platform/typednumber.h"
#include "platform/vberror.h"
#include "risk/fratdefinition.h"

namespace xev {

QString legFileName(const QString& trip, const QString& leg) {
  return QStringLiteral("RA-") + trip + QLatin1Char('-') + leg + QStringLiteral(".qtz");
}

QString legFilePath(const QString& acFolder, const QString& trip, const QString& leg) {
  if (!isSafeFileNamePart(trip) || !isSafeFileNamePart(leg)) return {};
  return safeJoin(acFolder, legFileName(trip, leg));
}

QString legFileContents(const RiskLineTable& lines, int lastRow) {
  RecordWriter w;
  const int last = std::min(lastRow, kLastRiskLine);
  for (int i = kFirstRiskLine; i <= last; ++i) {
    const RiskLine& line = lines[i];
    w.begin(false).integer(i).text(line.FRATCode).text(line.FRATTime).text(line.FRATAnswer).end();
  }
  return w.contents();
}

Rereading legFileRereading() {
  return {QStringLiteral("when the leg was last opened"), QStringLiteral("open the leg again")};
}

void writeLegFile(const QString& path, const RiskLineTable& lines, int lastRow) {
  writeWholeFile(path, legFileContents(lines, lastRow));
}

namespace {
constexpr int kLegFields = 4;  // row, type code, answer time, answer

// The row of a record as the program writes it: a bare whole number 1..60;
// 0 for anything else.
int legRow(const QString& item, bool quoted) {
  static const QRegularExpression kDigits(QStringLiteral("^[0-9]{1,2}$"));
  const QString t = item.trimmed();
  if (quoted || !kDigits.match(t).hasMatch()) return 0;
  const int n = t.toInt();
  return n >= kFirstRiskLine && n <= kLastRiskLine ? n : 0;
}

// A control character the writer never writes: the file is not the program's.
bool holdsControlCharacter(const QString& text) { return std::any_of(text.begin(), text.end(), isUnwrittenControl); }

struct SavedAnswer {
  int row = 0;
  QString time, answer;
};
}  // namespace

LegFileRead readLegFile(Channel& ch, const QString& path, RiskLineTable& lines) {
  LegFileRead read;
  ch.open(path);
  std::vector<SavedAnswer> answers;
  // One record a line: a line is read whole, so that a record of too many
  // or too few fields is seen as such and never shifts the fields of the
  // records after it onto other rows.
  while (!ch.atEnd()) {
    const std::int64_t p0 = ch.position();
    const QString text = ch.readLine();
    const std::int64_t p1 = ch.position();
    if (text.trimmed().isEmpty()) continue;
    const QString record = QStringLiteral("record ") + QString::number(answers.size() + 1);
    ch.seek(p0);
    QStringList items;
    bool rowQuoted = false, cut = false;
    while (ch.position() < p1) {
      QString item;
      if (resumeNext([&] { item = ch.readItem(); }) != 0) break;
      if (items.isEmpty()) rowQuoted = ch.lastItemQuoted();
      cut = cut || ch.lastItemUnclosed();
      items << item;
    }
    ch.seek(p1);
    if (cut || items.size() != kLegFields) {
      read.why = record + QStringLiteral(" is cut short or does not have its four fields");
      break;
    }
    SavedAnswer a{legRow(items[0], rowQuoted), items[2], items[3]};
    if (a.row == 0) {
      read.why = record + QStringLiteral(" names no row 1 to 60 (\"") + quotedEntry(items[0]) + QStringLiteral("\")");
      break;
    }
    if (std::any_of(items.begin(), items.end(), holdsControlCharacter)) {
      read.why = record + QStringLiteral(" holds a control character");
      break;
    }
    answers.push_back(a);
  }
  ch.close();
  // The program writes a record for every row of the page: a file without
  // one is as damaged as a cut one.
  if (read.why.isEmpty() && answers.empty()) read.why = QStringLiteral("it holds no record");
  read.damaged = !read.why.isEmpty();
  // Nothing of a damaged file is taken: answers read up to the damage would
  // stand beside lines left unanswered as if the crew had answered "no".
  if (read.damaged) return read;
  for (const SavedAnswer& a : answers) {
    lines[a.row].FRATAnswer = a.answer;
    lines[a.row].FRATTime = a.time;
  }
  read.records = int(answers.size());
  return read;
}

}  // namespace xev
