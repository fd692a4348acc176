// What the performance engine reads from the window: the current aircraft,
// the weather and departure pages' entries, and the trip's weights and the
// station table of the weight and balance.
#include "performance/inputs/windowperfinputs.h"

#include "app/departurepage.h"
#include "app/form1.h"
#include "performance/inputs/weatherpage.h"

namespace xev {

PerfInputs perfInputs(const Form1& f) {
  const AppState& st = f.st;
  PerfInputs in;
  in.aircraft.acType = st.aircraft.currentType();
  in.aircraft.acName = st.aircraft.currentName();
  in.aircraft.currentAC = st.aircraft.CurrentAC;
  in.aircraft.haveACInfo = st.aircraft.HaveACInfo == 1;
  in.MetricUnits = st.settings.MetricUnits;
  in.entries.ElevationText = f.weatherPage->Elevation->text();
  in.entries.RLengthText = f.weatherPage->RLength->text();
  if (f.departurePage) in.entries.departure = f.departurePage->entries();
  // The trip's weights as the weight and balance last left them: the totals
  // of the station pages and seat map (0 until weights are entered, when the
  // charts take the maximum takeoff weight), the zero-fuel and takeoff CG of
  // the trip path, and the landing weight the en-route burn gave.
  in.weights.CalculatedWgt = st.wb.totals.CalculatedWgt;
  in.weights.FuelLoadWgt = st.wb.totals.FuelLoadWgt;
  in.weights.ZFWCG = st.wb.trip.ZFWCG;
  in.weights.TOCG = st.wb.trip.TOCG;
  in.weights.LandingWgt = st.perf.LandingWgt;
  // The station table's values.
  const StationTable& t = st.wb.stations;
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
