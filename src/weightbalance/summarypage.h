// The weight-and-balance summary page (frame WBFrame of the main window) and
// its load sheet: their layout when the page is first shown, the window made
// wide enough for the page (or the page over the head, with a scroll bar and
// Print and Close buttons when it does not fit), the aircraft's CG envelope
// drawn on both pictures, the CG points and fuel path over it, and the CG
// block with its limits. The ten weight rows and the order of the summary
// come with the summary itself; each step here is its own procedure.
#pragma once
#include <QPushButton>
#include <QScrollBar>
#include <array>

#include "platform/vbtext.h"
#include "ui/firstuse.h"
#include "weightbalance/envelopeplot.h"
#include "weightbalance/loading.h"
#include "weightbalance/summarycontrols.h"
#include "weightbalance/wblayout.h"

namespace xev {

class Designer;
struct WeightBalancePages;
class LoadSheet;

class SummaryPage {
 public:
  SummaryPage(Designer& d, WeightBalancePages& pages);

  // ---- controls -------------------------------------------------------------
  SummaryControls c;                      // WBFrame and what it holds
  std::array<QPushButton*, 2> Command4{};  // "Print", "Close"
  QScrollBar* HScroll1 = nullptr;
  // The load sheet, a window of its own, made the first time it is reached.
  MadeOnFirstUse<LoadSheet> Form2;

  // ---- layout ---------------------------------------------------------------
  // What the layout reads of the window and the screen now.
  SummaryScreen screen() const;
  // The load sheet's place beside the main window (every summary).
  void placeLoadSheet();
  // The first show: both forms laid out, the window widened or covered, the
  // scroll bar and buttons, the Print key lit, then TurnonEmail.
  void firstShow();
  // The logo of the load sheet centred in its free corner (every summary).
  void placeLogo();

  // ---- envelope and CG ----------------------------------------------------------
  // Chooses the aircraft's envelope file, reads it and draws it on both
  // pictures (an empty configuration entry takes the aircraft's default
  // first). Without an envelope the pictures and the CG block say why.
  void loadAndDrawEnvelope();
  // The CG block row of "T" (takeoff) or any other text (landing) for a CG
  // at a weight: CG and limits at the weight, the colour of the page's CG,
  // the row's alert item; the takeoff row also puts "N/A" in the landing
  // row. Then CheckAlerts.
  void CGLimits(Single& CG, Single& CGWgt, const QString& Z);
  void MapCGpoint(Single& XX, Single& YY, int ZZ);
  void MapCGshift(Single& XX, Single& YY);

  // ---- the summary --------------------------------------------------------------
  // fshowCG: the page and the load sheet shown with the loading; laid out
  // when the window is still narrow (the loading's checks then reach the
  // alert line, the summary having been seen), brought up to date otherwise.
  void fshowCG();
  // The loading on the page and the load sheet as it stands: the ten rows
  // and their checks, the envelope with the trip's CG points and fuel path,
  // the CG block and the note. Runs with every new loading while the page
  // is shown; it computes nothing.
  void showLoading();
  // CGTripWB: the zero-fuel, takeoff and landing points of the loading
  // checked in the CG block and marked on both pictures, the fuel loading
  // path drawn between them.
  void CGTripWB();
  // Text3_Change: the en-route burn typed into the burn box becomes the
  // loading's burn (its landing weight, checks and CG points follow), and
  // the load sheet shows it as typed.
  void Text3_Change();
  // The burn box back to its design text on the page and the load sheet:
  // the burn of an aircraft that is no longer current.
  void forgetBurn();
  // ExitWB: back from the summary to the station pages.
  void ExitWB();
  // Command4_Click: 0 prints the load sheet and mails the summary, any other
  // index closes the page.
  void Command4_Click(int Index);
  void HScroll1_Change();

 private:
  void connectEvents();
  // Joins the burn box to Text3_Change; a burn that would be read as another
  // number (a thousands separator) or break a record is refused at entry.
  void connectBurnBox();
  EnvelopePictures pictures() const;
  // Writes a CG block label on the load sheet first, then on the page.
  void writeCGLabel(int index, const QString& text);
  // A CG block row as the loading (or CGLimits) has it.
  void showCGRow(const CGRowView& row, bool takeoff);
  void fillRows();
  void printLoadSheet();
  // Makes the load sheet with what has reached it so far.
  LoadSheet* makeLoadSheet(QWidget* window);
  WeightBalancePages& p_;
  QString lastGoodBurn_;   // the burn box's text before a refused keystroke
};

// The load sheet if it has been made (its summary page built and the sheet
// reached since), without making either.
LoadSheet* madeLoadSheet(const WeightBalancePages& pages);
// What start-up and the crew boxes give the load sheet, made or not: a crew
// or flight box Text1(Index) edited (Index 0 to 5; other indexes have no
// copy), and start-up's logo, read from `path` now.
void copyCrewBoxToLoadSheet(WeightBalancePages& pages, int Index, const QString& text);
void loadLoadSheetLogo(WeightBalancePages& pages, const QString& path);
// True when the summary page has been built and is on screen.
bool summaryShown(const WeightBalancePages& pages);

}  // namespace xev
