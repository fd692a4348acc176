#include "risk/fratanswers.h"

#include <cfloat>
#include <cmath>

#include "platform/typednumber.h"
#include "platform/vberror.h"

namespace xev {

namespace {

const QString kChosen = QStringLiteral("1");
const QString kUnticked = QStringLiteral("0");

bool hasLimits(const RiskLine& line) { return line.FRATYes != 0 || line.FRATNo != 0; }

// The leading number of a typed value as a Single; a number too large for
// one counts as infinitely large, of its sign.
double leadingSingle(const QString& text) {
  double v = 0;
  if (resumeNext([&] { v = Val(text); }) != 0) v = text.trimmed().startsWith(QLatin1Char('-')) ? -HUGE_VAL : HUGE_VAL;
  if (std::fabs(v) > FLT_MAX) return v < 0 ? -HUGE_VAL : HUGE_VAL;
  return double(Sng(v));
}

// Lines that show an answer cell with a picture or a typed value.
bool showsAnswerCell(const RiskLine& line) {
  const RiskLineKind k = riskLineKind(line.FRATCode);
  return k == RiskLineKind::Question || k == RiskLineKind::Value || k == RiskLineKind::Radio;
}

}  // namespace

QString answerTimeStamp(const QDateTime& utc) {
  return Format(utc.toUTC(), u"YYYY/MM/DD hh:mm:ss AMPM");
}

bool isTypedLine(const RiskLine& line) { return line.FRATTyped == QLatin1String("Y"); }

std::vector<int> clickAnswerCell(RiskLineTable& lines, int r, int lastRow, const QString& timeStamp) {
  std::vector<int> changed;
  RiskLine& line = lines[r];
  line.FRATTime = timeStamp;
  const RiskLineKind kind = riskLineKind(line.FRATCode);
  if ((kind != RiskLineKind::Question && kind != RiskLineKind::Radio) || !line.FRATTyped.isEmpty()) return changed;
  changed.push_back(r);
  if (line.FRATRadio.isEmpty()) {
    line.FRATAnswer = line.FRATAnswer == kChosen ? kUnticked : kChosen;
    return changed;
  }
  if (line.FRATAnswer == kChosen) {
    line.FRATAnswer.clear();  // withdrawn: the group has no choice
    return changed;
  }
  // A choice empties the other radio lines of its group; lines without a
  // radio marker are no choices and keep their answers.
  const int last = std::min(lastRow, kLastRiskLine);
  for (int j = kFirstRiskLine; j <= last; ++j) {
    RiskLine& other = lines[j];
    if (j == r || other.FRATGroup != line.FRATGroup || other.FRATRadio.isEmpty() || !showsAnswerCell(other))
      continue;
    if (!other.FRATAnswer.isEmpty()) changed.push_back(j);
    other.FRATAnswer.clear();
  }
  line.FRATAnswer = kChosen;
  return changed;
}

std::optional<QString> typedValueAfterKey(const RiskLine& line, const QString& text, int keyAscii) {
  QString out = text;
  if (keyAscii == kBackspaceKey) {
    out.chop(1);
  } else {
    if (keyAscii < 0x20 || keyAscii == 0x7F || keyAscii == '"') return std::nullopt;
    out += QChar(keyAscii);
  }
  // A line with limits takes a number: a key that makes its value none
  // ("2a", "1e") is refused, rather than scored as the leading number.
  if (keyAscii != kBackspaceKey && hasLimits(line) && !isNumberBeingTyped(out) && !xev::typedNumber(out))
    return std::nullopt;
  if (hasLimits(line) && leadingSingle(out) > double(line.FRATYes)) out.clear();
  return out;
}

QString completedTypedValue(const RiskLine& line, const QString& text) {
  if (hasLimits(line) && leadingSingle(text) < double(line.FRATNo)) return {};
  return text;
}

namespace {
// One way of saying that a line does not take a value, whatever the reason:
// no number, above the maximum, below the minimum.
QString notTakenMessage(const RiskLine& line, const QString& value) {
  return QStringLiteral("The answer to \"%1\" takes a number from %2 to %3: \"%4\" is not one.")
      .arg(line.FRATText.trimmed(), CStr(line.FRATNo), CStr(line.FRATYes), quotedEntry(value));
}
}  // namespace

QString typedKeyRefusal(const RiskLine& line, const QString& text, int keyAscii) {
  if (!isTypedLine(line) || !hasLimits(line) || keyAscii == kBackspaceKey) return {};
  if (keyAscii < 0x20 || keyAscii == 0x7F || keyAscii == '"') return {};
  const std::optional<QString> after = typedValueAfterKey(line, text, keyAscii);
  // Taken: said only when the value went above the maximum and was emptied.
  if (after && !after->isEmpty()) return {};
  return notTakenMessage(line, text + QChar(keyAscii));
}

QString completedValueRefusal(const RiskLine& line, const QString& text) {
  if (!isTypedLine(line) || text.isEmpty() || !completedTypedValue(line, text).isEmpty()) return {};
  return notTakenMessage(line, text);
}

}  // namespace xev
