// Where the input page puts its rows and option groups, free of widgets.
// Positions and sizes in twips of the main window, relative to the inside of
// the page: eight rows a page, the pages beginning at slots 0, 9 and 17,
// numeric boxes and option groups flush with the page's right-hand side.
#pragma once
#include <QString>
#include <vector>

#include "performance/inputs/optiongroups.h"
#include "platform/vbtext.h"

namespace xev {

// The first slots of the three pages.
inline constexpr int kFirstPageStart = 0, kSecondPageStart = 9, kThirdPageStart = 17;
// The rows that exist (0..19); 0..18 can be shown.
inline constexpr int kInputPageRows = 20;
inline constexpr int kLabelLeft = 75;
// Room left between a numeric box and the page's right-hand edge.
inline constexpr int kNumericBoxMargin = 200;
// The column right of a numeric box that holds its unit ("ft", "kg", "%"),
// and the gap between the box and the unit.
inline constexpr int kUnitColumnWidth = 700;
inline constexpr int kUnitGap = 60;

// The gap between two rows for the window's font offset: 70 less 20 a
// point, at least 10.
double rowGap(Single fontAdjust);

// The last slot a page shows: 18 on the page at 17, else seven below its first.
int lastSlotOfPage(int startButton);

// The first slot of the page that shows `slot` (0, 9 or 17).
int pageStartOf(int slot);

// Top of slot i's row on the page beginning at `startButton`.
double rowTop(int slot, int startButton, double gap, double boxHeight);

// Left of a numeric row's box: the box, then its unit column, end the
// margin short of the page's right-hand edge.
double numericBoxLeft(double frameWidth, double boxWidth);
// Left of the unit beside a box placed at `boxLeft`.
double unitLeft(double boxLeft, double boxWidth);

// The unit a numeric input is typed in, from its name: a weight in "lb",
// or "kg" with metric units (the computation reads it so); heights,
// altitudes and distances in "ft" (the charts' feet, whatever the unit
// option); temperatures in degrees; slopes and gradients in "%"; wind in
// "kt"; the altimeter setting in "inHg"; a CG in "in" or "%MAC". Empty for
// an input without a unit (a ratio, a runway condition reading).
QString inputUnit(const QString& name, bool metric);

// A member placed on a row: a member of a group, or the "115%" box.
struct PlacedMember {
  bool ai115 = false;
  OptionGroup group = OptionGroup::AI;
  int index = 0;
  int offset = 0;  // twips kept free to the right of the members after it
};

// One row of the placement table applied to a name: members placed left to
// right, ending at the page's right-hand edge, then shown or hidden.
struct GroupPlacement {
  std::vector<PlacedMember> members;       // placed and shown
  std::vector<PlacedMember> hiddenAfter;   // hidden afterwards
  bool antiIceLabel = false;               // the row's label reads "Anti-Ice"
};

inline QString antiIceLabel() { return QStringLiteral("Anti-Ice"); }

// Every placement row that holds for `name`, in table order.
std::vector<GroupPlacement> groupPlacements(const QString& name, bool landing80);

// Whether the row of `name` shows member `index` of group `g` once placed:
// a placement shows it and none after hides it again. "80%" of the factor
// group shows only under the 80 % landing rule; the members a row's
// keyword captions but never places (CTOT's AA_) are not shown.
bool memberShownOnRow(const QString& name, OptionGroup g, int index, bool landing80);

// Lefts of the placed members from their widths (same order as the
// members): each ends where the members after it and its offset begin.
std::vector<double> memberLefts(double frameWidth, const std::vector<double>& widths,
                                const std::vector<PlacedMember>& members);

}  // namespace xev
