// The summary page: its design, layout, envelope and CG block.
#include "weightbalance/summarypage.h"

#include <cmath>

#include "ui/bezellayout.h"
#include "ui/designer.h"
#include "ui/forecolor.h"
#include "ui/navprofile.h"
#include "datafiles/datafiles.h"
#include "ui/crewboxes.h"
#include "ui/services.h"
#include "ui/shell.h"
#include "weightbalance/wbpagecontext.h"
#include "weightbalance/wbstate.h"
#include "platform/twips.h"
#include "weightbalance/cglimits.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/plotpicture.h"
#include "weightbalance/stationtotals.h"
#include "weightbalance/wbcalcpage.h"
#include "weightbalance/wbtotals.h"

namespace xev {

namespace {
// Design places in twips inside WBFrame, as left, top, width and height; firstShow later replaces
// them with the computed layout.
constexpr QRect kPrint{255, 8895, 1125, 700}, kClose{1455, 8895, 1125, 700}, kScroll{2865, 9240, 1035, 330};
constexpr double kHimetricPerPixel = 2540.0 / 96;  // 0.01 mm per pixel at 96 dpi
// The bezel art is drawn for the head at its design size; that is its own
// height, whatever size the window stretches it to.
constexpr double kBezelArtPixels = double(bezel::kHead.height) / kDesignTwipsPerPixel;
// Colours of the page's CG text: green within the limits, red outside, and black for a row the
// trip has not reached.
constexpr VbColor kWithin = RGB(0, 128, 0), kOutside = RGB(255, 0, 0), kNotReached = RGB(0, 0, 0);
const QString kNotApplicable = QStringLiteral("N/A");

int twips(int pixels, int perPixel) { return int(pixelsToTwips(pixels, perPixel)); }
}  // namespace

// The buttons and scroll bar start hidden, and firstShow decides whether they show. The load sheet
// is not built here: Form2 gets makeLoadSheet as its maker, and madeLoadSheet finds no sheet until
// it has been made.
SummaryPage::SummaryPage(Designer& d, WeightBalancePages& pages) : p_(pages) {
  QWidget* window = &p_.shell.mainWindow();
  c = buildSummaryControls(d, p_.shell.pageControls(), window, SummaryForm::Page);
  QFrame* frame = c.WBFrame;
  Command4[0] = d.button(frame, "Command4", 0, "Print", kPrint.left(), kPrint.top(), kPrint.width(), kPrint.height());
  Command4[1] = d.button(frame, "Command4", 1, "Close", kClose.left(), kClose.top(), kClose.width(), kClose.height());
  HScroll1 = new QScrollBar(Qt::Horizontal, frame);
  HScroll1->setObjectName("HScroll1");
  HScroll1->setGeometry(Designer::designRect(kScroll.left(), kScroll.top(), kScroll.width(), kScroll.height()));
  p_.shell.addControl(HScroll1, ControlKind::ScrollBar, "HScroll1");
  for (QWidget* w : std::initializer_list<QWidget*>{Command4[0], Command4[1], HScroll1}) w->hide();
  Form2.madeBy([this, window] { return makeLoadSheet(window); });
  connectEvents();
}

// Guarantees that makeLoadSheet's loop over crewCopies never indexes past the sheet's Text1.
static_assert(std::tuple_size_v<decltype(LoadSheet::Text1)> ==
                  std::tuple_size_v<decltype(WeightBalancePages::LoadSheetStart::crewCopies)>,
              "one copy on the load sheet per crew box");

// Applies what was stored for the sheet before it existed, the crew box texts and the logo, and
// then empties the store so nothing stale is applied later.
LoadSheet* SummaryPage::makeLoadSheet(QWidget* window) {
  auto* sheet = new LoadSheet(window);
  WeightBalancePages::LoadSheetStart& start = p_.sheetStart;
  for (std::size_t i = 0; i < start.crewCopies.size(); ++i)
    if (start.crewCopies[i]) sheet->Text1[i]->setText(*start.crewCopies[i]);
  if (start.logo) sheet->showLogo(*start.logo);
  start = {};
  return sheet;
}

LoadSheet* madeLoadSheet(const WeightBalancePages& pages) {
  return pages.summary ? pages.summary->Form2.ifMade() : nullptr;
}

bool summaryShown(const WeightBalancePages& pages) { return pages.summary && isShown(pages.summary->c.WBFrame); }

// Once the sheet exists, the text goes straight into it. Before that, it is held in sheetStart for
// makeLoadSheet to apply. An index outside the copies' range is ignored.
void copyCrewBoxToLoadSheet(WeightBalancePages& pages, int Index, const QString& text) {
  auto& copies = pages.sheetStart.crewCopies;
  if (Index < 0 || Index >= int(copies.size())) return;
  if (LoadSheet* sheet = madeLoadSheet(pages)) sheet->Text1[std::size_t(Index)]->setText(text);
  else copies[std::size_t(Index)] = text;
}

// A path that fails to load gives a null pixmap, which is still shown or stored like any other.
void loadLoadSheetLogo(WeightBalancePages& pages, const QString& path) {
  QPixmap logo(path);
  if (LoadSheet* sheet = madeLoadSheet(pages)) sheet->showLogo(logo);
  else pages.sheetStart.logo = std::move(logo);
}

// Collects the main window's place and size, the layout settings and the screen density, in twips,
// as the input to sheetLayout and pageLayout.
SummaryScreen SummaryPage::screen() const {
  const int tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
  SummaryScreen s;
  s.mainLeft = twips(p_.shell.mainWindow().x(), tx);
  s.mainTop = twips(p_.shell.mainWindow().y(), ty);
  s.mainWidth = int(p_.shell.windowWidthTwips());
  // The client area lies under the menu bar; the page's foot is its foot.
  s.mainScaleHeight = twips(p_.shell.pageParent() ? p_.shell.pageParent()->height() : p_.shell.mainWindow().height(), ty);
  // The bezel art's height in 0.01 mm, taken as twips.
  s.backgroundHeight = int(std::lround(kBezelArtPixels * kHimetricPerPixel));
  s.normalWidth = int(p_.shell.common().layout.NormalWidth);
  s.docked = p_.shell.common().settings.DockingOn == 1;
  s.screenPixX = p_.shell.common().layout.ScreenPixX;
  s.screenPixY = p_.shell.common().layout.ScreenPixY;
  s.twipsPerPixelX = tx;
  // Over the head from the client area's corner, or at its design top beside it.
  s.pageTop = s.portrait() || s.docked ? 0 : SummaryDesign::pageFrame.top();
  return s;
}

void SummaryPage::placeLoadSheet() { Form2->placeWindow(sheetLayout(screen())); }

// The sheet is laid out first because pageLayout takes the sheet's layout as an input. The crew
// boxes are lent to the page only here, on its first show.
void SummaryPage::firstShow() {
  const SummaryScreen s = screen();
  const SheetLayout sheet = sheetLayout(s);
  Form2->placeWindow(sheet);
  Form2->applyLayout(sheet);

  const PageLayout l = pageLayout(s, sheet);
  placeSummary(c, l);
  // The crew and flight boxes are the window's Text1(0..5), kept out of
  // sight until the page first shows.
  placeCrewBoxes(c, p_.crewBoxes.lendToSummary());
  Command4[0]->setGeometry(toPixels(l.printButton));
  Command4[1]->setGeometry(toPixels(l.closeButton));
  HScroll1->setGeometry(toPixels(l.scroll));
  // With the single and page steps both equal to the maximum, one click moves the bar from one end
  // to the other, so HScroll1_Change sees only 0 or scrollMax.
  HScroll1->setRange(0, l.scrollMax);
  HScroll1->setSingleStep(l.scrollMax);
  HScroll1->setPageStep(l.scrollMax);
  HScroll1->setVisible(l.scrollShown);
  for (QPushButton* b : Command4) b->setVisible(l.buttonsShown);
  if (s.portrait() || s.docked) c.WBFrame->raise();
  p_.shell.setWindowWidthTwips(Single(l.mainWidth));

  // The print key turns yellow while the page is open, and Close sets it back to the window text
  // colour.
  p_.shell.setKeyColour(kNavKeyPrint, kVbYellow);
  p_.mail.lightMailKeys();
}

void SummaryPage::placeLogo() { Form2->placeLogo(); }

EnvelopePictures SummaryPage::pictures() const { return {Form2->c.Picture1, c.Picture1}; }

// Re-reads the envelope for the current flap setting and passengers and draws it on the sheet's
// picture and the page's picture. The resulting plot is kept so that MapCGpoint and MapCGshift
// mark points on the same scale.
void SummaryPage::loadAndDrawEnvelope() {
  WeightBalanceState& wb = p_.wb;
  wb.envelope = currentEnvelope(p_);
  wb.plot = drawEnvelope(pictures(), wb.envelope, wb.envelope.problem);
}

// Both forms carry the same CG text; only the page's label is coloured, in showCGRow.
void SummaryPage::writeCGLabel(int index, const QString& text) {
  Form2->c.Label5[std::size_t(index)]->setText(text);
  c.Label5[std::size_t(index)]->setText(text);
}

void SummaryPage::showCGRow(const CGRowView& row, bool takeoff) {
  const int cgLabel = takeoff ? cgblock::TakeoffCG : cgblock::LandingCG;
  const int limitsLabel = takeoff ? cgblock::TakeoffLimits : cgblock::LandingLimits;
  writeCGLabel(cgLabel, row.cgText);
  writeCGLabel(limitsLabel, row.limitsText);
  QLabel* shown = c.Label5[std::size_t(cgLabel)];
  // Only the page's CG takes the colour; the load sheet's keeps its own. A
  // row the trip has not reached is neither within nor outside.
  const bool reached = row.alert != 0 || !row.why.isEmpty();
  setForeColor(shown, row.red ? kOutside : reached ? kWithin : kNotReached);
  shown->setToolTip(row.why.isEmpty() ? QString() : row.why + QStringLiteral(": the CG is not checked."));
}

// Z "T" means takeoff and anything else means landing. A takeoff check writes the heading and
// resets the landing row to N/A with alert 0, so the landing check must come after the takeoff
// check. The results go into WBAlert items 4 (takeoff) and 5 (landing).
void SummaryPage::CGLimits(Single& CG, Single& CGWgt, const QString& Z) {
  WeightBalanceState& wb = p_.wb;
  const bool takeoff = Z == QLatin1String("T");
  TripPoint point;
  point.weight = CGWgt;
  point.cg = CG;
  // Without a known moment the point carries the reason, so the row explains why it has no CG
  // rather than showing a number.
  if (!wb.totals.momentKnown()) point.problem = QStringLiteral("No CG: ") + wb.totals.momentProblem;
  const StationTable& t = wb.stations;
  // The CG is shown in %MAC when the setting is 1, using the LEMAC and MAC arms of slots 32 and
  // 33; otherwise it is shown in inches.
  const CGUnits units{p_.shell.common().settings.CGinMAC == 1, stationArm(t, stationslot::Lemac),
                      stationArm(t, stationslot::Mac)};
  QString heading;
  const CGRowView row = checkCG(point, takeoff ? QStringLiteral("Takeoff") : QStringLiteral("Landing"), wb.envelope,
                                units, isMu300(p_.shell.common().aircraft.currentType()), &heading);
  if (takeoff) writeCGLabel(cgblock::Heading, heading);
  showCGRow(row, takeoff);
  std::array<int, 6>& alerts = p_.shell.common().shell.WBAlert;
  alerts[takeoff ? 4 : 5] = row.alert;
  if (takeoff) {
    writeCGLabel(cgblock::LandingCG, kNotApplicable);
    writeCGLabel(cgblock::LandingLimits, kNotApplicable);
    // The landing row reads "N/A" until its check is made: its alert item
    // says "not done" so the alert line never reads clean beside it.
    alerts[5] = 0;
  }
  p_.shell.CheckAlerts();
}

// Marks the point on both pictures using the kept plot scale, and records it among the state's
// markers.
void SummaryPage::MapCGpoint(Single& XX, Single& YY, int ZZ) {
  xev::MapCGpoint(pictures(), p_.wb.plot, p_.wb.markers, XX, YY, ZZ);
}

void SummaryPage::MapCGshift(Single& XX, Single& YY) { xev::MapCGshift(pictures(), p_.wb.plot, XX, YY); }

}  // namespace xev
