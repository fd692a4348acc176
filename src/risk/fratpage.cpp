// The FRAT page: its design, the build of the page for a leg, the scoring
// shown on it and its buttons. The answering handlers and the leg file are
// in fratpage_answers.cpp.
#include "risk/fratpage.h"

#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/controls.h"
#include "ui/designer.h"
#include "ui/focusevents.h"
#include "ui/forecolor.h"
#include "ui/navprofile.h"
#include "datafiles/filenames.h"
#include "datafiles/websettings.h"
#include "platform/messagebox.h"
#include "platform/twips.h"
#include "platform/webpane.h"
#include "risk/answerpictures.h"
#include "risk/centralrisk.h"
#include "risk/fratdefinition.h"
#include "risk/riskpage.h"
#include "risk/riskscoring.h"
#include "risk/routeweather.h"
#include "risk/riskpagecontext.h"

namespace xev {

namespace {
// The grid's own alignment of a cell's text, which a report's centring
// replaces until the questionnaire is built again.
constexpr Qt::Alignment kGridDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;
// Design of the page, twips at design scale.
constexpr int kPageWidth = 10500, kPageHeight = 9660;
constexpr QRect kGridDesign{60, 120, 7188, 8928};
constexpr QRect kScoreDesign{7392, 456, 900, 564};
constexpr QRect kApprovalDesign{8400, 456, 2064, 564};
constexpr QRect kBrowserDesign{7428, 1320, 2928, 7668};
constexpr int kButtonTop = 9132, kButtonWidth = 1512, kButtonHeight = 408;
constexpr int kButtonLefts[4] = {156, 1860, 3540, 5220};
constexpr const char* kButtonCaptions[4] = {"Save", "Send", "Print", "Close"};
constexpr int kStartRows = 15;
constexpr double kGridPoints = 9.75, kScorePoints = 15.75, kApprovalPoints = 12, kButtonPoints = 9.75;
constexpr VbColor kPageBack = RGB(0, 0, 0);
constexpr VbColor kApprovalColour = RGB(255, 255, 255);
constexpr VbColor kHeadingText = RGB(0, 0, 0);

// Layout of the built page, twips.
constexpr int kPageGap = 100;         // between the window area and the page, the grid and the pane
constexpr int kPaneRightMargin = 250;  // the pane's width leaves this much of the page
constexpr int kButtonGap = 50;         // below the grid
constexpr int kGridScrollReserve = 340;  // the scroll bar's room beside the columns
constexpr double kItemShare = 0.82, kAnswerShare = 0.18;
constexpr int kRowsInView = 12;

// The help pop-up, twips.
constexpr int kAlertWidth = 3060, kAlertHeight = 2070;
constexpr VbColor kAlertBack = RGB(255, 255, 128);

const QString kTitle = QStringLiteral("Risk Assessment");
const QString kDefaultQuestionnaire = QStringLiteral("FRAT");
const QString kDefaultPortalUser = QStringLiteral("PILOT");
const QString kLegProfile = QStringLiteral("A1A7B3C1");  // Main, Save, Print, ENTER
const QString kNoLegProfile = QStringLiteral("A1B3");     // Main, Print

QRect designRect(const QRect& r) { return Designer::designRect(r.x(), r.y(), r.width(), r.height()); }

void setFont(QWidget* w, double points, bool bold = false) {
  QFont f = w->font();
  f.setFamily(QStringLiteral("Liberation Sans"));
  f.setPointSizeF(points);
  f.setBold(bold);
  w->setFont(f);
}
}  // namespace

FRATPage::FRATPage(RiskPages& pages, Designer& d, int left, int top) : pages_(pages) {
  FRATFrame = d.frame(&pages_.shell.mainWindow(), "FRATFrame", "", left, top, kPageWidth, kPageHeight);
  setBackColor(FRATFrame, kPageBack);

  FRATGrid = new FlexGrid(FRATFrame);
  FRATGrid->setObjectName("FRATGrid");
  setFont(FRATGrid, kGridPoints);
  FRATGrid->setGeometry(designRect(kGridDesign));
  FRATGrid->setFocusPolicy(Qt::StrongFocus);  // typed answers come through the grid
  // Selected, it takes the screen's keypads as it takes the keyboard: a
  // typed answer can be filled by pointing alone.
  takeKeypadKeys(FRATGrid);
  // A row is tall enough for two lines of an item: a question is read whole,
  // not cut to its first words.
  FRATGrid->setWordWrap(true);
  FRATGrid->setRows(kStartRows);
  FRATGrid->setCols(2);
  pages_.shell.addControl(FRATGrid, ControlKind::Grid, "FRATGrid");

  RiskScore = d.textBox(FRATFrame, "RiskScore", -1, "0", kScoreDesign.x(), kScoreDesign.y(), kScoreDesign.width(),
                        kScoreDesign.height(), kScorePoints);
  RiskScore->setAlignment(Qt::AlignCenter);
  RiskScore->setReadOnly(true);  // the score is the questionnaire's, never typed
  // The box holds its whole text: "Pending" is wider than the design's box
  // at its font, and a score cut to "Pendi" reads as neither.
  QObject::connect(RiskScore, &QLineEdit::textChanged, FRATFrame, [this] { fitScoreBox(); });
  RiskApproval = d.label(FRATFrame, "RiskApproval", -1, pendingApproval(), kApprovalDesign.x(), kApprovalDesign.y(),
                         kApprovalDesign.width(), kApprovalDesign.height(), kApprovalPoints);
  RiskApproval->setTextFormat(Qt::PlainText);
  RiskApproval->setWordWrap(true);
  setForeColor(RiskApproval, kApprovalColour);
  setBackColor(RiskApproval, kPageBack);

  WebBrowser5 = new QWidget(FRATFrame);
  WebBrowser5->setObjectName("WebBrowser5");
  WebBrowser5->setGeometry(designRect(kBrowserDesign));
  new QVBoxLayout(WebBrowser5);
  WebBrowser5->layout()->setContentsMargins(0, 0, 0, 0);
  WebBrowser5->hide();
  pages_.shell.addControl(WebBrowser5, ControlKind::Browser, "WebBrowser5");

  for (int i = 0; i < int(Command12.size()); ++i) {
    Command12[std::size_t(i)] = d.button(FRATFrame, "Command12", i, kButtonCaptions[i], kButtonLefts[i], kButtonTop,
                                         kButtonWidth, kButtonHeight, kButtonPoints);
    QObject::connect(Command12[std::size_t(i)], &QPushButton::clicked, FRATFrame, [this, i] { Command12_Click(i); });
  }

  // The help pop-up lies over the page area of the window, not in the page.
  RiskAlert = d.frame(&pages_.shell.mainWindow(), "RiskAlert", "Risk Message", left, top + kPageHeight + 300,
                      kAlertWidth, kAlertHeight);
  setBackColor(RiskAlert, kAlertBack);
  RiskAlert->setFrameShape(QFrame::Box);
  markPopUp(RiskAlert);  // the questionnaire under it keeps its keys
  QLabel* title = d.label(RiskAlert, "RiskAlertTitle", -1, RiskAlert->accessibleName(), 120, 60, 2820, 285);
  title->setAlignment(Qt::AlignCenter);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  RiskMessage = d.label(RiskAlert, "RiskMessage", -1, "", 240, 375, 2625, 1080);
  RiskMessage->setTextFormat(Qt::PlainText);
  RiskMessage->setWordWrap(true);
  RiskMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label29 = d.label(RiskAlert, "Label29", -1, "EXIT", 915, 1635, 1230, 300);
  Label29->setAlignment(Qt::AlignCenter);
  for (QWidget* w : {static_cast<QWidget*>(title), static_cast<QWidget*>(RiskMessage), static_cast<QWidget*>(Label29)})
    setBackColor(w, kAlertBack);
  connectAnswering();
}

// ---- building the page ----------------------------------------------------------

void FRATPage::RebuildFRAT() {
  reported_.clear();
  editingRow_ = 0;
  const QString& name = pages_.common().settings.FRATName;
  // The name becomes file names (and a table name): anything but a plain
  // name is refused before anything is read.
  if (!isSafeFileNamePart(name)) {
    MsgBox(QStringLiteral("The risk questionnaire name \"") + name +
               QStringLiteral("\" cannot name a file: only letters, digits, blanks, \"-\", \"_\" and \".\" are "
                              "allowed. Correct it on the User Information page."),
           kOkOnly, kTitle);
    return;
  }
  clearLineTable();
  reloadLeg();
  showRouteWeather();
  clearGrid();
  holdsReport_ = false;  // the grid is the leg's questionnaire again
  layOutPage();
  setPageKeys();
  if (!loadQuestionnaire()) return;
  sizeRows();
  // A damaged range or approval table is named now, before the crew types:
  // said later, when a total first reaches it, it would come in the middle
  // of an answer.
  const RiskScoreResult tables = checkRiskTables(pages_.risk.lines, lastRow(), pages_.files, name);
  reportTableDamage(tables.unreadableTables, tables.tableDamage);
  RiskCalc();
}

void FRATPage::clearLineTable() { pages_.risk.lines.clearForBuild(); }

void FRATPage::reloadLeg() {
  readLegAnswers();
  if (wantsCentralAnswers()) mergeCentralAnswers();
}

bool FRATPage::wantsCentralAnswers() const {
  return pages_.common().settings.FRATName != kDefaultQuestionnaire && pages_.trip->tripAndLegGiven() &&
         pages_.online();
}

void FRATPage::showRouteWeather() {
  const RiskPage& trip = *pages_.trip;
  const QString dep = trip.field(kDeparture), dest = trip.field(kDestination), alt = trip.field(kAlternate);
  if ((!dest.isEmpty() || !dep.isEmpty()) && pages_.online()) {
    const WebSettings web = readWebSettings(joinPath(pages_.files.folders.BaseFolder, kWebSettingsFile));
    SettingsState& s = pages_.common().settings;
    if (s.PortalUser.isEmpty()) {
      s.PortalUser = kDefaultPortalUser;
      s.PortalPW = web.portalDefaultPassword;
    }
    const QString address = routeWeatherAddress(web.portalServer, dep, dest, alt);
    if (!address.isEmpty()) {
      pages_.common().shell.BrowserURL = address;
      WebBrowser5->show();
      // The address as the settings took it: a host of other letters than
      // Latin ones reaches the portal's own server, never a name cut short.
      routeWeatherPane()->Navigate(QUrl(address, QUrl::StrictMode));
      return;
    }
  }
  WebBrowser5->hide();
}

WebPane* FRATPage::routeWeatherPane() {
  if (!pane_) {
    // Made on first use: a browser costs its own processes, and many runs
    // never show route weather.
    pane_ = new WebPane(WebBrowser5);
    pane_->setObjectName("RouteWeather");
    WebBrowser5->layout()->addWidget(pane_);
  }
  return pane_;
}

void FRATPage::clearGrid() {
  FlexGrid& g = *FRATGrid;
  g.Clear();
  g.setCols(2);
  // Colours of an earlier questionnaire's headings go with it, and so does
  // the centring of a report drawn in the grid: the items read from the left.
  resetCellColours();
  resetCellAlignment();
  // Until this leg is scored the page shows no score of another leg.
  showNoScore();
  RiskScore->show();
}

void FRATPage::resetCellAlignment() {
  FlexGrid& g = *FRATGrid;
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) {
      g.setRow(r);
      g.setCol(c);
      g.setCellAlignment(kGridDefaultAlignment);
    }
}

