// What the performance pages are built with: the shell they are shown in,
// the data files their charts and runways come from, the performance state
// they read and write, the weight and balance's values they read (the
// station table and the loading, as values, never its pages' state), the
// feature that owns them (through which a page reaches another performance
// page), and the services it calls outside the performance. The feature makes
// one; a page reaches another page through it, never through the window.
#pragma once
#include <functional>

namespace xev {

class DataFiles;
class MainMenu;
class PerformanceFeature;
class RecordedFocus;
class Shell;
class UserInformation;
struct DepartureFileState;
struct Loading;
struct PerfState;
struct StationTable;

struct PerfPages {
  Shell& shell;
  DataFiles& files;
  PerfState& perf;                 // the engine's slots, rows, path and environment
  DepartureFileState& departure;   // the runway file the airport page reads
  // Read only, from the weight and balance: the current aircraft's station
  // table (its limits, option captions and engine count), and the loading
  // the charts take once the crew has entered one for this aircraft (none
  // until then: the charts take the aircraft's maximum weights).
  std::function<const StationTable&()> stations;
  std::function<const Loading*()> enteredLoading;

  // The performance pages, each reached through the feature when it is
  // needed, so that a page built after the one asking is found all the same.
  PerformanceFeature& feature;

  // The main menu, whose portal keys are enabled once the portal's menu
  // page was read; the User Information page, whose company settings the
  // airport page's Make Default saves; the focus the page readers give back
  // once they have read a page.
  MainMenu& mainMenu;
  UserInformation& userInformation;
  RecordedFocus& recordedFocus;
};

}  // namespace xev
