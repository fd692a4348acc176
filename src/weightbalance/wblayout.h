// Where the weight-and-balance summary page and the printable load sheet put
// their parts, and how the main window makes room for the page: widened
// beside the head on a landscape screen, the page covering the head on a
// portrait screen or when the window is docked, with a scroll bar and Print
// and Close buttons when the page does not fit. All positions in twips,
// Left and Top relative to the containing frame or window.
#pragma once
#include <QRect>
#include <array>
#include <optional>

namespace xev {

// The design places both forms start from.
struct SummaryDesign {
  static constexpr QRect pageFrame{6588, -36, 9675, 9705};
  static constexpr QRect sheetFrame{60, -15, 9675, 9705};
  static constexpr QRect crewBox{450, 510, 3705, 1575};       // Frame2(2) on the page, (0) on the sheet
  static constexpr QRect pageFlightBox{4692, 510, 3924, 1575};
  static constexpr QRect sheetFlightBox{5775, 510, 3705, 1575};
  static constexpr int captionsWidth = 2055, captionsHeight = 4380;  // Frame1(0)
  static constexpr int valuesWidth = 1245, valuesHeight = 4365;      // Frame1(1)
  static constexpr int pageLimitsWidth = 1350, sheetLimitsWidth = 1200, limitsHeight = 4365;  // Frame1(2)
  static constexpr int cgBoxWidth = 4710, cgBoxHeight = 1905;        // Frame1(3)
  static constexpr int buttonWidth = 1125, buttonHeight = 700;       // Command4(0), (1)
  static constexpr int scrollHeight = 330;                           // HScroll1
};

// What the layout reads of the window and the screen.
struct SummaryScreen {
  int mainLeft = 0, mainTop = 0, mainWidth = 0;
  int mainScaleHeight = 0;     // the client area's height
  int backgroundHeight = 0;    // the bezel art's own height in 0.01 mm, used as twips
  int pageTop = 0;             // where the page's frame will lie in the client area
  int normalWidth = 0;         // the head's own width
  bool docked = false;
  long screenPixX = 0, screenPixY = 0;
  int twipsPerPixelX = 15;
  int screenWidth() const { return int(screenPixX * twipsPerPixelX); }
  bool portrait() const { return screenPixX < screenPixY; }
};

// The places both forms share: the frame, the envelope picture, the three
// row columns, the CG box and the crew and flight boxes.
struct SummaryPlaces {
  QRect frame, picture;
  QRect captions, values, limits, cgBox;
  QRect crewBox, flightBox;
};

struct SheetLayout : SummaryPlaces {
  QRect window;  // the load sheet window on the screen
};

struct PageLayout : SummaryPlaces {
  QRect printButton, closeButton;
  bool buttonsShown = false;
  QRect scroll;
  bool scrollShown = false;
  int scrollMax = 0;  // also its SmallChange and LargeChange
  int mainWidth = 0;  // the main window's width after the first show
};

// What the scroll bar moves, as it stands (twips; Left relative to the
// page for its contents, to the window's client area for the page).
struct ScrollInputs {
  int value = 0;          // HScroll1.Value
  int pictureWidth = 0;
  std::array<int, 3> columnWidths{};  // Frame1(0), (1), (2)
  int frameWidth = 0;     // WBFrame
  int scrollWidth = 0;    // HScroll1
  int printWidth = 0;     // Command4(0)
  int mainLeft = 0;       // the main window's Left on the screen
  int scaleLeft = 0;      // the client area's ScaleLeft
};

// The new Lefts HScroll1_Change gives; a control without one stays.
struct ScrollPlaces {
  std::optional<int> picture, captions, values, limits, cgBox, crewBox, flightBox;
  std::optional<int> frame, scroll, print, close;
};

// Wide undocked: the contents slide inside the page. Wide docked: the whole
// page slides when it is wider than the screen. Tall: the page slides, the
// bar and buttons keep their place on the screen.
ScrollPlaces scrollPlaces(const SummaryScreen& s, const ScrollInputs& in);

// The load sheet window's height: the bezel art's height value, unless that
// would run the page's envelope picture (of the sheet's size) past the
// window's foot, where the scroll bar lies; then the tallest that fits.
int loadSheetHeight(const SummaryScreen& s);

// The load sheet's window place (every summary) and its first-show layout.
SheetLayout sheetLayout(const SummaryScreen& s);
// The page's first-show layout, from the load sheet's.
PageLayout pageLayout(const SummaryScreen& s, const SheetLayout& sheet);

}  // namespace xev
