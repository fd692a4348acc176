// The FRAT page's work with the central risk table: the merge of the leg's
// central answers while the page is built, the export of the whole table to
// the day's file, and the upload of the leg that ENTER ("Send") starts. Each
// brings the tunnel up, opens the risk database and closes it again.
#pragma once
#include <QString>
#include <functional>

#include "comms/databaseerror.h"

namespace xev {

class Form1;
class VbError;

// Tunnel, risk database, then the merge of the leg's central answers into
// the line table and its airports into the trip page. When the database
// cannot be opened nothing is merged, the answers read before stand and the
// crew is told the server could not be reached (a tunnel that could not
// start has told them already).
void reloadCentralAnswers(Form1& f);

// The load merge (Index 0) or the export (any other value), with RiskConn
// open; closes it. A lost connection shows "The connection was not
// established. Please press MAIN and try again" titled "Error = " and its
// number and ends at once; another failure shows its own description under
// the same title and the operation ends with its usual ending.
void fTableRisk(Form1& f, int Index);

// Tunnel, risk database, then the export; a database that cannot be opened
// is reported with the connection message (3709).
void ExportRisk(Form1& f);

// The risk database's selector on the server link.
inline constexpr int kRiskDatabase = 1;

// Brings the tunnel up and opens the risk database. False when that failed:
// a tunnel that could not start has told the crew already; a database that
// could not be opened is let go and reported with the connection message
// (3709).
bool openRiskDatabaseOrReport(Form1& f);

// ENTER on the FRAT page: saves the leg's answer file, then replaces the
// leg's rows in the central table in one transaction and mails the summary.
// Offline, or when the server cannot be reached or refuses the rows, the
// crew is told the leg was not sent, the table keeps the leg as it was,
// nothing is mailed and ENTER stays lit for another try.
void SendRiskLeg(Form1& f);

// Where tests step in: between the upload's delete and its inserts, and in
// place of the summary mail (handed the summary's text).
struct CentralRiskSeams {
  std::function<void()> afterDelete;
  std::function<void(Form1&, const QString&)> sendMail;
};
CentralRiskSeams& centralRiskSeams();

}  // namespace xev