void FRATPage::resetCellColours() {
  FlexGrid& g = *FRATGrid;
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) {
      g.setRow(r);
      g.setCol(c);
      g.setCellBackColor(kGridDefaultBack);
      g.setCellForeColor(kGridDefaultFore);
    }
}

void FRATPage::showNoScore() {
  RiskScore->setText(QStringLiteral("0"));
  RiskApproval->setText(pendingApproval());
  pages_.risk.RiskMailTo.clear();
}

Single FRATPage::screenWidthTwips() const {
  if (pages_.common().layout.ScreenPixX > 0) return Single(pages_.common().layout.ScreenPixX * kDesignTwipsPerPixel);
  const QScreen* screen = pages_.shell.mainWindow().screen();
  return screen ? Single(pixelsToTwipsX(screen->geometry().width())) : pages_.shell.windowWidthTwips();
}

// The page stands right of the normal window area, or with docking on
// covers the whole window with its own buttons under the grid. Positions are
// the window's own, so the page lies at the window's top edge.
void FRATPage::layOutPage() {
  const Single screenWidth = screenWidthTwips();
  pages_.shell.setWindowWidthTwips(screenWidth);
  double pageLeft = 0, pageWidth = 0;
  if (pages_.common().settings.DockingOn == 1) {
    FRATFrame->raise();
    pageWidth = screenWidth - kPageGap;
    const int buttonTop = FRATGrid->y() + FRATGrid->height() + twipsToPixelsY(kButtonGap);
    for (QPushButton* b : Command12) {
      b->move(b->x(), buttonTop);
      b->show();
    }
  } else {
    pageLeft = pages_.common().layout.NormalWidth + kPageGap;
    pageWidth = screenWidth - pages_.common().layout.NormalWidth - kPageGap;
    for (QPushButton* b : Command12) b->hide();
  }
  FRATFrame->setGeometry(twipsToPixelsX(pageLeft), 0, std::max(0, twipsToPixelsX(pageWidth)),
                         pages_.shell.pageParent()->height());
  FRATFrame->show();
  const double gridLeft = pixelsToTwipsX(FRATGrid->x());
  const double gridWidth = pageWidth / 2;
  FRATGrid->resize(std::max(0, twipsToPixelsX(gridWidth)), FRATGrid->height());
  const int beside = twipsToPixelsX(gridWidth + gridLeft + kPageGap);
  WebBrowser5->setGeometry(beside, WebBrowser5->y(),
                           std::max(0, twipsToPixelsX(pageWidth - gridWidth - kPaneRightMargin)), WebBrowser5->height());
  RiskScore->move(beside, RiskScore->y());
}

