// The tankering page: its design, its lists and its handlers.
#include "weightbalance/tankeringpage.h"

#include "ui/designer.h"
#include "ui/forecolor.h"
#include "platform/twips.h"
#include "platform/vberror.h"
#include "datafiles/datafiles.h"
#include "ui/shell.h"
#include "weightbalance/wbpagecontext.h"
#include "weightbalance/wbstate.h"

namespace xev {

namespace {
constexpr int kPageWidth = 5550, kPageHeight = 3780;  // twips, the standard page
// The rows start below the frame's caption.
constexpr int kRowTop[] = {300, 615, 930, 1245, 1560};
constexpr int kBoxHeight = 285, kLabelHeight = 255, kLabelDrop = 30;
constexpr int kCaptionLeft = 120, kCaptionWidth = 1380;
constexpr int kFirstBoxLeft = 1560, kFirstBoxWidth = 900;
constexpr int kMidLabelLeft = 2520, kMidLabelWidth = 330;
constexpr int kSecondBoxLeft = 2880, kSecondBoxWidth = 1020;
constexpr int kUnitLeft = 3960, kUnitWidth = 600;
constexpr int kMessageTop = 1860, kMessageHeight = 240;
constexpr int kGridWidth = 4345, kGridTop = 2110, kGridHeight = 1620;
constexpr int kGridWidthReserve = 345;  // scroll bar and borders
constexpr int kCalcKey = 8;
constexpr int kTankerColumns = 4;
constexpr int kHeadingRowHeight = 480, kCaseRowHeight = 255;  // twips: two lines of headings, one per case
constexpr VbColor kMessageColor = RGB(192, 0, 0);

enum Row { PriceRow, RebateRow, TimeRow, CruiseRow, TempRow };

// "<file> is missing: <what is lost>", or damaged.
QString fileProblem(const FuelFlowFile& file, const char* consequence) {
  return file.name +
         (file.status == FuelFlowFileStatus::Missing ? QStringLiteral(" is missing: ")
          : file.damage.isEmpty()                    ? QStringLiteral(" is damaged: ")
                                                     : QStringLiteral(" is damaged (") + file.damage + QStringLiteral("): ")) +
         QLatin1String(consequence);
}

const char* const kCruiseTemps[] = {"Normal ISA", "Below Normal", "Warm", "Hot"};
const char* const kGridHeadings[] = {"Gals Desired", "Tanker", "Buy on Arrival", "Save"};
}  // namespace

int tankerColumnWidth(double gridWidthTwips) {
  return CInt((gridWidthTwips - kGridWidthReserve) / kTankerColumns);
}

QString TankeringPage::machIndexMissingMessage(const QString& fileName) {
  return QStringLiteral("No fuel-flow data for this aircraft: ") + fileName + QStringLiteral(" is missing");
}

TankeringPage::TankeringPage(Designer& d, FuelPages& pages, int left, int top) : p_(pages) {
  Tankering = d.frame(&p_.shell.mainWindow(), "Tankering", "Tankering", left, top, kPageWidth, kPageHeight);
  int captionIndex = 0;
  auto caption = [&](const char* text, int leftAt, int width, Row row) {
    QLabel* l = d.label(Tankering, "lblStaName", captionIndex, text, leftAt, kRowTop[row] + kLabelDrop, width,
                        kLabelHeight);
    lblStaName[std::size_t(captionIndex++)] = l;
    return l;
  };
  auto box = [&](const char* name, int leftAt, int width, Row row) {
    QLineEdit* t = d.textBox(Tankering, name, -1, "", leftAt, kRowTop[row], width, kBoxHeight);
    t->setAlignment(Qt::AlignRight);
    return t;
  };

  caption("Fuel Price $", kCaptionLeft, kCaptionWidth, PriceRow);
  DepartPrice = box("DepartPrice", kFirstBoxLeft, kFirstBoxWidth, PriceRow);
  caption("$", kMidLabelLeft, kMidLabelWidth, PriceRow);
  ArrivePrice = box("ArrivePrice", kSecondBoxLeft, kSecondBoxWidth, PriceRow);
  caption("/gal", kUnitLeft, kUnitWidth, PriceRow);

  caption("Rebate    $", kCaptionLeft, kCaptionWidth, RebateRow);
  RebateDollars = box("RebateDollars", kFirstBoxLeft, kFirstBoxWidth, RebateRow);
  caption("for", kMidLabelLeft, kMidLabelWidth, RebateRow);
  RebateGal = box("RebateGal", kSecondBoxLeft, kSecondBoxWidth, RebateRow);
  caption("gals", kUnitLeft, kUnitWidth, RebateRow);

  caption("Flt Hrs/TOW", kCaptionLeft, kCaptionWidth, TimeRow);
  FlightTime = box("FlightTime", kFirstBoxLeft, kFirstBoxWidth, TimeRow);
  caption("hrs", kMidLabelLeft, kMidLabelWidth, TimeRow);
  MTOW = box("MTOW", kSecondBoxLeft, kSecondBoxWidth, TimeRow);
  caption("lbs", kUnitLeft, kUnitWidth, TimeRow);

  caption("Mach/Flt Level", kCaptionLeft, kCaptionWidth, CruiseRow);
  Mach = d.comboBox(Tankering, "Mach", kFirstBoxLeft, kRowTop[CruiseRow], kSecondBoxLeft - kFirstBoxLeft - 60);
  Mach->setEditable(true);
  Mach->setEditText("Mach");
  FlightLevel = d.comboBox(Tankering, "FlightLevel", kSecondBoxLeft, kRowTop[CruiseRow], kSecondBoxWidth + 300);
  FlightLevel->setEditable(true);
  FlightLevel->setEditText("FL");

  caption("Relative Temp", kCaptionLeft, kCaptionWidth, TempRow);
  CruiseTemp = d.comboBox(Tankering, "CruiseTemp", kFirstBoxLeft, kRowTop[TempRow], 1560);
  CruiseTemp->setEditable(true);
  for (const char* t : kCruiseTemps) CruiseTemp->addItem(t);
  CruiseTemp->setEditText("Normal ISA");

  TankerMessage = d.label(Tankering, "TankerMessage", -1, "", kCaptionLeft, kMessageTop,
                          kPageWidth - 2 * kCaptionLeft, kMessageHeight);
  setForeColor(TankerMessage, kMessageColor);

  GridTankered = new FlexGrid(Tankering);
  GridTankered->setObjectName("GridTankered");
  GridTankered->setGeometry(
      Designer::designRect((kPageWidth - kGridWidth) / 2, kGridTop, kGridWidth, kGridHeight));
  GridTankered->setRows(kTankerRows + 1);
  GridTankered->setCols(kTankerColumns);
  GridTankered->setFixedRows(1);
  GridTankered->hide();
  p_.shell.addControl(GridTankered, ControlKind::Grid, "GridTankered");

  connectEvents();
}

void TankeringPage::connectEvents() {
  // An error in a handler ends that handler, never the program.
  QObject::connect(FlightTime, &QLineEdit::textChanged, Tankering, [this] { resumeNext([&] { FlightTime_Change(); }); });
  QObject::connect(MTOW, &QLineEdit::textChanged, Tankering, [this] { resumeNext([&] { MTOW_Change(); }); });
  QObject::connect(Mach, &QComboBox::activated, Tankering, [this] { resumeNext([&] { Mach_Click(); }); });
}

void TankeringPage::say(const QString& text) {
  TankerMessage->setText(text);
  typingRefusalShown_ = false;
}

// A list left empty by a damaged or missing index names that file; else the
// crew has not picked from the lists.
void TankeringPage::sayChoiceMissing() {
  say(listProblem_.isEmpty() ? QStringLiteral("Choose a Mach and a flight level from the lists") : listProblem_);
}

void TankeringPage::ShowTanker() {
  say({});
  PopMach();
  PopFL();
  Tankering->raise();
  Tankering->show();
}

void TankeringPage::PopMach() {
  const QString type = p_.shell.common().aircraft.currentType();
  const FuelFlowFile index = readFuelFlowFile(p_.files, type, machIndexFileName(type), FuelFlowKind::Index);
  machCount = 0;
  listProblem_.clear();
  machIndexProblem_.clear();
  if (!index.usable()) {
    listProblem_ = index.status == FuelFlowFileStatus::Missing ? machIndexMissingMessage(index.name)
                                                               : fileProblem(index, "no Mach numbers");
    machIndexProblem_ = listProblem_;
    say(listProblem_);
    Mach->setEditText({});
    return;
  }
  const IndexFill fill = fillFuelFlowList(index, machs);
  machCount = int(fill.names.size());
  Mach->addItems(fill.names);
  sayIndexEntriesLeftOut(index, fill);
  machIndexProblem_ = listProblem_;
  // Only a Mach read now is offered; an earlier aircraft's first entry would
  // name a file of that aircraft.
  Mach->setEditText(machCount > 0 ? machs.Name[0] : QString());
}

void TankeringPage::PopFL() {
  FlightLevel->clear();
  levelCount = 0;
  // A problem of the Mach index stands until the Machs are read again.
  listProblem_ = machIndexProblem_;
  const int k = findFuelFlowEntry(machs, Mach->currentText(), machCount);
  if (k < 0) {
    FlightLevel->setEditText({});
    return;
  }
  const QString type = p_.shell.common().aircraft.currentType();
  const FuelFlowFile index = readFuelFlowFile(p_.files, type, flightLevelIndexFileName(type, machs.Code[std::size_t(k)]),
                                             FuelFlowKind::Index);
  if (!index.usable()) {
    listProblem_ = fileProblem(index, "no flight levels");
    say(listProblem_);
    FlightLevel->setEditText({});
    return;
  }
  const IndexFill fill = fillFuelFlowList(index, levels);
  levelCount = int(fill.names.size());
  FlightLevel->addItems(fill.names);
  sayIndexEntriesLeftOut(index, fill);
  FlightLevel->setEditText(levelCount > 0 ? levels.Name[0] : QString());
  FlightLevel->show();
}

// Entries whose code names no file are left out of the list; the index is
// named so that the list's gap is not taken for the aircraft's data.
void TankeringPage::sayIndexEntriesLeftOut(const FuelFlowFile& index, const IndexFill& fill) {
  if (fill.skippedCodes == 0) return;
  listProblem_ = index.name + QStringLiteral(" is damaged: ") + QString::number(fill.skippedCodes) +
                 QStringLiteral(" of its entries name no file and are left out");
  say(listProblem_);
}

void TankeringPage::Mach_Click() {
  say({});
  PopFL();
}

void TankeringPage::FlightTime_Change() {
  const bool ready = tankeringCalcReady(FlightTime->text(), MTOW->text());
  p_.shell.setKeyColour(kCalcKey, ready ? kVbYellow : kVbWindowText);
  // A text that can never be a flight time or weight is named as it is
  // typed: the dark Calc key alone would not say why. So is an empty or zero
  // one, on a line that holds nothing else (a fuel-flow file to blame, a
  // thousands separator just refused, stay until the entries change them).
  const std::optional<QString> refusal = tankeringTypingRefusal(FlightTime->text(), MTOW->text());
  const std::optional<QString> waiting =
      listProblem_.isEmpty() ? tankeringCalcWaitingFor(FlightTime->text(), MTOW->text()) : std::nullopt;
  const bool lineIsFree = typingRefusalShown_ || TankerMessage->text().isEmpty();
  if (refusal || (waiting && lineIsFree)) {
    say(refusal ? *refusal : *waiting);
    typingRefusalShown_ = true;
  } else if (!waiting && typingRefusalShown_) {
    say(listProblem_);
  }
}

void TankeringPage::MTOW_Change() { FlightTime_Change(); }

QLineEdit* TankeringPage::entryBox(const QString& name) const {
  const std::pair<const char*, QLineEdit*> boxes[] = {
      {"DepartPrice", DepartPrice}, {"ArrivePrice", ArrivePrice}, {"RebateDollars", RebateDollars},
      {"RebateGal", RebateGal},     {"FlightTime", FlightTime},   {"MTOW", MTOW},
  };
  for (const auto& [boxName, box] : boxes)
    if (name == QLatin1String(boxName)) return box;
  return nullptr;
}

TankeringEntries TankeringPage::entries() const {
  return {DepartPrice->text(), ArrivePrice->text(), RebateDollars->text(),
          RebateGal->text(),   FlightTime->text(),  MTOW->text()};
}

bool TankeringPage::readTable(std::vector<FuelFlowRecord>& records) {
  const int k = findFuelFlowEntry(machs, Mach->currentText(), machCount);
  const int j = findFuelFlowEntry(levels, FlightLevel->currentText(), levelCount);
  if (k < 0 || j < 0) {
    sayChoiceMissing();
    return false;
  }
  const QString type = p_.shell.common().aircraft.currentType();
  const FuelFlowFile file = readFuelFlowFile(
      p_.files, type, fuelFlowTableFileName(type, machs.Code[std::size_t(k)], levels.Code[std::size_t(j)]),
      FuelFlowKind::Table);
  if (!file.usable()) {
    say(fileProblem(file, "no tankering table"));
    return false;
  }
  records = file.records;
  return true;
}

void TankeringPage::TankCalc() {
  say({});
  CruiseISADev = cruiseISADevFor(CruiseTemp->currentText(), CruiseISADev);
  if (Mach->currentText().isEmpty()) {
    sayChoiceMissing();
    return;
  }
  // Until a table is shown, no earlier one stands beside changed entries.
  GridTankered->hide();
  // The box is typed into as well: a text none of the list ("warm", or an
  // emptied box) would leave the table at the temperature chosen before
  // (normal at first) beside a box that says otherwise.
  if (CruiseTemp->findText(CruiseTemp->currentText(), Qt::MatchExactly) < 0) {
    QStringList items;
    for (const char* t : kCruiseTemps) items << QString::fromLatin1(t);
    say(QStringLiteral("Relative Temp \"%1\" is none of the list: choose %2.")
            .arg(quotedEntry(CruiseTemp->currentText()), items.join(QStringLiteral(", "))));
    CruiseTemp->setFocus();
    return;
  }
  // The fuel-flow data first: a damaged or missing file is what stops the
  // table whatever the crew types, and a refused entry would hide its name.
  std::vector<FuelFlowRecord> records;
  if (!readTable(records)) return;
  const TankeringEntryRead in = readTankeringEntries(entries());
  if (in.refusal) {
    say(*in.refusal);
    if (QLineEdit* box = entryBox(in.refusedBox)) {
      box->setFocus();
      box->selectAll();
    }
    return;
  }
  const double weight = in.takeoffWeight;
  try {
    const FuelFlowLookup base = CalcFFMTOW(records, CruiseISADev, weight);
    FFBase = base.flow;
    // A base flow taken from beyond the table would make every row wrong.
    if (base.ReadStatus == kReadStatusOutsideTable) {
      say(QStringLiteral("The takeoff weight ") + Format(weight, "0") +
          QStringLiteral(" lbs is outside the fuel-flow data at this temperature"));
      return;
    }
    table = computeTankeringTable(in.prices, records, CruiseISADev, weight, FFBase);
  } catch (const VbError&) {
    say(QStringLiteral("The fuel-flow table gives figures out of range: no tankering table"));
    return;
  }
  FillTankerGrid();
  GridTankered->show();
  p_.shell.SetNavButton(QStringLiteral("B1B6"));
}

void TankeringPage::FillTankerGrid() {
  FlexGrid& g = *GridTankered;
  g.Clear();
  g.setRows(kTankerRows + 1);
  g.setCols(kTankerColumns);
  const int width = tankerColumnWidth(pixelsToTwips(g.width(), TwipsPerPixelX()));
  for (int c = 0; c < kTankerColumns; ++c) g.setColWidth(c, width);
  g.setRowHeight(0, kHeadingRowHeight);
  for (int r = 1; r <= kTankerRows; ++r) g.setRowHeight(r, kCaseRowHeight);
  for (int c = 0; c < kTankerColumns; ++c) g.setTextMatrix(0, c, kGridHeadings[c]);
  for (int r = 1; r <= kTankerRows; ++r) {
    const auto i = std::size_t(r);
    g.setTextMatrix(r, 0, CStr(table.TankGal[i]));
    g.setTextMatrix(r, 1, Format(table.TankerGal[i], "#"));
    g.setTextMatrix(r, 2, Format(table.BuyGal[i], "#"));
    g.setTextMatrix(r, 3, Format(table.TankerSave[i], "$#.00"));
  }
  for (int r = 0; r <= kTankerRows; ++r) {
    for (int c = 0; c < kTankerColumns; ++c) {
      g.setRow(r);
      g.setCol(c);
      g.setCellAlignment(Qt::AlignCenter);
    }
  }
}

}  // namespace xev
