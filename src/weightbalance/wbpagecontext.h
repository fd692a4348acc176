// What the weight-and-balance pages (seat page, station pages, summary) and
// the fuel pages (tankering, fuel loading) are built with: the shell they are
// shown in, the data files, the state they read and write, the values of
// other parts they read, and the functions through which they reach the
// performance results, the mail and browser pages and the window's own
// pages. The window fills in the pages as it builds them and wires every
// function; a page never holds the window.
#pragma once
#include <QPixmap>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "platform/vbtext.h"
#include "weightbalance/fuelloading.h"

class QLineEdit;

namespace xev {

class DataFiles;
class Shell;
struct WeightBalanceState;
struct FuelState;
class PaxPage;
class WBCalcPage;
class SummaryPage;

struct WeightBalancePages {
  Shell& shell;
  DataFiles& files;
  WeightBalanceState& wb;
  FuelState& fuel;  // the fuel page's way into the station table, installed by the station pages

  // ---- the performance's values ---------------------------------------------
  // The altimeter setting last entered, inHg (its maintenance value opens
  // the station names to renaming).
  std::function<Single()> altimeter = {};
  // The flap configuration's text the envelope is chosen by; an empty entry
  // takes the aircraft's default first, which then stays in the list.
  std::function<QString()> envelopeFlapText = {};
  // Told after every new loading: the pages that show it and the alert line
  // follow it, and the performance figures compare themselves with it.
  std::function<void()> loadingChanged = {};

  // ---- other pages ------------------------------------------------------------
  // Hides the web browser pane, which would lie over the summary.
  std::function<void()> hideBrowser = {};
  // Lights the mail keys on the bezel.
  std::function<void()> TurnonEmail = {};
  // Mails the weight-and-balance summary.
  std::function<void()> mailSummary = {};
  // The window's crew and flight boxes Text1(0..5), shown on the summary.
  std::function<std::array<QLineEdit*, 6>()> crewBoxes = {};
  // The main menu's "Setup" and "Defaults" entries (each behind the
  // settings password), and hiding the main menu's frame.
  std::function<void()> AccessButton1_Click = {};
  std::function<void()> AccessButton2_Click = {};
  std::function<void()> hideMainMenu = {};

  // ---- one another ------------------------------------------------------------
  PaxPage* pax = nullptr;
  WBCalcPage* stations = nullptr;
  // The summary page is built the first time it is needed: `summary` is
  // null until then, `needSummary` builds it.
  SummaryPage* summary = nullptr;
  std::function<SummaryPage&()> needSummary = {};

  // What reaches the load sheet before it is made (summarypage.h): the
  // copies of the crew and flight boxes Text1(0..5) and start-up's logo.
  struct LoadSheetStart {
    std::array<std::optional<QString>, 6> crewCopies;
    std::optional<QPixmap> logo;
  } sheetStart = {};
};

struct FuelPages {
  Shell& shell;
  DataFiles& files;
  FuelState& fuel;
  // Why the current aircraft's weight and balance cannot give the weights
  // the fuel is planned from; empty when it can.
  std::function<QString()> definitionProblem = {};
  // The gross weight (pounds) the last performance computation read from
  // its inputs, when the charts took one.
  std::function<std::optional<QString>()> grossWeight = {};
  // The lines of results of the last performance computation.
  std::function<std::vector<ResultLine>()> resultLines = {};
};

}  // namespace xev
