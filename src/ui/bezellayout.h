// Where the parts of the control head sit at design size, in design twips
// (15 to the pixel; the head is 525 x 654 pixels). The window's controls and
// the drawn bezel both read these places, so a key's legend always lies on its
// key cap, whatever the fit factors.
#pragma once

namespace xev::bezel {

struct TwipRect {
  int left, top, width, height;
};

constexpr TwipRect kHead{0, 0, 7875, 9810};          // the whole head, 525 x 654 px
constexpr TwipRect kScreenArea{1185, 780, 5550, 3855};  // where pages are shown

struct KeyDesign {
  const char* caption;
  TwipRect rect;
};

// The 17 navigation keys: codes A1..A7, B1..B7, C1..C3 in index order.
constexpr int kNavKeyCount = 17;
constexpr KeyDesign kNavKeys[kNavKeyCount] = {
    {"Main", {840, 5130, 585, 330}},   {"Rwy", {1755, 5130, 585, 330}},
    {"Crew", {2670, 5130, 585, 330}},  {"Fuel", {3600, 5130, 585, 330}},
    {"Bags", {4545, 5130, 585, 330}},  {"NOS", {5475, 5130, 585, 330}},
    {"Save", {6405, 5130, 585, 330}},  {"Back", {810, 5780, 585, 330}},
    {"Calc", {1755, 5780, 585, 330}},  {"Print", {2685, 5780, 585, 330}},
    {"Email", {3615, 5780, 585, 330}}, {"HOT", {4565, 5780, 585, 330}},
    {"Close", {5475, 5780, 585, 330}}, {"Next", {6405, 5780, 585, 330}},
    {"ENTER", {3000, 9210, 885, 330}}, {"Make Default", {4320, 9108, 1020, 480}},
    {"Test", {5625, 9210, 465, 345}},
};

// The six line keys beside each edge of the screen, top to bottom.
constexpr int kSideKeyCount = 6;
constexpr int kSideKeyTops[kSideKeyCount] = {1335, 1890, 2445, 3000, 3540, 4110};
constexpr int kSideKeyHeight = 330;
constexpr const char* kLeftSideCaptions[kSideKeyCount] = {"M", "F", "C", "E/X", "Lbs", "S/W"};
constexpr int kLeftSideLeft = 195;
constexpr int kLeftSideLeftLast = 180;  // "S/W" sits a little further out
constexpr int kLeftSideWidth = 600;
// The right-hand column: the two arrow keys (images 0 and 5 of RightSide,
// at their design places) above and below the four message-board tabs. The
// other members of the image array are never shown; they keep the line
// keys' places.
constexpr TwipRect kUpperArrow{7236, 1248, 456, 348};
constexpr TwipRect kLowerArrow{7236, 4056, 456, 348};
constexpr int kRightArrowLeft = 6930;
constexpr int kRightArrowSize = 330;
constexpr int kMsgBrdLeft = 7320;
constexpr int kMsgBrdTops[4] = {1890, 2445, 3015, 3570};
constexpr int kMsgBrdWidth = 480;
constexpr const char* kMsgBrdCaptions[4] = {"Msg", "Day", "All", "Pax"};

constexpr TwipRect kWarningLamp{7272, 5088, 276, 1020};
constexpr TwipRect kOffKey{1455, 9120, 585, 450};
// Two unmarked hot spots in the upper corners of the head: the left one opens
// the screen-fit page, the right one switches docking.
constexpr TwipRect kFitSwitch{84, 408, 612, 708};
constexpr TwipRect kDockingSwitch{7260, 405, 615, 705};

// The keypads on the lower panel, below the soft-key rows: a key's member
// index in its array, its legend and its place.
struct PadKeyDesign {
  int index;
  const char* caption;
  TwipRect rect;
};

constexpr int kNumPadCount = 12;
constexpr PadKeyDesign kNumPad[kNumPadCount] = {
    {1, "1", {855, 6405, 405, 345}},  {2, "2", {1545, 6420, 405, 345}},  {3, "3", {2250, 6405, 405, 345}},
    {4, "4", {855, 7095, 405, 345}},  {5, "5", {1545, 7095, 405, 345}},  {6, "6", {2250, 7095, 405, 345}},
    {7, "7", {855, 7770, 405, 345}},  {8, "8", {1545, 7770, 405, 345}},  {9, "9", {2250, 7785, 405, 345}},
    {10, ".", {855, 8460, 405, 345}}, {0, "0", {1545, 8475, 405, 345}}, {11, "-", {2250, 8490, 405, 315}},
};

constexpr int kAlphaPadCount = 28;
constexpr int kAlphaColumns[7] = {2910, 3585, 4290, 4965, 5670, 6375, 7050};
constexpr int kAlphaRows[4] = {6405, 7095, 7785, 8475};
constexpr int kAlphaWidth = 405, kAlphaHeight = 360;
constexpr int kAlphaSpace = 27;      // "SP"
constexpr int kAlphaBackspace = 0;   // "BS"
constexpr TwipRect kAlphaSpaceRect{6375, 8505, 405, 345};
constexpr TwipRect kAlphaBackspaceRect{6345, 9225, 405, 345};

// Letter key `index` (1 "A" .. 26 "Z", 27 "SP", 0 "BS") at its design place.
constexpr TwipRect alphaKeyRect(int index) {
  if (index == kAlphaSpace) return kAlphaSpaceRect;
  if (index == kAlphaBackspace) return kAlphaBackspaceRect;
  const int n = index - 1;
  return {kAlphaColumns[n % 7], kAlphaRows[n / 7], kAlphaWidth, kAlphaHeight};
}

}  // namespace xev::bezel
