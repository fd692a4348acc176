// What the performance pages are built with: the shell they are shown in,
// the data files their charts and runways come from, the performance state
// they read and write, the weight and balance's values they read (the
// station table and the loading, as values, never its pages' state), the way
// to each other performance page, and the calls into the window's own pages. The window makes one and wires
// it; a page reaches another page through it, never through the window.
#pragma once
#include <functional>

namespace xev {

class AirportSelectPage;
class ConfigurationPage;
class DataFiles;
class DeparturePage;
class PageReaders;
class PerfResultsPage;
class Shell;
class WeatherPage;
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

  // The performance pages. Each is reached through the window when it is
  // needed, so that a page built after the one asking is found all the same.
  std::function<WeatherPage*()> weather{};
  std::function<ConfigurationPage*()> configuration{};
  std::function<PerfResultsPage*()> results{};
  std::function<DeparturePage*()> departurePage{};
  std::function<AirportSelectPage*()> airport{};
  std::function<PageReaders*()> readers{};

  // The window's own calls: the User Information save behind the airport
  // page's Make Default, the departure page shown when one of its entries is
  // refused, and the main menu's portal keys (Wx Reports, Flight Planning)
  // enabled once the portal's menu page was read.
  std::function<bool()> SaveCompany{};
  std::function<void()> ShowDP{};
  std::function<void()> enablePortalKeys{};
};

}  // namespace xev
