// The fuel loading page: its design and its handlers. The figures come from
// fuelloading.h and uplift.h; the handlers write them in the order the page
// has always written them, since each desired load's colour is judged
// against the loads standing when it is written.
#include "weightbalance/fuelcalcpage.h"

#include <QEvent>

#include "ui/designer.h"
#include "ui/focusevents.h"
#include "ui/forecolor.h"
#include "platform/textentry.h"
#include "platform/vberror.h"
#include "weightbalance/fuelstationlink.h"
#include "weightbalance/uplift.h"
#include "datafiles/datafiles.h"
#include "ui/shell.h"
#include "weightbalance/wbpagecontext.h"
#include "weightbalance/wbstate.h"

namespace xev {

namespace {
constexpr int kPageWidth = 5550, kPageHeight = 3780;  // twips, the standard page
constexpr int kCaptionLeft = 120, kCaptionWidth = 1500;
constexpr int kBoxLeft = 1680, kBoxWidth = 1100, kBoxHeight = 285, kLabelHeight = 255, kLabelDrop = 30;
constexpr int kColumnStep = 1200;
constexpr int kChooserWidth = 2960;
// The rows start below the frame's caption.
constexpr int kChooserTop = 360, kBagPaxTop = 760, kAvailableTop = 1120, kTankNameTop = 1520;
constexpr int kDesiredTop = 1820, kInTankTop = 2180, kGallonsTop = 2540;
constexpr int kMessageTop = 2960, kMessageHeight = 600;
constexpr VbColor kMessageColor = RGB(192, 0, 0);
const char* const kTankCaptions[kFuelTanks] = {"Main", "Wing", "Aux"};
const QString kWeightPrompt = QStringLiteral("Select Weight");

// Key releases in the Text10 boxes (the page's KeyUp handler).
class KeyUpFilter : public QObject {
 public:
  KeyUpFilter(QObject* parent, std::function<void()> onKeyUp) : QObject(parent), onKeyUp_(std::move(onKeyUp)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyRelease) onKeyUp_();
    return false;
  }

 private:
  std::function<void()> onKeyUp_;
};
}  // namespace

QString FuelCalcPage::designTankCaption(int k) { return kTankCaptions[k]; }

FuelCalcPage::FuelCalcPage(Designer& d, FuelPages& pages, int left, int top) : p_(pages) {
  FuelCalc = d.frame(&p_.shell.mainWindow(), "FuelCalc", "Fuel", left, top, kPageWidth, kPageHeight);
  int captionIndex = 0;
  auto caption = [&](const char* text, int leftAt, int rowTop, int width = kCaptionWidth) {
    FuelCaption[std::size_t(captionIndex)] =
        d.label(FuelCalc, "FuelCaption", captionIndex, text, leftAt, rowTop + kLabelDrop, width, kLabelHeight);
    ++captionIndex;
  };
  auto box = [&](const char* name, int index, int leftAt, int rowTop) {
    QLineEdit* t = d.textBox(FuelCalc, name, index, "", leftAt, rowTop, kBoxWidth, kBoxHeight);
    t->setAlignment(Qt::AlignRight);
    return t;
  };

  caption("Max T/O Wgt", kCaptionLeft, kChooserTop);
  Combo1 = d.comboBox(FuelCalc, "Combo1", kBoxLeft, kChooserTop, kChooserWidth);
  Combo1->setEditable(true);
  Combo1->setEditText(kWeightPrompt);
  caption("Bag/Pax Wgt", kCaptionLeft, kBagPaxTop);
  Text10[0] = box("Text10", 0, kBoxLeft, kBagPaxTop);
  caption("Lbs", kBoxLeft + kBoxWidth + 90, kBagPaxTop, 600);
  caption("Available Fuel", kCaptionLeft, kAvailableTop);
  Text10[1] = box("Text10", 1, kBoxLeft, kAvailableTop);
  // The page's own figure: typed over, it would stand beside the tanks as a
  // figure the page never computed.
  Text10[1]->setReadOnly(true);

  for (int k = 0; k < kFuelTanks; ++k) {
    const int x = kBoxLeft + k * kColumnStep;
    Label26[std::size_t(k)] = d.label(FuelCalc, "Label26", k, kTankCaptions[k], x, kTankNameTop, kBoxWidth, kLabelHeight);
    Label26[std::size_t(k)]->setAlignment(Qt::AlignCenter);
  }
  caption("Desired Lbs", kCaptionLeft, kDesiredTop);
  caption("Lbs in Tank", kCaptionLeft, kInTankTop);
  caption("Gals to Add", kCaptionLeft, kGallonsTop);
  for (int k = 0; k < kFuelTanks; ++k) {
    const int x = kBoxLeft + k * kColumnStep;
    Text11[std::size_t(k)] = box("Text11", k, x, kDesiredTop);
    Text12[std::size_t(k)] = box("Text12", k, x, kInTankTop);
    Text13[std::size_t(k)] = box("Text13", k, x, kGallonsTop);
    Text13[std::size_t(k)]->setReadOnly(true);  // the page's own figure, as the available fuel
  }
  // Tanks 2 and 3 appear when the aircraft has them.
  showTankColumn(1, false);
  showTankColumn(2, false);

  FuelMessage = d.label(FuelCalc, "FuelMessage", -1, "", kCaptionLeft, kMessageTop, kPageWidth - 2 * kCaptionLeft,
                        kMessageHeight);
  FuelMessage->setWordWrap(true);
  setForeColor(FuelMessage, kMessageColor);

  connectEvents();
}

