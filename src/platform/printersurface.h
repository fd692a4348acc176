// The surface the cards and reports are printed on, in the model the
// program's printing code is written for: a current position in twips from
// the top left of the printable area, a current font (name, size, bold,
// italic), text printed at the position that either ends the line (the
// position goes to the start of the next line) or stays on it (the position
// moves right by the text's width), and a page advance of its own when a
// line would run past the foot of the page.
//
// A job begins when the surface is made and ends with EndDoc; a job that
// could not begin, or whose end the printer did not take, reports it through
// ok() and errorText(), so that no failure passes for a printed page.
#pragma once
#include <QFont>
#include <QPainter>
#include <QString>
#include <memory>

#include "platform/vbtext.h"

class QPrinter;

namespace xev {

class PrinterSurface {
 public:
  enum LineEnd { kEndLine, kStayOnLine };

  // Begins a job on `printer` (which must outlive the surface).
  explicit PrinterSurface(QPrinter& printer);
  // Ends the job when EndDoc has not.
  ~PrinterSurface();
  PrinterSurface(const PrinterSurface&) = delete;
  PrinterSurface& operator=(const PrinterSurface&) = delete;

  // False once the job could not begin or the printer refused its end.
  bool ok() const { return ok_; }
  QString errorText() const { return error_; }

  // The print position, twips from the top left of the printable area.
  double CurrentX = 0;
  double CurrentY = 0;

  // The font used by the next print; "Tahoma" and the other fonts the
  // program names are drawn in Liberation Sans.
  QString FontName = QStringLiteral("Tahoma");
  double FontSize = 10;
  bool FontBold = false;
  bool FontItalic = false;

  // The printable area's width and height, twips.
  double Width() const { return widthTwips_; }
  double Height() const { return heightTwips_; }
  // The height of a line of `text` in the current font, and its width, twips.
  double TextHeight(const QString& text) const;
  double TextWidth(const QString& text) const;

  // Prints `text` at the print position. Line breaks inside it start new
  // lines at the left edge.
  void Print(const QString& text, LineEnd end = kEndLine);
  // Prints a number in the print form: general format, a leading blank for
  // 0 or more ("-" for less), and a trailing blank.
  void PrintNumber(Single value, LineEnd end = kEndLine);
  // Prints `text` broken into lines at blanks so that no line runs past the
  // right edge of the page (a word longer than a line is broken where it
  // must be), every line ending.
  void PrintWrapped(const QString& text);

  // Starts a new page; the position goes to its top left.
  void NewPage();
  // Ends the job: the pages go to the printer. False (with errorText) when
  // the printer did not take them.
  bool EndDoc();

 private:
  QFont currentFont() const;
  double toDeviceX(double twips) const;
  double toDeviceY(double twips) const;
  void printLine(const QString& line, LineEnd end);
  void fail(const QString& why);

  QPrinter& printer_;
  std::unique_ptr<QPainter> painter_;
  bool ok_ = true;
  bool ended_ = false;
  QString error_;
  double widthTwips_ = 0;
  double heightTwips_ = 0;
};

// Keeps a surface's font name, size and bold setting and puts them back when
// it goes out of scope: a card or report leaves the font as it found it.
class SavedPrinterFont {
 public:
  explicit SavedPrinterFont(PrinterSurface& p) : p_(p), name_(p.FontName), size_(p.FontSize), bold_(p.FontBold) {}
  ~SavedPrinterFont() {
    p_.FontName = name_;
    p_.FontSize = size_;
    p_.FontBold = bold_;
  }
  SavedPrinterFont(const SavedPrinterFont&) = delete;
  SavedPrinterFont& operator=(const SavedPrinterFont&) = delete;

 private:
  PrinterSurface& p_;
  QString name_;
  double size_;
  bool bold_;
};

// The font family the program's font names are drawn in.
QString printerFontFamily(const QString& fontName);

// The print form of a number: " 15 ", "-3 ", " 1234.5 ".
QString printNumberText(Single value);

}  // namespace xev
