// Decoding of a METAR report, as the airport page shows it (from the station
// identifier on), into the weather page's boxes: wind direction in degrees
// and speed in knots, temperature and dew point in degrees Celsius, altimeter
// setting in hectopascals ("1013") or inches of mercury ("29.92").
//
// Groups are recognised by their form, never by their place in the text:
// visibility fractions (1/2SM), runway visual ranges (R18/0800FT), cloud
// groups with missing parts (BKN080///) or remarks (PK WND 16026/2021) are
// never taken for a temperature. A group that is missing or unreadable leaves
// its box empty; no box is ever filled from another group.
#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace xev {

// Metres per second to knots (1 kt = 1852 m per hour).
inline constexpr double kKnotsPerMetrePerSecond = 3600.0 / 1852.0;

// The texts for the five boxes; an empty text clears its box.
struct MetarWeather {
  QString WindDirection;  // degrees, as reported ("270", "000")
  QString WindSpeed;      // knots ("15", "05"; a metres-per-second wind converted)
  QString OAT;            // degrees C ("24", "-05")
  QString DP;             // degrees C
  QString Barometric;     // hectopascals ("1013") or inches of mercury ("29.92")

  bool operator==(const MetarWeather&) const = default;
};

// The groups of the report's body: after the station identifier, up to the
// remarks (RMK) or a trend forecast (TEMPO, BECMG), which describe other
// times and places. Nothing when the text is no report: the label's own
// texts ("METAR", "processing....", the fetch messages) hold none. A report
// starts with its four-character station identifier (an optional "METAR" or
// "SPECI" before it) followed by its day and time group (ddhhmmZ), a
// correction mark (COR) or NIL.
std::optional<QStringList> metarBodyGroups(const QString& label);

// Wind group dddff(f)(Gff(f))KT or ...MPS: direction and speed texts, or
// nothing when the group has another form. A three-digit speed is 100 kt or
// more; a variable wind (VRB) gives two empty texts, as the crew enters no
// single direction for it.
struct WindTexts {
  QString direction, speed;
};
std::optional<WindTexts> windFromGroup(const QString& group);

// Temperature group TT/TT (M for minus): temperature and dew point texts;
// a missing dew point (TT/ or TT///) gives an empty dew point.
struct TemperatureTexts {
  QString temperature, dewPoint;
};
std::optional<TemperatureTexts> temperaturesFromGroup(const QString& group);

// Altimeter group Qpppp (hectopascals) or Aiiii (hundredths of an inch).
std::optional<QString> altimeterFromGroup(const QString& group);

// The whole report: nothing when the text is no report (the boxes are then
// left as they are), else the five box texts.
std::optional<MetarWeather> decodeMetar(const QString& label);

}  // namespace xev
