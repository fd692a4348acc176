#include "comms/printing/toldcard.h"

#include "platform/printersurface.h"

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
  rightLabel(QStringLiteral("Gross Weight"));
  if (c.hasGrossWeightSlot)
    p.Print(c.grossWeightEntry);
  else
    p.PrintNumber(c.landingWgt);
  right(QStringLiteral("Flaps"), c.flap);
  right(QStringLiteral("PA"), Format(c.pressAlt, "0") + QStringLiteral(" Ft"));
  right(QStringLiteral("Field Elevation"), Format(c.fieldElev, "#") + QStringLiteral(" Ft"));
  right(QStringLiteral("Headwind"), Format(c.headwind, "0") + QStringLiteral(" Kts"));
  rightLabel(QStringLiteral("Temperature"));
  p.PrintNumber(c.oatC, PrinterSurface::kStayOnLine);
  p.Print(c.celsius ? QStringLiteral("C") : QStringLiteral("F"));
  right(QStringLiteral("Runway Length"), c.runwayLength + QStringLiteral(" Ft"));
  right(QStringLiteral("Runway Slope"), c.runwaySlope);
  right(QStringLiteral("Anti-Ice"), cardAntiIceText(c.iceCaption, c.antiIceCaption));

  p.CurrentY = p.Height() - kFoldLineAboveFoot - p.TextHeight(QStringLiteral("A"));
  p.CurrentX = 0;
  p.Print(kFoldInstruction);
  return p.EndDoc();
}

}  // namespace xev
