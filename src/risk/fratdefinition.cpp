#include "risk/fratdefinition.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/vberror.h"

namespace xev {

namespace {

struct DefinitionRecord {
  int number = 0;  // 0 when the line number is outside 1..60
  bool junk = false;  // a line number or points that are no number
  QString code, text;
  Single yes = 0, no = 0;
  QString radio, typed, formula, help;
};

// A number field of a questionnaire record: a number, or empty (0). Any
// other text ("many", random bytes) makes the record junk.
bool isNumberField(const QString& item) { return item.trimmed().isEmpty() || IsNumeric(item); }

DefinitionRecord readRecord(Channel& ch) {
  DefinitionRecord r;
  (void)ch.readItem();  // record prefix
  (void)ch.readItem();
  const QString number = ch.readItem();
  r.junk = number.trimmed().isEmpty() || !IsNumeric(number);
  r.number = riskLineNumber(number);
  r.code = ch.readItem();
  r.text = ch.readItem();
  const std::int64_t points = ch.position();
  r.junk = r.junk || !isNumberField(ch.readItem()) || !isNumberField(ch.readItem());
  ch.seek(points);
  r.yes = readRiskPoints(ch);
  r.no = readRiskPoints(ch);
  r.radio = ch.readItem();
  r.typed = ch.readItem();
  r.formula = ch.readItem();
  r.help = ch.readItem();
  (void)ch.readItem();  // fields 10 and 11 are not kept
  (void)ch.readItem();
  // A file cut inside the record's last field is cut all the same.
  if (ch.lastItemUnclosed()) throw VbError(kErrPastEnd, QStringLiteral("Input past end of file"));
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

Single readRiskPoints(Channel& ch) { return FieldSingle(ch.readItem()); }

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
  if (!ch.atEnd()) ch.stepBack();  // onto the comma after the prefix the opener consumed
  int last = 0;
  while (last < kLastRiskLine && !ch.atEnd()) {
    DefinitionRecord r;
    const int err = resumeNext([&] {
      r = readRecord(ch);
      if (r.number != 0 && !r.junk) {
        RiskLine line = table[r.number];
        store(r, line);  // the group may overflow: the slot stays as it was
        table[r.number] = line;
      }
    });
    if (err != 0) {
      read.damaged = true;
      break;
    }
    if (r.junk) {
      ++read.junk;
      continue;
    }
    if (r.number == 0) continue;
    last = r.number;
    read.lines.push_back(r.number);
  }
  ch.close();
  read.unsummableLine = firstUnsummableLine(table, read.lines);
  return read;
}

}  // namespace xev
