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
  bool damaged = false;  // its last line was cut short: the file broke off there
  int junk = 0;          // records that are no questionnaire line: left out
  QStringList junkWhy;   // each of them named: "record 4: its yes-points holds ..."
  // Question and radio lines kept whose yes-points are empty: they score 0
  // when answered yes, and are named ("line 2: its yes-points are empty").
  QStringList emptyPointsWhy;
  QString path;
  std::vector<int> lines;  // the line numbers read whole, in file order
  // The first line (in grid order) at which the points the lines can add
  // go beyond what a score holds; 0 when every total the lines can make is
  // held. Such a questionnaire cannot be scored.
  int unsummableLine = 0;
};

// Opens <fratName>.qtz on the questionnaire channel (from the data folder)
// and reads lines until the line numbered 60 or the end of the file, a
// record a line. A line numbered 0 or less, or above 60, is skipped and the
// reading goes on, as is a junk record (a field more or less, a line number
// or points that are no number, a group beyond any number), which is
// counted and named; the record after it is read as itself. A last line cut
// short is the file broken off there: the lines before it are kept. The
// channel is closed afterwards.
FratDefinitionRead readFratDefinition(DataFiles& files, const QString& fratName, RiskLineTable& table);

// The radio group or range-table number of a type code: the leading number
// after its first letter, rounded halves to even; 0 for a bare letter.
// Throws the overflow error for a number beyond the 16-bit range.
int riskLineGroup(const QString& code);

// The line (or grid row) a number field names: its leading number rounded
// halves to even, 0 when that lies outside 1..60.
int riskLineNumber(const QString& item);

// The first of `lines` (taken in grid order) at which the largest points the
// questionnaire's lines can add up to (a Q line's larger of its yes- and
// no-points, an R line's yes-points, each taken as a magnitude) go beyond a
// Single; 0 when no total the lines make can be beyond one.
int firstUnsummableLine(const RiskLineTable& table, std::vector<int> lines);

}  // namespace xev
