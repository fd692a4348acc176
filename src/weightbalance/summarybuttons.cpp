// The summary page's Print and Close buttons and its scroll bar.
#include <QPrinter>

#include "ui/forecolor.h"
#include "ui/navprofile.h"
#include "ui/programprinter.h"
#include "platform/twips.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/plotpicture.h"
#include "weightbalance/summarypage.h"
#include "ui/services.h"
#include "ui/shell.h"
#include "weightbalance/wbpagecontext.h"
#include "weightbalance/wbstate.h"

namespace xev {

namespace {
// Both conversions use the horizontal twips-per-pixel, since every value moved on this page is a
// left edge or a width.
int twipsOf(int pixels) { return int(pixelsToTwips(pixels, TwipsPerPixelX())); }
int pixelsOf(int twips) { return twipsToPixels(twips, TwipsPerPixelX()); }
// An empty place leaves the control where it is; otherwise only its left edge moves and its top
// stays.
void moveLeft(QWidget* w, const std::optional<int>& left) {
  if (left) w->move(pixelsOf(*left), w->y());
}
}  // namespace

void SummaryPage::connectEvents() {
  // Each connection captures its own index, so one handler serves both buttons: 0 is Print and 1
  // is Close.
  for (int i = 0; i < int(Command4.size()); ++i)
    QObject::connect(Command4[std::size_t(i)], &QPushButton::clicked, [this, i] { Command4_Click(i); });
  QObject::connect(HScroll1, &QScrollBar::valueChanged, [this] { HScroll1_Change(); });
  connectBurnBox();
}

// Index 0 prints the load sheet and then mails the weight and balance. Any other index closes the
// page: the window goes back to its normal width, the frame hides, and the print key loses the
// yellow that firstShow gave it.
void SummaryPage::Command4_Click(int Index) {
  if (Index == 0) {
    printLoadSheet();
    p_.mail.mailWeightBalance();
    return;
  }
  p_.shell.setWindowWidthTwips(p_.shell.common().layout.NormalWidth);
  c.WBFrame->hide();
  p_.shell.setKeyColour(kNavKeyPrint, kVbWindowText);
}

// The load sheet window is shown only for the print. It takes the page's envelope drawing, is
// printed, and is hidden again. The print callback returns an empty text when the printer took the
// job, and a message otherwise.
void SummaryPage::printLoadSheet() {
  // The load sheet prints the loading as it is now.
  showLoading();
  Form2->show();
  Form2->c.WBFrame->show();
  Form2->c.Picture1->takeDrawing(*c.Picture1);
  printOnProgramPrinter(QStringLiteral("load sheet"), [this](QPrinter& printer) {
    return Form2->printOn(printer) ? QString() : QStringLiteral("the printer did not take the job");
  });
  Form2->hide();
}

// Gathers the scroll value and the widths of the picture, columns, frame, scroll bar and Print
// button in twips. scrollPlaces then chooses a new left edge for each control, and any place it
// leaves empty stays put.
void SummaryPage::HScroll1_Change() {
  ScrollInputs in;
  in.value = HScroll1->value();
  in.pictureWidth = twipsOf(c.Picture1->width());
  for (int i = 0; i < 3; ++i) in.columnWidths[std::size_t(i)] = twipsOf(c.Frame1[std::size_t(i)]->width());
  in.frameWidth = twipsOf(c.WBFrame->width());
  in.scrollWidth = twipsOf(HScroll1->width());
  in.printWidth = twipsOf(Command4[0]->width());
  in.mainLeft = twipsOf(p_.shell.mainWindow().x());
  const ScrollPlaces p = scrollPlaces(screen(), in);
  moveLeft(c.Picture1, p.picture);
  moveLeft(c.Frame1[0], p.captions);
  moveLeft(c.Frame1[1], p.values);
  moveLeft(c.Frame1[2], p.limits);
  moveLeft(c.Frame1[3], p.cgBox);
  moveLeft(c.crewBox, p.crewBox);
  moveLeft(c.flightBox, p.flightBox);
  moveLeft(c.WBFrame, p.frame);
  moveLeft(HScroll1, p.scroll);
  moveLeft(Command4[0], p.print);
  moveLeft(Command4[1], p.close);
}

}  // namespace xev
