#include "comms/resultdocument.h"

#include <cmath>

namespace xev {

namespace {

const QString kOpening = QStringLiteral("<HTML><HEAD></HEAD><BODY>");
const QString kTableOpening = QStringLiteral("<TABLE border=1 cellSpacing=0 cellPadding=5><TBODY>");
const QString kClosing = QStringLiteral("<TR></TBody></Table></BODY></HTML>");

QString esc(const QString& value) { return value.toHtmlEscaped(); }

// "<TR><TH align=left>caption</TH><TH align=right>value</TH></TR>"
QString captionRow(const QString& caption, const QString& value) {
  return QStringLiteral("<TR><TH align=left>") + caption + QStringLiteral("</TH><TH align=right>") + esc(value) +
         QStringLiteral("</TH></TR>");
}

QString aircraftRow(const QString& name, const QString& type) {
  return QStringLiteral("<TR><TH align=left>Aircraft:</TH><TH align=right>") + esc(name) +
         QStringLiteral("</TH><TH align=right>") + esc(type) + QStringLiteral("</TH></TR>");
}

// A conditions line of the performance document, in brown; its row is
// opened by the caller.
QString conditionCells(const QString& caption, const QString& value, const QString& unit) {
  return QStringLiteral("<TH align=left><font color = brown>") + caption +
         QStringLiteral("</TH><TH align=right><font color = brown>") + esc(value) +
         QStringLiteral("</TH><TH align=left><font color = brown>") + esc(unit) + QStringLiteral("</TH>");
}

QString segmentCell(int segment) {
  switch (segment) {
    case 0: return QStringLiteral("<TH align=left>TAKEOFF</TH>");
    case 1: return QStringLiteral("<TH align=left>CRUISE</TH>");
    case 2: return QStringLiteral("<TH align=left>LANDING</TH>");
    default: return {};
  }
}

// A row that held no number gave the charts no figure: the document shows
// none, where an empty box reads as 0 or the altimeter setting.
bool noFigure(bool fromRow, const QString& text) { return fromRow && text.isEmpty(); }

QString gridLines(const std::vector<ResultGridLine>& grid) {
  QString out;
  for (const ResultGridLine& line : grid) {
    if (line.label.isEmpty()) continue;  // a spacer
    out += QStringLiteral("<TH align=left>") + esc(line.label) + QStringLiteral("</TH><TH align=right>") +
           esc(line.value) + QStringLiteral("</TH><TH align=left>") + esc(line.unit) +
           QStringLiteral("</TH></TR><TR>");
  }
  return out;
}

}  // namespace

QString documentWeightText(const PerformanceDocumentInputs& in) {
  if (in.segment == 2) return CStr(in.landingWgt);
  return in.perfGrossWgt ? CStr(*in.perfGrossWgt) : QString();
}

QString documentPressureText(const QString& barometricText, Single altimeter) {
  return Val(barometricText) == 0 ? CStr(altimeter) : barometricText;
}

// The slope box allows a decimal comma, as the computation reads it; the
// document must show the slope the results were computed for.
QString documentSlopeText(const QString& slopeText) { return Format(ValComma(slopeText), "0.0"); }

QString documentElevationText(const QString& elevationText) { return CStr(Val(elevationText)); }

QString documentHeadwindText(double headwindKt) {
  // Any wind a row or the weather page takes is far inside this range.
  constexpr double kWholeKnotsRange = 1e6;
  if (!(std::abs(headwindKt) < kWholeKnotsRange)) return Format(headwindKt, "0");
  return QString::number(CLng(headwindKt));
}

bool isMailableLogoUrl(const QString& url) {
  const QString lower = url.toLower();
  return lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("https://"));
}

