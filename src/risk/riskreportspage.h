// The risk report page (frame "RiskReports"), opened by the Risk Report key
// behind the settings password: the four report kinds to choose from. Next
// draws the chosen report from the central risk table into the FRAT page's
// grid, which becomes the report view beside the page (or over the window
// when docking is on); choosing another kind while the report is shown
// redraws it.
#pragma once
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <array>

#include "risk/riskreports.h"
#include "server/databasejob.h"

namespace xev {

class Designer;
struct RiskPages;

class RiskReportsPage {
 public:
  RiskReportsPage(RiskPages& pages, Designer& d, int left, int top);

  QFrame* RiskReports = nullptr;
  QLabel* Label34 = nullptr;  // "Risk Reports"
  std::array<QRadioButton*, kRiskReportKinds> Option2{};

  // Tunnel, risk database and the chosen kind's summary rows first, waited
  // for while the window goes on (nothing changes when the server cannot be
  // reached), then the FRAT page placed as the report view, the grid laid
  // out for the chosen kind and filled by fTableReports. With no kind chosen
  // the view is shown cleared. Refused while another operation with the
  // server is waited for.
  void FRATreports();
  // Writes the report's cells from the summary rows `read` brought (any
  // other Index writes nothing; a failed read is told as the database
  // procedures tell it); ends with the profile "A1". Rows the report cannot
  // place are counted in one note.
  void fTableReports(int Index, const DatabaseOutcome& read, const std::vector<RiskReportRow>& rows);
  // Redraws while the report view is shown.
  void Option2_Click(int Index);

  // The chosen kind's index, -1 when none is chosen.
  int chosenKind() const;

 private:
  void placeReportView();
  void layOutGrid(RiskReportKind kind);
  std::vector<QString> aircraftTypes() const;

  RiskPages& pages_;
  QButtonGroup* kinds_ = nullptr;
};

}  // namespace xev
