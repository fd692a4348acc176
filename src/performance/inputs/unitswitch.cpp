/*
 * Gathers the boxes whose typed figures the unit option decides (the field elevation, the runway
 * length, the departure page's height box, and the weight rows of the inputs page) and builds the
 * notice naming each box with its new unit. Only boxes holding text other than blanks are kept,
 * and a page not built yet adds nothing, so the notice is empty when no box holds a value.
 */
#include "performance/inputs/unitswitch.h"

#include <QStringList>

#include "performance/engine/calcperf.h"
#include "performance/inputs/departurepage.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/weatherpage.h"
#include "platform/typednumber.h"

namespace xev {

std::vector<UnitBox> boxesReadInUnits(const WeatherPage& weather, const DeparturePage* departure,
                                      const PerfInputsPage* inputs) {
  std::vector<UnitBox> boxes;
  auto add = [&](const QString& caption, const QLineEdit* box, bool weight) {
    if (box && !box->text().trimmed().isEmpty()) boxes.push_back({caption, box->text(), weight});
  };
  add(QStringLiteral("Field Elevation"), weather.Elevation, false);
  add(QStringLiteral("Runway Length"), weather.RLength, false);
  if (departure) {
    // The box the environment step reads the departure height from.
    if (departure->obstacleMode())
      add(QStringLiteral("Obstacle Height"), departure->FtNMGradient, false);
    else
      add(QStringLiteral("Up to Altitude"), departure->DPtop, false);
  }
  if (inputs) {
    for (int i = 0; i < kInputRows; ++i) {
      const auto s = std::size_t(i);
      // Only rows of the current chart set whose caption reads as a weight are listed, as
      // kilograms or pounds.
      if (inputs->rowOfChartSet(i) && isWeightCaption(inputs->LCondition[s]->text()))
        add(inputs->LCondition[s]->text(), inputs->TCondition[s], true);
    }
  }
  return boxes;
}

QString unitSwitchMessage(const std::vector<UnitBox>& boxes, bool metric) {
  if (boxes.empty()) return {};
  QStringList read;
  for (const UnitBox& b : boxes) {
    // Weights read kg or lb and every other box reads m or ft, as the option now stands.
    const QString unit = b.weight ? (metric ? QStringLiteral("kg") : QStringLiteral("lb"))
                                  : (metric ? QStringLiteral("m") : QStringLiteral("ft"));
    // Each entry reads, for example, Runway Length "2500" m.
    read << QStringLiteral("%1 \"%2\" %3").arg(b.caption, quotedEntry(b.text), unit);
  }
  return QStringLiteral("Metric units are now %1: the boxes that already hold a value are read in the new units, "
                        "%2. Check them before computing.")
      .arg(metric ? QStringLiteral("on") : QStringLiteral("off"), read.join(QStringLiteral(", ")));
}

}  // namespace xev
