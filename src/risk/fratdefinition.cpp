#include "risk/fratdefinition.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "datafiles/numberfield.h"
#include "datafiles/recordfile.h"
#include "datafiles/recordlines.h"
#include "platform/typednumber.h"
#include "platform/vberror.h"

namespace xev {

namespace {

struct DefinitionRecord {
  int number = 0;  // 0 when the line number is outside 1..60
  QString junk;    // why the record is no questionnaire line; empty for a line
  QString code, text;
  Single yes = 0, no = 0;
  bool emptyYes = false;  // its yes-points field holds nothing (read as 0)
  QString radio, typed, formula, help;
};

constexpr int kDefinitionItems = 13;  // prefix, prefix, then the record's eleven fields
enum Item { kNumber = 2, kCode, kText, kYes, kNo, kRadio, kTyped, kFormula, kHelp };

// Points of a questionnaire record: a number, or empty (0). Any other text
// ("many", random bytes) makes the record junk rather than points of 0.
Single points(const QString& item, const char* field) {
  if (item.trimmed().isEmpty()) return 0;
  return singleField(item, QLatin1String(field));
}

// Why a computed line's formula names no two lines (the line before its
// first colon, the line after its last); "" when it does. A formula of
// "abc:5" would otherwise subtract from line 0, which no crew answers, and
// one without a colon would add nothing: either a score without the line.
QString formulaFault(const QString& formula) {
  const qsizetype first = formula.indexOf(QLatin1Char(':'));
  const qsizetype last = formula.lastIndexOf(QLatin1Char(':'));
  auto isLine = [](const QString& part) {
    const std::optional<double> v = fieldNumber(part);
    return v && *v == std::floor(*v) && *v >= kFirstRiskLine && *v <= kLastRiskLine;
  };
  if (first >= 0 && isLine(formula.left(first)) && isLine(formula.mid(last + 1))) return {};
  return QStringLiteral("its formula holds \"%1\", no two line numbers a:b").arg(quotedEntry(formula));
}

// One line of the file as a record; `junk` says why it is none.
DefinitionRecord readRecord(const RecordLines::Line& line) {
  DefinitionRecord r;
  const QStringList& f = line.items;
  if (line.unclosed || f.size() != kDefinitionItems) {
    r.junk = QLatin1String(kRecordNotWhole);
    return r;
  }
  try {
    (void)numberField(f[kNumber], QStringLiteral("line number"));
    r.number = riskLineNumber(f[kNumber]);
    r.code = f[kCode];
    r.text = f[kText];
    r.yes = points(f[kYes], "yes-points");
    r.emptyYes = f[kYes].trimmed().isEmpty();
    r.no = points(f[kNo], "no-points");
  } catch (const FieldError& e) {
    r.junk = e.why();
    return r;
  }
  r.radio = f[kRadio];
  r.typed = f[kTyped];
  r.formula = f[kFormula];
  if (riskLineKind(r.code) == RiskLineKind::Computed) r.junk = formulaFault(r.formula);
  r.help = f[kHelp];
  return r;
}

// Stores what the line's kind keeps; the type code is kept for every kind.
void store(const DefinitionRecord& r, RiskLine& line) {
  line.FRATCode = r.code;
  const RiskLineKind kind = riskLineKind(r.code);
  if (kind == RiskLineKind::Other) return;
  line.FRATText = r.text;
  if (kind == RiskLineKind::Heading) return;
  line.FRATYes = r.yes;
  line.FRATNo = r.no;
  line.FRATRadio = r.radio;
  line.FRATTyped = r.typed;
  line.FRATGroup = riskLineGroup(r.code);
  line.FRATFormula = r.formula;
  if (kind != RiskLineKind::Computed) line.FRATHelp = r.help;
}

}  // namespace

int riskLineNumber(const QString& item) {
  const double v = Val(item);
  if (!(v > kFirstRiskLine - 1.5 && v < kLastRiskLine + 1.5)) return 0;  // far outside, or not a number
  const int n = CInt(v);
  return n >= kFirstRiskLine && n <= kLastRiskLine ? n : 0;
}

int riskLineGroup(const QString& code) { return CInt(Val(Mid(code, 2))); }

int firstUnsummableLine(const RiskLineTable& table, std::vector<int> lines) {
  std::sort(lines.begin(), lines.end());
  double most = 0;  // the largest magnitude a total can reach so far
  for (int n : lines) {
    const RiskLine& line = table[n];
    switch (riskLineKind(line.FRATCode)) {
      case RiskLineKind::Question: most += std::max(std::fabs(line.FRATYes), std::fabs(line.FRATNo)); break;
      case RiskLineKind::Radio: most += std::fabs(line.FRATYes); break;
      default: break;
    }
    if (!(most <= FLT_MAX)) return n;
  }
  return 0;
}

FratDefinitionRead readFratDefinition(DataFiles& files, const QString& fratName, RiskLineTable& table) {
  FratDefinitionRead read;
  const int channel = files.FileNumber(QStringLiteral("FRAT"));
  files.StripJunk(fratName + QStringLiteral(".qtz"), channel);
  Channel& ch = files.channel(channel);
  if (!ch.isOpen()) return read;
  read.opened = true;
  read.path = ch.path();
  // Onto the comma after the prefix the opener consumed; a first record cut
  // after that prefix is read as the line it is.
  ch.seek(ch.firstRecordStart());
  // A record a line: a line that is no questionnaire line is left out and
  // the next is read as itself, never shifted by the damage before it.
  RecordLines lines(ch);
  int last = 0, records = 0;
  while (last < kLastRiskLine) {
    const std::optional<RecordLines::Line> line = lines.next();
    if (!line) break;
    ++records;
    // The file's last line, cut short: the file broke off there.
    const bool cut = (line->unclosed || line->items.size() < kDefinitionItems) && ch.atEnd();
    if (cut) {
      read.damaged = true;
      break;
    }
    DefinitionRecord r = readRecord(*line);
    if (r.junk.isEmpty() && r.number != 0) {
      RiskLine stored = table[r.number];
      // The group may overflow: the slot stays as it was, and the line is junk.
      if (resumeNext([&] { store(r, stored); }) != 0)
        r.junk = QStringLiteral("its type code names a group beyond any number");
      else
        table[r.number] = stored;
    }
    if (!r.junk.isEmpty()) {
      ++read.junk;
      read.junkWhy << QStringLiteral("record ") + QString::number(records) + QStringLiteral(": ") + r.junk;
      continue;
    }
    if (r.number == 0) continue;
    last = r.number;
    read.lines.push_back(r.number);
    // A question's or a radio choice's yes-points are what it scores: an
    // empty field scores 0, as the leading-number rule reads it, but is
    // named, since a line that scores nothing may drop the leg into a
    // milder approval. A heading's, a value line's or a computed line's
    // points score nothing.
    const RiskLineKind kind = riskLineKind(r.code);
    if (r.emptyYes && (kind == RiskLineKind::Question || kind == RiskLineKind::Radio))
      read.emptyPointsWhy << QStringLiteral("line ") + QString::number(r.number) +
                                 (kind == RiskLineKind::Radio ? QStringLiteral(": its points are empty")
                                                              : QStringLiteral(": its yes-points are empty"));
  }
  ch.close();
  read.unsummableLine = firstUnsummableLine(table, read.lines);
  return read;
}

}  // namespace xev
