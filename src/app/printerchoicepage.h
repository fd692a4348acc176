// The Default Printer page (frame "SetPrinterFrame"), opened over the User
// Information page by its Print key: the printer the program prints to
// (chosen by device name from the system's printers) and the two logo fields
// of the settings. Choosing only names the printer; Save makes it the
// program's printer.
#pragma once
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <array>

namespace xev {

class Designer;
class Shell;

class PrinterChoicePage {
 public:
  PrinterChoicePage(Designer& d, Shell& shell, QWidget* window);

  // ---- controls -------------------------------------------------------------
  QFrame* SetPrinterFrame = nullptr;  // Default Printer
  QComboBox* Combo2 = nullptr;        // printer list
  std::array<QLineEdit*, 2> Text7{};  // logo file, logo address
  std::array<QLabel*, 2> Label31{};   // captions of the logo boxes
  QLabel* Label30 = nullptr;          // EXIT of the page

  // ---- event handlers ---------------------------------------------------------
  void SetPrinter();  // opens the page on the printer named in the settings
  void Label30_Click();
  void Text7_Change(int Index);
  void Combo2_Click();
  // Connects the boxes' and the list's handlers, once every page is built
  // (the design texts set while building are no edits).
  void connectEvents();

 private:
  Shell& shell_;
};

}  // namespace xev
