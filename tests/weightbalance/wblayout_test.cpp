// The summary page and load sheet geometry on injected screens.
#include "weightbalance/wblayout.h"
#include "wbfixture.h"

namespace xev {
namespace {

// A head 5400 twips wide at (1500, 900), its client 9000 high, bezel art
// 9525 high (360 pixels at 96 dpi in 0.01 mm).
SummaryScreen screen(long pixX, long pixY, bool docked) {
  SummaryScreen s;
  s.mainLeft = 1500;
  s.mainTop = 900;
  s.mainWidth = 5400;
  s.mainScaleHeight = 9000;
  s.backgroundHeight = 9525;
  s.normalWidth = 5400;
  s.docked = docked;
  s.screenPixX = pixX;
  s.screenPixY = pixY;
  s.twipsPerPixelX = 15;
  return s;
}

TEST(SheetLayout, SitsBesideTheHeadWithThePictureHalfItsFrame) {
  const SheetLayout l = sheetLayout(screen(1920, 1080, false));
  EXPECT_EQ(l.window, QRect(1500 + 5400 + 200, 900 + 600, 10700, 9525));
  EXPECT_EQ(l.frame, QRect(60, -15, 10500, 9425));
  EXPECT_EQ(l.picture, QRect(100, 2185, 5250, 5655));
  EXPECT_EQ(l.captions.topLeft(), QPoint(5650, 2185));
  EXPECT_EQ(l.values.left(), 5650 + 2055 + 100);
  EXPECT_EQ(l.limits.left(), l.values.left() + 1245 + 100);
  EXPECT_EQ(l.cgBox.topLeft(), QPoint(5650, 2185 + 4380 + 100));
}

struct ScreenCase {
  const char* name;
  long pixX, pixY;
  bool docked;
  int frameLeft, mainWidth;
  bool scroll, buttons;
  int scrollMax;
};

// The page is 10500 wide; beside the head it ends at 5500 + 10500 + 100.
const ScreenCase kScreens[] = {
    {"LandscapeFitting", 1920, 1080, false, 5500, 16100, false, false, 0},
    {"LandscapeOverflowing", 1024, 768, false, 5500, 15360, true, true, 16100 - 15360},
    {"PortraitNarrow", 600, 1024, false, 0, 5400, true, true, 10500 - 5650},
    {"PortraitWide", 768, 1024, false, 0, 10600, false, true, 10500 - 5650},
    {"DockedOnLandscape", 1920, 1080, true, 0, 10600, false, true, 10500 - 5650},
};

class PageOnScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(PageOnScreen, WidensOrCoversTheHead) {
  const ScreenCase& c = GetParam();
  const SummaryScreen s = screen(c.pixX, c.pixY, c.docked);
  const SheetLayout sheet = sheetLayout(s);
  const PageLayout l = pageLayout(s, sheet);
  EXPECT_EQ(l.frame.left(), c.frameLeft);
  EXPECT_EQ(l.frame.width(), 10500);
  EXPECT_EQ(l.mainWidth, c.mainWidth);
  EXPECT_EQ(l.scrollShown, c.scroll);
  EXPECT_EQ(l.buttonsShown, c.buttons);
  if (c.scroll || c.buttons) {
    EXPECT_EQ(l.scrollMax, c.scrollMax);
  }
  // One plot scale serves both pictures.
  EXPECT_EQ(l.picture.size(), sheet.picture.size());
  // The CG box sits 100 above the buttons at the foot of the window.
  EXPECT_EQ(l.printButton.bottom() + 1, s.mainScaleHeight);
  EXPECT_EQ(l.cgBox.bottom() + 1 + 100, l.printButton.top());
  // The page reaches the foot of the window, so the buttons lie inside it.
  EXPECT_GE(l.frame.bottom() + 1, s.mainScaleHeight);
  EXPECT_EQ(l.closeButton.left(), l.printButton.right() + 1 + 20);
  EXPECT_EQ(l.scroll.width(), l.printButton.left() - 200);
}

INSTANTIATE_TEST_SUITE_P(Screens, PageOnScreen, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PageLayout, BoxesFollowThePictureAndTheColumns) {
  const SummaryScreen s = screen(1920, 1080, false);
  const PageLayout l = pageLayout(s, sheetLayout(s));
  EXPECT_EQ(l.picture.topLeft(), QPoint(100, 510 + 1575 + 200));
  EXPECT_EQ(l.crewBox.left(), 100);
  EXPECT_EQ(l.flightBox.left(), l.captions.left());
  EXPECT_EQ(l.limits.width(), 1350);
}

TEST(SheetLayout, ABezelArtTallerThanTheWindowIsCutToWhatThePageShows) {
  SummaryScreen s = screen(1920, 1080, false);
  s.pageTop = -36;
  EXPECT_EQ(loadSheetHeight(s), 9525);  // fits: the art's own height
  s.backgroundHeight = 17304;           // 654 pixels of art read as twips
  const SheetLayout sheet = sheetLayout(s);
  const PageLayout page = pageLayout(s, sheet);
  // The envelope's foot stays above the scroll bar at the window's foot.
  const int pictureFoot = s.pageTop + page.picture.bottom() + 1;
  EXPECT_LE(pictureFoot, s.mainScaleHeight - 330 - 100);
  EXPECT_GT(pictureFoot, s.mainScaleHeight - 330 - 100 - 2);
  EXPECT_EQ(sheet.window.height(), loadSheetHeight(s));
  EXPECT_EQ(page.picture.size(), sheet.picture.size());
}

// Picture 5250 wide, columns 2055, 1245 and 1350, page 10500 wide, bar 5450,
// Print 1125; the window's Left 0 on the screen.
ScrollInputs scrolledBy(int v) {
  ScrollInputs in;
  in.value = v;
  in.pictureWidth = 5250;
  in.columnWidths = {2055, 1245, 1350};
  in.frameWidth = 10500;
  in.scrollWidth = 5450;
  in.printWidth = 1125;
  in.mainLeft = 0;
  return in;
}

TEST(Scrolling, WideUndockedSlidesTheContentsInsideThePage) {
  ScrollPlaces p = scrollPlaces(screen(1024, 768, false), scrolledBy(0));
  EXPECT_EQ(p.picture, 100);
  EXPECT_EQ(p.captions, 100 + 5250 + 300);
  EXPECT_EQ(p.values, 5650 + 2055 + 100);
  EXPECT_EQ(p.limits, 7805 + 1245 + 100);
  EXPECT_EQ(p.cgBox, 5650);
  EXPECT_EQ(p.crewBox, 100);
  EXPECT_EQ(p.flightBox, 5650);
  EXPECT_FALSE(p.frame);
  p = scrollPlaces(screen(1024, 768, false), scrolledBy(740));
  EXPECT_EQ(p.picture, 100 - 740);
  EXPECT_EQ(p.cgBox, 5650 - 740);
}

TEST(Scrolling, TallScreenSlidesThePageAndKeepsTheBarAndButtonsOnTheScreen) {
  const ScrollPlaces p = scrollPlaces(screen(600, 1024, false), scrolledBy(500));
  EXPECT_EQ(p.frame, -500);
  EXPECT_EQ(p.scroll, 500);
  EXPECT_EQ(p.print, 500 + 5450 + 100);
  EXPECT_EQ(p.close, 6050 + 1125 + 20);
  EXPECT_FALSE(p.picture);
}

TEST(Scrolling, WideDockedSlidesThePageOnlyWhenItIsWiderThanTheScreen) {
  ScrollPlaces p = scrollPlaces(screen(1920, 1080, true), scrolledBy(300));
  EXPECT_EQ(p.frame, 0);  // back at the window's Left
  EXPECT_FALSE(p.scroll);
  p = scrollPlaces(screen(640, 480, true), scrolledBy(300));  // 700 pixels of page
  EXPECT_EQ(p.frame, -300);
  EXPECT_EQ(p.scroll, 300);
}

}  // namespace
}  // namespace xev
