// The FRAT page (frame "FRATFrame"): the company's risk questionnaire as a
// two-column grid (item, answer) for the leg entered on the trip page, its
// score and approval text, the route weather beside it, and four buttons
// that stand in for the bezel keys when the page covers the bezel (docking).
// Scores are the questionnaire's points; positions are twips.
#pragma once
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <array>

#include "comms/printing/riskreport.h"
#include "platform/flexgrid.h"
#include "risk/risklines.h"

namespace xev {

class Designer;
struct RiskPages;
class WebPane;

// Members of the button array Command12.
enum FratButton { kFratSave = 0, kFratSend = 1, kFratPrint = 2, kFratClose = 3 };

class FRATPage {
 public:
  FRATPage(RiskPages& pages, Designer& d, int left, int top);

  // ---- controls -------------------------------------------------------------
  QFrame* FRATFrame = nullptr;
  FlexGrid* FRATGrid = nullptr;
  QLineEdit* RiskScore = nullptr;   // the total score
  QLabel* RiskApproval = nullptr;   // the approval text of the total
  QWidget* WebBrowser5 = nullptr;   // holds the route weather pane
  std::array<QPushButton*, 4> Command12{};  // Save, Send, Print or Export, Close

  // ---- building the page ------------------------------------------------------
  // Builds the page for the leg on the trip page, in these steps: the line
  // table cleared, the leg's earlier answers reloaded, the route weather
  // shown, the grid cleared, the page laid out for the docking mode, the keys
  // set, the questionnaire loaded into table and grid, the rows sized, and
  // the page scored.
  void RebuildFRAT();
  void clearLineTable();
  void reloadLeg();
  void showRouteWeather();
  void clearGrid();
  // Every cell back to the grid's own colours.
  void resetCellColours();
  // Every cell back to the grid's own alignment (text from the left).
  void resetCellAlignment();
  void layOutPage();
  void setPageKeys();
  bool loadQuestionnaire();  // false when the questionnaire could not be read
  void sizeRows();

  // ---- scoring ----------------------------------------------------------------
  // Scores the answers on the grid and shows the total, its approval text
  // (or "Pending" when no range holds it) and places the approval right of
  // the score. A range or approval table that cannot be read is reported
  // once per page build. While the questionnaire or a range table could
  // not be read whole the score reads "Pending", with no approval.
  void RiskCalc();

  // ---- answering -------------------------------------------------------------------
  // The help pop-up: a frame of the window over the page area.
  QFrame* RiskAlert = nullptr;
  QLabel* RiskMessage = nullptr;
  QLabel* Label29 = nullptr;  // "EXIT"
  // A click on the item cell shows the line's help; on the answer cell it
  // answers the line and stamps its time. Every click and key rescores.
  void FRATGrid_Click();
  void FRATGrid_KeyPress(int KeyAscii);
  void Label29_Click();
  void RiskAlert_Click();
  void RiskMessage_Click();
  // The grid holds a risk report (the report view) rather than the leg's
  // questionnaire: it takes no answer until the page is built again.
  void showReport() { holdsReport_ = true; }
  bool holdsReport() const { return holdsReport_; }
  // The typed value being entered is complete (the current cell left its
  // line, or the leg is saved, sent or printed): a value below the line's
  // minimum is cleared.
  void completeTypedEntry();

  // ---- leg answer file ------------------------------------------------------------
  // Writes the leg's answers to its file in the aircraft folder and dims
  // the Save key; a trip or leg number that cannot name a file, or a file
  // that cannot be written, is reported and Save stays lit.
  void SaveRisk();
  // Reads the leg's saved answers back into the line table (trip and leg
  // both given; online or not).
  void readLegAnswers();

  // ---- buttons ------------------------------------------------------------------
  // Save, Send, Print and Close press the bezel keys Save, ENTER, Print and
  // Main; the third button captioned otherwise ("Export") exports the
  // central risk table.
  void Command12_Click(int Index);

  // ---- the central server and the printed report ---------------------------------
  // The central risk table's answers of this leg, newer than the local ones,
  // replace them (tunnel, risk database, merge).
  void mergeCentralAnswers();
  // The central reload runs for a company questionnaire (any name but
  // exactly "FRAT"), with trip and leg given, while online.
  bool wantsCentralAnswers() const;
  // Writes the central risk table to the day's export file.
  void ExportRisk();
  // ENTER ("Send"): the leg saved, stored in the central risk table and its
  // summary mailed.
  void SendRiskLeg();
  // Prints the risk assessment of the leg; then, when the route weather pane
  // shows a page that loaded, offers its text as a second job.
  void PrintRiskReport();
  PrintedRiskReport riskReport();       // the leg's report as the page stands, stamped now
  QString loadedWeatherText();   // the route weather text; empty unless a page loaded

  // The route weather pane, made when the page first shows weather; null
  // before that.
  WebPane* weatherPane() const { return pane_; }
  // The screen's width in twips: the width the page and the reports widen
  // the window to.
  Single screenWidthTwips() const;
  // The last grid row (the grid's line count less one).
  int lastRow() const { return FRATGrid->Rows() - 1; }

  static QString pendingApproval() { return QStringLiteral("Pending"); }

  // Says `text` in the page's message pop-up ("Risk Message"), over the
  // page area: a line's help, or what the crew's answering met (a key or
  // value a line does not take, a table found damaged while answering). It
  // takes no keys: the next key typed reaches the grid.
  void showRiskMessage(const QString& text);

 private:
  struct Answering;  // marks the crew answering while it lives

  WebPane* routeWeatherPane();
  void writeLine(int n);
  void showAnswerCell(int n);
  void showNoScore();
  void fitScoreBox();  // wide enough for its text, the approval right of it
  QPixmap picture(AnswerPicture p) const;

  void connectAnswering();
  void reportOnce(const QString& message);
  // Each table named once per build, missing or with what is damaged.
  void reportTableDamage(const QStringList& tables, const QStringList& damages);
  QString legPath() const;

  RiskPages& pages_;
  WebPane* pane_ = nullptr;
  int editingRow_ = 0;  // the typed line whose value is being entered, 0 for none
  bool holdsReport_ = false;
  std::array<QPixmap, 5> pictures_;  // by AnswerPicture, loaded at each build
  QSet<QString> reported_;           // messages shown during this build
  bool answering_ = false;           // a click or key on the grid is being answered
  // The questionnaire of this build did not read whole (lines missing or
  // junk), or did not read at all: no total is made from the lines that
  // did, nor from none.
  bool questionnaireIncomplete_ = false;
};

}  // namespace xev
