#include "risk/centralrisk.h"

#include <memory>

#include "app/form1.h"
#include "comms/resultmailer.h"
#include "comms/serverlink.h"
#include "comms/sqlvalues.h"
#include "datafiles/recordwriter.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "platform/vberror.h"
#include "risk/centralriskexport.h"
#include "risk/centralriskmerge.h"
#include "risk/centralrisktable.h"
#include "risk/fratpage.h"
#include "risk/riskpage.h"

namespace xev {

namespace {

const QString kAfterCentralWork = QStringLiteral("A1");
const QString kSending = QStringLiteral("A1B3");         // Main, Print
const QString kSendAgain = QStringLiteral("A1B3C1");     // and ENTER, to try again
// What the window tells the crew it waits for.
const QString kReadingLeg = QStringLiteral("Reading this leg's answers from the company server...");
const QString kReadingTable = QStringLiteral("Reading the central risk table for the export...");
const QString kSendingLeg = QStringLiteral("Sending the risk assessment to the company server...");

bool online(Form1& f) { return f.isOnline && f.isOnline(); }

// The questionnaire name becomes the table's name only when it cannot break
// out of its quoting.
bool usableTable(Form1& f) { return isUsableRiskTableName(f.st.settings.FRATName); }

void mergeLeg(Form1& f, const std::vector<CentralRiskRow>& rows) {
  RiskPage& trip = *f.riskPage;
  const auto route = mergeCentralRows(rows, f.st.risk.lines);
  if (!route) return;
  // Each change runs the trip fields' own change handling.
  trip.Text9[kDeparture]->setText(route->departure);
  trip.Text9[kDestination]->setText(route->destination);
  trip.Text9[kAlternate]->setText(route->alternate);
}

void writeExport(Form1& f, const QString& text) {
  const QString path =
      joinPath(f.files.folders.ACFolder, riskExportFileName(clock().localNow().date()));
  // Written whole to a temporary file and renamed over the day's file: a
  // failure leaves no partial file and the earlier export of the day whole.
  writeWholeFile(path, text);
  // Until a report is laid out again.
  f.fratPage->Command12[kFratPrint]->setEnabled(false);
}

RiskSummary summaryFromPages(Form1& f) {
  const RiskPage& trip = *f.riskPage;
  return {trip.field(kTripNumber), trip.field(kLegNumber),    trip.field(kDeparture),
          trip.field(kDestination), trip.field(kAlternate),   f.fratPage->RiskScore->text(),
          f.fratPage->RiskApproval->text()};
}

// The summary mail to the recipient the score chose (RiskMailTo), with the
// figures the pages showed when Send was pressed. Tests step in through the
// seam.
void sendRiskSummaryMail(Form1& f, const RiskSummary& summary) {
  if (centralRiskSeams().sendMail)
    centralRiskSeams().sendMail(f, riskSummaryText(summary));
  else
    mailRiskSummary(*f.commsPages, summary);
}

void sayNotSent(const QString& reason) {
  MsgBox(QStringLiteral("The risk assessment of this leg was not sent to the company server:\n") + reason +
             QStringLiteral("\nIts answers are kept on this computer; press Send to try again."),
         kOkOnly);
}

RiskLeg legFromPages(Form1& f) {
  const RiskPage& trip = *f.riskPage;
  const FRATPage& page = *f.fratPage;
  RiskLeg leg;
  leg.trip = trip.field(kTripNumber);
  leg.leg = trip.field(kLegNumber);
  leg.departure = trip.field(kDeparture);
  leg.destination = trip.field(kDestination);
  leg.alternate = trip.field(kAlternate);
  leg.score = page.RiskScore->text();
  leg.aircraftName = f.st.aircraft.currentName();
  leg.aircraftType = f.st.aircraft.currentType();
  const int last = std::min(page.lastRow(), kLastRiskLine);
  for (int i = 0; i <= last; ++i) {
    leg.codes.push_back(f.st.risk.lines[i].FRATCode);
    leg.answers.push_back(i == 0 ? QString() : f.st.risk.lines[i].FRATAnswer);
  }
  return leg;
}

// The ending of the load merge and the export.
void centralWorkEnding(Form1& f) {
  resumeNext([&] { f.files.channel(f.files.FileNumber(QStringLiteral("TRIPRA"))).close(); });
  f.SetNavButton(kAfterCentralWork);
}

}  // namespace

CentralRiskSeams& centralRiskSeams() {
  static CentralRiskSeams seams;
  return seams;
}

RiskDatabase onRiskDatabase(Form1& f, DatabaseWork work, const QString& doing, DatabaseOutcome& outcome) {
  ServerLink& server = f.server();
  // ssh that cannot start has been reported by OpenTunnel; no database
  // could be reached without it.
  if (server.OpenTunnel() == TunnelStart::Failed) {
    outcome = DatabaseOutcome::notReached(server.failureReason());
    return RiskDatabase::TunnelFailed;
  }
  outcome = server.run(kRiskDatabase, std::move(work), doing);
  return outcome.reached ? RiskDatabase::Reached : RiskDatabase::Unreachable;
}

RiskDatabase fTableRisk(Form1& f, int Index) {
  if (!usableTable(f)) {
    reportDatabaseError(VbError(kErrConnectionUnusable, QString()));
    return RiskDatabase::Reached;
  }
  // Everything the statements need is taken now: the work runs on its own
  // thread while the window goes on.
  const bool isOnline = online(f);
  const QString table = f.st.settings.FRATName;
  const QString tripNo = f.riskPage->field(kTripNumber), leg = f.riskPage->field(kLegNumber);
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
  const RiskDatabase reached = onRiskDatabase(f, std::move(work), Index == 0 ? kReadingLeg : kReadingTable, outcome);
  if (reached != RiskDatabase::Reached) return reached;
  if (outcome.failed) {
    if (reportDatabaseError(VbError(outcome.errorNumber, outcome.description))) return reached;
  } else if (isOnline) {
    try {
      if (Index == 0)
        mergeLeg(f, *rows);
      else
        writeExport(f, *exportText);
    } catch (const VbError& e) {
      reportDatabaseError(e);
    }
  }
  centralWorkEnding(f);
  return reached;
}

void reloadCentralAnswers(Form1& f) {
  if (fTableRisk(f, 0) != RiskDatabase::Unreachable) return;
  // The page is built all the same; the crew must know that answers given
  // on another computer may be missing from it.
  MsgBox(QStringLiteral("The company server could not be reached: the answers shown are those kept on "
                        "this computer.\n") +
             f.server().failureReason(),
         kOkOnly);
}

void ExportRisk(Form1& f) {
  if (f.server().busy()) return;  // an export or another operation is being waited for
  if (fTableRisk(f, 1) == RiskDatabase::Unreachable) reportDatabaseError(VbError(kErrConnectionUnusable, QString()));
}

void SendRiskLeg(Form1& f) {
  ServerLink& server = f.server();
  if (server.busy()) return;  // the leg is being sent already
  f.SetNavButton(kSending);
  f.fratPage->SaveRisk();
  // What is sent and mailed is what the pages show now.
  const RiskLeg leg = legFromPages(f);
  const RiskSummary summary = summaryFromPages(f);
  QString failure;
  if (!online(f)) {
    failure = QStringLiteral("This computer is offline.");
  } else if (!usableTable(f)) {
    failure = QStringLiteral("The questionnaire name \"") + f.st.settings.FRATName +
              QStringLiteral("\" cannot name a table on the server.");
  } else {
    const QString table = f.st.settings.FRATName;
    const auto afterDelete = centralRiskSeams().afterDelete;
    DatabaseOutcome outcome;
    onRiskDatabase(
        f,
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
    f.SetNavButton(kSendAgain);
    sayNotSent(failure);
    return;
  }
  sendRiskSummaryMail(f, summary);
}

}  // namespace xev
