// The station pages: their design, drawing a page (wbpages), moving between
// pages and the edit cycle of the boxes.
#include "weightbalance/wbcalcpage.h"

#include <QKeyEvent>

#include "ui/designer.h"
#include "ui/forecolor.h"
#include "ui/designgeometry.h"
#include "ui/navprofile.h"
#include "platform/textentry.h"
#include "platform/twips.h"
#include "platform/vberror.h"
#include "weightbalance/paxpage.h"
#include "weightbalance/seatfiles.h"
#include "weightbalance/stationtotals.h"
#include "weightbalance/summarypage.h"
#include "datafiles/datafiles.h"
#include "ui/shell.h"
#include "weightbalance/wbpagecontext.h"
#include "weightbalance/wbsettings.h"
#include "weightbalance/wbstate.h"

namespace xev {

namespace {
constexpr int kPageWidth = 5550, kPageHeight = 3855;  // twips, the standard page
constexpr int kHeaderTop = 330, kRowPitch = 390, kRowHeight = 330;
constexpr int kNameLeft = 120, kNameWidth = 2400;
constexpr int kWeightLeft = 2640, kWeightWidth = 1260;
constexpr int kArmLeft = 4020, kArmWidth = 1260;
constexpr int kNoteTop = 3090, kNoteHeight = 660;
constexpr double kFontPoints = 9.75;
// The seat map stands 60 twips left of and above the standard page place;
// off the screen it waits at these unscaled twips.
constexpr int kSeatMapLeft = 1125, kSeatMapTop = 720;
constexpr int kSeatMapParkLeft = -1125, kSeatMapParkTop = -720;

int rowTop(int row) { return kHeaderTop + row * kRowPitch + (row == kTotalsRow ? kRowPitch / 3 : 0); }

void showIf(QWidget* w, bool shown) {
  if (w) w->setVisible(shown);
}

// Backspace or Delete pressed in a box, even one with nothing left to take
// out (which changes no text).
class EraseKeys : public QObject {
 public:
  EraseKeys(QLineEdit* box, std::function<void()> erased) : QObject(box), erased_(std::move(erased)) {
    box->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Backspace || key == Qt::Key_Delete) erased_();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> erased_;
};
}  // namespace

WBCalcPage::WBCalcPage(Designer& d, WeightBalancePages& pages, int left, int top) : p_(pages) {
  buildControls(d, left, top);
  connectEvents();
}

void WBCalcPage::buildControls(Designer& d, int left, int top) {
  WBCalcFrame = d.frame(&p_.shell.mainWindow(), "WBCalcFrame", QStringLiteral("Station"), left, top, kPageWidth, kPageHeight);
  lblStaWgt0 = d.label(WBCalcFrame, "lblStaWgt0", -1, "", kWeightLeft, rowTop(0), kWeightWidth, kRowHeight, kFontPoints);
  lblStaArm[0] = d.label(WBCalcFrame, "lblStaArm", 0, "", kArmLeft, rowTop(0), kArmWidth, kRowHeight, kFontPoints);
  for (QLabel* header : {lblStaWgt0, lblStaArm[0]}) {
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
  }
  // Each row's boxes are made arm, name, weight: the order the Up and Down
  // keys and Tab take through a row.
  for (int i = 1; i <= kTotalsRow; ++i) {
    const int y = rowTop(i);
    lblStaName[i] = d.label(WBCalcFrame, "lblStaName", i, "", kNameLeft, y, kNameWidth, kRowHeight, kFontPoints);
    if (i < kTotalsRow) {
      txtStaArm[i] = d.textBox(WBCalcFrame, "txtStaArm", i, "", kArmLeft, y, kArmWidth, kRowHeight, kFontPoints);
      txtStaName[i] = d.textBox(WBCalcFrame, "txtStaName", i, "", kNameLeft, y, kNameWidth, kRowHeight, kFontPoints);
    }
    txtStaWgt[i] = d.textBox(WBCalcFrame, "txtStaWgt", i, "", kWeightLeft, y, kWeightWidth, kRowHeight, kFontPoints);
    if (i < kTotalsRow)
      lblStaArm[i] = d.label(WBCalcFrame, "lblStaArm", i, "", kArmLeft, y, kArmWidth, kRowHeight, kFontPoints);
  }
  // The aircraft type belongs to the aircraft list, not to the station table.
  txtStaWgt[kTotalsRow]->setReadOnly(true);
  NewWgt = d.label(WBCalcFrame, "NewWgt", -1, "", kWeightLeft, rowTop(kTotalsRow), kWeightWidth, kRowHeight, kFontPoints);
  NewCG = d.label(WBCalcFrame, "NewCG", -1, "", kArmLeft, rowTop(kTotalsRow), kArmWidth, kRowHeight, kFontPoints);
  for (QLabel* total : {lblStaName[kTotalsRow], NewWgt, NewCG}) {
    QFont bold = total->font();
    bold.setBold(true);
    total->setFont(bold);
  }
  StationNote = d.label(WBCalcFrame, "StationNote", -1, "", kNameLeft, kNoteTop, kPageWidth - 2 * kNameLeft,
                        kNoteHeight);
  StationNote->setStyleSheet("color: rgb(192, 0, 0)");
  StationNote->setWordWrap(true);
  StationNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void WBCalcPage::connectEvents() {
  for (int i = 1; i <= kStationRows; ++i) {
    // A fault in one keystroke's cycle goes no further than that keystroke.
    QObject::connect(txtStaName[i], &QLineEdit::textChanged, WBCalcFrame,
                     [this, i] { resumeNext([&] { txtStaName_Change(i); }); });
    QObject::connect(txtStaWgt[i], &QLineEdit::textChanged, WBCalcFrame,
                     [this, i] { resumeNext([&] { txtStaWgt_Change(i); }); });
    QObject::connect(txtStaArm[i], &QLineEdit::textChanged, WBCalcFrame,
                     [this, i] { resumeNext([&] { txtStaArm_Change(i); }); });
    for (QLineEdit* box : {txtStaName[i], txtStaWgt[i], txtStaArm[i]}) endRefusalOnErase(box);
  }
}

// ---- drawing ------------------------------------------------------------------

StationTotals WBCalcPage::tripTotals() {
  StationTotals none;
  none.available = false;
  // Passengers that could not be counted (a damaged seat file) give no
  // ramp weight or CG; the page says why.
  if (!fCalculatedTotals || !p_.wb.pax.problem.isEmpty()) return none;
  StationTotals out = none;
  // Sums that fail leave the row without totals rather than stop the drawing.
  resumeNext([&] { out = fCalculatedTotals(); });
  return out;
}

void WBCalcPage::showSeatMap() {
  PaxPage& pax = *p_.pax;
  const int tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
  pax.Pax->move(twipsToPixels(scaledTwips(p_.shell.common().layout.ScaleX, kSeatMapLeft, tx), tx),
                twipsToPixels(scaledTwips(p_.shell.common().layout.ScaleY, kSeatMapTop, ty), ty));
  pax.Pax->raise();
  pax.Pax->show();
  pax.SeatsGrid->show();
}

void WBCalcPage::endRefusalOnErase(QLineEdit* box) {
  new EraseKeys(box, [this, box] {
    if (refusal_.box == box && box->text().isEmpty()) refusal_ = HeldRefusal{};
  });
}

void WBCalcPage::wbpages(int page, int wbsetupmode) {
  WeightBalanceState& wb = p_.wb;
  // The boxes now show the table: no refused entry is being typed on.
  refusal_ = HeldRefusal{};
  wb.WBPageLive = 0;
  const AircraftState& ac = p_.shell.common().aircraft;
  if (wbsetupmode == kTripMode && page == 1) {
    if (hasTripSeatMap(p_.files.folders.DataFolder, p_.files.folders.ACFolder, ac.currentName(), ac.CurrentAC)) {
      resumeNext([&] { p_.pax->SeatsStartup(); });
      WBCalcFrame->hide();
      showSeatMap();
    }
    return;
  }
  StationPageInputs in;
  in.page = page;
  in.mode = wbsetupmode;
  in.maintenance = maintenanceRenameMode(p_.altimeter());
  in.acType = ac.currentType();
  if (wbsetupmode == kTripMode) {
    in.totals = tripTotals();
    showPassengerProblem();
  }
  showView(stationPageView(wb.stations, in));

  PaxPage& pax = *p_.pax;
  pax.Pax->hide();
  const int tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
  pax.Pax->move(twipsToPixels(kSeatMapParkLeft, tx), twipsToPixels(kSeatMapParkTop, ty));
  // Shown in place, not raised: a summary laid over the head stays on top
  // while the crew types beneath it.
  p_.shell.placeAtPagePosition(WBCalcFrame);
  WBCalcFrame->show();
  if (wbsetupmode > kTripMode) wb.WBPageLive = 1;
}

void WBCalcPage::showView(const StationPageView& v) {
  WBCalcFrame->setAccessibleName(v.frameCaption);
  WBCalcFrame->update();
  lblStaWgt0->setText(v.weightHeader);
  lblStaArm[0]->setText(v.armHeader);
  for (int i = 1; i <= kStationRows; ++i) {
    const StationRowView& r = v.rows[std::size_t(i)];
    lblStaName[i]->setText(r.name);
    txtStaName[i]->setText(r.name);
    txtStaWgt[i]->setText(r.weight);
    txtStaArm[i]->setText(r.arm);
    lblStaArm[i]->setText(r.armCaption);
    showIf(lblStaName[i], r.lblStaName);
    showIf(txtStaName[i], r.txtStaName);
    showIf(txtStaWgt[i], r.txtStaWgt);
    showIf(txtStaArm[i], r.txtStaArm);
    showIf(lblStaArm[i], r.lblStaArm);
  }
  lblStaName[kTotalsRow]->setText(v.totalsCaption);
  lblStaName[kTotalsRow]->show();
  txtStaWgt[kTotalsRow]->setText(v.typeText);
  showIf(txtStaWgt[kTotalsRow], v.typeBox);
  NewWgt->setText(v.NewWgt);
  NewCG->setText(v.NewCG);
  showIf(NewWgt, v.totals);
  showIf(NewCG, v.totals);
}

void WBCalcPage::showPassengerProblem() {
  const QString& problem = p_.wb.pax.problem;
  const QString note = problem.isEmpty() ? QString() : problem + QStringLiteral(" No ramp weight or CG is shown.");
  if (!note.isEmpty())
    StationNote->setText(note);
  else if (StationNote->text() == passengerNote_)
    StationNote->clear();
  passengerNote_ = note;
}

int WBCalcPage::pageShown() const { return p_.wb.WBBasePage + p_.wb.WBPage; }

void WBCalcPage::fStation6_10() {
  WeightBalanceState& wb = p_.wb;
  wb.WBPage = 2;
  wbpages(wb.WBBasePage + 2, wb.WBSetupMode);
}

void WBCalcPage::fStationFuel() {
  // A fuel-flow lookup's status lives only within that lookup: there is no
  // status left standing here to reset.
  WeightBalanceState& wb = p_.wb;
  wb.WBPage = 3;
  wbpages(wb.WBBasePage + 3, wb.WBSetupMode);
}

void WBCalcPage::fStationBags() {
  WeightBalanceState& wb = p_.wb;
  wb.WBPage = wb.WBPage == 4 ? 3 : 4;
  wbpages(wb.WBBasePage + wb.WBPage, wb.WBSetupMode);
}

// ---- edit cycle -----------------------------------------------------------------

bool WBCalcPage::edited(QLineEdit* box, std::array<QString, kStationSlots>& column, StationColumn kind, int Index) {
  WeightBalanceState& wb = p_.wb;
  if (wb.WBPageLive != 1) return false;
  const int slot = editSlot(wb.WBBasePage, wb.WBPage, Index);
  if (slot < 0) return false;
  const QString text = box->text();
  auto putBack = [&] {
    // The box takes back what the table holds; nothing is stored.
    wb.WBPageLive = 0;
    box->setText(column[std::size_t(slot)]);
    wb.WBPageLive = 1;
    box->setCursorPosition(box->text().size());
  };
  if (refusal_.box == box && refusal_.slot == slot && onlyAddsTo(column[std::size_t(slot)], text)) {
    StationNote->setText(refusal_.note);
    putBack();
    return false;
  }
  refusal_ = HeldRefusal{};
  const StationEntryCheck check = checkStationEntry(text, kind, pageShown());
  QString note = stationEntryMessage(check, p_.wb.stations.StaName[std::size_t(slot)], text);
  // The aircraft's own weights and the taxi fuel are named with the range
  // they take, not with that of a station's load.
  if ((check == StationEntryCheck::NotANumber || check == StationEntryCheck::OutOfRange) &&
      stationValueKind(slot, kind) != StationValueKind::Pounds) {
    StationTable typed = wb.stations;
    (kind == StationColumn::Weight ? typed.StaWgt : typed.StaArm)[std::size_t(slot)] = text;
    if (const auto why = stationValueProblem(typed, slot, kind)) note = *why;
  }
  StationNote->setText(note);
  if (check != StationEntryCheck::Acceptable) {
    refusal_ = {box, slot, StationNote->text()};
    putBack();
    return false;
  }
  p_.shell.setKeyColour(kNavKeySave, kVbYellow);
  column[std::size_t(slot)] = box->text();
  refreshDefinitionProblem(p_);
  // The loading follows the table at once, shown or not.
  recomputeLoading(p_);
  wb.WBPageLive = 0;
  wbpages(pageShown(), wb.WBSetupMode);
  wb.WBPageLive = 1;
  // A value kept that is no number in its range is named at once (a name
  // may make its row's arm required); Save and the trip refuse it until
  // it is mended.
  std::optional<QString> problem = stationValueProblem(wb.stations, slot, kind);
  if (kind == StationColumn::Name) {
    problem = stationValueProblem(wb.stations, slot, StationColumn::Weight);
    if (!problem) problem = stationValueProblem(wb.stations, slot, StationColumn::Arm);
  }
  // No maximum weight lies below the basic weight: a basic weight raised
  // past one names that maximum at once.
  if (kind == StationColumn::Weight && slot == stationslot::BasicWeight)
    for (int s = stationslot::MaxTakeoff; s <= stationslot::MaxLanding && !problem; ++s)
      problem = stationValueProblem(wb.stations, s, StationColumn::Weight);
  if (problem) StationNote->setText(*problem);
  box->setCursorPosition(box->text().size());
  // A name emptied in set-up may hide its box with its row.
  if (kind != StationColumn::Name || !box->isHidden()) box->setFocus();
  return true;
}

void WBCalcPage::txtStaName_Change(int Index) {
  edited(txtStaName[Index], p_.wb.stations.StaName, StationColumn::Name, Index);
}

void WBCalcPage::txtStaWgt_Change(int Index) {
  const bool stored = edited(txtStaWgt[Index], p_.wb.stations.StaWgt, StationColumn::Weight, Index);
  // The summary and its envelope plot follow a new weight while they are shown.
  if (stored && summaryShown(p_) && fshowCG) fshowCG();
}

void WBCalcPage::txtStaArm_Change(int Index) {
  edited(txtStaArm[Index], p_.wb.stations.StaArm, StationColumn::Arm, Index);
}

}  // namespace xev
