/*
 * Splits a report into groups and keeps its body, from the day and time group up to any RMK, TEMPO
 * or BECMG. Each body group is tested against the wind, temperature and altimeter forms.
 * decodeMetar walks the body once: the first group of each form fills its boxes, and later groups
 * of that form are no longer tested for it. Each helper returns none on any other form, which is
 * what lets a group fall through to the next test.
 */
#include "performance/inputs/metardecode.h"

#include <QRegularExpression>

#include "platform/vbtext.h"

namespace xev {

namespace {

const QRegularExpression& stationForm() {
  // Static, so it is compiled once. The form is a letter then three letters or digits, as in
  // "KJFK".
  static const QRegularExpression re(QStringLiteral("^[A-Z][A-Z0-9]{3}$"));
  return re;
}

const QRegularExpression& dayTimeForm() {
  // Six digits then Z, as in "141753Z".
  static const QRegularExpression re(QStringLiteral("^\\d{6}Z$"));
  return re;
}

// Groups after which the report no longer describes the field now.
bool endsBody(const QString& group) {
  return group == QLatin1String("RMK") || group == QLatin1String("TEMPO") || group == QLatin1String("BECMG");
}

// "M05" -> "-05": the minus sign the weather page reads.
QString celsiusText(const QString& sign, const QString& digits) {
  return sign.isEmpty() ? digits : QStringLiteral("-") + digits;
}

}  // namespace

std::optional<QStringList> metarBodyGroups(const QString& label) {
  // Any run of blanks or line feeds separates groups, and SkipEmptyParts drops the empty group
  // that leading blanks would give.
  QStringList groups = label.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  if (!groups.isEmpty() && (groups.front() == QLatin1String("METAR") || groups.front() == QLatin1String("SPECI")))
    groups.pop_front();
  if (groups.size() < 2 || !stationForm().match(groups[0]).hasMatch()) return std::nullopt;
  const QString& second = groups[1];
  if (!dayTimeForm().match(second).hasMatch() && second != QLatin1String("COR") && second != QLatin1String("NIL"))
    return std::nullopt;
  QStringList body;
  // The loop starts at 1, so the station identifier is excluded and the day and time group (or COR
  // or NIL) opens the body. For "KXYZ 141753Z 27015KT RMK AO2" the body is {"141753Z", "27015KT"}.
  for (qsizetype i = 1; i < groups.size() && !endsBody(groups[i]); ++i) body << groups[i];
  return body;
}

std::optional<WindTexts> windFromGroup(const QString& group) {
  // Direction, speed (two digits, or three from 100 kt up), optional gust, unit.
  static const QRegularExpression re(
      QStringLiteral("^(\\d{3}|VRB)(\\d{2}|[1-9]\\d{2})(?:G(?:\\d{2}|[1-9]\\d{2}))?(KT|MPS)$"));
  const auto m = re.match(group);
  if (!m.hasMatch()) return std::nullopt;
  const QString direction = m.captured(1);
  // A variable wind gives two empty texts even when a speed is reported.
  if (direction == QLatin1String("VRB")) return WindTexts{};
  // A direction such as "400" matches the digits but is refused here.
  if (Val(direction) > 360) return std::nullopt;
  QString speed = m.captured(2);
  // For example, "10MPS" gives 10 × 3600/1852 ≈ 19.44, shown as "19".
  if (m.captured(3) == QLatin1String("MPS")) speed = CStr(CInt(Val(speed) * kKnotsPerMetrePerSecond));
  return WindTexts{direction, speed};
}

std::optional<TemperatureTexts> temperaturesFromGroup(const QString& group) {
  // TT/TT, TT/ or TT/// (dew point not measured).
  static const QRegularExpression re(QStringLiteral("^(M?)(\\d{2})/(?:(M?)(\\d{2})|//)?$"));
  const auto m = re.match(group);
  if (!m.hasMatch()) return std::nullopt;
  TemperatureTexts t;
  t.temperature = celsiusText(m.captured(1), m.captured(2));
  // Group 4 is not captured for "TT/" or "TT///", so the dew point stays empty.
  if (m.hasCaptured(4)) t.dewPoint = celsiusText(m.captured(3), m.captured(4));
  return t;
}

std::optional<QString> altimeterFromGroup(const QString& group) {
  static const QRegularExpression re(QStringLiteral("^([QA])(\\d{4})$"));
  const auto m = re.match(group);
  if (!m.hasMatch()) return std::nullopt;
  const QString digits = m.captured(2);
  if (m.captured(1) == QLatin1String("Q")) return digits;
  // "A2992" gives "29.92", while "Q1013" is returned as "1013".
  return digits.left(2) + QLatin1Char('.') + digits.mid(2);
}

std::optional<MetarWeather> decodeMetar(const QString& label) {
  const auto body = metarBodyGroups(label);
  if (!body) return std::nullopt;
  MetarWeather w;
  bool windSeen = false, temperatureSeen = false, altimeterSeen = false;
  for (const QString& group : *body) {
    // Once a wind is taken, later groups are not tested as wind. A group that matches the wind
    // form skips the other tests through continue.
    if (!windSeen) {
      if (const auto wind = windFromGroup(group)) {
        w.WindDirection = wind->direction;
        w.WindSpeed = wind->speed;
        windSeen = true;
        continue;
      }
    }
    if (!temperatureSeen) {
      if (const auto t = temperaturesFromGroup(group)) {
        w.OAT = t->temperature;
        w.DP = t->dewPoint;
        temperatureSeen = true;
        continue;
      }
    }
    if (!altimeterSeen) {
      if (const auto a = altimeterFromGroup(group)) {
        w.Barometric = *a;
        altimeterSeen = true;
      }
    }
  }
  // A report with no readable group still returns five empty texts, which clear the boxes.
  return w;
}

}  // namespace xev
