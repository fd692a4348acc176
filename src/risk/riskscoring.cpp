#include "risk/riskscoring.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "datafiles/numberfield.h"
#include "datafiles/recordfile.h"
#include "platform/typednumber.h"
#include "platform/vberror.h"
#include "risk/fratdefinition.h"

namespace xev {

namespace {

struct RangeRecord {
  Single low = 0, high = 0, points = 0;
};

struct ApprovalRecord {
  Single low = 0, high = 0;
  QString approval, recipient;
};

template <typename Record>
struct TableScan {
  bool readable = false;  // opened, not empty, and every record read whole
  std::optional<Record> match;
  QString damage;  // what is damaged in a table found but not read whole
};

// Scans a table of the score channel from its first record for the first
// record `holds` accepts, and reads on to the end: a table is readable only
// when it was found, holds at least one record and every record reads whole.
// A record that does not read ends the reading (the fields after it would
// be shifted). Nothing of a table that is not readable is used: its points
// or approval would stand beside the message as if they were sound.
template <typename Record, typename ReadOne, typename Holds>
TableScan<Record> scanTable(DataFiles& files, const QString& fileName, ReadOne readOne, Holds holds) {
  TableScan<Record> scan;
  const int channel = files.FileNumber(QStringLiteral("RASCORE"));
  files.StripJunk(fileName, channel);
  Channel& ch = files.channel(channel);
  if (!ch.isOpen()) return scan;
  int records = 0;
  bool whole = !ch.firstRecordCut();
  if (!whole) scan.damage = QStringLiteral("record 1: ") + QLatin1String(kRecordNotWhole);
  if (whole && !ch.atEnd()) ch.stepBack();
  while (whole && !ch.atEnd()) {
    Record r;
    const QString record = QStringLiteral("record ") + QString::number(records + 1);
    try {
      r = readOne(ch);
      // A record whose last field lost its closing quote was cut there; so
      // may a bare last number the file ends in.
      if (ch.lastItemUnclosed()) throw VbError(kErrPastEnd, QStringLiteral("Input past end of file"));
      if (lastItemMayBeCut(ch)) throw VbError(kErrPastEnd, QLatin1String(kLastFieldCut));
    } catch (const VbError& e) {
      whole = false;
      scan.damage = record + QStringLiteral(": ") + recordReadFault(e);
      break;
    }
    ++records;
    if (!scan.match && holds(r)) scan.match = r;
  }
  if (whole && records == 0) scan.damage = QStringLiteral("it holds no record");
  scan.readable = whole && records > 0;
  if (!scan.readable) scan.match.reset();
  ch.close();
  return scan;
}

// A bound or points of a score table: a number, written bare or between
// quotes as any number item may be. A text there ("abc") is a damaged
// record, never a range of 0 to 0.
Single readTableNumber(Channel& ch, const char* field) {
  const QString name = QLatin1String(field);
  return singleField(ch.readItem(), name);
}

RangeRecord readRange(Channel& ch) {
  RangeRecord r;
  (void)ch.readItem();  // record prefix
  (void)ch.readItem();
  r.low = readTableNumber(ch, "lowest difference");
  r.high = readTableNumber(ch, "highest difference");
  r.points = readTableNumber(ch, "points");
  return r;
}

ApprovalRecord readApproval(Channel& ch) {
  ApprovalRecord r;
  (void)ch.readItem();
  (void)ch.readItem();
  r.low = readTableNumber(ch, "lowest total");
  r.high = readTableNumber(ch, "highest total");
  r.approval = ch.readItem();
  r.recipient = ch.readItem();
  return r;
}

std::optional<int> formulaLine(const QString& part) {
  int n = -1;
  if (resumeNext([&] { n = CInt(Val(part)); }) != 0) return std::nullopt;
  if (n < 0 || n > kLastRiskLine) return std::nullopt;
  return n;
}

// The two lines a computed line's formula names: the line before its first
// colon, and the line after its last.
std::optional<std::pair<int, int>> formulaSources(const QString& formula) {
  const int first = formula.indexOf(QLatin1Char(':'));
  if (first < 0) return std::nullopt;
  const int last = formula.lastIndexOf(QLatin1Char(':'));
  const std::optional<int> a = formulaLine(formula.left(first));
  const std::optional<int> b = formulaLine(formula.mid(last + 1));
  if (!a || !b) return std::nullopt;
  return std::pair{*a, *b};
}

// Notes in `waiting` (once each) the lines of a computed line's formula
// whose answer holds no number: an empty answer, or one still being typed
// ("-", "."). True when there is one.
bool noteUnansweredSources(std::vector<int>& waiting, const RiskLineTable& lines, const QString& formula) {
  const std::optional<std::pair<int, int>> sources = formulaSources(formula);
  if (!sources) return false;
  bool waits = false;
  for (const int n : {sources->first, sources->second}) {
    if (typedNumber(lines[n].FRATAnswer)) continue;
    waits = true;
    if (std::find(waiting.begin(), waiting.end(), n) == waiting.end()) waiting.push_back(n);
  }
  return waits;
}

void noteUnreadable(RiskScoreResult& out, const QString& fileName, const QString& damage) {
  if (out.unreadableTables.contains(fileName)) return;
  out.unreadableTables.append(fileName);
  out.tableDamage.append(damage);
}

}  // namespace

std::optional<int> computedDifference(const RiskLineTable& lines, const QString& formula) {
  const std::optional<std::pair<int, int>> sources = formulaSources(formula);
  if (!sources) return std::nullopt;
  // Named, not bound: a lambda may not capture a structured binding in the
  // C++ every compiler of the project takes.
  const int a = sources->first;
  const int b = sources->second;
  int d = 0;
  const int err = resumeNext([&] { d = CInt(Val(lines[a].FRATAnswer) - Val(lines[b].FRATAnswer)); });
  if (err != 0) return std::nullopt;
  return d;
}

RiskScoreResult scoreRisk(const RiskLineTable& lines, int lastRow, DataFiles& files, const QString& fratName) {
  RiskScoreResult out;
  Single total = 0;
  // Adds a line's points; false when the total goes beyond a Single.
  const auto add = [&](Single points) { return resumeNext([&] { total = CSng(double(total) + points); }) == 0; };
  const int last = std::min(lastRow, kLastRiskLine);
  for (int i = kFirstRiskLine; i <= last && out.overflowLine == 0; ++i) {
    const RiskLine& line = lines[i];
    switch (riskLineKind(line.FRATCode)) {
      case RiskLineKind::Question:
        if (!add(line.FRATAnswer == QLatin1String("1") ? line.FRATYes : line.FRATNo)) out.overflowLine = i;
        break;
      case RiskLineKind::Radio:
        if (line.FRATAnswer == QLatin1String("1") && !add(line.FRATYes)) out.overflowLine = i;
        break;
      case RiskLineKind::Computed: {
        const std::optional<int> d = computedDifference(lines, line.FRATFormula);
        if (!d) break;
        // An answer nobody typed is no 0: the difference waits for it. The
        // table is still read, so that its damage is named at once.
        const bool waits = noteUnansweredSources(out.unansweredLines, lines, line.FRATFormula);
        const QString table = QStringLiteral("C") + CStr(line.FRATGroup) + QStringLiteral(".qtz");
        const auto scan = scanTable<RangeRecord>(files, table, readRange, [&](const RangeRecord& r) {
          return r.low <= *d && *d <= r.high;
        });
        if (!scan.readable) noteUnreadable(out, table, scan.damage);
        if (waits) break;
        if (scan.match && !add(scan.match->points)) {
          out.overflowLine = i;
          out.overflowTable = table;
        }
        break;
      }
      default:
        break;
    }
  }
  if (out.overflowLine != 0 || !out.unreadableTables.isEmpty() || !out.unansweredLines.empty()) {
    // No total, so no range of the approval table holds it: a total without
    // the points of a table that could not be read would be lower than the
    // leg's, and could fall in an approval it does not deserve.
    out.scoreText = QStringLiteral("Pending");
    return out;
  }
  out.total = total;
  out.scoreText = plainDecimal(total);

  const QString approvals = fratName + QStringLiteral("Result.qtz");
  const auto scan = scanTable<ApprovalRecord>(files, approvals, readApproval, [&](const ApprovalRecord& r) {
    return r.low <= total && total <= r.high;
  });
  if (!scan.readable) noteUnreadable(out, approvals, scan.damage);
  if (scan.match) {
    out.approvalFound = true;
    out.approval = scan.match->approval;
    out.mailTo = scan.match->recipient;
  }
  return out;
}

RiskScoreResult checkRiskTables(const RiskLineTable& lines, int lastRow, DataFiles& files, const QString& fratName) {
  RiskScoreResult out;
  const auto none = [](const auto&) { return false; };
  const int last = std::min(lastRow, kLastRiskLine);
  for (int i = kFirstRiskLine; i <= last; ++i) {
    const RiskLine& line = lines[i];
    // A line whose formula names no two lines adds nothing and reads no table.
    if (riskLineKind(line.FRATCode) != RiskLineKind::Computed || !formulaSources(line.FRATFormula)) continue;
    const QString table = QStringLiteral("C") + CStr(line.FRATGroup) + QStringLiteral(".qtz");
    if (out.unreadableTables.contains(table)) continue;
    const auto scan = scanTable<RangeRecord>(files, table, readRange, none);
    if (!scan.readable) noteUnreadable(out, table, scan.damage);
  }
  const QString approvals = fratName + QStringLiteral("Result.qtz");
  const auto scan = scanTable<ApprovalRecord>(files, approvals, readApproval, none);
  if (!scan.readable) noteUnreadable(out, approvals, scan.damage);
  return out;
}

QString plainDecimal(Single value) {
  const QString text = CStr(value);
  if (!text.contains(QLatin1Char('E'))) return text;
  // The digits CStr keeps, written out without an exponent.
  const double v = text.toDouble();
  const int exponent = int(std::floor(std::log10(std::fabs(v))));
  QString plain = QString::number(v, 'f', std::max(0, 6 - exponent));
  if (plain.contains(QLatin1Char('.'))) {
    while (plain.endsWith(QLatin1Char('0'))) plain.chop(1);
    if (plain.endsWith(QLatin1Char('.'))) plain.chop(1);
  }
  return plain;
}

}  // namespace xev
