// The "Configuration" page (frame "Main"): three keys stacked one above the
// other choose the flight segment, the flap setting and the ice protection;
// the runway-condition key of the weather page chooses the fourth. Each press
// steps its choice and lists at once the aircraft's charts that match all
// four; the listed charts are ticked for the computation on hidden tick boxes
// (Yes_), the crew never picks them by hand.
#pragma once
#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <array>

#include "performance/engine/chartdirectory.h"
#include "performance/engine/perfstate.h"

namespace xev {

class Designer;
struct PerfPages;

// Tick boxes Yes_(0..19): member k carries the title of chart position k.
inline constexpr int kTickBoxCount = 20;

class ConfigurationPage {
 public:
  ConfigurationPage(PerfPages& pages, Designer& d, int left, int top);

  // ---- controls -------------------------------------------------------------
  QFrame* Main = nullptr;
  std::array<QPushButton*, 1> Seg{};  // the segment key, member 0 of its array
  QPushButton* Flap = nullptr;
  QPushButton* Ice = nullptr;
  std::array<QCheckBox*, kTickBoxCount> Yes_{};  // never shown

  // ---- procedures -------------------------------------------------------------
  // Refreshes the runway length and required gradient handed to the engine,
  // the captions, the flap list and the chart list for the current choices,
  // then ticks the charts.
  void Perfstartup();
  // Opens this page with the weather page's entries taken, for an aircraft
  // with performance charts (the "Performance" key, Next on the departure
  // page, Back from the inputs page); for one without, says so and leaves
  // the page in front as it is.
  void CalcTO();
  // Empties the chart list and the engine's working state of a computation.
  void clearcharts();
  // Ticks the listed charts; only while the page is shown.
  void SelectAll();
  void SegAssign();  // Takeoff -> InFlight -> Landing -> Takeoff
  void fFlap();
  void fIce();
  void fRWcond();

  // ---- event handlers -----------------------------------------------------------
  void Seg_Click(int Index);
  void Flap_Click();
  void Ice_Click();

  static QString designCaption() { return QStringLiteral("Configuration"); }

  // Why the chart directory read last gave no chart (damaged, or holding
  // none), naming it; empty when it could be used or there is none.
  const QString& directoryProblem() const { return directoryProblem_; }
  // Names a damaged directory in a message box, once for each opening of
  // the page: opening it tells the crew. A page reached without being
  // opened (Next from the inputs page's Back road) tells it then.
  void tellDirectoryProblem();
  // Next found nothing to build inputs from, and the page stays: at every
  // Next the crew is told why and what to do. A damaged directory is named
  // as above, and once named, Next says only that it is damaged; a missing
  // one is named; a choice that lists no chart is named ("No chart for a
  // wet runway for N303XJ: choose another runway condition."), and so are
  // charts listed of which none is computed, with why.
  void tellWhyNoChart();
  // What tellWhyNoChart says of the choices selected last, the directory
  // read whole; empty while a listed chart is computed, or the directory
  // is damaged or missing.
  QString noRowsMessage() const;

 private:
  void connectEvents();
  PerfPages& pages_;
  QString directoryProblem_;
  bool directoryProblemTold_ = false;
  // The directory the last selection read, and under which name.
  ChartDirectory directory_;
  QString directoryName_;
  // The charts it listed, in list order; a chart without a title among them.
  std::vector<QString> listed_;
};

}  // namespace xev
