// The printable load sheet (window Form2): the summary page's content under
// the same control names, on white, beside the main window, with the
// company's logo in the free corner. It is filled with the page and shown
// only when the crew brings it up.
#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPixmap>
#include <QWidget>
#include <array>

#include "ui/controls.h"
#include "weightbalance/summarycontrols.h"
#include "weightbalance/wblayout.h"

namespace xev {

class LoadSheet : public QWidget {
 public:
  explicit LoadSheet(QWidget* owner);

  ControlCollection controls;
  SummaryControls c;                  // WBFrame and what it holds
  std::array<QLineEdit*, 6> Text1{};  // crew and flight boxes, copies of the page's
  QLabel* Picture2 = nullptr;         // the company logo

  // Shows the company logo; a missing or unreadable picture (a null one)
  // leaves the place empty.
  void showLogo(const QPixmap& logo);
  // The window's place on the screen and its size (every summary).
  void placeWindow(const SheetLayout& l);
  // The first-show layout of its frame, picture and columns.
  void applyLayout(const SheetLayout& l);
  // The logo centred between the CG box's left edge and the sheet's right
  // edge, and between the box's bottom and the sheet's bottom.
  void placeLogo();
  // Prints the sheet as one page, scaled to fit the printable area, its
  // texts as text. False when the printer cannot be opened.
  bool printOn(QPagedPaintDevice& printer);
  // The main window's unload ends the program: the load sheet, a window of
  // its own, goes with it and never stays on the screen alone.
  void ExitForm() { close(); }
};

}  // namespace xev
