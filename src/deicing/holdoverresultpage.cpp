// The holdover result page: its design (twips within the page), the result of
// the entries on its two paths, the bar and the slider.
#include "deicing/holdoverresultpage.h"

#include <QPainter>
#include <QPixmap>

#include "ui/designer.h"
#include "ui/forecolor.h"
#include "datafiles/datafiles.h"
#include "deicing/holdoverpagecontext.h"
#include "deicing/holdoverstate.h"
#include "ui/shell.h"
#include "deicing/factorbar.h"
#include "deicing/holdoverdesign.h"
#include "deicing/holdoverinputpage.h"
#include "deicing/holdoverlookup.h"
#include "deicing/holdoverstaging.h"
#include "deicing/holdovertime.h"
#include "deicing/pelletallowance.h"
#include "deicing/snowintensity.h"
#include "platform/messagebox.h"
#include "platform/twips.h"

namespace xev {

namespace {
constexpr int kPageWidth = 5550, kPageHeight = 3855;  // twips
constexpr VbColor kPageColour = 0;
constexpr VbColor kCaptionColour = 0xFFFFFF;
constexpr VbColor kCellDesignColour = 0xC000;  // green
constexpr VbColor kClockColour = 0xFF00FF;     // magenta
constexpr VbColor kStartTimeBack = 0x404040;
constexpr int kCellWidth = 240, kCellHeight = 405, kCellTop = 315;  // twips; the width is never scaled
constexpr int kBarWidth = kBarCells * kCellWidth;
constexpr int kBarLeft = 2340;
constexpr int kRangeLabelWidth = 600;
const QString kNotAvailable = QStringLiteral("N/A");
const QString kHoldoverTitle = QStringLiteral("Hold Over Time");

// The pointer over the selected cell: a small downward triangle.
QPixmap pointerPicture() {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter painter(&p);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::white);
  painter.setPen(Qt::NoPen);
  painter.drawPolygon(QPolygon({QPoint(1, 3), QPoint(15, 3), QPoint(8, 14)}));
  return p;
}
}  // namespace

HoldoverResultPage::HoldoverResultPage(HoldoverPages& pages, Designer& d, int left, int top) : pages_(pages) {
  build(d, left, top);
  connectEvents();
}

void HoldoverResultPage::build(Designer& d, int left, int top) {
  HOT = holdoverPageFrame(pages_.shell.pageControls(), pages_.shell.pageParent(), 1, left, top, kPageWidth, kPageHeight);
  setBackColor(HOT, kPageColour);
  auto label = [&](const char* name, int index, const QString& text, int l, int t, int w, int h, double points,
                   Qt::Alignment align) {
    QLabel* lb = d.label(HOT, name, index, text, l, t, w, h, points);
    lb->setAlignment(align);
    setCaptionColour(lb, kCaptionColour);
    return lb;
  };

  Text6 = d.textBox(HOT, "Text6", -1, QStringLiteral("50:00"), 240, 315, 975, 405, 12);
  Text6->setAlignment(Qt::AlignCenter);
  Label20[0] = label("Label20", 0, QStringLiteral("Selected"), 240, 765, 975, 285, 8.25, Qt::AlignCenter);
  Image5 = d.image(HOT, "Image5", -1, kBarLeft, 60, kCellWidth, kCellWidth);
  Image5->setPixmap(pointerPicture());
  Image5->setScaledContents(true);
  for (int i = 0; i < kBarCells; ++i) {
    QLabel* cell = d.label(HOT, "Label18", i, QString(), kBarLeft + kCellWidth * i, kCellTop, kCellWidth, kCellHeight);
    setBackColor(cell, kCellDesignColour);
    Label18[std::size_t(i)] = cell;
  }
  Label22[0] = label("Label22", 0, QStringLiteral("0:20"), kBarLeft - kRangeLabelWidth, 375, kRangeLabelWidth, 285,
                     9.75, Qt::AlignRight | Qt::AlignVCenter);
  Label22[1] = label("Label22", 1, QStringLiteral("2:40"), kPageWidth - kRangeLabelWidth, 375, kRangeLabelWidth, 285,
                     9.75, Qt::AlignRight | Qt::AlignVCenter);
  HScroll2 = horizontalScrollBar(pages_.shell.pageControls(), HOT, "HScroll2", kBarLeft, 750, kBarWidth, 255);
  HScroll2->setRange(0, kSliderSteps);
  HScroll2->setPageStep(1);
  Label20[1] = label("Label20", 1, QStringLiteral("Range"), kBarLeft, 1035, kBarWidth, 285, 8.25, Qt::AlignCenter);

  Label20[5] = label("Label20", 5, QStringLiteral("Start Time"), 240, 1290, 1400, 285, 8.25, Qt::AlignLeft);
  Label23 = label("Label23", -1, QString(), 240, 1590, 975, 360, 9.75, Qt::AlignCenter);
  setBackColor(Label23, kStartTimeBack);
  Command2[0] = d.button(HOT, "Command2", 0, QStringLiteral("+"), 1275, 1500, 420, 270, 9.75);
  Command2[1] = d.button(HOT, "Command2", 1, QStringLiteral("-"), 1275, 1800, 420, 270, 9.75);
  Label21[0] = label("Label21", 0, QStringLiteral("0:00"), 1860, 1230, 2280, 900, 36, Qt::AlignRight | Qt::AlignBottom);
  Label21[1] = label("Label21", 1, QStringLiteral(":00"), 4170, 1410, 900, 660, 18, Qt::AlignLeft | Qt::AlignBottom);
  for (QLabel* l : Label21) setCaptionColour(l, kClockColour);
  Label20[4] = label("Label20", 4, QStringLiteral("Time Remaining"), 1860, 2160, 3000, 285, 8.25, Qt::AlignCenter);
  Label20[4]->hide();
  Command10 = d.button(HOT, "Command10", -1, QStringLiteral("Start Clock"), 240, 2070, 1455, 390, 9.75);
  Label20[7] = label("Label20", 7, precipitationMustEndNote(), 240, 2520, 5070, 1290, 8.25, Qt::AlignLeft | Qt::AlignTop);
  Label20[7]->setWordWrap(true);
  Label20[7]->hide();

  Timer1 = new QTimer(HOT);
  Timer1->setInterval(1000);
  pages_.shell.addControl(nullptr, ControlKind::Timer, "Timer1");
}

