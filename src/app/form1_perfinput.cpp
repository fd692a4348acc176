// fInput in the window: the engine builds the result rows and parameter
// slots from the AppState; the window shows what it refused and hands over
// to the option panel and the input page.
#include "app/departurepage.h"
#include "app/focusevents.h"
#include "app/form1.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/engine/resultrows.h"
#include "platform/messagebox.h"

namespace xev {

namespace {
QString boxText(Form1& f, const char* name) {
  const ControlEntry* e = f.controls.find(name);
  const auto* box = e ? qobject_cast<const QLineEdit*>(e->widget) : nullptr;
  return box ? box->text() : QString();
}
}  // namespace

PerfInputs Form1::perfInputs() {
  PerfInputs in;
  in.aircraft.acType = st.aircraft.currentType();
  in.aircraft.acName = st.aircraft.currentName();
  in.aircraft.currentAC = st.aircraft.CurrentAC;
  in.aircraft.haveACInfo = st.aircraft.HaveACInfo == 1;
  in.MetricUnits = st.settings.MetricUnits;
  // The weather page's boxes belong to the performance inputs part; until
  // it builds them they read empty.
  in.entries.ElevationText = boxText(*this, "Elevation");
  in.entries.RLengthText = boxText(*this, "RLength");
  if (departurePage) in.entries.departure = departurePage->entries();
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

void Form1::fInput() {
  SetNavButton("A1B1B6B7C1C3");
  const FInputResult res = xev::fInput(st.perf, files, perfInputs());
  if (res.rowsRefused) MsgBox(res.refusedMessage);
  if (!res.pathNote.isEmpty()) MsgBox(res.pathNote);
  if (!res.haveRows) return;  // the configuration page stays
  ParameterSlots& p = st.perf.params;
  p.ParamIdx = 0;
  perfInputsPage->button2assignment();
  perfInputsPage->ShowParameters(0);
  p.ParamIdxStart = p.ParamIdx;
  showAtPagePosition(perfInputsPage->Chart4Frame);
  configurationPage->Main->hide();
  if (p.GrossWeightSlot >= 0 && p.GrossWeightSlot < kInputPageRows)
    giveFocus(perfInputsPage->TCondition[std::size_t(p.GrossWeightSlot)]);
}

}  // namespace xev
