// The Default Printer page: its design and its handlers.
#include "app/printerchoicepage.h"

#include "ui/designer.h"
#include "ui/forecolor.h"
#include "ui/labelmouse.h"
#include "ui/navprofile.h"
#include "ui/recordtextvalidator.h"
#include "ui/shell.h"

namespace xev {

namespace {
constexpr VbColor kPageColor = 0x80FFFF;
constexpr int kPageParkLeft = 8400, kPageParkTop = 12000;  // beside the head, out of sight
// A stored setting that still reads like the template's placeholder counts as unset.
const QString kUnsetPrefix = QStringLiteral("Aircraft");
constexpr int kUnsetPrefixLength = 8;
}  // namespace

PrinterChoicePage::PrinterChoicePage(Designer& d, Shell& shell, QWidget* window) : shell_(shell) {
  SetPrinterFrame = d.frame(window, "SetPrinterFrame", "Default Printer", kPageParkLeft, kPageParkTop, 5550, 3855);
  setBackColor(SetPrinterFrame, kPageColor);
  auto* title = d.label(SetPrinterFrame, "SetPrinterTitle", -1, "Default Printer", 360, 90, 4845, 300, 9.75);
  title->setAlignment(Qt::AlignCenter);
  Combo2 = d.comboBox(SetPrinterFrame, "Combo2", 360, 465, 4845);
  Label31[0] = d.label(SetPrinterFrame, "Label31", 0, "Enter Path and Name of Logo on Computer", 375, 1365, 4815, 285);
  Text7[0] = d.textBox(SetPrinterFrame, "Text7", 0, "", 375, 1695, 4845, 315);
  Label31[1] = d.label(SetPrinterFrame, "Label31", 1, "Enter URL of Logo", 360, 2400, 4785, 285);
  Text7[1] = d.textBox(SetPrinterFrame, "Text7", 1, "", 375, 2715, 4845, 315);
  Label30 = d.label(SetPrinterFrame, "Label30", -1, "EXIT", 225, 3390, 1230, 300, 9.75);
  QFont bold = Label30->font();
  bold.setBold(true);
  Label30->setFont(bold);
  onLabelMouse(Label30, {nullptr, nullptr, [this] { Label30_Click(); }});
}

void PrinterChoicePage::connectEvents() {
  for (int i = 0; i < int(Text7.size()); ++i) {
    refuseRecordBreakingText(Text7[std::size_t(i)]);
    QObject::connect(Text7[std::size_t(i)], &QLineEdit::textChanged, SetPrinterFrame, [this, i] { Text7_Change(i); });
  }
  // A choice made by the user; filling the list does not count as one.
  QObject::connect(Combo2, &QComboBox::activated, SetPrinterFrame, [this] { Combo2_Click(); });
}

void PrinterChoicePage::SetPrinter() {
  SetPrinterFrame->raise();
  shell_.showAtPagePosition(SetPrinterFrame);
  const QString& name = shell_.common().settings.PrinterName;
  const bool unset = name.left(kUnsetPrefixLength) == kUnsetPrefix;
  // The list offers only installed printers: a name that is none of them shows no choice.
  Combo2->setCurrentIndex(unset ? -1 : Combo2->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void PrinterChoicePage::Label30_Click() { SetPrinterFrame->hide(); }

void PrinterChoicePage::Text7_Change(int) { shell_.setKeyColour(kNavKeySave, kVbYellow); }

void PrinterChoicePage::Combo2_Click() {
  shell_.common().settings.PrinterName = Combo2->currentText();
  shell_.setKeyColour(kNavKeySave, kVbYellow);
}

}  // namespace xev
