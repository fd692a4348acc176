// The holdover input page HOT(0): fluid type, brand and mix, precipitation and
// outside air temperature (degrees Celsius), then only the details the chosen
// precipitation needs (visibility in statute miles and day or night for snow,
// intensity, adverse factors, what ice pellets are mixed with). The inputs
// open one step at a time (DeiceEnable); the handlers record the parts of the
// holdover table key, and the Next key's check hands complete entries to the
// result page.
#pragma once
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <optional>

#include "platform/colors.h"

namespace xev {

class Designer;
struct HoldoverPages;

class HoldoverInputPage {
 public:
  HoldoverInputPage(HoldoverPages& pages, Designer& d, int left, int top);

  // ---- controls -------------------------------------------------------------
  QFrame* HOT = nullptr;  // HOT(0)
  std::array<QRadioButton*, 4> Option1{};  // fluid Type I..IV
  QCheckBox* Composite = nullptr;
  QComboBox* DeiceBrand = nullptr;
  QFrame* MixStrip = nullptr;                 // holds the mix options and their labels
  std::array<QRadioButton*, 4> DeiceMix{};    // members 1..3: 100/0, 75/25, 50/50
  QComboBox* DeiceCond = nullptr;             // precipitation
  QLineEdit* DeiceOAT = nullptr;
  QGroupBox* DeiceFactors = nullptr;
  QCheckBox* SkinTemp = nullptr;
  QCheckBox* DeiceJet = nullptr;
  QCheckBox* DeiceWind = nullptr;
  QGroupBox* DeiceVis = nullptr;
  QComboBox* DeiceVisibility = nullptr;
  std::array<QRadioButton*, 2> DeiceDay{};    // 1 Day, 0 Night
  QCheckBox* DeiceFog = nullptr;
  QGroupBox* Intensity = nullptr;
  std::array<QRadioButton*, 4> DeiceIntensity{};  // 0 very light .. 3 heavy
  QGroupBox* MixedWith = nullptr;
  std::array<QRadioButton*, 7> DeiceMixedWith{};  // 0 nothing .. 6 moderate snow
  std::array<QLabel*, 37> Label5{};               // the texts beside the inputs, by index

  // ---- procedures and event handlers -----------------------------------------
  void DeiceEnable(int stage);
  void Option1_Click(int Index);
  void Composite_Click();
  void DeiceBrand_Click();
  void DeiceMix_Click(int Index);
  void DeiceCond_Click();
  void DeiceOAT_GotFocus();
  void DeiceOAT_LostFocus();
  void DeiceOAT_Change();
  void DeiceDay_Click(int Index);
  void DeiceVisibility_Click();
  void DeiceFog_Click();
  void DeiceIntensity_Click(int Index);
  void DeiceMixedWith_Click(int Index);
  void DeiceCheck();
  void LoadDeiceBrand(const QString& filename);
  void DeiceSetSnowVis(int region);

  // The two lists the page is opened with: the precipitation list, prompt
  // shown, and the visibility list of the data region, first item chosen.
  void fillLists();

  // The condition code of the chosen precipitation; none while the box holds
  // typed text that is no item of the list.
  std::optional<int> conditionCode() const;
  // The outside air temperature typed, degrees Celsius; none while the box
  // holds no temperature (the prompt "OAT", letters, an empty box).
  std::optional<double> oat() const;
  // The data region of the season page: 0 United States, 1 other.
  int regionCode() const;

 private:
  // The code of the brand the list shows; none while it shows its prompt.
  std::optional<QString> shownBrandCode() const;
  void build(Designer& d, int left, int top);
  void buildDetails(Designer& d);
  void connectEvents();
  void enableGroup(std::initializer_list<int> labels, bool on);
  void enableIntensityGroup(bool on);
  void showFrame(QGroupBox* frame, bool shown);
  void moveIntensity(int left);
  void setBoxReady(QWidget* box, bool ready);
  // Stages 4 to 8 share their first steps.
  void openFactors();
  void closeMixedWith();
  void openIntensity(VbColor caption);  // beside the visibility frame
  void enableVisibilityDetails(bool on);

  HoldoverPages& pages_;
  QButtonGroup* typeGroup_ = nullptr;
  QButtonGroup* mixGroup_ = nullptr;
  QButtonGroup* dayGroup_ = nullptr;
  QButtonGroup* intensityGroup_ = nullptr;
  QButtonGroup* mixedWithGroup_ = nullptr;
};

// The item data of a list box's chosen item, none when its text is no item.
std::optional<int> chosenItemData(const QComboBox* box);

}  // namespace xev
