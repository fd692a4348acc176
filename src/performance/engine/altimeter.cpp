// The altimeter entry's unit detection and plausibility test.
#include "performance/engine/altimeter.h"

#include "performance/engine/atmosphere.h"
#include "platform/typednumber.h"

namespace xev {

QString altimeterRefusedMessage() {
  return QStringLiteral(
      "Altimeter setting not valid. Enter inches of mercury (27.01 to 34.99, or 2701 to 3499) "
      "or hectopascals (850 to 1100).");
}

namespace {

AltimeterReading refused() {
  AltimeterReading r;
  r.message = altimeterRefusedMessage();
  return r;
}

AltimeterReading readValue(double v) {
  AltimeterReading r;
  if (v == 0) v = kStandardAltimeterInHg;
  if (v <= kInchTimesHundredAbove && (v <= kInchEntryLow || v >= kInchEntryHigh)) {
    if (v < kLowestHectopascals || v > kHighestHectopascals) return refused();
    r.accepted = true;
    r.inHg = Sng(v / kHectopascalsAt2992 * kStandardAltimeterInHg);
    r.unitCaption = hectopascalCaption();
    return r;
  }
  if (v > kInchTimesHundredAbove) {
    // A value typed without its point: the box is rewritten with the point,
    // once, and only to a value that then reads as a real setting (inches,
    // or hectopascals typed x 100). Any other figure (99999999999) is no
    // setting typed without its point: dividing it on by 100 until it fell
    // in a range would make one up.
    const Single inches = Sng(v / 100);
    if (inches == kMaintenanceAltimeterInHg) {
      // The box keeps "9999": rewritten as 99.99 it would read as hectopascals
      // when the change runs again.
      r.accepted = true;
      r.maintenance = true;
      r.inHg = inches;
      r.unitCaption = inchCaption();
      return r;
    }
    if (!(inches <= kInchTimesHundredAbove)) return refused();
    const QString rewritten = Format(inches, u"##.00");
    AltimeterReading again = readValue(Val(rewritten));
    if (again.accepted) again.rewrittenText = rewritten;
    return again;
  }
  r.accepted = true;
  r.inHg = Sng(v);
  r.unitCaption = inchCaption();
  return r;
}

}  // namespace

AltimeterReading fBarometric(const QString& text) {
  // An empty box is the standard setting. Anything else must be a number as
  // a whole: "abc" or "29.92 in" is no setting, and standard pressure in its
  // place would be a wrong figure with no word. A decimal comma is the
  // decimal point here as in every number the system reads: "29,92" read
  // as 29 would be a setting 0.92 inHg off.
  if (text.trimmed().isEmpty()) return readValue(0);
  const std::optional<double> v = typedNumber(text, DecimalMark::PointOrComma);
  if (!v) return refused();
  // The maintenance setting typed with its point reads as hectopascals and
  // is refused; only its form x 100 (9999) opens the maintenance mode.
  return readValue(*v);
}

}  // namespace xev
