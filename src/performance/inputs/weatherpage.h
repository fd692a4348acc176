// The weather entry page "Enter Weather Data" (frame "FirstFrame"): wind
// (degrees, knots), OAT and dew point (degrees C or F), altimeter setting
// (inHg, hPa, or inHg x 100), field elevation and runway slope, runway length
// and number, and the runway-condition key. Its entries, with those of the
// departure page, become the engine's environment when the crew moves on to
// the "Configuration" page.
#pragma once
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "performance/engine/perfstate.h"

namespace xev {

class Designer;
struct PerfPages;
struct EntryRefusal;

class WeatherPage {
 public:
  // Builds the page's controls at their design places inside a new frame on
  // the window, adding each to the window's control collection.
  WeatherPage(PerfPages& pages, Designer& d, int left, int top);

  // ---- controls -------------------------------------------------------------
  QFrame* FirstFrame = nullptr;
  QLineEdit* WindDirection = nullptr;  // degrees
  QLineEdit* WindSpeed = nullptr;      // knots
  QLineEdit* OAT = nullptr;
  QLineEdit* DP = nullptr;             // dew point
  std::array<QRadioButton*, 2> TempScale{};  // "C", "F"
  QLineEdit* Barometric = nullptr;     // inHg, hPa or inHg x 100
  QLabel* baroLabel = nullptr;         // the unit Barometric was last read in
  QLineEdit* Elevation = nullptr;      // ft (metres with metric units)
  QLineEdit* Slope = nullptr;          // percent
  QLineEdit* RLength = nullptr;        // ft (metres with metric units)
  QLineEdit* RNumber = nullptr;        // runway heading in tens of degrees
  QPushButton* RWcond = nullptr;       // runway condition, stepped by a press
  std::array<QLabel*, 6> Label{};      // the row captions
  std::array<QLabel*, 4> Separator{};  // "@", "/", "/", "/" between the paired boxes
  QLabel* KnotsLabel = nullptr;        // "Kt"
  // The unit beside each box that takes one (the temperatures' is the
  // scale chosen, the altimeter's baroLabel): degrees, feet or metres, percent.
  QLabel* WindDirectionUnit = nullptr;
  QLabel* ElevationUnit = nullptr;
  QLabel* SlopeUnit = nullptr;
  QLabel* RLengthUnit = nullptr;

  // ---- procedures and event handlers ------------------------------------------
  // Shows the page alone, lights its keys and puts the caret at the end of
  // the wind direction.
  void Weather();
  // The length units beside the elevation and runway length for the unit
  // option in force ("ft", or "m" with metric units).
  void showUnits();
  // The altimeter box changed: reads it into the altimeter setting and
  // labels its unit; the box itself is left as typed.
  void Barometric_Change();
  // The crew leaves the altimeter box: a setting typed without its point is
  // shown with it ("2992" becomes 29.92).
  void Barometric_Left();
  // Copies the entries of this page and of the departure page into the
  // environment, shows "Configuration" and selects its charts. False when an
  // entry cannot be used: the crew is taken to that entry with a message,
  // the "Configuration" page stays closed and the caller goes no further.
  bool ShowMain();
  // The field conditions this page's and the departure page's boxes give
  // now, read as ShowMain reads them (nothing is written or refused on
  // screen); not given while an entry is one ShowMain would refuse.
  FieldEntries fieldEntries() const;
  void RWcond_Click();
  // The temperature-scale options: the one chosen sets the unit temperatures
  // are read in (-1 Fahrenheit, 0 Celsius) at once; each computation reads
  // the options again.
  void ToggleTempC();
  void ToggleTempF();

  static QString designCaption() { return QStringLiteral("Enter Weather Data"); }
  static QString designRunwayCondition() { return QStringLiteral("Dry Runway"); }
  static QString lengthUnitCaption(bool metric) { return metric ? QStringLiteral("m") : QStringLiteral("ft"); }

 private:
  void connectEvents();
  // Shows the page holding the refused entry, says why and focuses it.
  void refuseEntry(const EntryRefusal& refusal);
  PerfPages& pages_;
};

}  // namespace xev
