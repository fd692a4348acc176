// The design geometry of every control of the main window, recorded once at
// start-up so that each layout pass starts from the design and never from the
// geometry of an earlier pass. Lengths are design twips (15 to the pixel),
// indexed by the control's position in the window's control collection.
#pragma once
#include <algorithm>
#include <array>

#include "platform/vbtext.h"
#include "platform/vberror.h"

namespace xev {

constexpr int kDesignSlots = 701;  // indexes 0 to 700; controls beyond keep their design

// One array of the snapshot: reading or writing an index outside 0..700 fails
// with error 9, as the fixed-size arrays of the design do.
class DesignArray {
 public:
  Single get(int i) const { return values_[slot(i)]; }
  void set(int i, Single v) { values_[slot(i)] = v; }
  // Makes room at `i` for a control put in there: the entries from `i` on
  // move up one; the last slot's entry falls off the end and is returned.
  Single insertAt(int i) {
    const Single dropped = values_[kDesignSlots - 1];
    if (i >= 0 && i < kDesignSlots) {
      std::copy_backward(values_.begin() + i, values_.end() - 1, values_.end());
      values_[std::size_t(i)] = 0;
    }
    return dropped;
  }

 private:
  static std::size_t slot(int i) {
    if (i < 0 || i >= kDesignSlots) throw VbError(kErrSubscript, "Subscript out of range");
    return std::size_t(i);
  }
  std::array<Single, kDesignSlots> values_{};
};

struct DesignGeometry {
  DesignArray DesignLeft, DesignTop, DesignWidth, DesignHeight;
  DesignArray DesignX1, DesignX2, DesignY1, DesignY2;

  // The design of one control, as recorded in the slots.
  struct Entry {
    Single left = 0, top = 0, width = 0, height = 0;
    Single x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  };
  // Makes room at control index `i` in every array; returns what the last
  // slot held, the design of the control moved past it.
  Entry insertAt(int i) {
    Entry e;
    e.left = DesignLeft.insertAt(i);
    e.top = DesignTop.insertAt(i);
    e.width = DesignWidth.insertAt(i);
    e.height = DesignHeight.insertAt(i);
    e.x1 = DesignX1.insertAt(i);
    e.x2 = DesignX2.insertAt(i);
    e.y1 = DesignY1.insertAt(i);
    e.y2 = DesignY2.insertAt(i);
    return e;
  }
};

// A design length laid out with fit factor f on a display of `twipsPerPixel`:
// f x L x TwipsPerPixel / 15 twips, formed in that order in single precision.
inline Single scaledTwips(Single factor, Single designTwips, int twipsPerPixel) {
  return Single(Single(factor * designTwips) * Single(twipsPerPixel)) / Single(15);
}

// The point size that keeps a design font's pixel height on a display of
// `twipsPerPixel`: (design size + offset) x TwipsPerPixelY / 15.
inline Single displayFontSize(Single designSize, Single offset, int twipsPerPixelY) {
  return Single(Single(designSize + offset) * Single(twipsPerPixelY)) / Single(15);
}

}  // namespace xev