void FuelCalcPage::connectEvents() {
  // An error in a handler ends that handler, never the program.
  QObject::connect(Combo1, &QComboBox::activated, FuelCalc, [this](int i) { resumeNext([&] { Combo1_Click(i); }); });
  QObject::connect(Combo1, &QComboBox::editTextChanged, FuelCalc, [this] { resumeNext([&] { Combo1_Change(); }); });
  for (int i = 0; i < 2; ++i)
    Text10[std::size_t(i)]->installEventFilter(
        new KeyUpFilter(Text10[std::size_t(i)], [this, i] { resumeNext([&] { Text10_KeyUp(i); }); }));
  // A paste or the on-screen keypad changes the bags and passengers with no
  // key released in the box: the page follows every change the crew makes,
  // not only keys (the page's own filling when it opens computes nothing).
  QObject::connect(Text10[0], &QLineEdit::textChanged, FuelCalc, [this] {
    if (!fillingBagPax_) resumeNext([&] { Text10_KeyUp(0); });
  });
  for (int k = 0; k < kFuelTanks; ++k) {
    // A desired load becomes the tank's weight at every keystroke: a text
    // that is no weight, or a load below 0, is refused, the box keeps the
    // load it had, and no keys typed on behind it make a load.
    auto* desired = new KeystrokeEntry(Text11[std::size_t(k)], [this, k](const QString& text) {
      // A load beyond the tank stays in the box, red and named, as the
      // in-tank one does (Text11_Change); what is no load goes back.
      return tankEntryRefusal(Label26[std::size_t(k)]->text() + QStringLiteral(" Desired Lbs"), text, 0);
    });
    desired->taken = [this, k](const QString&) { resumeNext([&] { Text11_Change(k); }); };
    desired->refused = [this](const QString& why) { sayRefusal(why); };
    desired_[std::size_t(k)] = desired;
    onSelected(Text11[std::size_t(k)], [this, k] { holdTankLoad(k); });
    QObject::connect(Text12[std::size_t(k)], &QLineEdit::textChanged, FuelCalc,
                     [this, k] { resumeNext([&] { Text12_Change(k); }); });
  }
}

const FuelStationLink& FuelCalcPage::stations() const { return p_.fuel.stations; }

void FuelCalcPage::holdTankLoad(int k) { loadWhenSelected_[std::size_t(k)] = stations().StaWgt(kFirstTankSlot + k); }

void FuelCalcPage::say(const QString& text) {
  FuelMessage->setText(text);
  refusalShown_ = false;
}

void FuelCalcPage::showTankColumn(int k, bool shown) {
  const auto i = std::size_t(k);
  for (QWidget* w : std::initializer_list<QWidget*>{Label26[i], Text11[i], Text12[i], Text13[i]}) w->setHidden(!shown);
}

std::vector<ResultLine> FuelCalcPage::resultLines() const {
  return p_.resultLines();
}

