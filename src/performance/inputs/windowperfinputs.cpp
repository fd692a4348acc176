// What the performance engine reads from the window: the current aircraft,
// the weather and departure pages' entries, and the trip's weights and the
// station table of the weight and balance.
#include "performance/inputs/windowperfinputs.h"

#include "performance/engine/perfstate.h"
#include "performance/inputs/departurepage.h"
#include "performance/inputs/perfpagecontext.h"
#include "performance/inputs/weatherpage.h"
#include "ui/shell.h"
#include "weightbalance/wbstate.h"

namespace xev {

PerfInputs perfInputs(const PerfPages& pages) {
  const CommonState& common = pages.shell.common();
  const WeightBalanceState& wb = pages.wb;
  PerfInputs in;
  in.aircraft.acType = common.aircraft.currentType();
  in.aircraft.acName = common.aircraft.currentName();
  in.aircraft.currentAC = common.aircraft.CurrentAC;
  in.aircraft.haveACInfo = common.aircraft.HaveACInfo == 1;
  in.MetricUnits = common.settings.MetricUnits;
  const WeatherPage& weather = *pages.weather();
  in.entries.ElevationText = weather.Elevation->text();
  in.entries.RLengthText = weather.RLength->text();
  if (const DeparturePage* departure = pages.departurePage()) in.entries.departure = departure->entries();
  // The trip's weights as the weight and balance last left them: the totals
  // of the station pages and seat map (0 until weights are entered, when the
  // charts take the maximum takeoff weight), the zero-fuel and takeoff CG of
  // the trip path, and the landing weight the en-route burn gave.
  in.weights.CalculatedWgt = wb.totals.CalculatedWgt;
  in.weights.FuelLoadWgt = wb.totals.FuelLoadWgt;
  in.weights.ZFWCG = wb.trip.ZFWCG;
  in.weights.TOCG = wb.trip.TOCG;
  in.weights.LandingWgt = pages.perf.LandingWgt;
  // The station table's values.
  const StationTable& t = wb.stations;
  in.weights.StaWgt15 = t.StaWgt[stationslot::TaxiFuel];
  in.weights.StaWgt21 = t.StaWgt[stationslot::BasicWeight];
  in.weights.StaWgt22 = t.StaWgt[stationslot::MaxTakeoff];
  in.weights.StaWgt25 = t.StaWgt[stationslot::MaxLanding];
  in.weights.StaWgt36 = t.StaWgt[stationslot::EngineCount];
  in.weights.StaArm32 = t.StaArm[stationslot::Lemac];
  in.weights.StaArm33 = t.StaArm[stationslot::Mac];
  return in;
}

}  // namespace xev
