// The leg answer file RA-<trip>-<leg>.qtz in the aircraft folder: one record
// per grid row of the FRAT page (row, type code, answer time, answer), no
// record prefix, so that the leg's answers come back when it is opened again.
#pragma once
#include <QString>

#include "datafiles/channel.h"
#include "datafiles/unreadablefiles.h"
#include "risk/risklines.h"

namespace xev {

// "RA-" & trip & "-" & leg & ".qtz".
QString legFileName(const QString& trip, const QString& leg);

// The leg file's path in `acFolder`; empty when the trip or leg number
// cannot stand in a file name (only letters, digits, blanks, "-", "_" and
// "." are allowed) or the path would leave the folder.
QString legFilePath(const QString& acFolder, const QString& trip, const QString& leg);

// The file's text: records for rows 1..lastRow (at most 60).
QString legFileContents(const RiskLineTable& lines, int lastRow);

// The leg's file is read whenever its page is built: one that could not be
// read is kept from saves until it has been.
Rereading legFileRereading();

// Replaces the file whole (a temporary file renamed over the old one).
// Throws the data-file layer's errors when it cannot be written; the old
// file then stays as it was.
void writeLegFile(const QString& path, const RiskLineTable& lines, int lastRow);

struct LegFileRead {
  int records = 0;       // records whose answer and time were taken
  bool damaged = false;  // nothing was taken from the file
  QString why;           // what is damaged: "record 3 names no row 1 to 60"
};

// Reads the file on `ch` into the answers and times of the line table, each
// record by its row number; lines without a record keep what they had. A
// file the program cannot have written (a record cut short, of other than
// four fields, for no row 1..60 or holding a control character, or no
// record at all) is damaged, and nothing of it is taken. Throws when the
// file cannot be opened. The channel is closed afterwards.
LegFileRead readLegFile(Channel& ch, const QString& path, RiskLineTable& lines);

}  // namespace xev
