// The Default Printer page, opened over the User Information page by its
// Print key: the printer the program prints to (chosen by device name from
// the system's printers) and the two logo fields of the settings. Choosing
// only names the printer; Save makes it the program's printer.
#include "ui/designer.h"
#include "ui/forecolor.h"
#include "app/form1.h"
#include "ui/labelmouse.h"

namespace xev {

namespace {
constexpr VbColor kPageColor = 0x80FFFF;
constexpr int kPageParkLeft = 8400, kPageParkTop = 12000;  // beside the head, out of sight
// A stored setting that still reads like the template's placeholder counts as unset.
const QString kUnsetPrefix = QStringLiteral("Aircraft");
constexpr int kUnsetPrefixLength = 8;
}  // namespace

void Form1::buildPrinterPage(Designer& d) {
  SetPrinterFrame = d.frame(this, "SetPrinterFrame", "Default Printer", kPageParkLeft, kPageParkTop, 5550, 3855);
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

void Form1::SetPrinter() {
  SetPrinterFrame->raise();
  showAtPagePosition(SetPrinterFrame);
  const QString& name = st.settings.PrinterName;
  const bool unset = name.left(kUnsetPrefixLength) == kUnsetPrefix;
  // The list offers only installed printers: a name that is none of them shows no choice.
  Combo2->setCurrentIndex(unset ? -1 : Combo2->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void Form1::Label30_Click() { SetPrinterFrame->hide(); }

}  // namespace xev
