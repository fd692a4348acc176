// The company's risk questionnaire <FRATName>.qtz, read into the line table.
// Each record holds, after the record prefix, 11 fields: line number, type
// code, item text, yes-points, no-points, radio marker, typed flag, formula,
// help text and two fields that are read and not kept. Which fields a line
// keeps depends on its kind (heading, question, value, radio, computed).
#pragma once
#include <QString>
#include <vector>

#include "datafiles/datafiles.h"
#include "risk/risklines.h"

namespace xev {

struct FratDefinitionRead {
  bool opened = false;   // the file was found and could be read
  bool damaged = false;  // a record was cut short or held a number out of range
  int junk = 0;          // records whose line number or points are no number: left out
  QStringList junkWhy;   // each of them named: "record 4: its yes-points hold ..."
  QString path;
  std::vector<int> lines;  // the line numbers read whole, in file order
  // The first line (in grid order) at which the points the lines can add
  // go beyond what a score holds; 0 when every total the lines can make is
  // held. Such a questionnaire cannot be scored.
  int unsummableLine = 0;
};

// Opens <fratName>.qtz on the questionnaire channel (from the data folder)
// and reads lines until the line numbered 60 or the end of the file. A line
// numbered 0 or less, or above 60, is skipped and the reading goes on, as
// is a junk record (its line number or points no number), which is counted;
// a damaged record ends the reading and the lines before it are kept. The
// channel is closed afterwards.
FratDefinitionRead readFratDefinition(DataFiles& files, const QString& fratName, RiskLineTable& table);

// The radio group or range-table number of a type code: the leading number
// after its first letter, rounded halves to even; 0 for a bare letter.
// Throws the overflow error for a number beyond the 16-bit range.
int riskLineGroup(const QString& code);

// The line (or grid row) a number field names: its leading number rounded
// halves to even, 0 when that lies outside 1..60.
int riskLineNumber(const QString& item);

// The next item of a risk table as points or a range bound: its leading
// number in single precision. Throws the overflow error for a number no
// Single can hold (or a text spelling an infinity), rather than score with an
// infinite value.
Single readRiskPoints(Channel& ch);

// The first of `lines` (taken in grid order) at which the largest points the
// questionnaire's lines can add up to (a Q line's larger of its yes- and
// no-points, an R line's yes-points, each taken as a magnitude) go beyond a
// Single; 0 when no total the lines make can be beyond one.
int firstUnsummableLine(const RiskLineTable& table, std::vector<int> lines);

}  // namespace xev