void HoldoverResultPage::connectEvents() {
  QObject::connect(HScroll2, &QScrollBar::valueChanged, HOT, [this] { runHandler([&] { HScroll2_Change(); }); });
  for (int i = 0; i < 2; ++i)
    QObject::connect(Command2[std::size_t(i)], &QPushButton::clicked, HOT,
                     [this, i] { runHandler([&] { Command2_Click(i); }); });
  QObject::connect(Command10, &QPushButton::clicked, HOT, [this] { runHandler([&] { Command10_Click(); }); });
  QObject::connect(Timer1, &QTimer::timeout, HOT, [this] { runHandler([&] { Timer1_Timer(); }); });
}

namespace {
// A detail frame of the input page counts only while the crew can see and
// use it: the result is worked from what the input page shows.
bool inUse(const QWidget* frame) { return !frame->isHidden() && frame->isEnabled(); }
}  // namespace

QString HoldoverResultPage::currentIntensityCode() const {
  return inUse(pages_.input->Intensity) ? pages_.keys.PrecipIntensityCode : QString();
}

void HoldoverResultPage::DeiceResult() {
  Command10->setEnabled(true);
  // The clock's caption is the clock's: Start Clock names the countdown, and
  // a clock Back stopped keeps saying so on the next result.
  HOT->raise();
  const HoldoverInputPage& input = *pages_.input;
  const std::optional<int> condition = input.conditionCode();
  if (!condition) return;
  // No time is looked up for a box that holds no temperature: the 0 degree
  // times of "abc" would look like any other result.
  if (!input.oat()) {
    MsgBox(temperatureRefusal(input.DeiceOAT->text()).value_or(kIncompleteInformation), kOkOnly,
           QStringLiteral("Enter OAT"));
    return;
  }
  if (*condition >= kFirstAllowanceCondition || currentIntensityCode() == QLatin1String("03")) {
    DeicePellets();
    pages_.shell.Framesoff();
    pages_.shell.showAtPagePosition(HOT);
    return;
  }
  if (!DeiceLookup()) return;
  pages_.shell.SetNavButton(QStringLiteral("A1B1"));
  pages_.shell.Framesoff();
  pages_.shell.showAtPagePosition(HOT);
  Label20[7]->hide();
  AdverseFactors f;
  f.factorsEnabled = inUse(input.DeiceFactors);
  f.skinBelowOat = input.SkinTemp->isChecked();
  f.heavyWind = input.DeiceWind->isChecked();
  f.jetBlast = input.DeiceJet->isChecked();
  f.intensityEnabled = inUse(input.Intensity);
  f.moderate = input.DeiceIntensity[kModerate]->isChecked();
  showBar(true);
  Text6->setEnabled(true);
  layOutBar(AdverseFactorScore(f));
  Text6->setText(Label22[0]->text());
  // The slider picks a time only within a range of times, and not while the
  // clock holds the time it started from.
  HScroll2->setEnabled(rangeIsTimes() && pages_.keys.HOTClockOn == 0);
  resultNote_ = allowanceNote();
}