void FRATPage::setPageKeys() {
  const bool leg = pages_.trip->tripAndLegGiven();
  pages_.shell.SetNavButton(leg ? kLegProfile : kNoLegProfile);
  pages_.shell.setKeyCaption(kNavKeyEnter, QStringLiteral("Send"));
  Command12[kFratSave]->setEnabled(leg);
  Command12[kFratSend]->setEnabled(leg);
}

bool FRATPage::loadQuestionnaire() {
  const QString dataFolder = pages_.files.folders.DataFolder;
  for (AnswerPicture p : {AnswerPicture::Checked, AnswerPicture::UnChecked, AnswerPicture::Radio, AnswerPicture::UnRadio})
    pictures_[std::size_t(p)] = answerPictureImage(dataFolder, p);
  const QString name = pages_.common().settings.FRATName;
  // Until the questionnaire has read, a click or key on the empty grid
  // scores nothing: a total of no line is no score of the leg (it would be
  // 0, and approved).
  questionnaireIncomplete_ = true;
  const FratDefinitionRead read = readFratDefinition(pages_.files, name, pages_.risk.lines);
  // A leg that cannot be scored shows no score of 0 either.
  if (!read.opened) {
    RiskScore->setText(QStringLiteral("Pending"));
    MsgBox(QStringLiteral("The risk questionnaire \"") + name +
               QStringLiteral(".qtz\" could not be read from the data folder. The leg cannot be assessed."),
           kOkOnly, kTitle);
    return false;
  }
  // A questionnaire of no line (an empty file, one cut before its first
  // record, random bytes) would score every leg 0.
  if (read.lines.empty()) {
    RiskScore->setText(QStringLiteral("Pending"));
    MsgBox(QStringLiteral("The risk questionnaire \"") + read.path +
               QStringLiteral("\" is damaged: no line could be read. The leg cannot be assessed."),
           kOkOnly, kTitle);
    return false;
  }
  if (read.unsummableLine != 0) {
    // Its points go with it, and the page shows no score made from them.
    clearLineTable();
    RiskScore->setText(QStringLiteral("Pending"));
    MsgBox(QStringLiteral("The risk questionnaire \"") + read.path + QStringLiteral("\" cannot be scored: the points up to line ") +
               QString::number(read.unsummableLine) +
               QStringLiteral(" add up beyond any number. The leg cannot be assessed."),
           kOkOnly, kTitle);
    return false;
  }
  questionnaireIncomplete_ = false;
  FlexGrid& g = *FRATGrid;
  g.setTextMatrix(0, 0, QStringLiteral("F.R.A.T."));
  g.setTextMatrix(0, 1, QStringLiteral("Check if true"));
  for (int c = 0; c < 2; ++c) {
    g.setRow(0);
    g.setCol(c);
    g.setCellAlignment(Qt::AlignCenter);
  }
  g.setFixedRows(1);
  for (int n : read.lines) {
    if (n > lastRow()) g.setRows(n + 1);  // rows are added as lines need them, never removed
    writeLine(n);
  }
  QStringList damage;
  if (read.damaged)
    damage << QStringLiteral("the lines after line ") + QString::number(read.lines.back()) +
                  QStringLiteral(" are missing");
  if (read.junk > 0)
    damage << QString::number(read.junk) + QStringLiteral(" of its records are no questionnaire line and are left out (") +
                  read.junkWhy.join(QStringLiteral("; ")) + u')';
  // Empty points are read as 0 and scored so, but named with the rest.
  const QString emptyPoints = read.emptyPointsWhy.join(QStringLiteral("; "));
  if (!damage.isEmpty()) {
    // The lines that read are shown and can be answered, but a total of
    // some of the lines is no score of the leg.
    questionnaireIncomplete_ = true;
    if (!emptyPoints.isEmpty()) damage << emptyPoints;
    MsgBox(QStringLiteral("The risk questionnaire \"") + read.path + QStringLiteral("\" is damaged: ") +
               damage.join(QStringLiteral("; ")) + QStringLiteral(". No score is given: the assessment stays Pending."),
           kOkOnly, kTitle);
  } else if (!emptyPoints.isEmpty()) {
    MsgBox(QStringLiteral("The risk questionnaire \"") + read.path + QStringLiteral("\" is damaged: ") + emptyPoints +
               QStringLiteral(". Such a line scores 0 when it is true: have the questionnaire mended."),
           kOkOnly, kTitle);
  }
  return true;
}

