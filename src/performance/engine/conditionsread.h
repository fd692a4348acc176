// The field conditions as a computation's charts were handed them by the
// rows of the inputs page: the pressure altitude, the temperature, the
// runway slope, the wind component, and where the charts take them as rows
// of their own the field elevation, the altimeter setting and the field
// length. What a row held when Next computed, not what the weather page
// gave: the crew may type over any of them. Feet, degrees Celsius (or
// Fahrenheit for an "OAT Fahrenheit" row), percent, knots, inches of mercury.
#pragma once
#include <QString>
#include <optional>

#include "performance/engine/perfstate.h"

namespace xev {

// One condition as its row gave it.
struct RowCondition {
  QString name;                 // the row's caption: "OAT Fahrenheit"
  std::optional<double> value;  // none: the row held no number a chart could take
  bool operator==(const RowCondition&) const = default;
};

// Each condition a row gave, none where no row of the chart set names it.
struct ConditionsRead {
  std::optional<RowCondition> pressureAltitude;  // ft
  std::optional<RowCondition> temperature;       // deg C, or deg F (see fahrenheit())
  std::optional<RowCondition> slope;             // %
  std::optional<RowCondition> headwind;          // kt, negative for a tailwind
  std::optional<RowCondition> elevation;         // ft
  std::optional<RowCondition> baroPressure;      // inHg
  std::optional<RowCondition> runwayLength;      // ft
  bool fahrenheit() const { return temperature && temperature->name == QLatin1String("OAT Fahrenheit"); }
  bool operator==(const ConditionsRead&) const = default;
};

// The conditions the rows hand to the charts, read from the slots as the
// row lookup reads them (the environment rows with one decimal); call once
// the entries are read and before any row is computed, since an assumed
// temperature read off a chart later takes the OAT slot.
ConditionsRead conditionsRead(const ParameterSlots& p);

}  // namespace xev
