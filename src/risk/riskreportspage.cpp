#include "risk/riskreportspage.h"

#include <QFontMetrics>
#include <memory>

#include "ui/designer.h"
#include "ui/forecolor.h"
#include "ui/navprofile.h"
#include "server/serverlink.h"
#include "server/sqlvalues.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "platform/twips.h"
#include "platform/vberror.h"
#include "platform/vbtext.h"
#include "risk/centralrisk.h"
#include "risk/centralrisktable.h"
#include "risk/fratpage.h"
#include "risk/riskpagecontext.h"

namespace xev {

namespace {
constexpr int kPageWidth = 5550, kPageHeight = 3855;  // twips, the standard page
constexpr VbColor kPageBack = RGB(0, 0, 0);
constexpr VbColor kCaptionColour = RGB(255, 255, 255);
constexpr int kTitleTop = 240, kTitleHeight = 420;
constexpr double kTitlePoints = 13.5, kOptionPoints = 9.75;
constexpr int kOptionLeft = 600, kOptionWidth = 4500, kOptionHeight = 420;
constexpr int kOptionTops[kRiskReportKinds] = {1020, 1620, 2220, 2820};
constexpr const char* kKindCaptions[kRiskReportKinds] = {
    "Average Score all flights by month", "Average Score by aircraft by month",
    "Highest Score by Departure Airport", "Highest Score by Arrival Airport"};

constexpr int kGridColumns = kReportColumns + 1, kGridRows = kReportMonths + 1;
// The report view, twips: its gaps to the window's edge and the normal
// window area, the grid's margin in the page, the buttons below the grid.
constexpr int kDockedMargin = 100, kBesideGap = 100, kBesideMargin = 200, kGridMargin = 200, kButtonGap = 50;
// The report view lights no key that saves, prints or sends the leg: the
// grid holds a report, not the leg's answers.
const QString kReportProfile = QStringLiteral("A1");
const QString kAfterReport = QStringLiteral("A1");
const QString kReading = QStringLiteral("Reading the central risk table for the report...");


void centreCells(FlexGrid& g) {
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) {
      g.setRow(r);
      g.setCol(c);
      g.setCellAlignment(Qt::AlignCenter);
    }
}
}  // namespace

RiskReportsPage::RiskReportsPage(RiskPages& pages, Designer& d, int left, int top) : pages_(pages) {
  RiskReports = d.frame(&pages_.shell.mainWindow(), "RiskReports", "Risk Reports", left, top, kPageWidth, kPageHeight);
  setBackColor(RiskReports, kPageBack);
  Label34 = d.label(RiskReports, "Label34", -1, "Risk Reports", 0, kTitleTop, kPageWidth, kTitleHeight, kTitlePoints);
  Label34->setAlignment(Qt::AlignCenter);
  QFont bold = Label34->font();
  bold.setBold(true);
  Label34->setFont(bold);
  setForeColor(Label34, kCaptionColour);
  setBackColor(Label34, kPageBack);
  kinds_ = new QButtonGroup(RiskReports);
  for (int i = 0; i < kRiskReportKinds; ++i) {
    QRadioButton* b = d.optionButton(RiskReports, kinds_, "Option2", i, kKindCaptions[i], kOptionLeft, kOptionTops[i],
                                     kOptionWidth, kOptionHeight, kOptionPoints);
    setForeColor(b, kCaptionColour);
    setBackColor(b, kPageBack);
    Option2[std::size_t(i)] = b;
  }
  Option2[0]->setChecked(true);
  for (int i = 0; i < kRiskReportKinds; ++i) {
    // As an option button's Click, also when the program selects it.
    QObject::connect(Option2[std::size_t(i)], &QRadioButton::toggled, RiskReports, [this, i](bool on) {
      if (on) Option2_Click(i);
    });
  }
}

int RiskReportsPage::chosenKind() const { return kinds_->checkedId(); }

void RiskReportsPage::Option2_Click(int) {
  if (pages_.frat && isShown(pages_.frat->FRATFrame)) FRATreports();
}

std::vector<QString> RiskReportsPage::aircraftTypes() const {
  std::vector<QString> types;
  const int n = std::min(pages_.listedAircraft(), int(pages_.common().aircraft.ACType.size()));
  for (int k = 0; k < n; ++k) types.push_back(pages_.common().aircraft.ACType[std::size_t(k)]);
  return types;
}

void RiskReportsPage::FRATreports() {
  if (pages_.server().busy()) return;  // a report is being read already
  const int kind = chosenKind();
  const bool hasKind = kind >= 0 && kind < kRiskReportKinds;
  const QString table = pages_.common().settings.FRATName;
  auto rows = std::make_shared<std::vector<RiskReportRow>>();
  DatabaseWork work;
  if (hasKind && pages_.online() && isUsableRiskTableName(table)) {
    work = [rows, table, kind](QSqlDatabase& db, DatabaseJobControl&) {
      *rows = loadRiskReportRows(db, table, RiskReportKind(kind));
    };
  }
  DatabaseOutcome read;
  switch (onRiskDatabase(pages_, std::move(work), kReading, read)) {
    case RiskDatabase::TunnelFailed: return;
    // Why, on the line after the connection sentence, as the board says it.
    case RiskDatabase::Unreachable: reportDatabaseError(VbError(kErrConnectionUnusable, QString()), read.reason()); return;
    case RiskDatabase::Reached: break;
  }
  // Nothing changes on the pages until the server has answered.
  placeReportView();
  if (!hasKind) return;
  layOutGrid(RiskReportKind(kind));
  fTableReports(kind, read, *rows);
}