void FRATPage::writeLine(int n) {
  const RiskLine& line = pages_.risk.lines[n];
  FlexGrid& g = *FRATGrid;
  switch (riskLineKind(line.FRATCode)) {
    case RiskLineKind::Heading:
      g.setTextMatrix(n, 0, line.FRATText);
      g.setRow(n);
      g.setCol(0);
      g.setCellBackColor(kVbActiveBorder);
      g.setCellForeColor(kHeadingText);
      break;
    case RiskLineKind::Question:
    case RiskLineKind::Value:
    case RiskLineKind::Radio:
      g.setTextMatrix(n, 0, line.FRATText);
      // Whatever a long item leaves out of its cell is under the pointer.
      g.item(n, 0)->setToolTip(line.FRATText);
      showAnswerCell(n);
      break;
    default:
      break;  // computed and unknown lines leave their row blank
  }
}

// The answer cell of a line: its typed value, or the picture of its tick
// or radio state, centred.
void FRATPage::showAnswerCell(int n) {
  const RiskLine& line = pages_.risk.lines[n];
  FlexGrid& g = *FRATGrid;
  g.setRow(n);
  g.setCol(1);
  if (line.FRATTyped == QLatin1String("Y"))
    g.setTextMatrix(n, 1, line.FRATAnswer);
  else
    g.setCellPicture(picture(answerPicture(line)));
  g.setCellPictureAlignment(Qt::AlignCenter);
  g.setCellAlignment(Qt::AlignCenter);
}

