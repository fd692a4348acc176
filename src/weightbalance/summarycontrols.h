// The controls the weight-and-balance summary page (frame WBFrame of the
// main window) and the printable load sheet (window Form2, whose frame is
// also WBFrame) share under the same names: crew and flight boxes, the
// envelope picture, the three columns of the ten summary rows and the CG
// box. Each form builds its own set at its own design places.
#pragma once
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <array>

#include "weightbalance/wblayout.h"

namespace xev {

class ControlAdder;
class Designer;
class PlotPicture;

enum class SummaryForm { Page, LoadSheet };

// Indexes of the CG box's labels (Label5).
namespace cgblock {
inline constexpr int Heading = 2, LimitsHeading = 3;
inline constexpr int TakeoffCG = 4, LandingCG = 5, TakeoffLimits = 6, LandingLimits = 7;
}  // namespace cgblock

inline constexpr int kSummaryRows = 10;
inline constexpr int kBurnRow = 8;
inline constexpr int kLandingRow = 9;
// The burn box's design text on the page, and on the load sheet until the
// crew types a burn.
inline constexpr const char* kPageBurnDesignText = "0";
inline constexpr const char* kSheetBurnDesignText = "NA";

struct SummaryControls {
  QFrame* WBFrame = nullptr;
  std::array<QFrame*, 3> Frame2{};         // crew and flight boxes (page 2 and 1, sheet 0 and 1)
  QFrame* crewBox = nullptr;
  QFrame* flightBox = nullptr;
  std::array<QLabel*, 6> crewCaptions{};   // "PIC", "SIC", "FA", "#", "Date", "Route" beside Text1(0..5)
  PlotPicture* Picture1 = nullptr;         // the envelope
  std::array<QFrame*, 4> Frame1{};         // row captions, values, limits, CG box
  std::array<QLabel*, kSummaryRows> Label2{};  // row captions
  std::array<QLabel*, 2> Label3{};         // "Actual ", "Max "
  std::array<QLabel*, kSummaryRows> Label4{};  // values; the page has no Label4(8)
  QLineEdit* Text3 = nullptr;              // en-route burn (row 8)
  std::array<QLabel*, kSummaryRows> Label7{};  // limits of rows 3, 5, 7, 9
  std::array<QLabel*, kSummaryRows> Label5{};  // CG box
  QLabel* tripNote = nullptr;              // under the CG rows: what the CG points leave out

  void setCaption(const QString& caption);
  QString caption() const;
};

// Builds a form's set at its design places inside `parent`. The crew and
// flight boxes get their captions; the text boxes that go in them
// (Text1(0..5)) are the form's own and are placed by placeCrewBoxes.
SummaryControls buildSummaryControls(Designer& d, ControlAdder controls, QWidget* parent, SummaryForm form);

// Moves a form's frame, picture, columns and boxes to their places, with the
// white background the first show gives them.
void placeSummary(const SummaryControls& c, const SummaryPlaces& p);

// Twips to pixels at the screen's density, for places of the summary forms.
QRect toPixels(const QRect& twips);

// Puts Text1(0..5) of a form into its crew and flight boxes.
void placeCrewBoxes(const SummaryControls& c, const std::array<QLineEdit*, 6>& Text1);

}  // namespace xev
