// The Default Printer page over the User Information page: it shows the
// stored printer (a placeholder name shows none), EXIT closes only itself,
// and saving makes the chosen printer the program's when it is installed.
#include <QTest>

#include "ui/forecolor.h"
#include "ui/navprofile.h"
#include "startupfixture.h"
#include "app/companyinfopage.h"
#include "app/printerchoicepage.h"

namespace xev {
namespace {

using testing::StartupFixture;

class PrinterPage : public StartupFixture {
 protected:
  // The stored name is set after start and before the page opens, so the page reads this name;
  // messages are cleared so that only this page's messages count.
  Form1& openPrinterPage(const QString& stored) {
    Form1& f = start();
    messages.shown.clear();
    f.st.settings.PrinterName = stored;
    f.AccessButton0_Click();  // User Information lights Print (B3)
    f.NavButton_Click(kNavKeyPrint);
    return f;
  }
};

// One case: the printer name stored in the settings, and what the combo box should show for it.
struct ShownRow {
  const char* name;
  const char* stored;
  const char* shows;
};

// Only an installed printer is shown; the placeholder name and a printer that is not installed
// both leave the box empty.
const ShownRow kShown[] = {
    {"Installed", "Ops Printer", "Ops Printer"},
    {"Placeholder", "Aircraft Printer", ""},
    {"NotInstalled", "Hangar Printer", ""},
};

class PrinterPageShows : public PrinterPage, public ::testing::WithParamInterface<ShownRow> {};

TEST_P(PrinterPageShows, TheStoredPrinterOverTheUserInformationPage) {
  Form1& f = openPrinterPage(GetParam().stored);
  EXPECT_TRUE(isShown(f.printerPage->SetPrinterFrame));
  EXPECT_TRUE(isShown(f.companyInfoPage->CompanyInfo));
  // The printer frame lies exactly over the User Information page, which stays shown beneath it.
  EXPECT_EQ(f.printerPage->SetPrinterFrame->pos(), f.companyInfoPage->CompanyInfo->pos());
  EXPECT_EQ(f.printerPage->Combo2->currentText(), GetParam().shows);
  EXPECT_EQ(f.st.shell.NavCodeString, "A1B3C1C3");  // the keys do not change
}

INSTANTIATE_TEST_SUITE_P(Names, PrinterPageShows, ::testing::ValuesIn(kShown),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrinterPage, ExitClosesOnlyThePrinterPage) {
  Form1& f = openPrinterPage("Ops Printer");
  // Label30 acts as the page's EXIT.
  QTest::mouseClick(f.printerPage->Label30, Qt::LeftButton);
  EXPECT_FALSE(isShown(f.printerPage->SetPrinterFrame));
  EXPECT_TRUE(isShown(f.companyInfoPage->CompanyInfo));
  EXPECT_EQ(f.st.shell.NavCodeString, "A1B3C1C3");
}

TEST_F(PrinterPage, AChoiceActsWhenTheSettingsAreSaved) {
  Form1& f = openPrinterPage("Office Laser");
  // This is a precondition: the stored name is already the program's printer before any choice.
  ASSERT_EQ(programPrinterName(), "Office Laser");
  f.printerPage->Combo2->setCurrentIndex(1);
  // setCurrentIndex does not emit activated, so the signal is emitted by hand as a crew's pick
  // would; it changes the settings at once but not the program's printer.
  emit f.printerPage->Combo2->activated(1);
  EXPECT_EQ(f.st.settings.PrinterName, "Ops Printer");
  EXPECT_EQ(programPrinterName(), "Office Laser") << "not before Save";
  f.NavButton_Click(kNavKeySave);  // Save on the printer page saves the whole settings
  EXPECT_EQ(programPrinterName(), "Ops Printer");
  EXPECT_FALSE(isShown(f.printerPage->SetPrinterFrame));
  EXPECT_TRUE(isShown(f.NewFirstFrame));
}

TEST_F(PrinterPage, ASavedNameThatIsNoInstalledPrinterKeepsThePrinterInUse) {
  Form1& f = openPrinterPage("Office Laser");
  f.st.settings.PrinterName = "Hangar Printer";
  // SaveCompany is called directly with a name that is not installed, and the printer in use
  // stays.
  f.SaveCompany();
  EXPECT_EQ(programPrinterName(), "Office Laser");
}

TEST_F(PrinterPage, LogoFieldsAreSavedWithTheSettings) {
  Form1& f = openPrinterPage("Ops Printer");
  f.printerPage->Text7[0]->setText("/logos/operator.png");
  f.printerPage->Text7[1]->setText("https://example.com/logo.png");
  // Typing into the logo boxes lights Save, and Save copies both texts into the settings.
  EXPECT_EQ(foreColor(f.NavButton[kNavKeySave]), kVbYellow);
  f.NavButton_Click(kNavKeySave);
  EXPECT_EQ(f.st.settings.LogoPicture, "/logos/operator.png");
  EXPECT_EQ(f.st.settings.MailLogoURL, "https://example.com/logo.png");
}

}  // namespace
}  // namespace xev