void FuelCalcPage::ShowFuelCalc() {
  p_.shell.SetNavButton(QStringLiteral("A1B1"));
  p_.shell.placeAtPagePosition(FuelCalc);
  p_.shell.Framesoff();
  say({});

  const std::optional<QString> gross = p_.grossWeight();
  Combo1->clear();
  Combo1->addItems(fuelWeightChoices(stations().StaWgt(kMaxTakeoffSlot), resultLines(), gross));
  Combo1->setEditText(kWeightPrompt);
  FuelCalc->raise();
  FuelCalc->show();

  // The capacities first: a tank whose capacity is not known cannot be
  // planned, and its fuel is left as the weight and balance pages have it.
  loadTankCapacities();
  // Nothing is chosen yet on this opening: no available fuel until a weight is.
  weightChosen_ = false;
  inTankRefusal_.fill(std::nullopt);
  desiredRefusal_.fill(std::nullopt);
  // Exactly the current aircraft's named tanks, under their own names.
  for (int k = 0; k < kFuelTanks; ++k) {
    const QString name = stations().StaName(kFirstTankSlot + k);
    Label26[std::size_t(k)]->setText(name.isEmpty() ? designTankCaption(k) : name);
    showTankColumn(k, k == 0 || !name.isEmpty());
    const bool plannable = plans_[std::size_t(k)].plannable;
    for (QLineEdit* b : {Text11[std::size_t(k)], Text12[std::size_t(k)], Text13[std::size_t(k)]})
      b->setEnabled(name.isEmpty() || plannable);
    if (name.isEmpty()) continue;
    // The page's boxes start empty; the loading stays as it is. Opening the
    // page and leaving it without choosing a weight or typing a load changes
    // no tank: the crew only looked.
    desired_[std::size_t(k)]->write({});
    desiredText_[std::size_t(k)].clear();
    holdTankLoad(k);
    setForeColor(Text11[std::size_t(k)], kLoadWithinLimitColor);
    Text12[std::size_t(k)]->clear();
    Text13[std::size_t(k)]->clear();
  }

  // The totals of the loading as it stands now: the pages that keep them may
  // never have been opened for this aircraft.
  stations().recalculateLoading();
  const FuelWeightSums sums = stations().sums();
  fillingBagPax_ = true;
  Text10[0]->setText(sums.unknown.isEmpty() ? Format(Sng(sums.PaxWeight + sums.BagsWgt), "0") : QString());
  fillingBagPax_ = false;
  Text10[1]->clear();
  say(tanksNote_);
  // Why no fuel can be planned goes over the tanks' own notes.
  if (!sums.unknown.isEmpty()) sayNoFuelPlanned(sums.unknown);
}

void FuelCalcPage::sayNoFuelPlanned(const QString& why) { say(why + QStringLiteral(" No fuel is planned.")); }

void FuelCalcPage::loadTankCapacities() {
  QStringList unplanned;
  const QString type = p_.shell.common().aircraft.currentType();
  for (int k = 0; k < kFuelTanks; ++k) {
    const int slot = kFirstTankSlot + k;
    // Each opening starts from nothing: a tank never keeps another
    // aircraft's capacity.
    TankCapacity[std::size_t(slot)] = 0;
    const TankCapacityRead read = readTankCapacity(p_.files, type, k + 1, stations().StaArm(slot));
    TankCapacity[std::size_t(slot)] = read.capacity;
    TankPlan& plan = plans_[std::size_t(k)];
    const QString name = stations().StaName(slot);
    plan.named = !name.isEmpty();
    plan.plannable = read.status == TankCapacityRead::Ok;
    plan.capacity = read.capacity;
    if (!plan.named || plan.plannable) continue;
    switch (read.status) {
      case TankCapacityRead::FixedArm:
        unplanned << name + QStringLiteral(" (fixed arm, no moment table)");
        break;
      case TankCapacityRead::Missing:
        unplanned << name + QStringLiteral(" (") + read.fileName + QStringLiteral(" missing)");
        break;
      case TankCapacityRead::Damaged:
        unplanned << name + QStringLiteral(" (") + read.fileName + QStringLiteral(" damaged)");
        break;
      case TankCapacityRead::Ok:
        break;
    }
  }
  // No capacity is known for these: their fuel stays as entered on the
  // weight and balance pages.
  tanksNote_ = unplanned.isEmpty() ? QString()
                                   : QStringLiteral("Not planned, fuel kept as entered: ") +
                                         unplanned.join(QStringLiteral("; ")) + QStringLiteral(".");
}

void FuelCalcPage::Combo1_Click(int index) {
  if (index < 0 || index >= Combo1->count()) return;
  Combo1->setEditText(weightOfChoice(Combo1->itemText(index)));
}

void FuelCalcPage::Combo1_Change() {
  const QString text = Combo1->currentText();
  const std::optional<long> weight = fuelCalcWeightOf(text);
  if (!weight) {
    // The prompt is no choice yet, and an item of the list ("12500 - MGTOW")
    // gives way to its weight when picked; any other text is named, and
    // nothing is recomputed from it.
    const bool offered = text == kWeightPrompt || Combo1->findText(text) >= 0;
    const std::optional<QString> refusal =
        offered ? std::nullopt : typedFuelWeightRefusal(QStringLiteral("Max T/O Wgt"), text);
    sayRefusal(refusal);
    // The keys before a refused one were each a weight of their own ("16"
    // of "16,500"): no available fuel stands beside the refused entry, and
    // none is computed from the bags until a weight is chosen again.
    if (refusal) {
      Text10[1]->clear();
      weightChosen_ = false;
    }
    return;
  }
  sayRefusal(std::nullopt);
  weightChosen_ = true;
  FuelCalcWeight = *weight;
  stations().recalculateWeights();
  CheckFuelCalc();
}

