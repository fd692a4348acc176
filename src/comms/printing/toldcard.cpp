#include "comms/printing/toldcard.h"

#include "platform/printersurface.h"
#include "platform/vberror.h"

namespace xev {

namespace {
constexpr double kCardFontSize = 14;
constexpr double kFoldLineAboveFoot = 200;  // twips between the fold line and the foot

}  // namespace

QString cardRunwayText(const QString& runwayId, const QString& runwayNumber) {
  if (!runwayId.isEmpty()) return runwayId;
  if (!runwayNumber.isEmpty()) return runwayNumber;
  return QStringLiteral("NA");
}

namespace {
QString weightUnit(bool metric) { return metric ? QStringLiteral(" Kg") : QStringLiteral(" Lbs"); }
QString lengthUnit(bool metric) { return metric ? QStringLiteral(" M") : QStringLiteral(" Ft"); }
// A figure with its unit; nothing at all for an empty box.
QString withUnit(const QString& figure, const QString& unit) {
  return figure.trimmed().isEmpty() ? QString() : figure.trimmed() + unit;
}
}  // namespace

QString cardGrossWeightText(const ToldCard& c) {
  if (c.hasGrossWeightSlot) return withUnit(c.grossWeightEntry, weightUnit(c.metric));
  if (!c.landingWeightEntry.trimmed().isEmpty()) return withUnit(c.landingWeightEntry, weightUnit(c.metric));
  return Format(c.landingWgt, "0") + weightUnit(false);
}

QString cardAntiIceText(const QString& iceCaption, const QString& antiIceCaption) {
  if (UCase(Right(iceCaption, 3)) == QLatin1String("OFF")) return QStringLiteral("Off");
  if (!antiIceCaption.isEmpty()) return antiIceCaption;
  return QStringLiteral("On");
}

bool printToldCard(PrinterSurface& p, const ToldCard& c) {
  const SavedPrinterFont saved(p);
  p.FontName = QStringLiteral("Tahoma");
  p.FontSize = kCardFontSize;
  p.FontBold = true;
  p.FontItalic = false;
  const double W = p.Width();
  const double leftValues = W / 4 + 500, rightLabels = W / 2 + 100, rightValues = 3 * W / 4 + 500;
  const double top = p.CurrentY;

  auto left = [&](const QString& label, const QString& value) {
    p.Print(label, PrinterSurface::kStayOnLine);
    p.CurrentX = leftValues;
    p.Print(value);
  };
  left(c.aircraftName, c.airport);
  left(QStringLiteral("Runway"), cardRunwayText(c.runwayId, c.runwayNumber));
  for (const ResultGridLine& row : c.results) left(row.label, row.value + QLatin1Char(' ') + row.unit);

  // The right column starts from the same top; a long results list simply
  // runs on below it in the left column.
  p.CurrentY = top;
  auto rightLabel = [&](const QString& label) {
    p.CurrentX = rightLabels;
    p.Print(label, PrinterSurface::kStayOnLine);
    p.CurrentX = rightValues;
  };
  auto right = [&](const QString& label, const QString& value) {
    rightLabel(label);
    p.Print(value);
  };
  right(c.aircraftType, ShortDateText(c.today));
  right(QStringLiteral("Conditions"), c.runwayCondition);
  right(QStringLiteral("Gross Weight"), cardGrossWeightText(c));
  right(QStringLiteral("Flaps"), c.flap);
  right(QStringLiteral("PA"), c.pressAlt ? Format(*c.pressAlt, "0") + QStringLiteral(" Ft") : QString());
  right(QStringLiteral("Field Elevation"),
        c.fieldElevation ? Format(*c.fieldElevation, "#") + lengthUnit(c.elevationInMetres) : QString());
  right(QStringLiteral("Headwind"), c.headwind ? documentHeadwindText(*c.headwind) + QStringLiteral(" Kts") : QString());
  rightLabel(QStringLiteral("Temperature"));
  if (c.temperature) {
    p.PrintNumber(Sng(*c.temperature), PrinterSurface::kStayOnLine);
    p.Print(c.celsius ? QStringLiteral("C") : QStringLiteral("F"));
  } else {
    p.Print(QString());
  }
  right(QStringLiteral("Runway Length"), c.runwayLength + lengthUnit(c.runwayLengthInMetres));
  right(QStringLiteral("Runway Slope"), withUnit(c.runwaySlope, QStringLiteral(" %")));
  right(QStringLiteral("Anti-Ice"), cardAntiIceText(c.iceCaption, c.antiIceCaption));

  p.CurrentY = p.Height() - kFoldLineAboveFoot - p.TextHeight(QStringLiteral("A"));
  p.CurrentX = 0;
  p.Print(kFoldInstruction);
  return p.EndDoc();
}

}  // namespace xev
