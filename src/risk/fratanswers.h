// Answering the questionnaire: a click on a line's answer cell ticks,
// unticks, chooses or withdraws it and stamps the time; typed lines take a
// value key by key within their limits. Works on the line table alone; the
// page shows the rows these functions report as changed.
#pragma once
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "risk/risklines.h"

namespace xev {

inline constexpr int kBackspaceKey = 8;

// The answer time stamp: the UTC date and time as "YYYY/MM/DD hh:mm:ss AMPM"
// ("2024/03/05 02:07:09 PM").
QString answerTimeStamp(const QDateTime& utc);

// True for a line whose answer is typed (typed flag "Y").
bool isTypedLine(const RiskLine& line);

// A click on the answer cell of row r (1..60): every such click stamps the
// line's time; a tick line (question or radio kind, not typed, no radio
// marker) toggles between "1" and "0"; a radio line is chosen ("1"), which
// empties the other radio lines of its group, or, when already chosen, is
// withdrawn (empty). Returns the rows whose answers changed, r first.
std::vector<int> clickAnswerCell(RiskLineTable& lines, int r, int lastRow, const QString& timeStamp);

// The typed value of a line after one key: backspace removes the last
// character (nothing on an empty value), any other character is appended;
// with limits (yes- or no-points not 0) a value above the maximum empties
// the text. Empty optional: the key is refused (a double quote, or a control
// character other than backspace, which no answer may hold; or, on a line
// with limits, a character that makes the value no number).
std::optional<QString> typedValueAfterKey(const RiskLine& line, const QString& text, int keyAscii);

// What the crew is told of a key on a line with limits that the line does
// not take: refused because the value would be no number ("2a"), or taking
// the value above the line's maximum, which empties it ("20" on a line of 8
// to 16). Names the line and the value; empty for any other key.
QString typedKeyRefusal(const RiskLine& line, const QString& text, int keyAscii);

// A typed value once its entry is complete: with limits, a value below the
// minimum is emptied; otherwise the text stays.
QString completedTypedValue(const RiskLine& line, const QString& text);

// What the crew is told of a completed value that completedTypedValue
// empties ("6" on a line of 8 to 16), in the words of a refused key; empty
// when the value stands.
QString completedValueRefusal(const RiskLine& line, const QString& text);

}  // namespace xev