bool HoldoverResultPage::DeiceLookup() {
  const std::optional<int> condition = pages_.input->conditionCode();
  if (!condition) return false;
  const HoldoverState& keys = pages_.keys;
  const HoldoverKeyParts parts{keys.FluidTypeCode, keys.FluidBrandCode, keys.FluidMixCode, currentIntensityCode()};
  return LoadDeiceLookup(HoldoverKey(parts, *condition));
}

bool HoldoverResultPage::LoadDeiceLookup(const QString& filename) {
  for (QLabel* end : Label22) end->setText(kNotAvailable);
  Command10->setEnabled(false);
  const HoldoverFileRead<HoldoverTableRow> read = readHoldoverTable(pages_.files, filename);
  if (!read.found) {
    MsgBox(missingHoldoverFileMessage(read), kOkOnly, kHoldoverTitle);
    return false;
  }
  // A band read from a table with damaged rows could be the wrong band: the
  // crew is told, and no time is shown from it.
  if (isDamaged(read)) {
    MsgBox(damagedHoldoverFileMessage(read), kOkOnly, kHoldoverTitle);
    return true;
  }
  const std::optional<double> oat = pages_.input->oat();
  if (!oat) return false;
  if (const std::optional<HoldoverTableRow> band = findHoldoverBand(read.records, *oat)) {
    Label22[0]->setText(band->lowTime);
    Label22[1]->setText(band->highTime);
    Command10->setEnabled(true);
  }
  return true;
}

void HoldoverResultPage::DeicePellets() {
  showBar(false);
  Text6->setEnabled(false);
  const HoldoverInputPage& input = *pages_.input;
  const HoldoverState& keys = pages_.keys;
  // What the pellets are mixed with is asked for ice pellets alone; for snow
  // pellets and hail nothing is mixed in, whatever an earlier query chose.
  const int mixedWith = inUse(input.MixedWith) ? keys.MixedWithIndex : 0;
  // DeiceResult has made sure the box holds a temperature.
  const PelletAllowance a =
      pelletAllowance(keys.FluidTypeCode, keys.FluidMixCode, currentIntensityCode(), mixedWith, input.oat().value_or(0));
  Text6->setText(a.time);
  Label20[7]->setText(a.note);
  if (!a.authorized) Command10->setEnabled(false);
  resultNote_ = a.note;
  Label20[7]->show();
  Label21[0]->setText(QStringLiteral("0:00"));
}

void HoldoverResultPage::showBar(bool shown) {
  for (QLabel* cell : Label18) cell->setVisible(shown);
  for (QWidget* w : {static_cast<QWidget*>(HScroll2), static_cast<QWidget*>(Label22[0]),
                     static_cast<QWidget*>(Label22[1]), static_cast<QWidget*>(Label20[1]),
                     static_cast<QWidget*>(Image5)})
    w->setVisible(shown);
}

// The cells lie edge to edge from wherever the screen fit put the first one,
// each 240 twips wide on any screen; the range times sit at either end.
void HoldoverResultPage::layOutBar(int score) {
  const int cellWidth = twipsToPixelsX(kCellWidth);
  for (int i = 1; i < kBarCells; ++i) {
    QLabel* before = Label18[std::size_t(i - 1)];
    before->resize(cellWidth, before->height());
    Label18[std::size_t(i)]->move(before->x() + before->width(), Label18[std::size_t(i)]->y());
  }
  for (int i = 0; i < kBarCells; ++i) setBackColor(Label18[std::size_t(i)], factorCellColour(score, i));
  const int barLeft = Label18[0]->x();
  Label22[0]->move(barLeft - Label22[0]->width(), Label22[0]->y());
  Label22[1]->move(HOT->width() - Label22[1]->width(), Label22[1]->y());
  Image5->move(barLeft, Image5->y());
  HScroll2->move(barLeft, HScroll2->y());
  HScroll2->resize(twipsToPixelsX(kBarWidth), HScroll2->height());
}

bool HoldoverResultPage::rangeIsTimes() const {
  return holdoverMinutes(Label22[0]->text()) && holdoverMinutes(Label22[1]->text());
}

void HoldoverResultPage::HScroll2_Change() {
  const int step = HScroll2->value();
  Image5->move(Label18[std::size_t(pointerCell(step))]->x(), Image5->y());
  if (const std::optional<QString> time = sliderTime(Label22[0]->text(), Label22[1]->text(), step))
    Text6->setText(*time);
}

}  // namespace xev
