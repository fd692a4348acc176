// The head as the crew sees it with the keypads and with the screen-fit page
// open: every keypad legend fits its key, the fit page's controls lie inside
// it and inside the screen area. With XEV_SCREENSHOT_DIR set, both views are
// saved there as PNGs for a person to look at.
#include <QFontMetrics>

#include "keysfixture.h"
#include "app/aboutboxpage.h"
#include "app/printerchoicepage.h"
#include "app/screenfitpage.h"

namespace xev {
namespace {

using testing::KeysFixture;

void expectTextFits(const QLabel* key) {
  const QFontMetrics fm(key->font());
  EXPECT_LE(fm.horizontalAdvance(key->text()), key->width()) << key->objectName().toStdString();
  EXPECT_LE(fm.height(), key->height()) << key->objectName().toStdString();
}

TEST_F(KeysFixture, MainMenuWithTheKeypads) {
  for (auto* key : form->NumButton) expectTextFits(key);
  for (auto* key : form->AlphaButton) expectTextFits(key);
  expectTextFits(form->ExitProgram);
  testing::saveScreenshot(form.get(), "keys-mainmenu.png");
}

TEST_F(KeysFixture, MoveControlsPageOverTheMainMenu) {
  form->screenFitPage->Text5[0]->setText("550");
  form->screenFitPage->Text5[1]->setText("750");
  form->Image1_Click();
  const QRect page = form->screenFitPage->MoveControls->rect();
  for (QWidget* w : form->screenFitPage->MoveControls->findChildren<QWidget*>())
    EXPECT_TRUE(page.contains(w->geometry())) << w->objectName().toStdString();
  const QRect screen = form->NewFirstFrame->geometry();
  EXPECT_TRUE(screen.contains(form->screenFitPage->MoveControls->geometry()));
  for (auto* b : form->screenFitPage->Command6)
    EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()), b->width());
  testing::saveScreenshot(form.get(), "keys-movecontrols.png");
}

TEST_F(KeysFixture, PrinterPageAndAboutBox) {
  openUserInformation();
  form->printerPage->SetPrinter();
  const QRect printer = form->printerPage->SetPrinterFrame->rect();
  for (QWidget* w : form->printerPage->SetPrinterFrame->findChildren<QWidget*>())
    EXPECT_TRUE(printer.contains(w->geometry())) << w->objectName().toStdString();
  testing::saveScreenshot(form.get(), "keys-printer.png");
  form->aboutPage->AboutText->setText("XEV-Pro v5.1.2.0\r\nExample Avionics Software\r\nwww.example.com");
  form->aboutPage->AboutXEV_Click();
  EXPECT_TRUE(form->ClientArea->rect().contains(form->aboutPage->AboutAppBox->geometry()));
  testing::saveScreenshot(form.get(), "keys-about.png");
}

}  // namespace
}  // namespace xev
