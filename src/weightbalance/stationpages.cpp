// What a station page shows, step by step as the page is drawn: the rows'
// texts, the totals row, then the visibility of each row by mode and the
// page's own rules in their fixed order (a later rule may undo an earlier).
#include "weightbalance/stationpages.h"

#include "performance/engine/altimeter.h"
#include "platform/vberror.h"

namespace xev {

namespace {

const QString kNoArm;
const QString kArm = QStringLiteral("  Arm");
const QString kCG = QStringLiteral("  CG");

const std::array<StationPageCaptions, kStationPages + 1> kPageTable = {{
    {},
    {QStringLiteral("Station"), QStringLiteral("Summer"), {QStringLiteral("Mnt/100"), QStringLiteral("Winter"), kNoArm}},
    {QStringLiteral("Station"), QStringLiteral("Weight"), {QStringLiteral("Mnt/100"), kArm, kNoArm}},
    {QStringLiteral("Station"), QStringLiteral("Weight"), {QStringLiteral("Mnt/100"), kArm, kNoArm}},
    {QStringLiteral("Station"), QStringLiteral("Weight"), {QStringLiteral("Mnt/100"), kArm, kNoArm}},
    {QStringLiteral("Weight"), QStringLiteral("Lbs"), {kCG, kCG, kCG}},
    {QStringLiteral("Limits"), QStringLiteral("Weight"), {kCG, kCG, kCG}},
    {QStringLiteral("Limits"), QStringLiteral("Weight"), {kCG, kCG, kCG}},
    {QStringLiteral("Rates"), QStringLiteral("Rates"), {kNoArm, kNoArm, kNoArm}},
}};

// A number shown on the page; a value that cannot be read or shown (beyond
// a Double, infinite) leaves the caption empty rather than stop the drawing.
template <typename F>
QString shownOrEmpty(F&& text) {
  QString out;
  if (resumeNext([&] { out = text(); }) != 0) return QString();
  return out;
}

void nameEditable(StationRowView& r) {
  r.lblStaName = false;
  r.txtStaName = true;
}
void armEditable(StationRowView& r) {
  r.lblStaArm = false;
  r.txtStaArm = true;
}
void noArm(StationRowView& r) {
  r.lblStaArm = false;
  r.txtStaArm = false;
}
// The fixed names (taxi fuel, the aircraft weights) open only in the
// maintenance rename mode.
void maintenanceName(StationRowView& r, bool maintenance) {
  if (maintenance) {
    nameEditable(r);
  } else {
    r.txtStaName = false;
    r.lblStaName = true;
  }
}

void fillRows(StationPageView& v, const StationTable& t, const StationPageInputs& in) {
  for (int i = 1; i <= kStationRows; ++i) {
    StationRowView& r = v.rows[std::size_t(i)];
    const std::size_t slot = std::size_t(stationSlot(in.page, i));
    r = StationRowView{};
    r.name = t.StaName[slot];
    r.weight = t.StaWgt[slot];
    r.arm = t.StaArm[slot];
    if (in.mode == kTripMode) {
      if (in.page != 1) r.armCaption = tripMomentText(r.weight, r.arm);
    } else {
      r.armCaption = r.arm;
    }
  }
}

void fillTotals(StationPageView& v, const StationPageInputs& in) {
  if (in.mode == kTripMode) {
    v.totalsCaption = QStringLiteral("Ramp Wt/CG");
    v.totals = true;
    if (in.totals.available) {
      v.NewWgt = shownOrEmpty([&] { return rampWeightText(in.totals.CalculatedWgt); });
      v.NewCG = rampCGText(in.totals.CalculatedWgt, in.totals.CalculatedMnt, in.totals.momentKnown);
    }
  } else {
    v.totalsCaption = QStringLiteral("FAA A/C Design.");
    v.typeBox = true;
    v.typeText = in.acType;
  }
}

void showRowsByMode(StationPageView& v, int mode) {
  for (int i = 1; i <= kStationRows; ++i) {
    StationRowView& r = v.rows[std::size_t(i)];
    if (mode == kDefaultsMode) {
      r.lblStaName = r.txtStaWgt = r.txtStaArm = true;
    } else if (!r.name.isEmpty()) {
      // A row without a name stays hidden: it is no station.
      r.lblStaName = r.txtStaWgt = r.lblStaArm = true;
      r.txtStaArm = false;
    }
  }
}

void applyPageRules(StationPageView& v, const StationPageInputs& in) {
  const int page = in.page, mode = in.mode;
  auto rows = [&](int first, int last, auto&& rule) {
    for (int i = first; i <= last; ++i) rule(v.rows[std::size_t(i)]);
  };
  auto nameAndArm = [](StationRowView& r) {
    nameEditable(r);
    armEditable(r);
  };
  if (page == 1 && mode == kDefaultsMode) {
    v.typeBox = true;
    rows(1, kStationRows, nameAndArm);
    v.totals = false;
  }
  if ((page == 2 || page == 4) && mode == kDefaultsMode) rows(1, kStationRows, nameAndArm);
  if (page == kFuelPage)
    for (int i = 1; i <= kTankRows; ++i)
      v.rows[std::size_t(i)].armCaption =
          in.totals.available && in.totals.tankMomentKnown[std::size_t(i)] ? tankMomentText(in.totals.TankMoment[std::size_t(i)]) : QString();
  if (page == kFuelPage && mode == kTripMode) {
    StationRowView& taxi = v.rows[kTaxiFuelRow];
    taxi.lblStaName = taxi.txtStaName = taxi.txtStaWgt = taxi.txtStaArm = taxi.lblStaArm = false;
  }
  if (page == kFuelPage && mode == kDefaultsMode) {
    rows(1, kStationRows - 1, nameAndArm);
    StationRowView& taxi = v.rows[kTaxiFuelRow];
    noArm(taxi);
    taxi.txtStaWgt = true;
    maintenanceName(taxi, in.maintenance);
  }
  if (page == 5) {
    rows(1, kStationRows, [&](StationRowView& r) {
      maintenanceName(r, in.maintenance);
      noArm(r);
    });
    v.totals = false;
    v.rows[1].txtStaArm = true;  // the basic weight's CG
    v.typeBox = true;
  }
  if (page >= 6 && page <= 8) rows(1, kStationRows, nameAndArm);
  if (page == 7) {
    // Only the leading edge and the length of the MAC: arms, no weights.
    rows(1, kStationRows, [](StationRowView& r) { r.txtStaWgt = false; });
    for (int i : {1, 4, 5}) {
      StationRowView& r = v.rows[std::size_t(i)];
      r.lblStaName = r.txtStaName = r.lblStaArm = r.txtStaArm = false;
    }
  }
  if (page == 8) rows(1, kStationRows, noArm);
}

}  // namespace

const StationPageCaptions& StationPageTable(int page) {
  return kPageTable[std::size_t(page >= 1 && page <= kStationPages ? page : 0)];
}

int stationSlot(int page, int row) { return (page - 1) * kStationRows + row; }

int editSlot(int WBBasePage, int WBPage, int Index) {
  if (Index < 1 || Index > kStationRows) return -1;  // row 6 and the header hold no slot
  const int slot = stationSlot(WBBasePage + WBPage, Index);
  return slot >= 0 && slot < kStationSlots ? slot : -1;
}

StationPageView stationPageView(const StationTable& table, const StationPageInputs& in) {
  StationPageView v;
  if (in.page < 1 || in.page > kStationPages) return v;
  const StationPageCaptions& captions = StationPageTable(in.page);
  v.frameCaption = captions.frame;
  v.weightHeader = captions.weightHeader;
  v.armHeader = captions.armHeader[std::size_t(in.mode >= kTripMode && in.mode <= kAircraftMode ? in.mode : 0)];
  if (in.mode == kTripMode && in.page == 1) return v;
  fillRows(v, table, in);
  fillTotals(v, in);
  showRowsByMode(v, in.mode);
  applyPageRules(v, in);
  return v;
}

QString tripMomentText(const QString& weight, const QString& arm) {
  return shownOrEmpty([&] {
    const double w = Val(weight);
    return w > 0 ? CStr(w * Val(arm) / 100) : QString();
  });
}

QString tankMomentText(Single tankMoment) {
  return shownOrEmpty([&] { return CStr(Single(tankMoment / 100)); });
}

QString rampWeightText(Single CalculatedWgt) { return CStr(CalculatedWgt); }

QString rampCGText(Single CalculatedWgt, Single CalculatedMnt, bool momentKnown) {
  if (!(CalculatedWgt > 0) || !momentKnown) return QString();
  return shownOrEmpty([&] { return Format(CalculatedMnt / CalculatedWgt, u"######.##"); });
}

bool maintenanceRenameMode(Single Altimeter) { return Altimeter == kMaintenanceAltimeterInHg; }

}  // namespace xev
