#include "comms/printing/riskreport.h"

#include "platform/printersurface.h"
#include "platform/vbtext.h"

namespace xev {

namespace {
constexpr double kLabelFontSize = 14;
constexpr double kValueFontSize = 12;
const QString kReportFont = QStringLiteral("Tahoma");

void setFont(PrinterSurface& p, double size, bool bold) {
  p.FontName = kReportFont;
  p.FontSize = size;
  p.FontBold = bold;
  p.FontItalic = false;
}


bool isHeading(const QString& code) { return code.startsWith(QLatin1Char('G')); }
}  // namespace

QString riskTimestampText(const QDateTime& utc) { return Format(utc, "YYYY/MM/DD hh:mm:ss AMPM"); }

QString riskAnswerText(const QString& code, const QString& answer) {
  const QString kind = code.left(1);
  if (kind == QLatin1String("T")) return answer;
  if (kind == QLatin1String("Q") || kind == QLatin1String("R"))
    return answer == QLatin1String("1") ? QStringLiteral("Yes") : QStringLiteral("No");
  return {};
}

bool riskReportEndsBold(const PrintedRiskReport& r) { return !r.lines.empty() && isHeading(r.lines.back().code); }

bool printRiskReport(PrinterSurface& p, const PrintedRiskReport& r) {
  const SavedPrinterFont saved(p);
  const double W = p.Width();
  const QString stamp = riskTimestampText(r.utc);

  setFont(p, kLabelFontSize, true);
  const double h14 = CInt(p.TextHeight(QStringLiteral("T")));
  const double y0 = p.CurrentY;
  p.Print(QStringLiteral("Trip: "), PrinterSurface::kStayOnLine);
  p.CurrentX = W / 5;
  p.Print(QStringLiteral("Leg: "), PrinterSurface::kStayOnLine);
  p.CurrentX = 2 * W / 5;
  p.Print(QStringLiteral("Timestamp (Z): "));
  const double d = p.CurrentY - y0;
  p.Print(QStringLiteral("Depart: "), PrinterSurface::kStayOnLine);
  p.CurrentX = W / 5;
  p.Print(QStringLiteral("Dest: "), PrinterSurface::kStayOnLine);
  p.CurrentX = 2 * W / 5;
  p.Print(QStringLiteral("Alt: "), PrinterSurface::kStayOnLine);
  p.CurrentX = 3 * W / 5;
  p.Print(QStringLiteral("Score:  ") + r.score);

  // The values in the smaller font sit on the bottom of their label line.
  setFont(p, kValueFontSize, false);
  const double t12 = p.TextHeight(QStringLiteral("T"));
  p.CurrentY = y0 + h14 - t12;
  p.CurrentX = 750;
  p.Print(r.trip, PrinterSurface::kStayOnLine);
  p.CurrentX = W / 5 + 750;
  p.Print(r.leg, PrinterSurface::kStayOnLine);
  p.CurrentX = 2 * W / 5 + 2300;
  p.Print(stamp);
  p.CurrentY = y0 + d + h14 - t12;
  p.CurrentX = 1200;
  p.Print(r.departure, PrinterSurface::kStayOnLine);
  p.CurrentX = W / 5 + 900;
  p.Print(r.destination, PrinterSurface::kStayOnLine);
  p.CurrentX = 2 * W / 5 + 800;
  p.Print(r.alternate);

  for (const PrintedRiskLine& line : r.lines) {
    if (isHeading(line.code)) {
      p.Print(QString());
      p.FontBold = true;
    } else {
      p.FontBold = false;
    }
    p.Print(line.item, PrinterSurface::kStayOnLine);
    p.CurrentX = 3 * W / 5;
    p.Print(riskAnswerText(line.code, line.answer));
  }
  return p.EndDoc();
}

bool printRouteWeather(PrinterSurface& p, const QString& text, bool bold) {
  const SavedPrinterFont saved(p);
  setFont(p, kValueFontSize, bold);
  p.PrintWrapped(text);
  return p.EndDoc();
}

}  // namespace xev