bool FuelCalcPage::weightSumsKnown() {
  // Without the basic weight of a whole definition the fuel left to load
  // would be the chosen weight less nothing.
  if (const QString problem = p_.definitionProblem(); !problem.isEmpty()) {
    say(problem);
    return false;
  }
  if (!stations().hasWeightSums()) {
    say(QStringLiteral("The weight and balance totals are not available: no fuel is planned"));
    return false;
  }
  // Passengers that could not be counted would leave their weight to fuel.
  if (const QString why = stations().sums().unknown; !why.isEmpty()) {
    sayNoFuelPlanned(why);
    return false;
  }
  return true;
}

void FuelCalcPage::CheckFuelCalc() {
  // The totals of the loading as it stands now: the pages that keep them may
  // never have been opened for this aircraft.
  stations().recalculateLoading();
  if (!weightSumsKnown()) return;
  // A refused Bag/Pax weight in the box plans nothing.
  if (!bagPaxUsable()) return;
  const FuelWeightSums sums = stations().sums();
  std::array<TankPlan, kFuelTanks> plans = plans_;
  bool allPlannable = true;
  for (int k = 0; k < kFuelTanks; ++k) {
    TankPlan& plan = plans[std::size_t(k)];
    if (plan.named && !plan.plannable) {
      allPlannable = false;
      plan.keptFuel = Sng(Val(stations().StaWgt(kFirstTankSlot + k)));
    }
  }
  const FuelDistribution fuel = planTanks(FuelCalcWeight, sums.PersonStationWeight, stations().StaWgt(kBasicWeightSlot),
                                          sums.RemovedSeatWeight, Text10[0]->text(), plans);
  planning_ = true;
  Text10[1]->setText(fuel.availableUncapped);
  Text10[1]->setText(fuel.available);
  // A tank that cannot be planned is not written: its fuel stays.
  for (int k = kFuelTanks - 1; k >= 0; --k)
    if (allPlannable || plans[std::size_t(k)].plannable) writeDesired(k, fuel.desired[std::size_t(k)]);
  for (int k = 0; k < kFuelTanks; ++k)
    if (Text11[std::size_t(k)]->isEnabled() && isNegativeLoad(Text11[std::size_t(k)]->text()))
      writeDesired(k, QStringLiteral("0"));
  planning_ = false;
  if (!tanksNote_.isEmpty() && !refusalShown_) say(tanksNote_);
}

bool FuelCalcPage::bagPaxUsable() {
  const std::optional<QString> refusal = bagPaxRefusal(
      Text10[0]->text(), carryableWeight(stations().StaWgt(kBasicWeightSlot), stations().StaWgt(kMaxTakeoffSlot)));
  if (!refusal) return true;
  sayRefusal(refusal);
  Text10[1]->clear();
  return false;
}

void FuelCalcPage::Text10_KeyUp(int Index) {
  if (Index == 0) {
    if (!bagPaxUsable()) return;
    sayRefusal(std::nullopt);
  }
  // No available fuel is computed from a weight nobody chose on this opening.
  if (!weightChosen_) {
    Text10[1]->clear();
    sayRefusal(QStringLiteral("Select or type the Max T/O Wgt first: the available fuel is computed from it."));
    return;
  }
  // The totals of the loading as it stands now: the pages that keep them may
  // never have been opened for this aircraft.
  stations().recalculateLoading();
  if (!weightSumsKnown()) return;
  const FuelWeightSums sums = stations().sums();
  const std::optional<QString> available =
      availableAfterBagPax(FuelCalcWeight, sums.PersonStationWeight, stations().StaWgt(kBasicWeightSlot),
                           sums.RemovedSeatWeight, Text10[0]->text());
  if (!available) return;
  Text10[1]->setText(*available);
  CheckFuelCalc();
}

void FuelCalcPage::writeDesired(int k, const QString& text) {
  desired_[std::size_t(k)]->write(text);
  Text11_Change(k);
  desiredText_[std::size_t(k)] = Text11[std::size_t(k)]->text();
  holdTankLoad(k);
}

