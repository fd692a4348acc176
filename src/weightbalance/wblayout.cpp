// The summary page's and load sheet's geometry.
#include "weightbalance/wblayout.h"

#include <algorithm>
#include <cmath>

namespace xev {

namespace {
using D = SummaryDesign;
constexpr int kSheetWindowWidth = 10700, kSheetFrameWidth = 10500;
constexpr int kSheetGap = 200, kSheetDrop = 600, kSheetFrameShortfall = 100;
constexpr int kPictureLeft = 100, kPictureDrop = 2200, kPictureBelowCrew = 200;
constexpr double kPictureWidthShare = 0.5, kPictureHeightShare = 0.6;
constexpr int kAfterPicture = 300, kBetweenColumns = 100, kBelowColumns = 100;
constexpr int kButtonGap = 20, kScrollBeforeButtons = 200, kRightMargin = 100;

int round(double v) { return int(std::lround(v)); }

// The three row columns side by side right of the picture, and the CG box
// under the first of them (its top is the caller's).
void chainColumns(const QRect& picture, int limitsWidth, QRect& captions, QRect& values, QRect& limits, QRect& cgBox) {
  captions = {picture.left() + picture.width() + kAfterPicture, picture.top(), D::captionsWidth, D::captionsHeight};
  values = {captions.left() + captions.width() + kBetweenColumns, picture.top(), D::valuesWidth, D::valuesHeight};
  limits = {values.left() + values.width() + kBetweenColumns, picture.top(), limitsWidth, D::limitsHeight};
  cgBox = {captions.left(), 0, D::cgBoxWidth, D::cgBoxHeight};
}
}  // namespace

int loadSheetHeight(const SummaryScreen& s) {
  // The page's picture starts below the crew box and is 0.6 of the sheet
  // frame, which is 100 less than the sheet window.
  const int pictureTop = s.pageTop + D::crewBox.top() + D::crewBox.height() + kPictureBelowCrew;
  const int room = s.mainScaleHeight - D::scrollHeight - kBelowColumns - pictureTop;
  const int fitting = int(std::floor(room / kPictureHeightShare)) + kSheetFrameShortfall;
  return std::max(0, std::min(s.backgroundHeight, fitting));
}

SheetLayout sheetLayout(const SummaryScreen& s) {
  SheetLayout l;
  l.window = {s.mainLeft + s.mainWidth + kSheetGap, s.mainTop + kSheetDrop, kSheetWindowWidth, loadSheetHeight(s)};
  l.frame = {D::sheetFrame.left(), D::sheetFrame.top(), kSheetFrameWidth, l.window.height() - kSheetFrameShortfall};
  l.picture = {kPictureLeft, l.frame.top() + kPictureDrop, round(kPictureWidthShare * l.frame.width()),
               round(kPictureHeightShare * l.frame.height())};
  chainColumns(l.picture, D::sheetLimitsWidth, l.captions, l.values, l.limits, l.cgBox);
  l.cgBox.moveTop(l.captions.top() + l.captions.height() + kBelowColumns);
  l.crewBox = D::crewBox;
  l.flightBox = D::sheetFlightBox;
  return l;
}

PageLayout pageLayout(const SummaryScreen& s, const SheetLayout& sheet) {
  PageLayout l;
  l.frame = D::pageFrame;
  l.frame.moveLeft(s.docked ? s.mainLeft : s.normalWidth + 100);
  if (l.frame.width() < sheet.frame.width()) l.frame.setWidth(sheet.frame.width());
  // The page's picture has the load sheet's size, so one plot scale serves both.
  l.picture = {kPictureLeft, D::crewBox.top() + D::crewBox.height() + kPictureBelowCrew,
               round(kPictureWidthShare * sheet.frame.width()), round(kPictureHeightShare * sheet.frame.height())};
  chainColumns(l.picture, D::pageLimitsWidth, l.captions, l.values, l.limits, l.cgBox);
  l.crewBox = D::crewBox;
  l.crewBox.moveLeft(l.picture.left());
  l.flightBox = D::pageFlightBox;
  l.flightBox.moveLeft(l.captions.left());
  l.printButton = {l.cgBox.left(), s.mainScaleHeight - D::buttonHeight, D::buttonWidth, D::buttonHeight};
  l.closeButton = l.printButton.translated(D::buttonWidth + kButtonGap, 0);
  l.cgBox.moveTop(l.printButton.top() - D::cgBoxHeight - kBelowColumns);

  // The buttons and the CG box sit at the foot of the window: the page
  // reaches down to it, so that they lie inside the page and show.
  const int toFoot = s.mainScaleHeight - l.frame.top();
  if (l.frame.height() < toFoot) l.frame.setHeight(toFoot);

  const int pageRight = l.frame.left() + l.frame.width() + kRightMargin;
  l.mainWidth = s.mainWidth;
  l.scroll = {0, s.mainScaleHeight - D::scrollHeight, l.printButton.left() - kScrollBeforeButtons, D::scrollHeight};
  if (s.portrait() || s.docked) {
    // The page covers the head from the client area's top left corner.
    l.frame.moveTopLeft({0, 0});
    if (l.frame.height() < s.mainScaleHeight) l.frame.setHeight(s.mainScaleHeight);
    l.scroll.moveLeft(l.frame.left());
    l.scrollMax = l.frame.width() - l.cgBox.left();
    l.buttonsShown = true;
    l.scrollShown = double(sheet.frame.width()) / s.twipsPerPixelX > double(s.screenPixX);
    if (!l.scrollShown) l.mainWidth = l.frame.left() + l.frame.width() + kRightMargin;
  } else {
    l.mainWidth = std::min(pageRight, s.screenWidth());
    l.scrollShown = l.buttonsShown = pageRight > s.screenWidth();
    if (l.scrollShown) l.scrollMax = pageRight - s.screenWidth();
  }
  return l;
}

ScrollPlaces scrollPlaces(const SummaryScreen& s, const ScrollInputs& in) {
  ScrollPlaces p;
  const bool wide = s.screenPixX > s.screenPixY;
  // The bar and the buttons move against the page, so they stay put on the screen.
  auto keepBarAndButtons = [&] {
    p.scroll = in.value + in.scaleLeft;
    p.print = *p.scroll + in.scrollWidth + kBetweenColumns;
    p.close = *p.print + in.printWidth + kButtonGap;
  };
  if (wide && !s.docked) {
    p.picture = kPictureLeft - in.value;
    p.captions = *p.picture + in.pictureWidth + kAfterPicture;
    p.values = *p.captions + in.columnWidths[0] + kBetweenColumns;
    p.limits = *p.values + in.columnWidths[1] + kBetweenColumns;
    p.cgBox = *p.picture + in.pictureWidth + kAfterPicture;
    p.crewBox = *p.picture;
    p.flightBox = *p.captions;
  } else if (wide) {
    if (double(in.frameWidth) / s.twipsPerPixelX > double(s.screenPixX)) {
      p.frame = in.mainLeft - in.value;
      keepBarAndButtons();
    } else {
      p.frame = in.mainLeft;
    }
  } else {
    p.frame = in.scaleLeft - in.value;
    keepBarAndButtons();
  }
  return p;
}

}  // namespace xev
