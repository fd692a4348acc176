// The departure climb-gradient page: its design and its handlers. The
// arithmetic is the engine's (departuregradient.h); handlers only move texts.
#include "performance/inputs/departurepage.h"

#include "ui/designer.h"
#include "performance/engine/departuregradient.h"
#include "platform/vbtext.h"

namespace xev {

namespace {
// Every place on the page is given in twips. kRowTop steps 510 twips per row and is indexed by the
// Row enum below, so a 405-twip box leaves 105 twips clear before the next row.
constexpr int kPageWidth = 5550, kPageHeight = 3780;  // twips
constexpr int kCaptionLeft = 180, kCaptionWidth = 2160;
constexpr int kFirstColumn = 2400, kSecondColumn = 3780;
constexpr int kBoxWidth = 1260, kBoxHeight = 405, kLabelHeight = 285;
constexpr int kRowTop[] = {150, 660, 1170, 1680, 2190, 2700, 3210};
constexpr double kPageFontPoints = 9.75;
constexpr int kLabelDrop = 60;  // a caption sits a little lower than its box

// Rows of the page, top to bottom.
enum Row { TypeRow, GradientRow, NetGrossRow, MarginRow, TopRow, BankRow, RunwayRow };
}  // namespace

// Makes one radio button in the page's font, named and registered by `name` and `index`, and adds
// it to `group` under `index`. The buttons of one group therefore exclude each other, and a
// button's id in its group equals its member index in the array it is stored in.
QRadioButton* DeparturePage::optionButton(ControlAdder controls, QButtonGroup* group,
                                          const QString& name, int index, const QString& caption,
                                          int left, int top, int width) {
  auto* b = new QRadioButton(caption, Departure);
  QFont f = b->font();
  f.setFamily("Liberation Sans");
  f.setPointSizeF(kPageFontPoints);
  b->setFont(f);
  b->setObjectName(controlObjectName(name, index));
  b->setGeometry(Designer::designRect(left, top, width, kBoxHeight));
  controls.add(b, ControlKind::OptionButton, name, index);
  group->addButton(b, index);
  return b;
}

DeparturePage::DeparturePage(Designer& d, ControlAdder controls, QWidget* window, int left, int top) {
  Departure = d.frame(window, "Departure", "Departure", left, top, kPageWidth, kPageHeight);
  // Stores the caption at Label1[index] and lowers it by kLabelDrop. For example, the TypeRow
  // caption has its top at 210 while that row's controls start at 150.
  auto caption = [&](int index, const char* text, Row row) {
    Label1[std::size_t(index)] = d.label(Departure, "Label1", index, text, kCaptionLeft,
                                         kRowTop[row] + kLabelDrop, kCaptionWidth, kLabelHeight, kPageFontPoints);
  };
  auto unit = [&](const char* name, int index, const char* text, Row row, int leftAt, int width = 1100) {
    return d.label(Departure, name, index, text, leftAt, kRowTop[row] + kLabelDrop, width, kLabelHeight,
                   kPageFontPoints);
  };
  // Boxes are right-aligned so that the numbers line up at the right edge.
  auto box = [&](const char* name, Row row, int leftAt) {
    auto* t = d.textBox(Departure, name, -1, "", leftAt, kRowTop[row], kBoxWidth, kBoxHeight, kPageFontPoints);
    t->setAlignment(Qt::AlignRight);
    return t;
  };

  caption(8, "Type of Departure", TypeRow);
  // The key starts with procedureCaption, so the page opens in procedure mode, matching
  // obstacle_'s false. It starts 30 twips above its row and is 465 high, ending at 585, before the
  // next row at 660.
  Command5 = d.button(Departure, "Command5", -1, procedureCaption(), kFirstColumn, kRowTop[TypeRow] - 30,
                      2640, 465, kPageFontPoints);
  caption(24, "Required Gradient", GradientRow);
  Label1[17] = unit("Label1", 17, "Ft/NM", GradientRow, kSecondColumn);
  caption(20, "Net  /  Gross", NetGrossRow);
  Label1[19] = unit("Label1", 19, "%", NetGrossRow, kSecondColumn + kBoxWidth + 90, 300);
  caption(21, "DP Safety Margin", MarginRow);
  caption(23, "Up to Altitude", TopRow);
  Label6 = unit("Label6", -1, "Ft MSL", TopRow, kSecondColumn);
  caption(22, "Bank > 15 deg", BankRow);
  caption(18, "Runway", RunwayRow);

  // The boxes in the order the Up and Down keys step through them: gross,
  // altitude or distance, then the ft/NM or height box.
  RequiredGradient = box("RequiredGradient", NetGrossRow, kFirstColumn);
  GrossGradient = box("GrossGradient", NetGrossRow, kSecondColumn);
  DPtop = box("DPtop", TopRow, kFirstColumn);
  FtNMGradient = box("FtNMGradient", GradientRow, kFirstColumn);

  // Each pair gets its own group, parented to the frame, so checking a button unchecks only its
  // partner.
  auto* margins = new QButtonGroup(Departure);
  Chg19[0] = optionButton(controls, margins, "Chg19", 0, "0.8%", kFirstColumn, kRowTop[MarginRow], 1200);
  Chg19[1] = optionButton(controls, margins, "Chg19", 1, "24%", kSecondColumn, kRowTop[MarginRow], 1200);
  auto* bank = new QButtonGroup(Departure);
  BankNeeded[0] = optionButton(controls, bank, "BankNeeded", 0, "No", kFirstColumn, kRowTop[BankRow], 1200);
  BankNeeded[1] = optionButton(controls, bank, "BankNeeded", 1, "Yes", kSecondColumn, kRowTop[BankRow], 1200);
  auto* runway = new QButtonGroup(Departure);
  Dry[0] = optionButton(controls, runway, "Dry", 0, "Wet", kFirstColumn, kRowTop[RunwayRow], 1200);
  Dry[1] = optionButton(controls, runway, "Dry", 1, "Dry", kSecondColumn, kRowTop[RunwayRow], 1200);

  // The design's choices: the flat margin, no bank, a dry runway.
  Chg19[0]->setChecked(true);
  BankNeeded[0]->setChecked(true);
  Dry[1]->setChecked(true);
  // Handlers are connected only after the defaults are set. setChecked never emits clicked, so no
  // handler runs during construction either way.
  connectEvents();
}

void DeparturePage::connectEvents() {
  // The frame is the context object, so these connections end when the frame is destroyed.
  // textChanged also fires on setText and clear, which lets one box's handler drive another's.
  // Only the Chg19 clicks are handled; BankNeeded and Dry are read only by entries().
  QObject::connect(Command5, &QPushButton::clicked, Departure, [this] { Command5_Click(); });
  QObject::connect(FtNMGradient, &QLineEdit::textChanged, Departure, [this] { FtNMGradient_Change(); });
  QObject::connect(GrossGradient, &QLineEdit::textChanged, Departure, [this] { GrossGradient_Change(); });
  QObject::connect(DPtop, &QLineEdit::textChanged, Departure, [this] { DPtop_Change(); });
  for (int i = 0; i < 2; ++i)
    QObject::connect(Chg19[std::size_t(i)], &QRadioButton::clicked, Departure, [this, i] { Chg19_Click(i); });
}

// The four boxes are cleared while obstacle_ still holds the old mode, so these clears run the
// change handlers of that mode with empty texts. Numbers typed in one mode are never carried into
// the other.
void DeparturePage::Command5_Click() {
  FtNMGradient->clear();
  RequiredGradient->clear();
  GrossGradient->clear();
  DPtop->clear();
  // The caption now shown decides the new mode. Shown "DP / ODP / SID" gives toProcedure false:
  // the caption becomes "Controlling Obstacle" and obstacle_ becomes true.
  const bool toProcedure = Command5->text() != procedureCaption();
  Command5->setText(toProcedure ? procedureCaption() : obstacleCaption());
  Label1[24]->setText(toProcedure ? "Required Gradient" : "Obstacle Height");
  Label1[23]->setText(toProcedure ? "Up to Altitude" : "Horizontal Distance");
  obstacle_ = !toProcedure;
  // The unit labels depend on obstacle_, so they are redrawn after it changes, keeping the metric
  // choice last given.
  showUnits(metric_);
  // The margin belongs to a procedure; its choice is kept while hidden.
  Label1[21]->setHidden(!toProcedure);
  Chg19[0]->setHidden(!toProcedure);
  Chg19[1]->setHidden(!toProcedure);
}

// For example, metric in obstacle mode gives "M AGL" and "M"; feet in procedure mode gives "Ft/NM"
// and "Ft MSL".
void DeparturePage::showUnits(bool metric) {
  metric_ = metric;
  const QString unit = lengthUnit(metric);
  // A gradient in ft/NM is a ratio; the heights and the distance are lengths,
  // read in metres when the metric option is on.
  Label1[17]->setText(obstacle_ ? unit + QStringLiteral(" AGL") : QStringLiteral("Ft/NM"));
  Label6->setText(obstacle_ ? unit : unit + QStringLiteral(" MSL"));
}

// In procedure mode the box holds ft/NM. Writing the gross box fires its own handler, which then
// computes the net value. In obstacle mode the box holds the height; RequiredGradient changes only
// when obstacleGradient gives a value, and otherwise keeps its previous text.
void DeparturePage::FtNMGradient_Change() {
  if (!obstacleMode()) {
    GrossGradient->setText(grossFromFtPerNm(FtNMGradient->text()));  // runs GrossGradient_Change
    return;
  }
  GrossGradient->clear();
  if (const auto g = obstacleGradient(FtNMGradient->text(), DPtop->text())) RequiredGradient->setText(*g);
}

// Chg19[0] checked selects the 0.8% margin. When netFromGross gives nothing, RequiredGradient
// keeps its old text.
void DeparturePage::showNet() {
  if (const auto net = netFromGross(GrossGradient->text(), Chg19[0]->isChecked()))
    RequiredGradient->setText(*net);
}

void DeparturePage::GrossGradient_Change() { showNet(); }

// Index is not needed: showNet reads Chg19[0] itself, so either button recomputes from the current
// check.
void DeparturePage::Chg19_Click(int) { showNet(); }

// In obstacle mode DPtop is the horizontal distance, which together with the height gives the
// gradient. In procedure mode the altitude changes no other box.
void DeparturePage::DPtop_Change() {
  if (!obstacleMode()) return;
  GrossGradient->clear();
  if (const auto g = obstacleGradient(FtNMGradient->text(), DPtop->text())) RequiredGradient->setText(*g);
}

// Only the net gradient and DPtop texts are handed on; the ft/NM and gross boxes are not. Dry is
// true when Dry[1] ("Dry") is checked, and margin24 when the "24%" button is.
DepartureEntries DeparturePage::entries() const {
  DepartureEntries e;
  e.obstacleMode = obstacleMode();
  e.dry = Dry[1]->isChecked();
  e.margin24 = Chg19[1]->isChecked();
  e.DPtopText = DPtop->text();
  e.RequiredGradientText = RequiredGradient->text();
  return e;
}

}  // namespace xev
