#include "risk/centralrisk.h"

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

bool online(Form1& f) { return f.isOnline && f.isOnline(); }

// The questionnaire name becomes the table's name only when it cannot break
// out of its quoting.
bool usableTable(Form1& f) { return isUsableRiskTableName(f.st.settings.FRATName); }

void mergeLeg(Form1& f) {
  RiskPage& trip = *f.riskPage;
  const auto rows = loadRiskLeg(f.server().RiskConn(), f.st.settings.FRATName, trip.field(kTripNumber),
                                trip.field(kLegNumber));
  const auto route = mergeCentralRows(rows, f.st.risk.lines);
  if (!route) return;
  // Each change runs the trip fields' own change handling.
  trip.Text9[kDeparture]->setText(route->departure);
  trip.Text9[kDestination]->setText(route->destination);
  trip.Text9[kAlternate]->setText(route->alternate);
}

void exportTable(Form1& f) {
  const QString text = riskExportText(f.server().RiskConn(), f.st.settings.FRATName);
  const QString path =
      joinPath(f.files.folders.ACFolder, riskExportFileName(clock().localNow().date()));
  // Written whole to a temporary file and renamed over the day's file: a
  // failure leaves no partial file and the earlier export of the day whole.
  writeWholeFile(path, text);
  // Until a report is laid out again.
  f.fratPage->Command12[kFratPrint]->setEnabled(false);
}

// The summary mail to the recipient the score chose (RiskMailTo), with the
// figures as the pages show them. Tests step in through the seam.
void sendRiskSummaryMail(Form1& f) {
  const RiskPage& trip = *f.riskPage;
  const RiskSummary summary{trip.field(kTripNumber), trip.field(kLegNumber), trip.field(kDeparture),
                            trip.field(kDestination), trip.field(kAlternate), f.fratPage->RiskScore->text(),
                            f.fratPage->RiskApproval->text()};
  if (centralRiskSeams().sendMail)
    centralRiskSeams().sendMail(f, riskSummaryText(summary));
  else
    mailRiskSummary(f, summary);
}

// Brings the tunnel up and opens the risk database. A connection that did
// not open is let go at once.
enum class RiskDatabase { Open, TunnelFailed, Unreachable };
RiskDatabase openRiskDatabase(Form1& f) {
  ServerLink& server = f.server();
  // ssh that cannot start has been reported by OpenTunnel; no database
  // could be reached without it.
  if (server.OpenTunnel() == TunnelStart::Failed) return RiskDatabase::TunnelFailed;
  if (server.OpenDatabase(kRiskDatabase)) return RiskDatabase::Open;
  server.releaseConnection(kRiskDatabase);
  return RiskDatabase::Unreachable;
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

}  // namespace

CentralRiskSeams& centralRiskSeams() {
  static CentralRiskSeams seams;
  return seams;
}

void fTableRisk(Form1& f, int Index) {
  ServerLink& server = f.server();
  if (online(f)) {
    try {
      if (!usableTable(f)) throw VbError(kErrConnectionUnusable, QString());
      if (Index == 0)
        mergeLeg(f);
      else
        exportTable(f);
    } catch (const VbError& e) {
      if (reportDatabaseError(e)) {
        server.releaseConnection(kRiskDatabase);
        return;
      }
    }
  }
  resumeNext([&] { f.files.channel(f.files.FileNumber(QStringLiteral("TRIPRA"))).close(); });
  f.SetNavButton(kAfterCentralWork);
  server.releaseConnection(kRiskDatabase);
}

void reloadCentralAnswers(Form1& f) {
  switch (openRiskDatabase(f)) {
    case RiskDatabase::Open: fTableRisk(f, 0); break;
    case RiskDatabase::TunnelFailed: break;
    case RiskDatabase::Unreachable:
      // The page is built all the same; the crew must know that answers
      // given on another computer may be missing from it.
      MsgBox(QStringLiteral("The company server could not be reached: the answers shown are those kept on "
                            "this computer.\n") +
                 f.server().failureReason(),
             kOkOnly);
      break;
  }
}

bool openRiskDatabaseOrReport(Form1& f) {
  switch (openRiskDatabase(f)) {
    case RiskDatabase::Open: return true;
    case RiskDatabase::TunnelFailed: return false;
    case RiskDatabase::Unreachable: break;
  }
  reportDatabaseError(VbError(kErrConnectionUnusable, QString()));
  return false;
}

void ExportRisk(Form1& f) {
  if (openRiskDatabaseOrReport(f)) fTableRisk(f, 1);
}

void SendRiskLeg(Form1& f) {
  f.SetNavButton(kSending);
  f.fratPage->SaveRisk();
  ServerLink& server = f.server();
  QString failure;
  if (!online(f)) {
    failure = QStringLiteral("This computer is offline.");
  } else if (!usableTable(f)) {
    failure = QStringLiteral("The questionnaire name \"") + f.st.settings.FRATName +
              QStringLiteral("\" cannot name a table on the server.");
  } else if (openRiskDatabase(f) != RiskDatabase::Open) {
    failure = server.failureReason();
  } else {
    try {
      uploadRiskLeg(server.RiskConn(), f.st.settings.FRATName, legFromPages(f), centralRiskSeams().afterDelete);
    } catch (const VbError& e) {
      failure = e.description();
    }
    server.releaseConnection(kRiskDatabase);
  }
  if (!failure.isEmpty()) {
    f.SetNavButton(kSendAgain);
    sayNotSent(failure);
    return;
  }
  sendRiskSummaryMail(f);
}

}  // namespace xev
