#include "deicing/holdoverstaging.h"

#include <QRegularExpression>

#include "platform/typednumber.h"

namespace xev {

QStringList precipitationItems() {
  return {"Active Frost",        "Freezing Fog",      "Snow/Snow Grains", "Freezing Drizzle", "Light Snow/Rain Mix",
          "Light Freezing Rain", "Rain on Cold Wing", "Snow Pellets",     "Ice Pellets",      "Hail"};
}

PrecipitationChoice precipitationChoice(const QString& itemText, const QString& fluidTypeCode) {
  if (itemText == QLatin1String("Active Frost")) return {std::nullopt, true};
  if (itemText == QLatin1String("Freezing Fog")) {
    const bool typeOne = fluidTypeCode == QLatin1String("1") || fluidTypeCode == QLatin1String("1C");
    return {kStageIntensityAndFactors, typeOne};
  }
  if (itemText == QLatin1String("Snow/Snow Grains")) return {kStageSnow, false};
  for (const char* withIntensity : {"Freezing Drizzle", "Rain on Cold Wing", "Snow Pellets", "Hail"})
    if (itemText == QLatin1String(withIntensity)) return {kStageIntensityAndFactors, false};
  if (itemText == QLatin1String("Ice Pellets")) return {kStageIcePellets, false};
  return {};
}

std::optional<double> temperatureOf(const QString& text) {
  static const QRegularExpression kTemperature(QStringLiteral("^\\s*[+-]?\\d+(\\.\\d+)?\\s*$"));
  if (!kTemperature.match(text).hasMatch()) return std::nullopt;
  return typedNumber(text);
}

bool isTemperatureText(const QString& text) { return temperatureOf(text).has_value(); }

std::optional<QString> temperatureRefusal(const QString& text) {
  const QString entry = QStringLiteral("OAT");
  // The box's prompt is no entry.
  if (text.trimmed().isEmpty() || text == kOatPrompt)
    return kIncompleteInformation + QStringLiteral(": no OAT has been entered.");
  const std::optional<double> t = temperatureOf(text);
  if (!t) return notANumberMessage(entry, text.trimmed());
  if (kOatRange.holds(*t)) return std::nullopt;
  return outOfRangeMessage(entry, text.trimmed(), kOatRange);
}

std::optional<QString> missingEntry(const DeiceEntries& e) {
  if (e.brandText == kBrandPrompt || !e.brandIsListItem) return QStringLiteral("Select a fluid brand");
  if (!e.precipitationIsListItem) return QStringLiteral("Select Precipitation");
  if (!isTemperatureText(e.oatText)) return QStringLiteral("Enter OAT");
  if (e.mixedWithShown && !e.mixedWithChosen) return QStringLiteral("Select Mix");
  if (e.intensityShown && !e.intensityChosen) return QStringLiteral("Select Intensity");
  if (e.visibilityShown && (e.visibilityText.isEmpty() || !e.dayOrNightChosen))
    return QStringLiteral("Verify Visibility");
  return std::nullopt;
}

}  // namespace xev
