// What lets the window build pages on first use as if it had built them
// with itself: the design geometry of every control, the window-wide steps
// taken since (the design snapshot and the layout passes, with the fit
// factors, font offsets and screen density each ran with), and the units of
// pages waiting to be built. A unit built late goes in at its design place in
// the control list, the stacking and the focus order, and through every step
// it missed.
#pragma once
#include <QList>
#include <functional>
#include <vector>

#include "platform/vbtext.h"
#include "ui/designgeometry.h"
#include "ui/latepages.h"

class QWidget;

namespace xev {

class Designer;
class Form1;
struct ControlEntry;

class LateBuild : public LatePages {
 public:
  // The pages registered as built on first use are built with the window
  // instead when asked (a window to compare a page built late with).
  enum class PageBuilding { OnFirstUse, WithTheWindow };
  LateBuild(Form1& window, PageBuilding building);

  DesignGeometry designGeometry;  // taken once by takeDesignSnapshot

  // Registers `build`, which makes `latePages`, at its place in the design.
  template <typename... Pages>
  void late(std::function<void(Designer&)> build, LatePage<Pages>&... latePages) {
    const int unit = addUnit(std::move(build));
    (latePages.builtBy(unit), ...);
  }
  bool everyPageBuilt() const;
  int unitsBuilt() const;
  void buildEveryPage();

  // The window-wide steps (form1_scaling.cpp): the design snapshot of every
  // control, and a layout pass of every control from it.
  void takeDesignSnapshot();
  void layOutEveryControl(Single fx, Single fy, Single fontAdjust, Single gridFontAdjust);
  // A control went in at `position` of the control list.
  void controlInserted(int position);
  void framesHidden() { framesoffRan_ = true; }  // Framesoff has hidden the pages

 private:
  struct WindowStep {
    bool layout = false;  // a layout pass with the values below, else a snapshot
    Single fx = 1, fy = 1, fontAdjust = 0, gridFontAdjust = 0;
    int tx = 15, ty = 15;
  };
  int addUnit(std::function<void(Designer&)> build);
  void buildUnit(int number);
  void placeInFocusOrder(QWidget* slot, const QList<QWidget*>& unitPages);
  void recordWindowStep(const WindowStep& step);
  void snapshotControl(int i);
  void layOutControl(int i, const WindowStep& pass);
  void placeLine(ControlEntry& e, int tx, int ty);
  // Puts a control that has moved past the snapshot's last slot back on its
  // design, where the layout passes leave such a control.
  void restoreDesign(int i, const DesignGeometry::Entry& design);

  Form1& window_;
  PageBuilding building_;
  bool framesoffRan_ = false;
  std::vector<WindowStep> windowSteps_;
};

}  // namespace xev
