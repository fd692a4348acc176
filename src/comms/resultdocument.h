// The result documents that go out by mail: the weight-and-balance summary
// and the performance results as one HTML page each, a single line of markup
// in memory. The markup keeps the mail readers' long-standing layout,
// irregular rows and open tags included, because crews and offices read these
// pages as they always looked. Every value is HTML-escaped, so no text a
// crew types can break the table or add markup. Weights in pounds,
// elevations and lengths in feet, temperatures in degrees Celsius, slope in
// percent, headwind in knots, pressure as typed or in inches of mercury;
// each condition says where it is in another unit (metres, Fahrenheit).
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "platform/vbtext.h"

namespace xev {

// The kinds of document the Print and Email keys ask for.
inline constexpr int kWeightBalanceDocument = 0;
inline constexpr int kPerformanceDocument = 1;

// One line of the performance results grid: label, value, unit. A line
// whose label is empty is a spacer and is left out of the document.
struct ResultGridLine {
  QString label, value, unit;
};

// What the performance document reads: the aircraft, the configuration
// captions, the grid as shown, and the conditions the results were computed
// for, each as the window or the engine holds it.
struct PerformanceDocumentInputs {
  QString aircraftName, aircraftType;
  int segment = 0;  // 0 takeoff, 1 in flight (cruise), 2 landing
  QString flapCaption, iceCaption, runwayConditionCaption;
  std::vector<ResultGridLine> grid;
  Single landingWgt = 0;      // lb, shown for a landing
  // lb, the gross weight of the inputs, shown otherwise; none before the
  // first performance inputs were built.
  std::optional<double> perfGrossWgt;
  // The conditions the figures were computed for, each as the computation
  // was given it: a row of the inputs page's figure, or a weather box as
  // typed; none (or an empty text) prints no figure.
  QString elevationText;      // ft, or m when elevationInMetres
  bool elevationInMetres = false;
  // ft: the pressure altitude the figures are for, when the crew typed it
  // over the one the field gave (the field's elevation and altimeter
  // setting would tell another); none otherwise.
  std::optional<double> typedPressureAltitude;
  std::optional<double> temperature;  // deg C, or deg F when fahrenheit
  bool fahrenheit = false;
  std::optional<double> headwind;     // kt, negative for a tailwind
  QString barometricText;     // as given, in the unit of baroUnitCaption
  Single altimeter = 0;       // inHg, reported when the box holds no number
  QString baroUnitCaption;    // "In Hg"...
  QString runwayLengthText;   // ft, or m when runwayLengthInMetres
  bool runwayLengthInMetres = false;
  QString slopeText;          // percent, as given
  // The elevation, pressure or slope text is the figure a row of the inputs
  // page gave the charts, empty when it gave none (printed so, not as the
  // 0 or the altimeter setting an empty box reads as).
  bool elevationFromRow = false, baroFromRow = false, slopeFromRow = false;
};

// What the weight-and-balance document reads: the summary page's boxes and
// captions as they stand, and the company's logo address.
struct WeightBalanceDocumentInputs {
  QString logoUrl;
  QString aircraftName, aircraftType;
  std::array<QString, 6> crew;      // 0 PIC, 1 SIC, 2 FA, 3 flight number, 4 date, 5 route
  std::array<QString, 10> weights;  // 0 BOW, 1 pax, 2 bags, 3 ZFW, 4 fuel, 5 ramp, 6 taxi, 7 takeoff, 9 landing
  QString paxCaption;               // the passenger line's caption ("+  Pax ")
  QString enRouteBurn;              // the en-route burn box
  std::array<QString, 4> cg;        // actual takeoff, actual landing, limits takeoff, limits landing
};

// The conditions' values as the document writes them.
QString documentWeightText(const PerformanceDocumentInputs& in);
QString documentPressureText(const QString& barometricText, Single altimeter);
QString documentSlopeText(const QString& slopeText);
QString documentElevationText(const QString& elevationText);
// The headwind in whole knots (halves to even), "-" before a tailwind.
QString documentHeadwindText(double headwindKt);

// True when the logo address is a web address the mail may show: its
// scheme, in any letter case, is http or https.
bool isMailableLogoUrl(const QString& url);

QString performanceDocument(const PerformanceDocumentInputs& in);
QString weightBalanceDocument(const WeightBalanceDocumentInputs& in);
// The document of a kind that has none of its own: the opening only.
QString emptyDocument();

}  // namespace xev