void FuelCalcPage::Text11_Change(int Index) {
  const auto i = std::size_t(Index);
  // The desired load becomes the tank's weight in the weight and balance.
  // The crew's text was judged as it was typed; the page's own plan may
  // write a negative load, which it makes 0 at once, but never a text that
  // is no number.
  if (planning_) {
    const std::optional<QString> refusal =
        fuelEntryRefusal(Label26[i]->text() + QStringLiteral(" Desired Lbs"), Text11[i]->text());
    sayRefusal(refusal);
    if (refusal) {
      desired_[i]->write(stations().StaWgt(kFirstTankSlot + Index));
      return;
    }
    desiredRefusal_[i].reset();
  } else {
    // A text that does not only add to the one before is a new entry: the
    // load before it is the crew's, kept should this one be refused.
    if (!onlyAddsTo(desiredText_[i], Text11[i]->text())) holdTankLoad(Index);
    desiredText_[i] = Text11[i]->text();
    desiredRefusal_[i] = tankEntryRefusal(Label26[i]->text() + QStringLiteral(" Desired Lbs"), Text11[i]->text(),
                                          TankCapacity[std::size_t(kFirstTankSlot + Index)]);
    // A load beyond the tank's known capacity stays as typed, in red, and
    // is named; it is no load of the tank's and gives no gallons to add.
    // The tank keeps the load it held when the crew selected the box (the
    // keystrokes on the way each made a load of their own), and the crew
    // is told which.
    if (desiredRefusal_[i]) {
      const int slot = kFirstTankSlot + Index;
      if (stations().StaWgt(slot) != loadWhenSelected_[i]) stations().setStaWgt(slot, loadWhenSelected_[i]);
      QString& why = *desiredRefusal_[i];
      why.chop(1);  // its full stop
      const QString kept = loadWhenSelected_[i].trimmed();
      why += QStringLiteral(": the tank keeps ") + (kept.isEmpty() ? QStringLiteral("0") : kept) +
             QStringLiteral(" lb.");
    }
    sayRefusal(desiredRefusal_[i]);
  }
  const std::array<QString, kFuelTanks> desired{Text11[0]->text(), Text11[1]->text(), Text11[2]->text()};
  const bool over =
      desiredLoadOverLimit(desired, Index, Text10[1]->text(), TankCapacity[std::size_t(kFirstTankSlot + Index)]);
  setForeColor(Text11[i], over ? kLoadOverLimitColor : kLoadWithinLimitColor);
  if (!desiredRefusal_[i]) stations().setStaWgt(kFirstTankSlot + Index, Text11[i]->text());
  showGallons(Index);
}

void FuelCalcPage::Text12_Change(int Index) {
  const auto i = std::size_t(Index);
  inTankRefusal_[i] = tankEntryRefusal(Label26[i]->text() + QStringLiteral(" Lbs in Tank"), Text12[i]->text(),
                                       TankCapacity[std::size_t(kFirstTankSlot + Index)]);
  sayRefusal(inTankRefusal_[i]);
  showGallons(Index);
}

void FuelCalcPage::showGallons(int k) {
  const auto i = std::size_t(k);
  // A refused entry in the tank's column is never read: the gallons would
  // be those of a load or of fuel aboard the crew did not give. The page
  // says again which entry stands in the way.
  if (const auto& refused = inTankRefusal_[i] ? inTankRefusal_[i] : desiredRefusal_[i]) {
    Text13[i]->clear();
    sayRefusal(refused);
    return;
  }
  // No load desired yet (the page's boxes start empty): nothing to add to.
  if (Text11[i]->text().trimmed().isEmpty()) {
    Text13[i]->clear();
    return;
  }
  const QString gallons = gallonsToAdd(Text11[i]->text(), Text12[i]->text(), p_.shell.common().settings.FuelType);
  if (Val(gallons) >= 0) {
    Text13[i]->setText(gallons);
    return;
  }
  // Fuel is added, never taken out here: a tank holding more than desired
  // takes none, and the crew is told (not of the plan's own negative load,
  // which it makes 0 at once).
  Text13[i]->setText(QStringLiteral("0"));
  if (!planning_) sayRefusal(Label26[i]->text() + QStringLiteral(" holds more than desired: no fuel to add."));
}

// A refusal of a typed entry is shown on the message line; the next entry
// that can be used takes it away again (and nothing else the line says).
void FuelCalcPage::sayRefusal(const std::optional<QString>& refusal) {
  if (refusal) {
    say(*refusal);
    refusalShown_ = true;
  } else if (refusalShown_) {
    say({});
  }
}

}  // namespace xev
