// The rules of the holdover input page that are not about widgets: the
// precipitation list, which details a precipitation opens, what counts as a
// temperature, and the completeness check run by the Next key.
#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/typednumber.h"

namespace xev {

// The precipitation list, item i having the condition code i.
QStringList precipitationItems();

// Prompts the input page's boxes show while nothing is chosen.
inline const QString kBrandPrompt = QStringLiteral("Select Name");
inline const QString kPrecipitationPrompt = QStringLiteral("Select Precipitation");
inline const QString kOatPrompt = QStringLiteral("OAT");

// Stages of the input page (what each opens is the page's business).
enum DeiceStage {
  kStageReset = 0, kStageType, kStageBrand, kStageMix, kStageSnow, kStageFogTicked,
  kStageIntensityAndFactors, kStageFogCleared, kStageIcePellets,
};

struct PrecipitationChoice {
  std::optional<int> stage;       // the details this precipitation opens
  bool brandIndependent = false;  // its table does not depend on the brand: "000"
};

// What choosing the precipitation `itemText` opens, for the fluid type code
// chosen. Active Frost has brand-independent tables for every fluid, Freezing
// Fog for Type I only.
PrecipitationChoice precipitationChoice(const QString& itemText, const QString& fluidTypeCode);

// A temperature the crew typed: an optional sign, digits and an optional
// decimal part after a point, blanks around allowed ("-15", " 2.5 "), no
// more digits than any number the crew types. None for any other text:
// "abc", "12abc" or a paste of thousands of digits is no temperature, and
// the tables are never read with one.
std::optional<double> temperatureOf(const QString& text);
bool isTemperatureText(const QString& text);

// The outside air temperatures the page takes, degrees Celsius: colder than
// any airfield has been, and below the 60 no airfield has reached. A
// temperature beyond them is a slip, never a holdover time.
inline constexpr NumberRange kOatRange{-70, 59};

// The message for an OAT the page refuses, naming the box whatever the
// fault: none given (empty, or the prompt), no number, or a number out of
// kOatRange. None for a temperature it takes.
std::optional<QString> temperatureRefusal(const QString& text);

// What the Next key's check looks at.
struct DeiceEntries {
  QString brandText;
  bool brandIsListItem = false;
  bool precipitationIsListItem = false;
  QString oatText;
  bool mixedWithShown = false;
  bool mixedWithChosen = false;
  bool intensityShown = false;
  bool intensityChosen = false;
  bool visibilityShown = false;
  QString visibilityText;
  bool dayOrNightChosen = false;
};

inline const QString kIncompleteInformation = QStringLiteral("Incomplete Information");

// The instruction for the first thing missing (the title of the message
// "Incomplete Information"), none when the entries are complete.
std::optional<QString> missingEntry(const DeiceEntries& e);

}  // namespace xev