QPixmap FRATPage::picture(AnswerPicture p) const { return pictures_[std::size_t(p)]; }

void FRATPage::sizeRows() {
  FlexGrid& g = *FRATGrid;
  const long rowHeight = CLng(pixelsToTwipsY(g.height()) / kRowsInView);
  for (int r = 0; r < g.Rows(); ++r) g.setRowHeight(r, int(rowHeight));
  g.setScrollBars(FlexGrid::flexScrollVertical);
  const double columns = pixelsToTwipsX(g.width()) - kGridScrollReserve;
  g.setColWidth(0, int(CLng(columns * kItemShare)));
  g.setColWidth(1, int(CLng(columns * kAnswerShare)));
}

// ---- scoring ------------------------------------------------------------------------

void FRATPage::RiskCalc() {
  const QString fratName = pages_.common().settings.FRATName;
  RiskScoreResult s = scoreRisk(pages_.risk.lines, lastRow(), pages_.files, fratName);
  if (questionnaireIncomplete_) {
    s.scoreText = QStringLiteral("Pending");
    s.approvalFound = false;
  }
  RiskScore->setText(s.scoreText);
  if (s.overflowLine != 0)
    reportOnce(QStringLiteral("The risk score cannot be held: the points of line ") + QString::number(s.overflowLine) +
               (s.overflowTable.isEmpty() ? QString() : QStringLiteral(" (from \"") + s.overflowTable + QStringLiteral("\")")) +
               QStringLiteral(" take the total beyond any number. The assessment stays Pending."));
  // A total in no range shows "Pending": an approval read for another
  // total never stands beside this one.
  RiskApproval->setText(s.approvalFound ? s.approval : pendingApproval());
  pages_.risk.RiskMailTo = s.approvalFound ? s.mailTo : QString();
  // A score that waits for a typed answer says which, under the pointer.
  QStringList waiting;
  for (int n : s.unansweredLines)
    waiting << QStringLiteral("\"") + pages_.risk.lines[n].FRATText.trimmed() + QStringLiteral("\"");
  const QString wait = waiting.isEmpty() ? QString()
                                         : QStringLiteral("No score until these are answered: ") +
                                               waiting.join(QStringLiteral(", ")) + QStringLiteral(".");
  RiskScore->setToolTip(wait);
  RiskApproval->setToolTip(wait);
  reportTableDamage(s.unreadableTables, s.tableDamage);
  RiskApproval->move(RiskScore->x() + RiskScore->width(), RiskApproval->y());
}

