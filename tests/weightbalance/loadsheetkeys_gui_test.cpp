// The weight-and-balance load sheet from the keys alone, on the demo N202XT
// in winter: the main menu's W&B button, the side keys and clicks on the
// cabin map, the bezel keys from page to page, the station weights and the
// en-route burn typed into their boxes, then the Print key, which prints
// the load sheet to a PDF file. The PDF's text, read back, holds the
// weights and CGs the summary shows, which are worked out by hand.
#include <QDir>

#include "app/crewkeys.h"
#include "weightbalance/weightbalancefeature.h"
#include "ui/navprofile.h"
#include "support/pdfread.h"
#include "wbwindow.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/summarypage.h"
#include "weightbalance/wbcalcpage.h"

namespace xev::testing {
namespace {

constexpr int kSheetFuelKey = 3, kSheetBagsKey = 4, kSheetNextKey = 13;
constexpr int kSheetMaleSide = 0, kSheetFemaleSide = 1;

class LoadSheetFromKeys : public WbWindow {
 protected:
  void clickCabinCell(int row, int col) {
    FlexGrid& g = *pax().SeatsGrid;
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualItemRect(g.item(row, col)).center());
  }
  WBCalcPage& stationPage() { return *form->weightBalance->wbCalcPage; }
  SummaryControls& summary() { return form->weightBalance->summaryPage->c; }
};

// Basic 8200 lb at 251.6 in; pilot and copilot 190 lb at 96 in; the flight
// attendant 150 lb at 112 in; two men (205 lb) at 170 in and a woman
// (184 lb) at 210 in; 2000 lb in the wing tanks at 236 in, 1000 lb in the
// nacelle tanks at 248.5 in; 50 lb of nose baggage at 40 in, 200 lb of aft
// cargo at 668 in; 150 lb taxi fuel; 1500 lb burn.
TEST_F(LoadSheetFromKeys, PrintedToPdfWithTheSummarysWeightsAndCGs) {
  startOnDemoWithEnvelopes(1);
  Form1& f = *form;
  f.MainMenuAppear();
  messages.shown.clear();
  activate(f);
  const QString prints = programFile("prints");
  QDir().mkpath(prints);
  setPrintToPdfFolder(prints);

  clickOn(f.Button1320);
  ASSERT_TRUE(isShown(pax().Pax));
  clickOn(f.LeftSide[kSheetMaleSide]);
  clickCabinCell(1, 1);
  clickCabinCell(1, 3);
  clickOn(f.LeftSide[kSheetFemaleSide]);
  clickCabinCell(3, 1);
  EXPECT_EQ(f.st.wb.pax.PaxCount, 3);

  clickNavKey(f, kSheetNextKey);  // the person stations
  ASSERT_TRUE(isShown(stationPage().WBCalcFrame));
  typeInto(stationPage().txtStaWgt[3], "150");
  clickNavKey(f, kSheetFuelKey);
  EXPECT_EQ(stationPage().lblStaName[1]->text(), "Wing Tanks");
  typeInto(stationPage().txtStaWgt[1], "2000");
  typeInto(stationPage().txtStaWgt[2], "1000");
  clickNavKey(f, kSheetBagsKey);
  EXPECT_EQ(stationPage().lblStaName[2]->text(), "Aft Cargo");
  typeInto(stationPage().txtStaWgt[1], "50");
  typeInto(stationPage().txtStaWgt[2], "200");

  clickNavKey(f, kSheetNextKey);  // the summary
  ASSERT_TRUE(isShown(summary().WBFrame));
  typeInto(summary().Text3, "1500");
  // Zero fuel 9574 lb; ramp 12574 lb; takeoff 12424 lb at 3043565 / 12424
  // = 244.97 in; landing 10924 lb at 2678940 / 10924 = 245.2 in.
  const QStringList rows = {"8730", "594", "250", "9574", "3000", "12574", "150", "12424", "", "10924"};
  for (int r = 0; r < 10; ++r) {
    if (r == 8) continue;  // the row without a figure
    EXPECT_EQ(summary().Label4[std::size_t(r)]->text(), rows[r]) << "row " << r;
  }
  EXPECT_EQ(summary().Label5[cgblock::TakeoffCG]->text(), "245.");
  EXPECT_EQ(summary().Label5[cgblock::LandingCG]->text(), "245.2");
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();

  clickNavKey(f, kNavKeyPrint);
  setPrintToPdfFolder("");
  const QStringList printed = QDir(prints).entryList({"*.pdf"}, QDir::Files);
  ASSERT_EQ(printed.size(), 1) << printed.join(" ").toStdString();
  const PdfDocument pdf = readPdf(QDir(prints).filePath(printed[0]));
  ASSERT_TRUE(pdf.read) << "the PDF could not be read";
  EXPECT_TRUE(pdf.text.contains("Weight and Balance for N202XT")) << pdf.text.toStdString();
  // Each row on its own printed line, with the weight the summary shows and
  // the limit it is checked against; the CGs on the lines of their phase.
  const std::pair<const char*, QString> lines[] = {
      {"BOW", "BOW 8730"},
      {"Cnt", "+ Pax Cnt = 3 594"},
      {"+Fuel", "+Fuel On Board 3000"},
      {"=Zero", "=Zero Fuel Weight 9574 12000"},
      {"=Ramp", "=Ramp Weight 12574 14700"},
      {"=Takeoff", "=Takeoff Weight 12424 14500"},
      {"-Enroute", "-Enroute Fuel Burn 1500"},
      {"=Landing", "=Landing weight 10924 14000"},
      {"Takeoff", "Takeoff 245. 241.1 - 255."},
      {"Landing", "Landing 245.2 240. - 255."},
  };
  for (const auto& [first, line] : lines) EXPECT_EQ(pdf.lineWith(first), line) << pdf.text.toStdString();
  EXPECT_TRUE(form->weightBalance->summaryPage->Form2->isHidden());  // shown for the print only
}

}  // namespace
}  // namespace xev::testing
