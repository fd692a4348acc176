#include "platform/printersurface.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <QStringList>

namespace xev {

namespace {
constexpr double kTwipsPerInch = 1440;
}  // namespace

QString printerFontFamily(const QString&) {
  // Every font the program names (Tahoma, Arial, MS Sans Serif) is drawn in
  // the one metric-compatible family installed with it.
  return QStringLiteral("Liberation Sans");
}

QString printNumberText(Single value) { return Str(value) + QLatin1Char(' '); }

PrinterSurface::PrinterSurface(QPrinter& printer) : printer_(printer) {
  const QRect area = printer_.pageLayout().paintRectPixels(printer_.resolution());
  widthTwips_ = area.width() * kTwipsPerInch / printer_.resolution();
  heightTwips_ = area.height() * kTwipsPerInch / printer_.resolution();
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(&printer_)) {
    ended_ = true;
    fail(QStringLiteral("the printer did not start the job"));
  }
}

PrinterSurface::~PrinterSurface() {
  if (!ended_) EndDoc();
}

void PrinterSurface::fail(const QString& why) {
  if (ok_) error_ = why;
  ok_ = false;
}

QFont PrinterSurface::currentFont() const {
  QFont font(printerFontFamily(FontName));
  font.setPointSizeF(FontSize > 0 ? FontSize : 1);
  font.setBold(FontBold);
  font.setItalic(FontItalic);
  return font;
}

double PrinterSurface::toDeviceX(double twips) const { return twips * printer_.resolution() / kTwipsPerInch; }
double PrinterSurface::toDeviceY(double twips) const { return twips * printer_.resolution() / kTwipsPerInch; }

double PrinterSurface::TextHeight(const QString&) const {
  const QFontMetricsF metrics(currentFont(), &printer_);
  return metrics.height() * kTwipsPerInch / printer_.resolution();
}

double PrinterSurface::TextWidth(const QString& text) const {
  const QFontMetricsF metrics(currentFont(), &printer_);
  return metrics.horizontalAdvance(text) * kTwipsPerInch / printer_.resolution();
}

void PrinterSurface::printLine(const QString& line, LineEnd end) {
  const double height = TextHeight(line);
  // A line that would run past the foot goes to the top of the next page.
  if (CurrentY > 0 && CurrentY + height > heightTwips_) NewPage();
  if (ok_ && !ended_ && !line.isEmpty()) {
    const QFont font = currentFont();
    painter_->setFont(font);
    const QFontMetricsF metrics(font, &printer_);
    painter_->drawText(QPointF(toDeviceX(CurrentX), toDeviceY(CurrentY) + metrics.ascent()), line);
  }
  if (end == kEndLine) {
    CurrentX = 0;
    CurrentY += height;
  } else {
    CurrentX += TextWidth(line);
  }
}

void PrinterSurface::Print(const QString& text, LineEnd end) {
  QString all = text;
  all.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const QStringList lines = all.split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < lines.size(); ++i)
    printLine(lines[i], i + 1 < lines.size() ? kEndLine : end);
}

void PrinterSurface::PrintNumber(Single value, LineEnd end) { Print(printNumberText(value), end); }

void PrinterSurface::PrintWrapped(const QString& text) {
  QString all = text;
  all.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const double room = widthTwips_ - CurrentX;
  for (const QString& paragraph : all.split(QLatin1Char('\n'))) {
    QString line;
    for (const QString& word : paragraph.split(QLatin1Char(' '))) {
      const QString tried = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
      if (TextWidth(tried) <= room || line.isEmpty()) {
        line = tried;
      } else {
        printLine(line, kEndLine);
        line = word;
      }
      // A word wider than the page is cut where the page ends.
      while (TextWidth(line) > room && line.size() > 1) {
        qsizetype fits = line.size() - 1;
        while (fits > 1 && TextWidth(line.left(fits)) > room) --fits;
        printLine(line.left(fits), kEndLine);
        line = line.mid(fits);
      }
    }
    printLine(line, kEndLine);
  }
}

void PrinterSurface::NewPage() {
  if (ok_ && !ended_ && !printer_.newPage()) fail(QStringLiteral("the printer did not take a new page"));
  CurrentX = 0;
  CurrentY = 0;
}

bool PrinterSurface::EndDoc() {
  if (!ended_) {
    ended_ = true;
    if (!painter_->end()) fail(QStringLiteral("the printer did not finish the job"));
  }
  return ok_;
}

}  // namespace xev