void FRATPage::reportTableDamage(const QStringList& tables, const QStringList& damages) {
  const QString approvals = pages_.common().settings.FRATName + QStringLiteral("Result.qtz");
  for (qsizetype i = 0; i < tables.size(); ++i) {
    const QString& table = tables[i];
    const QString damage = i < damages.size() ? damages[i] : QString();
    reportOnce(QStringLiteral("The risk table \"") + table +
               (damage.isEmpty() ? QStringLiteral("\" is missing or damaged in the data folder: ")
                                 : QStringLiteral("\" in the data folder is damaged (") + damage + QStringLiteral("): ")) +
               (table == approvals ? QStringLiteral("the score or its approval may be incomplete.")
                                   : QStringLiteral("no score is given and the assessment stays Pending.")));
  }
}

void FRATPage::fitScoreBox() {
  const int frame = RiskScore->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, RiskScore);
  const QMargins text = RiskScore->textMargins();
  // The line box's own margin each side and the caret's room, as it draws them.
  constexpr int kBoxMargin = 2, kCaretRoom = 2;
  const int needed = QFontMetrics(RiskScore->font()).horizontalAdvance(RiskScore->text()) + 2 * frame +
                     2 * kBoxMargin + text.left() + text.right() + kCaretRoom;
  // A minimum, so that a later layout pass keeps it too.
  RiskScore->setMinimumWidth(needed);
  if (RiskScore->width() < needed) RiskScore->resize(needed, RiskScore->height());
  RiskApproval->move(RiskScore->x() + RiskScore->width(), RiskApproval->y());
}

void FRATPage::reportOnce(const QString& message) {
  if (reported_.contains(message)) return;
  reported_.insert(message);
  // Met while the crew answers (a table changed since the page was built):
  // said on the page, so that the keys typed next reach the grid.
  if (answering_) showRiskMessage(message);
  else MsgBox(message, kOkOnly, kTitle);
}

// ---- buttons ------------------------------------------------------------------------

void FRATPage::Command12_Click(int Index) {
  switch (Index) {
    case kFratSave: pages_.shell.NavButton_Click(kNavKeySave); break;
    case kFratSend: pages_.shell.NavButton_Click(kNavKeyEnter); break;
    case kFratPrint:
      if (Command12[kFratPrint]->text() == QLatin1String("Print"))
        pages_.shell.NavButton_Click(kNavKeyPrint);
      else
        ExportRisk();
      break;
    case kFratClose: pages_.shell.NavButton_Click(kNavKeyMain); break;
    default: break;
  }
}

// ---- the central server and the printed report ----------------------------------------

void FRATPage::mergeCentralAnswers() { reloadCentralAnswers(pages_); }

void FRATPage::ExportRisk() { xev::ExportRisk(pages_); }

void FRATPage::SendRiskLeg() { xev::SendRiskLeg(pages_); }

}  // namespace xev
