// The FRAT page's work with the central risk table: the merge of the leg's
// central answers while the page is built, the export of the whole table to
// the day's file, and the upload of the leg that ENTER ("Send") starts. Each
// brings the tunnel up, opens the risk database and closes it again.
#pragma once
#include <QSqlDatabase>
#include <QString>
#include <functional>

#include "server/databaseerror.h"
#include "server/databasejob.h"

namespace xev {

struct RiskPages;
class VbError;

// The risk database's selector on the server link.
inline constexpr int kRiskDatabase = 1;

// Brings the tunnel up and runs `work` on the risk database, waited for
// while the window goes on and tells the crew `doing`; `outcome` is what the
// work came to. A tunnel that could not start has told the crew.
enum class RiskDatabase { Reached, TunnelFailed, Unreachable };
RiskDatabase onRiskDatabase(RiskPages& p, DatabaseWork work, const QString& doing, DatabaseOutcome& outcome);

// Tunnel, risk database, then the merge of the leg's central answers into
// the line table and its airports into the trip page. When the database
// cannot be reached nothing is merged, the answers read before stand and the
// crew is told the server could not be reached (a tunnel that could not
// start has told them already).
void reloadCentralAnswers(RiskPages& p);

// The load merge (Index 0) or the export (any other value): the tunnel, the
// risk database and the statements, waited for while the window goes on,
// then what follows on the pages. A lost connection shows "The connection
// was not established. Please press MAIN and try again" titled "Error = "
// and its number and ends at once; another failure shows its own
// description under the same title and the operation ends with its usual
// ending. When the database could not be reached nothing has changed (a
// tunnel that could not start has told the crew).
RiskDatabase fTableRisk(RiskPages& p, int Index);

// The export; a database that cannot be reached is reported with the
// connection message (3709). Refused while another operation with the
// server is waited for.
void ExportRisk(RiskPages& p);


// ENTER on the FRAT page: saves the leg's answer file, then replaces the
// leg's rows in the central table in one transaction and mails the summary.
// Offline, or when the server cannot be reached, refuses the rows or stops
// answering, the crew is told the leg was not sent, the table keeps the leg
// as it was, nothing is mailed and ENTER stays lit for another try. A mail
// that fails after the leg was stored says so. Refused while another
// operation with the server is waited for.
void SendRiskLeg(RiskPages& p);

// Where tests step in: between the upload's delete and its inserts (on the
// upload's own connection and thread), and in place of the summary mail
// (handed the summary's text).
struct CentralRiskSeams {
  std::function<void(QSqlDatabase&)> afterDelete;
  std::function<void(const QString&)> sendMail;
};
CentralRiskSeams& centralRiskSeams();

}  // namespace xev