void RiskReportsPage::placeReportView() {
  FRATPage& page = *pages_.frat;
  page.WebBrowser5->hide();
  page.RiskScore->hide();
  const double screenWidth = page.screenWidthTwips();
  pages_.shell.setWindowWidthTwips(Single(screenWidth));
  page.showReport();
  page.FRATGrid->Clear();
  page.resetCellColours();
  double left = 0, width = 0;
  auto& buttons = page.Command12;
  if (pages_.common().settings.DockingOn == 1) {
    page.FRATFrame->raise();
    width = screenWidth - kDockedMargin;
    buttons[kFratSave]->hide();
    buttons[kFratSend]->hide();
    buttons[kFratPrint]->show();
    buttons[kFratClose]->show();
    const int top = page.FRATGrid->y() + page.FRATGrid->height() + twipsToPixelsY(kButtonGap);
    buttons[kFratPrint]->move(buttons[kFratPrint]->x(), top);
    buttons[kFratClose]->move(buttons[kFratClose]->x(), top);
  } else {
    // Beside the normal window area, where the report page stays in view.
    left = pages_.common().layout.NormalWidth + kBesideGap;
    width = screenWidth - pages_.common().layout.NormalWidth - kBesideMargin;
    for (int b : {kFratSave, kFratSend, kFratClose}) buttons[std::size_t(b)]->hide();
    buttons[kFratPrint]->show();
  }
  page.FRATFrame->setGeometry(twipsToPixelsX(left), 0, std::max(0, twipsToPixelsX(width)),
                              pages_.shell.mainWindow().height());
  page.FRATFrame->show();
  page.FRATGrid->resize(std::max(0, twipsToPixelsX(width - kGridMargin)), page.FRATGrid->height());
  // The widened grid covers the approval text left of the last leg.
  page.FRATGrid->raise();
  pages_.shell.SetNavButton(kReportProfile);
  pages_.shell.setKeyCaption(kNavKeyEnter, QStringLiteral("Send"));
  buttons[kFratPrint]->setEnabled(true);
  buttons[kFratClose]->setEnabled(true);
}

void RiskReportsPage::layOutGrid(RiskReportKind kind) {
  FlexGrid& g = *pages_.frat->FRATGrid;
  g.setCols(kGridColumns);
  g.setRows(kGridRows);
  const double gridWidth = pixelsToTwipsX(g.width()), gridHeight = pixelsToTwipsY(g.height());
  const int equalWidth = int(CLng(gridWidth / kGridColumns));
  const int rowHeight = int(CLng(gridHeight / kGridRows));
  g.setColWidth(0, equalWidth);
  g.setRowHeight(0, rowHeight);
  const int year = clock().localNow().date().year();
  const std::vector<QString> types = aircraftTypes();
  const QFontMetrics metrics(pages_.shell.mainWindow().font());
  for (int c = 1; c <= kReportColumns; ++c) {
    if (isYearReport(kind)) {
      g.setTextMatrix(0, c, reportYearHeader(year, c));
      g.setColWidth(c, equalWidth);
    } else {
      const QString header = c - 1 < int(types.size()) ? types[std::size_t(c - 1)] : QString();
      g.setTextMatrix(0, c, header);
      // Twice the header's width: a column without an aircraft takes no room.
      g.setColWidth(c, int(CLng(2 * pixelsToTwipsX(metrics.horizontalAdvance(header)))));
    }
  }
  g.setScrollBars(isYearReport(kind) ? FlexGrid::flexScrollNone : FlexGrid::flexScrollHorizontal);
  centreCells(g);
  g.setFixedRows(1);
  for (int m = 1; m <= kReportMonths; ++m) {
    g.setTextMatrix(m, 0, reportMonthName(m));
    g.setRowHeight(m, rowHeight);
  }
}

void RiskReportsPage::fTableReports(int Index, const DatabaseOutcome& read, const std::vector<RiskReportRow>& rows) {
  if (pages_.online() && Index >= 0 && Index < kRiskReportKinds) {
    const auto kind = RiskReportKind(Index);
    try {
      if (!isUsableRiskTableName(pages_.common().settings.FRATName)) throw VbError(kErrConnectionUnusable, QString());
      if (read.failed) throw VbError(read.errorNumber, read.description);
      const RiskReport report = tallyRiskReport(kind, clock().localNow().date().year(), aircraftTypes(), rows);
      FlexGrid& g = *pages_.frat->FRATGrid;
      for (int m = 1; m <= kReportMonths; ++m)
        for (int c = 1; c <= kReportColumns; ++c) g.setTextMatrix(m, c, report.cells[m][c]);
      if (report.leftOut > 0)
        MsgBox(QString::number(report.leftOut) +
                   QStringLiteral(" legs of the central risk table are left out of this report: stamped after this "
                                  "year, of an aircraft after the tenth of the list, or with a score that is no "
                                  "number."),
               kOkOnly);
    } catch (const VbError& e) {
      reportDatabaseError(e, e.description());
    }
  }
  pages_.shell.SetNavButton(kAfterReport);
}

}  // namespace xev
