#include "risk/centralrisk.h"

#include <memory>

#include "datafiles/datafiles.h"
#include "comms/resultmail.h"
#include "comms/risksummarymail.h"
#include "server/serverlink.h"
#include "server/sqlvalues.h"
#include "datafiles/recordwriter.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "platform/vberror.h"
#include "risk/centralriskexport.h"
#include "risk/centralriskmerge.h"
#include "risk/centralrisktable.h"
#include "risk/fratpage.h"
#include "risk/riskpage.h"
#include "risk/riskpagecontext.h"

namespace xev {

namespace {

const QString kAfterCentralWork = QStringLiteral("A1");
const QString kSending = QStringLiteral("A1B3");         // Main, Print
const QString kSendAgain = QStringLiteral("A1B3C1");     // and ENTER, to try again
// What the window tells the crew it waits for.
const QString kReadingLeg = QStringLiteral("Reading this leg's answers from the company server...");
const QString kReadingTable = QStringLiteral("Reading the central risk table for the export...");
const QString kSendingLeg = QStringLiteral("Sending the risk assessment to the company server...");

// The questionnaire name becomes the table's name only when it cannot break
// out of its quoting.
bool usableTable(RiskPages& p) { return isUsableRiskTableName(p.common().settings.FRATName); }

void mergeLeg(RiskPages& p, const std::vector<CentralRiskRow>& rows) {
  RiskPage& trip = *p.trip;
  const auto route = mergeCentralRows(rows, p.risk.lines);
  if (!route) return;
  // Each change runs the trip fields' own change handling.
  trip.Text9[kDeparture]->setText(route->departure);
  trip.Text9[kDestination]->setText(route->destination);
  trip.Text9[kAlternate]->setText(route->alternate);
}

void writeExport(RiskPages& p, const QString& text) {
  const QString path =
      joinPath(p.files.folders.ACFolder, riskExportFileName(clock().localNow().date()));
  // Written whole to a temporary file and renamed over the day's file: a
  // failure leaves no partial file and the earlier export of the day whole.
  writeWholeFile(path, text);
  // Until a report is laid out again.
  p.frat->Command12[kFratPrint]->setEnabled(false);
}

RiskSummary summaryFromPages(RiskPages& p) {
  const RiskPage& trip = *p.trip;
  return {trip.field(kTripNumber), trip.field(kLegNumber),    trip.field(kDeparture),
          trip.field(kDestination), trip.field(kAlternate),   p.frat->RiskScore->text(),
          p.frat->RiskApproval->text()};
}

// The summary mail to the recipient the score chose (RiskMailTo, as the mail
// goes), with the figures the pages showed when Send was pressed. Tests step
// in through the seam.
void sendRiskSummaryMail(RiskPages& p, RiskSummary summary) {
  summary.mailTo = p.risk.RiskMailTo;
  if (centralRiskSeams().sendMail)
    centralRiskSeams().sendMail(riskSummaryText(summary));
  else
    p.mail.mailRiskSummary(summary);
}

void sayNotSent(const QString& reason) {
  MsgBox(QStringLiteral("The risk assessment of this leg was not sent to the company server:\n") + reason +
             QStringLiteral("\nIts answers are kept on this computer; press Send to try again."),
         kOkOnly);
}

RiskLeg legFromPages(RiskPages& p) {
  const RiskPage& trip = *p.trip;
  const FRATPage& page = *p.frat;
  RiskLeg leg;
  leg.trip = trip.field(kTripNumber);
  leg.leg = trip.field(kLegNumber);
  leg.departure = trip.field(kDeparture);
  leg.destination = trip.field(kDestination);
  leg.alternate = trip.field(kAlternate);
  leg.score = page.RiskScore->text();
  leg.aircraftName = p.common().aircraft.currentName();
  leg.aircraftType = p.common().aircraft.currentType();
  const int last = std::min(page.lastRow(), kLastRiskLine);
  for (int i = 0; i <= last; ++i) {
    leg.codes.push_back(p.risk.lines[i].FRATCode);
    leg.answers.push_back(i == 0 ? QString() : p.risk.lines[i].FRATAnswer);
  }
  return leg;
}

// The ending of the load merge and the export.
void centralWorkEnding(RiskPages& p) {
  resumeNext([&] { p.files.channel(p.files.FileNumber(QStringLiteral("TRIPRA"))).close(); });
  p.shell.SetNavButton(kAfterCentralWork);
}

}  // namespace

CentralRiskSeams& centralRiskSeams() {
  static CentralRiskSeams seams;
  return seams;
}

RiskDatabase onRiskDatabase(RiskPages& p, DatabaseWork work, const QString& doing, DatabaseOutcome& outcome) {
  ServerLink& server = p.server();
  // ssh that cannot start has been reported by OpenTunnel; no database
  // could be reached without it.
  if (server.OpenTunnel() == TunnelStart::Failed) {
    outcome = DatabaseOutcome::notReached(server.failureReason());
    return RiskDatabase::TunnelFailed;
  }
  outcome = server.run(kRiskDatabase, std::move(work), doing);
  return outcome.reached ? RiskDatabase::Reached : RiskDatabase::Unreachable;
}

RiskDatabase fTableRisk(RiskPages& p, int Index) {
  if (!usableTable(p)) {
    reportDatabaseError(VbError(kErrConnectionUnusable, QString()));
    return RiskDatabase::Reached;
  }
  // Everything the statements need is taken now: the work runs on its own
  // thread while the window goes on.
  const bool isOnline = p.online();
  const QString table = p.common().settings.FRATName;
  const QString tripNo = p.trip->field(kTripNumber), leg = p.trip->field(kLegNumber);
  auto rows = std::make_shared<std::vector<CentralRiskRow>>();
  auto exportText = std::make_shared<QString>();
  DatabaseWork work;
  if (isOnline && Index == 0) {
    work = [rows, table, tripNo, leg](QSqlDatabase& db, DatabaseJobControl&) {
      *rows = loadRiskLeg(db, table, tripNo, leg);
    };
  } else if (isOnline) {
    work = [exportText, table](QSqlDatabase& db, DatabaseJobControl&) { *exportText = riskExportText(db, table); };
  }
  DatabaseOutcome outcome;
  const RiskDatabase reached = onRiskDatabase(p, std::move(work), Index == 0 ? kReadingLeg : kReadingTable, outcome);
  if (reached != RiskDatabase::Reached) return reached;
  if (outcome.failed) {
    // The connection sentence says why on its next line, as the board's does.
    if (reportDatabaseError(VbError(outcome.errorNumber, outcome.description), outcome.reason())) return reached;
  } else if (isOnline) {
    try {
      if (Index == 0)
        mergeLeg(p, *rows);
      else
        writeExport(p, *exportText);
    } catch (const VbError& e) {
      reportDatabaseError(e);
    }
  }
  centralWorkEnding(p);
  return reached;
}

void reloadCentralAnswers(RiskPages& p) {
  if (fTableRisk(p, 0) != RiskDatabase::Unreachable) return;
  // The page is built all the same; the crew must know that answers given
  // on another computer may be missing from it.
  MsgBox(QStringLiteral("The company server could not be reached: the answers shown are those kept on "
                        "this computer.\n") +
             p.server().failureReason(),
         kOkOnly);
}

void ExportRisk(RiskPages& p) {
  if (p.server().busy()) return;  // an export or another operation is being waited for
  // The crew is told why the server could not be reached, as the board and
  // the upload tell it.
  if (fTableRisk(p, 1) == RiskDatabase::Unreachable)
    reportDatabaseError(VbError(kErrConnectionUnusable, QString()),
                        DatabaseOutcome::notReached(p.server().failureReason()).reason());
}

void SendRiskLeg(RiskPages& p) {
  ServerLink& server = p.server();
  if (server.busy()) return;  // the leg is being sent already
  p.shell.SetNavButton(kSending);
  p.frat->SaveRisk();
  // What is sent and mailed is what the pages show now.
  const RiskLeg leg = legFromPages(p);
  const RiskSummary summary = summaryFromPages(p);
  QString failure;
  if (!p.online()) {
    failure = QStringLiteral("This computer is offline.");
  } else if (!usableTable(p)) {
    failure = QStringLiteral("The questionnaire name \"") + p.common().settings.FRATName +
              QStringLiteral("\" cannot name a table on the server.");
  } else {
    const QString table = p.common().settings.FRATName;
    const auto afterDelete = centralRiskSeams().afterDelete;
    DatabaseOutcome outcome;
    onRiskDatabase(
        p,
        [leg, table, afterDelete](QSqlDatabase& db, DatabaseJobControl& control) {
          std::function<void()> seam;
          if (afterDelete) seam = [&] { afterDelete(db); };
          // Given up before the commit (the window stopped waiting), the
          // upload is rolled back: the crew is told it was not sent.
          uploadRiskLeg(db, table, leg, seam, [&control] { return control.mayCommit(); });
        },
        kSendingLeg, outcome);
    if (!outcome.ok()) failure = outcome.reason();
  }
  if (!failure.isEmpty()) {
    p.shell.SetNavButton(kSendAgain);
    sayNotSent(failure);
    return;
  }
  sendRiskSummaryMail(p, summary);
}

}  // namespace xev
