// The conditions the inputs page's rows handed to the charts.
#include "performance/engine/conditionsread.h"

#include "performance/engine/calcperf.h"
#include "performance/engine/chartnames.h"
#include "performance/engine/resultrows.h"

namespace xev {

namespace {

// The condition a row of this name carries, or null for a row of none.
std::optional<RowCondition>* conditionOf(ConditionsRead& c, const QString& n) {
  if (n == QLatin1String("Pressure Altitude")) return &c.pressureAltitude;
  if (isOneOf(n, {"OAT Celsius", "OAT Fahrenheit"})) return &c.temperature;
  const int fixed = fixedSlotOf(n);
  if (fixed == slot::RunwaySlope) return &c.slope;
  if (fixed == slot::WindComponent) return &c.headwind;
  // The names the refreshed values give the field's elevation, altimeter
  // setting and length.
  if (isOneOf(n, {"Altitude", "'field Alt", "'field Elevation"})) return &c.elevation;
  if (n == QLatin1String("Baro Pressure")) return &c.baroPressure;
  if (n == QLatin1String("Field Length")) return &c.runwayLength;
  return nullptr;
}

}  // namespace

ConditionsRead conditionsRead(const ParameterSlots& p) {
  ConditionsRead c;
  for (int s = 0; s < kInputRows; ++s) {
    const QString& name = p.ParamName[std::size_t(s)];
    if (name.isEmpty()) continue;
    std::optional<RowCondition>* condition = conditionOf(c, name);
    if (!condition || *condition) continue;  // the first row of a condition is the one the charts find
    const SlotChartInput reading = slotChartInput(p, s);
    RowCondition row{name, std::nullopt};
    const QString text = reading.text.trimmed();
    if (reading.hasNumber && !text.isEmpty() && IsNumeric(text)) row.value = ValComma(text);
    *condition = row;
  }
  return c;
}

}  // namespace xev
