// What the weight-and-balance pages (seat page, station pages, summary) and
// the fuel pages (tankering, fuel loading) are built with: the shell they are
// shown in, the data files, the state they read and write, the values of
// other parts they read, and the services through which they reach the main
// menu, the set-up pages, the browser pane, the mail and the crew's boxes.
// The weight-and-balance feature makes them and fills in its pages as it
// builds them; a page never holds the window.
#pragma once
#include <QPixmap>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "platform/vbtext.h"
#include "weightbalance/fuelloading.h"

namespace xev {

class DataFiles;
class Shell;
class MainMenu;
class SettingsGate;
class BrowserPane;
class ResultMail;
class CrewBoxes;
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

  // ---- other parts -----------------------------------------------------------
  // The main menu's frame, hidden as a trip opens; the set-up entries behind
  // the settings password, which Back on a first set-up page returns to; the
  // browser pane, which would lie over the summary; the mail keys and the
  // summary's mail; the crew and flight boxes shown on the summary.
  MainMenu& mainMenu;
  SettingsGate& settingsGate;
  BrowserPane& browser;
  ResultMail& mail;
  CrewBoxes& crewBoxes;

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
