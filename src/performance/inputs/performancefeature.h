// The performance inputs and results as one part of the program: it owns the
// departure, field-conditions, configuration, inputs, results and airport
// pages with the page readers, builds each at its place in the window's
// design (the inputs and results pages the first time something reaches
// them), runs the computation and keeps what it was made from, opens the
// main menu's Field Conditions, Performance and Departure, and answers the
// bezel keys while one of its pages is on top. The window hands it the shell,
// the data files, the state it reads and writes and the services it calls
// (the main menu, the User Information page, the recorded focus); the rest of the program asks
// it for values, never for its boxes.
#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "performance/engine/perfcomputation.h"
#include "performance/inputs/perfpagecontext.h"
#include "ui/bezelkeys.h"
#include "ui/latepages.h"

namespace xev {

class AirportSelectPage;
class ConfigurationPage;
class DataFiles;
class DeparturePage;
class Designer;
class MainMenu;
class PageReaders;
class PerfInputsPage;
class PerfResultsPage;
class RecordedFocus;
class Shell;
class UserInformation;
class WeatherPage;
struct DepartureFileState;
struct Loading;
struct PerfState;
struct StationTable;

// What the takeoff/landing card and the mails read of the performance pages,
// as the crew left them: the field conditions' elevation and runway length
// as typed, the configuration's captions, and the airport picked.
struct CardEntries {
  QString elevationText;      // the Elevation box as typed
  QString runwayLengthText;   // the RLength box as typed
  QString flapCaption;        // the configuration page's flap caption
  QString iceCaption;         // the configuration page's icing caption
  QString airportId;          // the airport page's identifier, as it holds it
};

// What the weight and balance lends the performance: read only.
struct PerfLoadingReads {
  // The current aircraft's station table (its limits, option captions and
  // engine count).
  std::function<const StationTable&()> stations;
  // The loading the charts take once the crew has entered one for this
  // aircraft (none until then: the charts take the aircraft's maximum
  // weights).
  std::function<const Loading*()> enteredLoading;
};

class PerformanceFeature : public BezelKeys {
 public:
  PerformanceFeature(Shell& shell, DataFiles& files, PerfState& perf, DepartureFileState& departure,
                     PerfComputation& computation, PerfLoadingReads loading, LatePages& late, MainMenu& mainMenu,
                     UserInformation& userInformation, RecordedFocus& recordedFocus);
  PerformanceFeature(const PerformanceFeature&) = delete;
  PerformanceFeature& operator=(const PerformanceFeature&) = delete;

  // ---- building, each at its place in the window's design order ------------
  void buildDeparturePage(Designer& d);
  void buildWeatherPages(Designer& d);    // "FirstFrame" and "Main"
  void buildResultsPage(Designer& d);     // "PerfFrame": registered to be built on first use
  void buildInputsPage(Designer& d);      // "Chart4Frame": registered to be built on first use
  void buildAirportSelect(Designer& d);   // "AirportSelect" and the page readers

  // ---- the pages, with the frames each holds --------------------------------
  // "Departure", "PerfFrame" (built on first use), "FirstFrame", "Main",
  // "Chart4Frame" (built on first use), "AirportSelect"; the page readers.
  DeparturePage* departurePage = nullptr;
  LatePage<PerfResultsPage> perfResultsPage;
  WeatherPage* weatherPage = nullptr;
  ConfigurationPage* configurationPage = nullptr;
  LatePage<PerfInputsPage> perfInputsPage;
  AirportSelectPage* airportSelectPage = nullptr;
  PageReaders* pageReaders = nullptr;

  // ---- the main menu's launchers --------------------------------------------
  void openFieldConditions();  // Field Conditions
  void openPerformance();      // Performance
  void openDeparture();        // Departure

  // ---- the bezel --------------------------------------------------------------
  // True when one of the pages shown takes navigation key `key` (the
  // window's key numbers); NavKey then takes the steps it takes.
  bool takesKey(int key) const override;
  void NavKey(int key, KeySteps& step) override;
  // Close over a widened window or the browser pane: back to the airport
  // page's keys, with the runway picked or not, and the page left.
  void closeOverAirportPage(KeySteps& step);

  // ---- the departure page and the computation --------------------------------
  void ShowDP();
  void CalcPerf();
  void HighlightLowest();
  // What the performance figures would be computed from now, and whether
  // the kept computation still answers for it.
  PerfBasis perfBasisNow();
  PerfCurrency performanceCurrency();
  // What the engine reads from the pages and the state now.
  PerfInputs perfInputs() const;
  // The weights the kept figures were computed with, where the results page
  // names them (a weight typed in place of the loading's); empty when none.
  QString weightsUsedNote();
  // The warning the results page gives of a weight typed lighter than the
  // loading's for its row; empty when none was.
  QString typedWeightWarning();
  // The crew leaves the field conditions (Next to the departure page, or
  // Main while it or the departure page is shown): a box changed since the
  // figures makes them not current at once, on the lamp and the results
  // page.
  void fieldConditionsLeft();
  // Another aircraft was selected: what was typed or ticked on the inputs
  // page is no entry of its trip (nor of this one's when selected back).
  void forgetTypedRows();

  // ---- what the rest of the program asks -------------------------------------
  CardEntries cardEntries() const;
  bool departureShown() const;
  // The note the crew is given when the units change under boxes already
  // holding a value: empty when none does.
  QString unitSwitchNote(bool metric) const;

 private:
  // Keeps what a computation was made from and what it gave.
  void keepComputation(const PerfInputs& in, const CalcPerfEntries& entries, const ResultLines& lines,
                       const CalcPerfOutcome& out);
  // What the computation read of the loading: the values the rows it feeds
  // were offered, where they were left as offered.
  LoadingValuesRead loadingReadBy(const CalcPerfEntries& entries) const;
  bool frameInFront(const char* frame) const;            // in front: the crew's
  const QWidget* frameWidget(const char* frame) const;  // the page's frame, null until built
  void clearBoxesShown(KeySteps& step);

  Shell& shell_;
  DataFiles& files_;
  PerfState& perf_;
  PerfComputation& computation_;
  PerfPages pages_;  // what the pages are built with
};

}  // namespace xev
