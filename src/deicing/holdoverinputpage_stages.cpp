// The stepwise opening of the holdover input page (DeiceEnable) and the
// handlers of its inputs, which record the parts of the holdover table key.
#include "ui/focusevents.h"
#include "ui/forecolor.h"
#include "datafiles/datafiles.h"
#include "deicing/holdoverpagecontext.h"
#include "deicing/holdoverstate.h"
#include "ui/shell.h"
#include "deicing/holdoverdesign.h"
#include "deicing/holdoverfiles.h"
#include "deicing/holdoverinputpage.h"
#include "deicing/holdoverlookup.h"
#include "deicing/holdoverresultpage.h"
#include "deicing/holdoverstaging.h"
#include "deicing/snowintensity.h"
#include "platform/messagebox.h"
#include "platform/twips.h"
#include "platform/vbtext.h"

namespace xev {

namespace {
constexpr VbColor kUnavailableBox = 0;  // black: the box vanishes into the page
constexpr VbColor kResetCaption = 0x808080;
constexpr VbColor kHiddenCaption = 0;
// Left edges for the Intensity frame in unscaled twips. 2265 clears the visibility frame, which
// ends at 165 + 2025 = 2190. 3600 clears the mixed-with frame, which ends at 60 + 3480 = 3540.
constexpr int kIntensityBesideVisibility = 2265;  // twips, unscaled
constexpr int kIntensityBesideMixedWith = 3600;
// The mix part of the table key, indexed by the mix Index minus 1. Index 2 (75/25) gives "075".
const char* const kMixCodes[] = {"100", "075", "050"};
const QString kHoldoverTitle = QStringLiteral("Hold Over Time");
}  // namespace

// Each index must name a label built by build or buildDetails; Label5 slots no caption uses stay
// null.
void HoldoverInputPage::enableGroup(std::initializer_list<int> labels, bool on) {
  for (int i : labels) Label5[std::size_t(i)]->setEnabled(on);
}

void HoldoverInputPage::enableIntensityGroup(bool on) {
  enableGroup({20, 21, 22, 23}, on);
  for (QRadioButton* b : DeiceIntensity) b->setEnabled(on);
}

// Hides and disables together. The handlers and DeiceCheck test isHidden alone, so the two must
// stay in step.
void HoldoverInputPage::showFrame(QGroupBox* frame, bool shown) {
  frame->setHidden(!shown);
  frame->setEnabled(shown);
}

// Only the left edge changes; the frame keeps its height on the page.
void HoldoverInputPage::moveIntensity(int left) { Intensity->move(twipsToPixelsX(left), Intensity->y()); }

void HoldoverInputPage::setBoxReady(QWidget* box, bool ready) {
  setBackColor(box, ready ? kVbWindowBackground : kUnavailableBox);
}

void HoldoverInputPage::openFactors() { showFrame(DeiceFactors, true); }

void HoldoverInputPage::closeMixedWith() { showFrame(MixedWith, false); }

// Always moves the frame back beside the visibility frame, since the ice pellet stage shifts it
// right. `caption` can be the black page colour to hide the frame's title.
void HoldoverInputPage::openIntensity(VbColor caption) {
  moveIntensity(kIntensityBesideVisibility);
  showFrame(Intensity, true);
  setCaptionColour(Intensity, caption);
}

// Switches the list's colour, the day, night and fog inputs and their captions 17..19. The frame
// itself and caption 16 are left to the caller.
void HoldoverInputPage::enableVisibilityDetails(bool on) {
  setBoxReady(DeiceVisibility, on);
  enableGroup({17, 18, 19}, on);
  for (QWidget* w : {static_cast<QWidget*>(DeiceDay[1]), static_cast<QWidget*>(DeiceDay[0]),
                     static_cast<QWidget*>(DeiceFog)})
    w->setEnabled(on);
}

// Stages do not build on each other. Each case changes only its own controls, so the page relies
// on running reset, then type, brand and mix in turn, then one precipitation stage. An unknown
// stage changes nothing.
void HoldoverInputPage::DeiceEnable(int stage) {
  switch (stage) {
    case kStageReset:
      // Clears the choices and prompts and greys every input after the type options. Those options
      // stay live so the crew can start again. Intensity goes back beside the visibility frame for
      // the next snow stage.
      clearChoice(typeGroup_);
      enableGroup({12, 13, 14, 15, 30, 31, 32}, false);
      DeiceBrand->setEditText(kBrandPrompt);
      setBoxReady(DeiceBrand, false);
      DeiceOAT->setText(kOatPrompt);
      setBoxReady(DeiceOAT, false);
      setBoxReady(DeiceCond, false);
      enableGroup({16}, false);
      for (QWidget* box : {static_cast<QWidget*>(DeiceBrand), static_cast<QWidget*>(DeiceOAT),
                           static_cast<QWidget*>(DeiceCond)})
        box->setEnabled(false);
      for (int i = 1; i <= 3; ++i) DeiceMix[std::size_t(i)]->setEnabled(false);
      clearChoice(mixGroup_);
      showFrame(DeiceVis, false);
      setCaptionColour(DeiceVis, kResetCaption);
      enableVisibilityDetails(false);
      showFrame(MixedWith, false);
      moveIntensity(kIntensityBesideVisibility);
      showFrame(Intensity, false);
      setCaptionColour(Intensity, kResetCaption);
      enableIntensityGroup(false);
      showFrame(DeiceFactors, false);
      break;
    case kStageType:
      enableGroup({12}, true);
      DeiceBrand->setEnabled(true);
      setBoxReady(DeiceBrand, true);
      break;
    case kStageBrand:
      enableGroup({13, 30, 31, 32}, true);
      for (int i = 1; i <= 3; ++i) DeiceMix[std::size_t(i)]->setEnabled(true);
      break;
    // Opens precipitation and temperature with captions 14..16. It also hides the visibility and
    // intensity frames an earlier precipitation may have left open.
    case kStageMix:
      enableGroup({14, 15, 16}, true);
      DeiceOAT->setEnabled(true);
      setBoxReady(DeiceOAT, true);
      DeiceCond->setEnabled(true);
      setBoxReady(DeiceCond, true);
      showFrame(DeiceVis, false);
      showFrame(Intensity, false);
      break;
    // Intensity options open only while fog is ticked. Without fog, DeiceSetSnowVis preselects the
    // intensity from visibility, day or night and temperature.
    case kStageSnow:
      openFactors();
      showFrame(DeiceVis, true);
      setCaptionColour(DeiceVis, kVbWindowBackground);
      enableVisibilityDetails(true);
      closeMixedWith();
      openIntensity(kVbWindowBackground);
      enableIntensityGroup(DeiceFog->isChecked());
      break;
    case kStageFogTicked:
      openFactors();
      closeMixedWith();
      openIntensity(kVbWindowBackground);
      enableIntensityGroup(true);
      break;
    case kStageIntensityAndFactors:
      openFactors();
      showFrame(DeiceVis, false);
      setCaptionColour(DeiceVis, kHiddenCaption);
      enableVisibilityDetails(false);
      closeMixedWith();
      openIntensity(kVbWindowBackground);
      enableIntensityGroup(true);
      break;
    // With fog cleared, the intensity title turns black on the black page and its options grey
    // out. The preselection from visibility then governs.
    case kStageFogCleared:
      closeMixedWith();
      openIntensity(kHiddenCaption);
      enableIntensityGroup(false);
      break;
    // Ice pellets swap factors and visibility for the mixed-with frame. Intensity moves to 3600 to
    // stand beside it.
    case kStageIcePellets:
      DeiceFactors->hide();
      DeiceVis->hide();
      MixedWith->show();
      DeiceFactors->setEnabled(false);
      DeiceVis->setEnabled(false);
      MixedWith->setEnabled(true);
      moveIntensity(kIntensityBesideMixedWith);
      showFrame(Intensity, true);
      setCaptionColour(Intensity, kVbWindowBackground);
      enableIntensityGroup(true);
      break;
    default:
      break;
  }
}

// Refills the brand list and leaves no brand chosen, only the prompt, until the crew picks one. A
// missing file leaves the list empty. A damaged file still lists every record that could be read,
// then tells the crew.
void HoldoverInputPage::LoadDeiceBrand(const QString& filename) {
  const HoldoverFileRead<FluidBrandRecord> read = readFluidBrands(pages_.files, filename);
  DeiceBrand->clear();
  for (const FluidBrandRecord& brand : read.records) DeiceBrand->addItem(brand.name, brand.code);
  DeiceBrand->setCurrentIndex(-1);
  DeiceBrand->setEditText(kBrandPrompt);
  if (!read.found) MsgBox(missingHoldoverFileMessage(read), kOkOnly, kHoldoverTitle);
  else if (isDamaged(read)) MsgBox(damagedHoldoverFileMessage(read), kOkOnly, kHoldoverTitle);
}

// Index 0..3 reads Type_1..Type_4 and sets the type code "1".."4". A ticked composite box makes
// Type I "1C".
void HoldoverInputPage::Option1_Click(int Index) {
  DeiceEnable(kStageType);
  Composite->setHidden(Index != 0);
  LoadDeiceBrand(QStringLiteral("Type_") + QString::number(Index + 1));
  // A composite wing has its own Type I tables, often shorter: the box's tick
  // counts whenever Type I is chosen, whichever was clicked first.
  const bool composite = Index == 0 && Composite->isChecked();
  pages_.keys.FluidTypeCode = QString::number(Index + 1) + (composite ? QStringLiteral("C") : QString());
}

// Cuts the code to its first character, then adds "C" back only for a ticked box with Type I. "1C"
// unticked becomes "1"; "3" ticked stays "3".
void HoldoverInputPage::Composite_Click() {
  QString& type = pages_.keys.FluidTypeCode;
  type = Left(type, 1);
  if (Composite->isChecked() && type == QLatin1String("1")) type += QLatin1Char('C');
}

// The prompt is tested first, because an editable list can show it while an index is still set.
std::optional<QString> HoldoverInputPage::shownBrandCode() const {
  if (DeiceBrand->currentText() == kBrandPrompt) return std::nullopt;
  const std::optional<int> code = chosenItemData(DeiceBrand);
  if (!code) return std::nullopt;
  return brandCodeText(*code);
}

// Typed text that is no brand neither sets the code nor opens the mix stage.
void HoldoverInputPage::DeiceBrand_Click() {
  const std::optional<QString> code = shownBrandCode();
  if (!code) return;
  pages_.keys.FluidBrandCode = *code;
  DeiceEnable(kStageBrand);
}

// Guards against member 0, which has no mix. The mix stage opens only once: a later mix change
// keeps the precipitation details open.
void HoldoverInputPage::DeiceMix_Click(int Index) {
  if (Index < 1 || Index > 3) return;
  pages_.keys.FluidMixCode = QString::fromLatin1(kMixCodes[Index - 1]);
  if (!DeiceCond->isEnabled()) DeiceEnable(kStageMix);
}

// Closes every detail frame, then lets precipitationChoice pick the stage for this precipitation
// and fluid type. A brand-free precipitation sets brand "000".
void HoldoverInputPage::DeiceCond_Click() {
  pages_.shell.SetNavButton(QStringLiteral("A1B1B7"));
  for (QGroupBox* frame : {DeiceVis, Intensity, MixedWith, DeiceFactors}) frame->hide();
  for (QGroupBox* frame : {DeiceVis, Intensity, MixedWith, DeiceFactors}) frame->setEnabled(false);
  HoldoverState& keys = pages_.keys;
  const PrecipitationChoice choice = precipitationChoice(DeiceCond->currentText(), keys.FluidTypeCode);
  if (choice.brandIndependent) {
    keys.FluidBrandCode = QStringLiteral("000");
  } else if (const std::optional<QString> code = shownBrandCode()) {
    // A brand-free precipitation chosen before (Active Frost on the way down
    // the list) must not leave its "000" behind: this precipitation's table
    // is that of the brand the list shows.
    keys.FluidBrandCode = *code;
  }
  // A precipitation with no stage leaves all detail frames closed.
  if (choice.stage) DeiceEnable(*choice.stage);
  giveFocus(DeiceOAT);
  // Selects the first three characters, the prompt "OAT", so the crew's typing replaces it.
  DeiceOAT->setSelection(0, 3);
}

void HoldoverInputPage::DeiceOAT_GotFocus() {
  pages_.shell.hadfocus();
  // Clears the prompt or other non-temperature text so the crew types into an empty box; a
  // temperature already typed stays.
  if (!isTemperatureText(DeiceOAT->text())) DeiceOAT->clear();
  pages_.shell.focusRecord(QStringLiteral("DeiceOAT"));
  pages_.shell.hasfocus();
}

void HoldoverInputPage::DeiceOAT_LostFocus() { pages_.shell.hadfocus(); }

// Re-runs the snow preselection as each character is typed, but only while snow's visibility frame
// shows.
void HoldoverInputPage::DeiceOAT_Change() {
  if (!DeiceVis->isHidden()) DeiceSetSnowVis(regionCode());
}

void HoldoverInputPage::DeiceDay_Click(int) { DeiceSetSnowVis(regionCode()); }

void HoldoverInputPage::DeiceVisibility_Click() { DeiceSetSnowVis(regionCode()); }

void HoldoverInputPage::DeiceFog_Click() { DeiceEnable(DeiceFog->isChecked() ? kStageFogTicked : kStageFogCleared); }

// Two digits for the key: Index 2 (moderate) gives "02".
void HoldoverInputPage::DeiceIntensity_Click(int Index) {
  pages_.keys.PrecipIntensityCode = Format(Index, "00");
}

void HoldoverInputPage::DeiceMixedWith_Click(int Index) { pages_.keys.MixedWithIndex = Index; }

// Val reads the leading number: "-5" gives -5, and the prompt gives 0. If Val fails, nothing is
// preselected. The visibility data is the step index from fillLists, or none while no step is
// chosen. The intensity returned is used as a member of DeiceIntensity, so it must be 0..3.
void HoldoverInputPage::DeiceSetSnowVis(int region) {
  if (DeiceVis->isHidden()) return;
  // The snow tables only preselect an intensity while the crew types: they
  // read the box's leading number (the prompt or an empty box reads 0). The
  // times are looked up only for a whole temperature (DeiceCheck).
  double temperature = 0;
  if (resumeNext([&] { temperature = Val(DeiceOAT->text()); }) != 0) return;
  const int visibility = DeiceVisibility->currentIndex();
  const std::optional<int> intensity =
      snowIntensity(region, DeiceDay[1]->isChecked(), temperature,
                    visibility < 0 ? std::nullopt : std::optional<int>(DeiceVisibility->itemData(visibility).toInt()));
  if (intensity) DeiceIntensity[std::size_t(*intensity)]->setChecked(true);
}

// Gathers what the page shows into DeiceEntries. missingEntry names the first missing entry by its
// message title. Only once all are present is the temperature's range checked; a refusal stops
// before the result page is asked for times.
void HoldoverInputPage::DeiceCheck() {
  DeiceEntries e;
  e.brandText = DeiceBrand->currentText();
  e.brandIsListItem = chosenItemData(DeiceBrand).has_value();
  e.precipitationIsListItem = conditionCode().has_value();
  e.oatText = DeiceOAT->text();
  e.mixedWithShown = !MixedWith->isHidden();
  e.mixedWithChosen = mixedWithGroup_->checkedId() >= 0;
  e.intensityShown = !Intensity->isHidden();
  e.intensityChosen = intensityGroup_->checkedId() >= 0;
  e.visibilityShown = !DeiceVis->isHidden();
  e.visibilityText = DeiceVisibility->currentText();
  e.dayOrNightChosen = dayGroup_->checkedId() >= 0;
  const QString oatTitle = QStringLiteral("Enter OAT");
  if (const std::optional<QString> title = missingEntry(e)) {
    // The temperature box is named whatever is wrong with it.
    const std::optional<QString> oatRefusal = *title == oatTitle ? temperatureRefusal(e.oatText) : std::nullopt;
    MsgBox(oatRefusal.value_or(kIncompleteInformation), kOkOnly, *title);
    return;
  }
  // A temperature no airfield has is refused by its range, not looked up.
  if (const std::optional<QString> refusal = temperatureRefusal(e.oatText)) {
    MsgBox(*refusal, kOkOnly, oatTitle);
    return;
  }
  pages_.result->DeiceResult();
}

// Item data is each item's index. The visibility steps come from the season page's region at call
// time, so a region change needs the lists filled again.
void HoldoverInputPage::fillLists() {
  DeiceCond->clear();
  const QStringList precipitations = precipitationItems();
  for (int i = 0; i < precipitations.size(); ++i) DeiceCond->addItem(precipitations[i], i);
  DeiceCond->setCurrentIndex(-1);
  DeiceCond->setEditText(kPrecipitationPrompt);
  DeiceVisibility->clear();
  const QStringList steps = visibilityItems(regionCode());
  for (int i = 0; i < steps.size(); ++i) DeiceVisibility->addItem(steps[i], i);
  DeiceVisibility->setCurrentIndex(0);
}

}  // namespace xev
