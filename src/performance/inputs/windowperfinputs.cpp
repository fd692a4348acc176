// What the performance engine reads from the window: the current aircraft,
// the weather and departure pages' entries, and the loading and the station
// table of the weight and balance.
#include "performance/inputs/windowperfinputs.h"

#include "performance/engine/perfstate.h"
#include "performance/inputs/departurepage.h"
#include "performance/inputs/perfpagecontext.h"
#include "performance/inputs/performancefeature.h"
#include "performance/inputs/weatherpage.h"
#include "ui/shell.h"
#include "weightbalance/loading.h"
#include "weightbalance/stationentry.h"
#include "weightbalance/stationtable.h"

namespace xev {

PerfInputs perfInputs(const PerfPages& pages) {
  const CommonState& common = pages.shell.common();
  PerfInputs in;
  in.aircraft.acType = common.aircraft.currentType();
  in.aircraft.acName = common.aircraft.currentName();
  in.aircraft.currentAC = common.aircraft.CurrentAC;
  in.aircraft.haveACInfo = common.aircraft.HaveACInfo == 1;
  in.MetricUnits = common.settings.MetricUnits;
  const WeatherPage& weather = *pages.feature.weatherPage;
  in.entries.ElevationText = weather.Elevation->text();
  in.entries.RLengthText = weather.RLength->text();
  if (const DeparturePage* departure = pages.feature.departurePage) in.entries.departure = departure->entries();
  // The loading, once the crew has entered one for this aircraft (until
  // then the charts take the aircraft's maximum weights): its ramp weight
  // and fuel, its takeoff and landing weights (none where it has none) and
  // the zero-fuel and takeoff CG.
  const Loading* loading = pages.enteredLoading();
  if (loading && loading->usable) {
    in.weights.CalculatedWgt = loading->totals.CalculatedWgt;
    in.weights.FuelLoadWgt = loading->totals.FuelLoadWgt;
    in.weights.TakeoffWgt = loading->takeoffKnown ? loading->weights.takeoff : Single(0);
    in.weights.LandingWgt = loading->landingKnown ? loading->LandingWgt : Single(0);
    in.weights.ZFWCG = loading->zeroFuelCGInches();
    in.weights.TOCG = loading->takeoffCGInches();
  }
  // The station table's values.
  const StationTable& t = pages.stations();
  in.weights.StaWgt21 = t.StaWgt[stationslot::BasicWeight];
  in.weights.StaWgt22 = t.StaWgt[stationslot::MaxTakeoff];
  in.weights.StaWgt25 = t.StaWgt[stationslot::MaxLanding];
  in.weights.StaWgt36 = t.StaWgt[stationslot::EngineCount];
  in.weights.StaArm32 = t.StaArm[stationslot::Lemac];
  in.weights.StaArm33 = t.StaArm[stationslot::Mac];
  return in;
}

std::optional<QString> perfSetUpProblem(const PerfPages& pages) {
  const StationTable& t = pages.stations();
  const std::pair<int, StationColumn> read[] = {
      {stationslot::BasicWeight, StationColumn::Weight}, {stationslot::MaxTakeoff, StationColumn::Weight},
      {stationslot::MaxLanding, StationColumn::Weight},  {stationslot::EngineCount, StationColumn::Weight},
      {stationslot::Lemac, StationColumn::Arm},          {stationslot::Mac, StationColumn::Arm}};
  for (const auto& [slot, column] : read) {
    if (const std::optional<QString> problem = stationValueProblem(t, slot, column))
      return QStringLiteral("%1 No performance is computed from the set-up while it holds this: correct it on the "
                            "Setup pages and Save, or open Setup again to go back to the saved set-up.")
          .arg(*problem);
  }
  return std::nullopt;
}

}  // namespace xev
