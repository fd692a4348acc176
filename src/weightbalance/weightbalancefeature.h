// The weight and balance and the fuel planning as one part of the window:
// it owns their pages (the seat page "Pax", the station pages "WBCalcFrame",
// the summary "WBFrame" with its load sheet Form2, "Tankering" and
// "FuelCalc"), what they share, and their building (the summary, tankering
// and fuel loading pages on first use); it opens them from the main menu and
// answers the bezel keys pressed on them. The fuel pages belong here too:
// they plan from this part's loading and station table, and the station
// pages install the fuel page's way into that table.
// It reaches other parts only through the services it is handed and the
// values it reads (the performance's altimeter, flap, gross weight and
// result lines).
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "performance/engine/resultlines.h"
#include "platform/vbtext.h"
#include "ui/bezelkeys.h"
#include "ui/latepages.h"

namespace xev {

class Designer;
class DataFiles;
class Shell;
class LoadSheet;
class MainMenu;
class SettingsGate;
class BrowserPane;
class ResultMail;
class CrewBoxes;
class PerformanceResults;
struct WeightBalanceState;
struct FuelState;
struct WeightBalancePages;
struct FuelPages;
class PaxPage;
class WBCalcPage;
class SummaryPage;
class TankeringPage;
class FuelCalcPage;

class WeightBalanceFeature : public BezelKeys {
 public:
  // What the feature is handed: the calls it makes into the window and other
  // parts, and the performance's values it reads.
  struct Services {
    MainMenu& mainMenu;
    SettingsGate& settingsGate;
    BrowserPane& browser;
    ResultMail& mail;
    CrewBoxes& crewBoxes;
    PerformanceResults& performanceResults;
    // The altimeter setting last entered, inHg.
    std::function<Single()> altimeter;
    // The flap configuration's text the envelope is chosen by.
    std::function<QString()> envelopeFlapText;
    // The gross weight (pounds) the last performance computation read, when
    // the charts took one, and that computation's result lines.
    std::function<std::optional<QString>()> grossWeight;
    std::function<std::vector<ResultLine>()> resultLines;
  };

  // `late` builds the pages registered as built on first use, when first
  // reached (the window registers their units at their design places).
  WeightBalanceFeature(Shell& shell, DataFiles& files, WeightBalanceState& wb, FuelState& fuel, LatePages& late,
                       Services services);
  ~WeightBalanceFeature() override;
  WeightBalanceFeature(const WeightBalanceFeature&) = delete;
  WeightBalanceFeature& operator=(const WeightBalanceFeature&) = delete;

  // ---- building, each at its place in the window's design order -----------
  void buildSeatPage(Designer& d);
  void buildStationPages(Designer& d);  // with the totals, joined to the summary
  void buildSummaryPage(Designer& d);
  void buildTankeringPage(Designer& d);
  void buildFuelCalcPage(Designer& d);

  // ---- the bezel -----------------------------------------------------------
  // True when a page of these on screen takes bezel key `key` (NavButton
  // index), or the key is one only these pages light; NavKey then answers it.
  bool takesKey(int key) const override;
  void NavKey(int key, KeySteps& step) override;

  // ---- the main menu ---------------------------------------------------------
  void openWeightBalance();  // "W&B": the trip, at the seat map
  void openTankering();      // "Tankering"
  // The station pages in a set-up mode (kDefaultsMode, kAircraftMode), once
  // the settings password has been given.
  void enterSetup(int mode);

  // Save on the station pages: the aircraft's definition stored.
  void SaveAC();
  // An aircraft change: the trip of the aircraft before is emptied (the
  // cabin, passenger sums, totals, CG points, burn, the loading's checks).
  void forgetPreviousAircraftsTrip();
  // Whether the trip's loading was entered for the current aircraft (its
  // name, type and definition file): choosing it again changes no aircraft.
  bool tripIsOfCurrentAircraft() const;
  // A settings save (User Information, the screen fit, the home airport, the
  // aircraft chosen): the current aircraft's definition read again and the
  // trip pages at their start. The trip's loading stays when the definition
  // is the one it was entered over; otherwise it is the definition's, and
  // the text returned tells the crew which entries were replaced and why
  // (empty when none was).
  QString readDefinitionAgain();
  // A crew or flight box Text1(Index) edited: the load sheet's copy follows.
  void crewBoxEdited(int Index, const QString& text);
  // The load sheet if it has been made, without making it.
  LoadSheet* madeLoadSheet() const;

  // ---- the pages and what they share -----------------------------------------
  PaxPage* paxPage = nullptr;
  WBCalcPage* wbCalcPage = nullptr;
  LatePage<SummaryPage> summaryPage;
  LatePage<TankeringPage> tankeringPage;
  LatePage<FuelCalcPage> fuelCalcPage;
  std::unique_ptr<WeightBalancePages> wbPages;
  std::unique_ptr<FuelPages> fuelPages;

 private:
  FuelPages& fuelPagesNow();  // made by whichever fuel page is built first
  // Whether the frame (or grid) of that name is on screen: a page built on
  // first use that has not been built is not.
  bool frameInFront(const char* frame) const;
  // The first route of `key` whose page is on screen, or none.
  struct KeyRoute;
  const KeyRoute* keyRoute(int key) const;
  Shell& shell_;
  DataFiles& files_;
  WeightBalanceState& wb_;
  FuelState& fuel_;
  Services services_;
  // What an aircraft change left behind of the previous aircraft's trip
  // (its passengers, its burn), told with the reading of the new definition.
  QStringList leftBehind_;
};

}  // namespace xev