QString performanceDocument(const PerformanceDocumentInputs& in) {
  QString d = kOpening + kTableOpening;
  d += aircraftRow(in.aircraftName, in.aircraftType);
  d += QStringLiteral("<TR>") + segmentCell(in.segment) + QStringLiteral("<TH align=right>") + esc(in.flapCaption) +
       QStringLiteral("</TH><TH align=right>") + esc(in.iceCaption) + QStringLiteral("</TH><TR>");
  d += gridLines(in.grid);
  d += QStringLiteral("<TR><TH align=left><font color = brown>Conditions</font></TH><TR>");
  d += conditionCells(QStringLiteral("Weight"), documentWeightText(in), QStringLiteral("Lbs"));
  const QString tr = QStringLiteral("<TR>");
  // Each figure with its own unit: metres where the box held metres.
  auto lengthUnit = [](bool metres) { return metres ? QStringLiteral("M") : QStringLiteral("Ft"); };
  d += tr + conditionCells(QStringLiteral("Field Elev"),
                           noFigure(in.elevationFromRow, in.elevationText) ? QString()
                                                                           : documentElevationText(in.elevationText),
                           lengthUnit(in.elevationInMetres));
  // A pressure altitude typed on the inputs page is not the one the field
  // elevation and the altimeter setting below give: the figures' own is
  // stated, as the card prints it (the row is typed in feet).
  if (in.typedPressureAltitude)
    d += tr + conditionCells(QStringLiteral("Press Alt"), Format(*in.typedPressureAltitude, "0"), lengthUnit(false));
  d += tr + conditionCells(QStringLiteral("Temperature"), in.temperature ? Format(*in.temperature, "0.0") : QString(),
                           in.fahrenheit ? QStringLiteral("F") : QStringLiteral("C"));
  d += tr + conditionCells(QStringLiteral("Headwind"), in.headwind ? documentHeadwindText(*in.headwind) : QString(),
                           QStringLiteral("Kts"));
  d += tr + conditionCells(QStringLiteral("Baro Press"),
                           noFigure(in.baroFromRow, in.barometricText)
                               ? QString()
                               : documentPressureText(in.barometricText, in.altimeter),
                           in.baroUnitCaption);
  d += tr + conditionCells(QStringLiteral("Rwy Length"), in.runwayLengthText, lengthUnit(in.runwayLengthInMetres));
  d += tr + conditionCells(QStringLiteral("Slope"),
                           noFigure(in.slopeFromRow, in.slopeText) ? QString() : documentSlopeText(in.slopeText),
                           QStringLiteral("%"));
  d += tr + conditionCells(QStringLiteral("Other Cond"), in.runwayConditionCaption, QString());
  return d + kClosing;
}

QString weightBalanceDocument(const WeightBalanceDocumentInputs& in) {
  QString d = kOpening + kTableOpening;
  // The address is quoted and escaped: an address cannot end the tag.
  if (isMailableLogoUrl(in.logoUrl))
    d += QStringLiteral("<TR><img src = \"") + esc(in.logoUrl) + QStringLiteral("\"/></TH></TR>");
  d += aircraftRow(in.aircraftName, in.aircraftType);
  d += captionRow(QStringLiteral("PIC:"), in.crew[0]);
  d += captionRow(QStringLiteral("SIC:"), in.crew[1]);
  d += captionRow(QStringLiteral("ATN:"), in.crew[2]);
  d += QStringLiteral("<TR>");
  d += captionRow(QStringLiteral("Route:"), in.crew[5]);
  d += captionRow(QStringLiteral("Date:"), in.crew[4]);
  d += captionRow(QStringLiteral("#:"), in.crew[3]);
  d += QStringLiteral("<TR>");
  d += captionRow(QStringLiteral("BOW:"), in.weights[0]);
  // The passenger line is left open, as the readers have always shown it.
  d += QStringLiteral("<TR><TH align=left>") + esc(in.paxCaption) + QStringLiteral("</TH><TH align=right>") +
       esc(in.weights[1]) + QStringLiteral("</TH>");
  d += captionRow(QStringLiteral(" +Bag:"), in.weights[2]);
  d += captionRow(QStringLiteral("ZFW:"), in.weights[3]);
  d += captionRow(QStringLiteral(" +Fuel:"), in.weights[4]);
  d += captionRow(QStringLiteral("RAMP WGT:"), in.weights[5]);
  d += captionRow(QStringLiteral(" -Taxi:"), in.weights[6]);
  d += captionRow(QStringLiteral("TAKEOFF WGT:"), in.weights[7]);
  d += captionRow(QStringLiteral(" -Fuel Burn:"), in.enRouteBurn);
  d += captionRow(QStringLiteral("LANDING WGT:"), in.weights[9]);
  d += QStringLiteral("<TR>");
  d += QStringLiteral("<TR><TH align=left>CG Limits</TH><TH align=center>Actual</TH><TH align=center>Limits</TH></TR>");
  d += QStringLiteral("<TR><TH align=left>Takeoff</TH><TH align=center>") + esc(in.cg[0]) +
       QStringLiteral("</TH><TH align=center>") + esc(in.cg[2]) + QStringLiteral("</TH></TR>");
  d += QStringLiteral("<TR><TH align=left>Landing</TH><TH align=center>") + esc(in.cg[1]) +
       QStringLiteral("</TH><TH align=center>") + esc(in.cg[3]) + QStringLiteral("</TH></TR>");
  return d + kClosing;
}

QString emptyDocument() { return kOpening; }

}  // namespace xev
