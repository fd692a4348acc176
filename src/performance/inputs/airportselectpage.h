// The airport page (frame "AirportSelect"): the crew names the departure
// airport, picks a runway of it (lengths in feet) and sees the airport's
// current METAR, fetched from the weather service into a small browser pane.
// Accept copies the runway into the weather page and decodes the report's
// wind, temperature, dew point and altimeter setting into its boxes.
#pragma once
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <array>
#include <vector>

#include "performance/inputs/airportrunways.h"

namespace xev {

class Designer;
struct PerfPages;
class WebPane;

class AirportSelectPage {
 public:
  // Builds the page inside a new frame on the window, with the airport box
  // and airport list that start-up fills before the page is first shown.
  AirportSelectPage(PerfPages& pages, Designer& d, int left, int top);

  // ---- controls -------------------------------------------------------------
  QFrame* AirportSelect = nullptr;
  QLineEdit* AirportID = nullptr;   // the airport identifier, normally 4 characters
  QListWidget* List3 = nullptr;     // every airport of the airport file
  QListWidget* List1 = nullptr;     // the runways of the airport
  QLineEdit* RunwayID = nullptr;
  QFrame* Frame5 = nullptr;         // "Available Rwy (ft)"
  std::array<QLabel*, 6> Label10{}; // 0, 1 the key hints; 2, 3 captions; 4, 5 takeoff and landing lengths
  std::array<QLabel*, 3> Label5{};  // "Departure", "Runway", "Zulu Time"
  QLabel* Label9 = nullptr;         // the METAR, or what the fetch is doing
  QLabel* Label17 = nullptr;        // UTC time of the last reading
  WebPane* WebBrowser2 = nullptr;   // loads the weather service's pages, shown while it does

  // ---- state ----------------------------------------------------------------
  // The runways listed in List1, position by position.
  std::vector<RunwayRecord> runways;
  int MetarFound = 0;  // 1 once a report was read for the current identifier
  int MetarRetry = 0;  // failed page loads, counted over the whole run

  // ---- procedures and event handlers --------------------------------------------
  void FetchMetar();
  // Upper case for a typed letter; any other character passes unchanged.
  void AirportID_KeyPress(QChar& KeyAscii);
  void AirportID_Change();
  void List3_Click();
  void List1_Click();
  void RunwayID_Change();
  // 0 Close, 1 Accept, 2 Make Default.
  void ExitArptSelect(int Index);

  // The METAR request: the lookup page of the airport in AirportID.
  void requestMetar();
  // Waits for the page (at most 3 s, none once a report was read) and reads
  // it; a page that fails to load is asked for again, a bounded number of
  // times, with the failure shown in Label9.
  void FillMetar();
  // The METAR reader (the page reader's mode 0).
  void readMetarPage();

  // The weather service's server (scheme and host), from the settings.
  QString metarServer() const;

  static QString acceptCaption() { return QStringLiteral("Accept"); }

 private:
  void connectEvents();
  void loadRunways();
  void setKeys(const char* profile);
  void navigateBrowser(const QString& url);
  bool metarPageFailed() const;
  // The page the browser ended on is one the settings' rule does not take:
  // Label9 says where it went and why, and the browser is hidden.
  bool metarNotTaken();
  // Waits for WebBrowser2 to finish loading; false when this page's fetch
  // already waits (a nested fetch then leaves the reading to it).
  bool waitForMetarPage(int ms);
  PerfPages& pages_;
  bool waiting_ = false;           // this page's fetch waits for its page
  bool searchingEarlier_ = false;  // the earlier cycle file is being searched
  QString metarRefusal_;           // why the weather service's setting is not taken; empty when it is
};

}  // namespace xev
