// The line table of the flight risk assessment: one slot per questionnaire
// line, indexed by line number 0..60 (slot 0 is the grid's heading row and
// holds no line). Grid row n of the FRAT page always shows line n. Points are
// the questionnaire's own units (a score has no physical unit).
#pragma once
#include <QChar>
#include <QString>
#include <array>

#include "platform/vbtext.h"

namespace xev {

inline constexpr int kFirstRiskLine = 1;
inline constexpr int kLastRiskLine = 60;
inline constexpr int kRiskLineSlots = kLastRiskLine + 1;

struct RiskLine {
  QString FRATCode;     // type code: kind letter, optionally a group number
  QString FRATText;     // item text (heading text of a G line)
  Single FRATYes = 0;   // yes-points; on a typed line the largest value accepted
  Single FRATNo = 0;    // no-points; on a typed line the smallest value accepted
  QString FRATRadio;    // not empty: one choice of a radio group
  QString FRATTyped;    // "Y": the answer is typed, not ticked
  int FRATGroup = 0;    // radio group, or range-table number of a C line
  QString FRATFormula;  // "a:b" of a C line: typed answer of a minus that of b
  QString FRATHelp;     // help text shown for the line's item cell
  QString FRATAnswer;   // "1", "0", a typed value, or empty when unanswered
  QString FRATTime;     // when the answer was last given
};

// Kinds of line, by the first letter of the type code.
enum class RiskLineKind { Heading, Question, Value, Radio, Computed, Other };
RiskLineKind riskLineKind(const QString& code);

// The answer-cell picture a tick or radio line shows.
enum class AnswerPicture { None, Checked, UnChecked, Radio, UnRadio };
// By the radio marker and the leading number of the answer (0 and an empty
// answer are unticked).
AnswerPicture answerPicture(const RiskLine& line);
// The picture's file name in the bitmap folder ("Checked.bmp" ...).
QString answerPictureFile(AnswerPicture p);

class RiskLineTable {
 public:
  // Slot n; a number outside 0..60 raises the subscript error.
  RiskLine& operator[](int n);
  const RiskLine& operator[](int n) const;
  // Every field of every slot cleared, except type code and item text, which
  // each build sets again line by line.
  void clearForBuild();

 private:
  std::array<RiskLine, kRiskLineSlots> lines_;
};

// What the risk assessment keeps between its procedures and shares with the
// printed report, the mail and the central upload.
struct RiskState {
  RiskLineTable lines;
  QString RiskMailTo;  // recipient the score chose; empty when no range matched
};

}  // namespace xev
