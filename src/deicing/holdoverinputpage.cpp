// The holdover input page: its design (twips within the page) and the wiring
// of its controls to their handlers.
#include "deicing/holdoverinputpage.h"

#include "ui/designer.h"
#include "ui/focusevents.h"
#include "ui/forecolor.h"
#include "datafiles/datafiles.h"
#include "deicing/holdoverpagecontext.h"
#include "deicing/holdoverstate.h"
#include "ui/shell.h"
#include "deicing/holdoverdesign.h"
#include "deicing/holdoverlookup.h"
#include "deicing/holdoverseasonpage.h"
#include "deicing/holdoverstaging.h"
#include "platform/vbtext.h"

namespace xev {

namespace {
constexpr int kPageWidth = 5520, kPageHeight = 3750;  // twips
constexpr VbColor kPageColour = 0;                     // black
constexpr VbColor kCaptionColour = 0xFFFFFF;           // white
constexpr int kLabelHeight = 285, kOptionHeight = 348, kSmallOption = 255;
constexpr double kPageFontPoints = 9.75;
}  // namespace

// Gives the data of the item at the current index. It gives none when no item is chosen, or when
// an editable box shows text that differs from the item at its index, as when the brand prompt or
// typed text is shown.
std::optional<int> chosenItemData(const QComboBox* box) {
  const int i = box->currentIndex();
  if (i < 0) return std::nullopt;
  if (box->isEditable() && box->currentText() != box->itemText(i)) return std::nullopt;
  return box->itemData(i).toInt();
}

// The three steps run in this order because connectEvents wires signals from the button groups and
// controls that build and buildDetails create. buildDetails places its frames inside HOT, so it
// must follow build.
HoldoverInputPage::HoldoverInputPage(HoldoverPages& pages, Designer& d, int left, int top) : pages_(pages) {
  build(d, left, top);
  buildDetails(d);
  connectEvents();
}

// Builds the frame HOT at `left`/`top` and the inputs along its top: the fluid type options, brand
// list, mix strip, precipitation list, temperature box and composite tick. Each caption is stored
// in Label5 under its index, so DeiceEnable can grey or light it by number.
void HoldoverInputPage::build(Designer& d, int left, int top) {
  ControlAdder controls = pages_.shell.pageControls();
  HOT = holdoverPageFrame(controls, pages_.shell.pageParent(), 0, left, top, kPageWidth, kPageHeight);
  setBackColor(HOT, kPageColour);
  // `index` is both the designer's control index and the Label5 slot, so it must stay below the
  // array's 37 slots.
  auto caption = [&](QWidget* parent, int index, const char* text, int l, int t, int w) {
    QLabel* label = d.label(parent, "Label5", index, text, l, t, w, kLabelHeight, kPageFontPoints);
    setCaptionColour(label, kCaptionColour);
    Label5[std::size_t(index)] = label;
  };

  caption(HOT, 11, "Type", 150, 75, 1200);
  typeGroup_ = new QButtonGroup(HOT);
  const char* types[] = {"I", "II", "III", "IV"};
  // Each pair is the option's left and width in twips. All four share top 12 and height
  // kOptionHeight.
  const int typeRects[4][2] = {{1476, 564}, {2328, 684}, {3348, 792}, {4392, 804}};
  for (int i = 0; i < 4; ++i) {
    Option1[std::size_t(i)] =
        d.optionButton(HOT, typeGroup_, "Option1", i, types[i], typeRects[i][0], 12, typeRects[i][1], kOptionHeight);
    setCaptionColour(Option1[std::size_t(i)], kCaptionColour);
  }

  caption(HOT, 12, "Fluid", 156, 456, 1200);
  DeiceBrand = d.comboBox(HOT, "DeiceBrand", 1440, 372, 3948);
  // The box is editable so it can show a prompt. NoInsert keeps typed text out of the list, which
  // lets chosenItemData tell typed text from a real item.
  DeiceBrand->setEditable(true);
  DeiceBrand->setInsertPolicy(QComboBox::NoInsert);
  DeiceBrand->setEditText(kBrandPrompt);

  caption(HOT, 13, "Mix", 180, 840, 1100);
  // A frameless black strip, the colour of the page, so its options and captions seem to sit on
  // the page itself.
  MixStrip = d.pictureBox(HOT, "MixStrip", 1332, 816, 4128, 288);
  MixStrip->setFrameShape(QFrame::NoFrame);
  setBackColor(MixStrip, kPageColour);
  MixStrip->show();
  mixGroup_ = new QButtonGroup(HOT);
  const int mixLefts[] = {144, 1500, 2952};
  const char* mixes[] = {"100/0", "75/25", "50/50"};
  // Counts from 1 so that DeiceMix members 1..3 match the mix handler's Index and leave member 0
  // unset. The captions take Label5 indices 30..32, each 300 twips right of its option: for the
  // second mix, option at 1500 and caption at 1800.
  for (int i = 1; i <= 3; ++i) {
    const int l = mixLefts[i - 1];
    DeiceMix[std::size_t(i)] = d.optionButton(MixStrip, mixGroup_, "DeiceMix", i, "", l, 15, 270, kSmallOption);
    caption(MixStrip, 29 + i, mixes[i - 1], l + 300, 15, 1000);
  }

  caption(HOT, 14, "Condition", 168, 1248, 1250);
  DeiceCond = d.comboBox(HOT, "DeiceCond", 1452, 1188, 2775);
  DeiceCond->setEditable(true);
  DeiceCond->setInsertPolicy(QComboBox::NoInsert);
  DeiceCond->setEditText(kPrecipitationPrompt);
  // The temperature box starts with the prompt text. The caption "C" to its right marks degrees
  // Celsius.
  DeiceOAT = d.textBox(HOT, "DeiceOAT", -1, kOatPrompt, 4416, 1188, 645, 336, kPageFontPoints);
  caption(HOT, 15, "C", 5124, 1188, 300);

  Composite = d.checkBox(HOT, "Composite", -1, "Wing Surface is predominately composite", 168, 1668, 4860, 228,
                         kPageFontPoints);
  setCaptionColour(Composite, kCaptionColour);
  Composite->hide();
}

// Builds the four detail frames that DeiceEnable opens for each precipitation. All of them end
// hidden, and nothing in them shows until a precipitation stage opens its frame.
void HoldoverInputPage::buildDetails(Designer& d) {
  ControlAdder controls = pages_.shell.pageControls();
  auto caption = [&](QWidget* parent, int index, const char* text, int l, int t, int w, int h = kLabelHeight) {
    QLabel* label = d.label(parent, "Label5", index, text, l, t, w, h);
    setCaptionColour(label, kCaptionColour);
    Label5[std::size_t(index)] = label;
  };
  // The ticks carry no text of their own. Their Label5 captions beside them hold the words, so
  // enableGroup can grey each caption apart from its tick.
  auto tick = [&](QWidget* parent, const char* name, int l, int t) {
    return d.checkBox(parent, name, -1, "", l, t, 255, 255);
  };

  DeiceVis = captionedFrame(controls, HOT, "DeiceVis", "Visibility", 165, 1890, 2025, 1800);
  DeiceVisibility = d.comboBox(DeiceVis, "DeiceVisibility", 90, 240, 1170);
  // Label 16 is 480 twips tall and wraps, so "Statute Miles" breaks onto two lines within its
  // 720-twip width.
  caption(DeiceVis, 16, "Statute Miles", 1290, 195, 720, 480);
  Label5[16]->setWordWrap(true);
  dayGroup_ = new QButtonGroup(DeiceVis);
  // Day is member 1 and sits above Night, member 0. DeiceSetSnowVis reads member 1 as day.
  DeiceDay[1] = d.optionButton(DeiceVis, dayGroup_, "DeiceDay", 1, "", 120, 825, 270, kSmallOption);
  caption(DeiceVis, 17, "Day", 420, 810, 1000);
  DeiceDay[0] = d.optionButton(DeiceVis, dayGroup_, "DeiceDay", 0, "", 120, 1125, 270, kSmallOption);
  caption(DeiceVis, 18, "Night", 420, 1110, 1000);
  DeiceFog = tick(DeiceVis, "DeiceFog", 120, 1470);
  caption(DeiceVis, 19, "Fog or Haze", 420, 1455, 1500);

  MixedWith = captionedFrame(controls, HOT, "MixedWith", "Mixed With", 60, 1932, 3480, 1800);
  mixedWithGroup_ = new QButtonGroup(MixedWith);
  // These are the Label5 indices of the seven captions, by row. Rows lie 215 twips apart from 255,
  // so the last row sits at 255 + 6 × 215 = 1545.
  const int mixedLabels[] = {29, 33, 26, 24, 34, 35, 36};
  const char* mixedTexts[] = {"Nothing",  "Light/Moderate Frzg Drizzle", "Light Freezing Rain", "Light Rain",
                              "Mod Rain", "Light Snow",                  "Mod Snow"};
  for (int i = 0; i < 7; ++i) {
    const int t = 255 + 215 * i;
    DeiceMixedWith[std::size_t(i)] =
        d.optionButton(MixedWith, mixedWithGroup_, "DeiceMixedWith", i, "", 120, t, 270, 218);
    caption(MixedWith, mixedLabels[i], mixedTexts[i], 420, t, 2950);
  }

  Intensity = captionedFrame(controls, HOT, "Intensity", "Intensity", 3600, 1932, 1800, 1800);
  intensityGroup_ = new QButtonGroup(Intensity);
  const char* intensities[] = {"Very Light", "Light", "Moderate", "Heavy"};
  for (int i = 0; i < 4; ++i) {
    // Rows lie 330 twips apart (330, 660, 990, 1320). Each caption sits 15 twips higher to line up
    // with its option. Labels 20..23 are the ones enableIntensityGroup switches.
    const int t = 330 + 330 * i;
    DeiceIntensity[std::size_t(i)] =
        d.optionButton(Intensity, intensityGroup_, "DeiceIntensity", i, "", 120, t, 270, kSmallOption);
    caption(Intensity, 20 + i, intensities[i], 420, t - 15, 1300);
  }

  DeiceFactors = captionedFrame(controls, HOT, "DeiceFactors", "Factors", 4155, 1932, 1275, 1800);
  SkinTemp = tick(DeiceFactors, "SkinTemp", 90, 400);
  caption(DeiceFactors, 25, "Skin < OAT", 360, 385, 900);
  DeiceJet = tick(DeiceFactors, "DeiceJet", 90, 850);
  caption(DeiceFactors, 28, "Jet Blast", 360, 835, 900);
  DeiceWind = tick(DeiceFactors, "DeiceWind", 90, 1300);
  caption(DeiceFactors, 27, "Heavy Wind", 360, 1285, 900);

  // Every detail frame starts hidden; DeiceEnable shows and colours them by stage.
  for (QGroupBox* frame : {DeiceVis, MixedWith, Intensity, DeiceFactors}) {
    setCaptionColour(frame, kVbWindowBackground);
    frame->hide();
  }
}

void HoldoverInputPage::connectEvents() {
  // An exclusive group emits idToggled for the button turned off as well as the one turned on. The
  // `on` test makes each choice call its handler once.
  QObject::connect(typeGroup_, &QButtonGroup::idToggled, HOT, [this](int id, bool on) {
    if (on) runHandler([&] { Option1_Click(id); });
  });
  QObject::connect(Composite, &QCheckBox::toggled, HOT, [this] { runHandler([&] { Composite_Click(); }); });
  // activated comes only from the crew's choice. Setting the index or prompt in LoadDeiceBrand and
  // fillLists does not call the handler.
  QObject::connect(DeiceBrand, &QComboBox::activated, HOT, [this] { runHandler([&] { DeiceBrand_Click(); }); });
  QObject::connect(mixGroup_, &QButtonGroup::idToggled, HOT, [this](int id, bool on) {
    if (on) runHandler([&] { DeiceMix_Click(id); });
  });
  QObject::connect(DeiceCond, &QComboBox::activated, HOT, [this] { runHandler([&] { DeiceCond_Click(); }); });
  onFocusIn(DeiceOAT, [this] { runHandler([&] { DeiceOAT_GotFocus(); }); });
  onFocusOut(DeiceOAT, [this] { runHandler([&] { DeiceOAT_LostFocus(); }); });
  // textChanged also fires when the code sets the text (the reset prompt, the clear on focus).
  // DeiceOAT_Change therefore acts only while the visibility frame shows.
  QObject::connect(DeiceOAT, &QLineEdit::textChanged, HOT, [this] { runHandler([&] { DeiceOAT_Change(); }); });
  QObject::connect(dayGroup_, &QButtonGroup::idToggled, HOT, [this](int id, bool on) {
    if (on) runHandler([&] { DeiceDay_Click(id); });
  });
  QObject::connect(DeiceVisibility, &QComboBox::activated, HOT,
                   [this] { runHandler([&] { DeiceVisibility_Click(); }); });
  QObject::connect(DeiceFog, &QCheckBox::toggled, HOT, [this] { runHandler([&] { DeiceFog_Click(); }); });
  QObject::connect(intensityGroup_, &QButtonGroup::idToggled, HOT, [this](int id, bool on) {
    if (on) runHandler([&] { DeiceIntensity_Click(id); });
  });
  QObject::connect(mixedWithGroup_, &QButtonGroup::idToggled, HOT, [this](int id, bool on) {
    if (on) runHandler([&] { DeiceMixedWith_Click(id); });
  });
}

// The item data is the item's index in precipitationItems, as fillLists stores it.
std::optional<int> HoldoverInputPage::conditionCode() const { return chosenItemData(DeiceCond); }

std::optional<double> HoldoverInputPage::oat() const { return temperatureOf(DeiceOAT->text()); }

// Without a season page the region is 1, other than United States. Otherwise it comes from the
// region text that page shows.
int HoldoverInputPage::regionCode() const {
  return pages_.season ? dataRegionCode(pages_.season->Label24[0]->text()) : 1;
}

}  // namespace xev
