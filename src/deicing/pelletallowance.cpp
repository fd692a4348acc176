#include "deicing/pelletallowance.h"

#include <QStringList>
#include <array>

namespace xev {

namespace {
// Temperature bands: A at or above -5, B below -5 and at or above -10, C below -10.
constexpr double kBandALower = -5, kBandBLower = -10;
constexpr double kLightRainLower = 0;  // light rain is allowed only at 0 and above
constexpr int kMixedWithCount = 7;
constexpr int kMixedWithLightRain = 3;

enum Band { kBandA, kBandB, kBandC };

// "" means refused.
constexpr std::array<std::array<const char*, 3>, kMixedWithCount> kLightTimes{{
    {"0:50", "0:30", "0:30"},  // nothing
    {"0:25", "0:10", ""},      // light/moderate freezing drizzle
    {"0:25", "0:10", ""},      // light freezing rain
    {"0:25", "", ""},          // light rain (band A only at 0 and above)
    {"0:25", "", ""},          // moderate rain
    {"0:25", "0:15", ""},      // light snow
    {"0:25", "", ""},          // moderate snow
}};
constexpr std::array<const char*, 3> kModerateTimes{"0:25", "0:10", "0:10"};  // nothing mixed in

Band bandOf(double oat) {
  if (oat >= kBandALower) return kBandA;
  if (oat >= kBandBLower) return kBandB;
  return kBandC;
}

const QStringList kNoteLines = {QStringLiteral("If, during allowance time:"), QStringLiteral("1) Precipitation stops "),
                                QStringLiteral("2) Does not restart"), QStringLiteral("3) OAT does not decrease ")};
const QChar kLineFeed = QChar(10);

PelletAllowance refused() { return {false, QStringLiteral("0:00"), notAuthorizedNote()}; }

PelletAllowance given(const char* time, QString note) {
  if (!*time) return refused();
  return {true, QString::fromLatin1(time), std::move(note)};
}
}  // namespace

PelletAllowance pelletAllowance(const QString& fluidTypeCode, const QString& fluidMixCode,
                                const QString& intensityCode, int mixedWith, double oat) {
  if (fluidTypeCode != QLatin1String("4") || fluidMixCode != QLatin1String("100")) return refused();
  const Band band = bandOf(oat);
  if (intensityCode == QLatin1String("00") || intensityCode == QLatin1String("01")) {
    if (mixedWith < 0 || mixedWith >= kMixedWithCount) return refused();
    if (mixedWith == kMixedWithLightRain && oat < kLightRainLower) return refused();
    return given(kLightTimes[std::size_t(mixedWith)][band], allowanceNote());
  }
  if (intensityCode == QLatin1String("02") && mixedWith == 0)
    return given(kModerateTimes[band], precipitationMustEndNote());
  return refused();
}

QString allowanceNote() {
  return (kNoteLines + QStringList{QStringLiteral(
                           "Then anti-icing may be considered effective up to 90 minutes after the start of "
                           "Type-IV application")})
      .join(kLineFeed);
}

QString allowanceClockNote(const QString& effectiveUntil) {
  return (kNoteLines + QStringList{QStringLiteral("Then anti-icing may be considered effective up to: ") +
                                   effectiveUntil})
      .join(kLineFeed);
}

QString notAuthorizedNote() { return QStringLiteral("Flight Operations not authorized"); }

QString precipitationMustEndNote() { return QStringLiteral("Precipitation must end prior to expire time"); }

}  // namespace xev
