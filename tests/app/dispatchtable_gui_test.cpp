// Every row of the bezel keys' dispatch whose page is built: a page (or two)
// on screen, a key pressed, the steps the dispatch took (its step recorder),
// the page shown and the key profile left. With two pages on screen, one
// over the other, only the page in front takes the key.
#include <QFile>
#include <QTextStream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "performance/inputs/departurepage.h"
#include "weightbalance/weightbalancefeature.h"
#include "ui/navprofile.h"
#include "performance/inputs/perfresultspage.h"
#include "comms/linksmenupage.h"
#include "comms/linkssetuppage.h"
#include "comms/mailaddresspage.h"
#include "comms/mailsetuppage.h"
#include "comms/webbrowserpane.h"
#include "deicing/holdoverinputpage.h"
#include "deicing/holdoverresultpage.h"
#include "deicing/holdoverseasonpage.h"
#include "ui/programprinter.h"
#include "keysfixture.h"
#include "performance/inputs/airportselectpage.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/weatherpage.h"
#include "datafiles/websettings.h"
#include "risk/fratpage.h"
#include "risk/riskpage.h"
#include "risk/riskreportspage.h"
#include "weightbalance/fuelcalcpage.h"
#include "weightbalance/paxpage.h"
#include "weightbalance/summarypage.h"
#include "weightbalance/tankeringpage.h"
#include "weightbalance/wbcalcpage.h"
#include "app/aircraftselectpage.h"
#include "app/companyinfopage.h"
#include "app/printerchoicepage.h"

namespace xev {
namespace {

using Steps = std::vector<std::string>;

struct Row {
  std::string name;
  // Puts the row's pages on screen and sets what else the row needs.
  std::function<void(Form1&)> setUp;
  int key;
  Steps steps;
  // The frame on screen afterwards, when the row says.
  std::function<QWidget*(Form1&)> shownAfter;
  std::optional<QString> profileAfter;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// Page helpers: the frame of each page.
QWidget* weather(Form1& f) { return f.performance->weatherPage->FirstFrame; }
QWidget* airportList(Form1& f) { return f.performance->airportSelectPage->AirportSelect; }
QWidget* departure(Form1& f) { return f.performance->departurePage->Departure; }
QWidget* configuration(Form1& f) { return f.performance->configurationPage->Main; }
QWidget* inputs(Form1& f) { return f.performance->perfInputsPage->Chart4Frame; }
QWidget* results(Form1& f) { return f.performance->perfResultsPage->PerfFrame; }
QWidget* mainMenu(Form1& f) { return f.NewFirstFrame; }
QWidget* userInformation(Form1& f) { return f.companyInfoPage->CompanyInfo; }
QWidget* dispatchAircraftList(Form1& f) { return f.aircraftSelectPage->AircraftSelect; }
QWidget* printerChoice(Form1& f) { return f.printerPage->SetPrinterFrame; }
QWidget* mailSettings(Form1& f) { return f.comms.mailSetupPage->WBMailSetup; }
QWidget* addressPage(Form1& f) { return f.comms.mailAddressPage->EnterEmail; }
QWidget* linkSetup(Form1& f) { return f.comms.setupLinksPage->SetupLinks; }
QWidget* linksMenu(Form1& f) { return f.comms.websiteMenuPage->WebsiteMenu; }
QWidget* browser(Form1& f) { return f.comms.webBrowserPane->WebBrowser1; }
QWidget* frat(Form1& f) { return f.risk.fratPage->FRATFrame; }
QWidget* trip(Form1& f) { return f.risk.tripPage->Risk; }
QWidget* riskReports(Form1& f) { return f.risk.reportsPage->RiskReports; }
QWidget* holdoverInputs(Form1& f) { return f.holdover.inputPage->HOT; }
QWidget* holdoverResult(Form1& f) { return f.holdover.resultPage->HOT; }
QWidget* holdoverSeason(Form1& f) { return f.holdover.seasonPage->HOT; }
QWidget* seatMap(Form1& f) { return f.weightBalance->paxPage->Pax; }
QWidget* fuelLoading(Form1& f) { return f.weightBalance->fuelCalcPage->FuelCalc; }
QWidget* tankering(Form1& f) { return f.weightBalance->tankeringPage->Tankering; }
QWidget* stations(Form1& f) { return f.weightBalance->wbCalcPage->WBCalcFrame; }
QWidget* summary(Form1& f) { return f.weightBalance->summaryPage->c.WBFrame; }

// The station pages in a set-up mode at one of their pages.
std::function<void(Form1&)> setupPage(int page) {
  return [page](Form1& f) {
    f.st.wb.WBSetupMode = kDefaultsMode;
    f.st.wb.WBBasePage = 0;
    f.st.wb.WBPage = page;
  };
}
void tripPages(Form1& f) { f.st.wb.WBSetupMode = kTripMode; }
// Figures computed and still current: what the card and its mail are made of.
void currentFigures(Form1& f) {
  f.st.perfComputation.held = true;
  f.st.perfComputation.basis = f.performance->perfBasisNow();
}

using FramePick = QWidget* (*)(Form1&);

// Every page hidden, then the given ones shown in order at the page position.
std::function<void(Form1&)> on(std::initializer_list<FramePick> pages,
                               std::function<void(Form1&)> more = nullptr) {
  std::vector<FramePick> list(pages);
  return [list, more](Form1& f) {
    f.Framesoff();
    for (FramePick p : list) {
      QWidget* frame = p(f);
      // A control held by a page (the browser pane) is shown where it is.
      if (frame == f.comms.webBrowserPane->WebBrowser1)
        frame->show();
      else
        f.showAtPagePosition(frame);
    }
    if (more) more(f);
  };
}

std::function<QWidget*(Form1&)> page(FramePick p) { return [p](Form1& f) { return p(f); }; }

// The window wider than its normal width, as a pane beside it leaves it.
void widened(Form1& f) { f.setWindowWidthTwips(f.st.layout.NormalWidth + 3000); }

const Steps kPortalButtons = {"enable portal button", "enable portal button", "enable portal button"};
Steps operator+(Steps a, const Steps& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<Row> kRows = {
    // Main.
    {"MainFromUserInformation", on({userInformation}), 0, {"MainMenuAppear", "ResetMainButtons"}, page(mainMenu), "C3"},
    {"MainFromTheSeatMap", on({seatMap}), 0, {"MainMenuAppear", "ResetMainButtons"}, page(mainMenu), "C3"},
    // Save: each shown set-up page is saved, in the table's order.
    {"SaveOnUserInformation", on({userInformation}), 6, {"SaveCompany"}, nullptr, std::nullopt},
    // The printer choice over User Information is part of it: the choice is
    // saved with the settings, and Print offers it again.
    {"SaveOnThePrinterChoice", on({userInformation, printerChoice}), 6, {"SaveCompany"}, nullptr, std::nullopt},
    {"PrintOnThePrinterChoice", on({userInformation, printerChoice}), 9, {"SetPrinter"}, page(printerChoice),
     std::nullopt},
    {"SaveOnTheAircraftList", on({dispatchAircraftList}), 6, {"ACSelection"}, nullptr, std::nullopt},
    {"SaveOnMailSettings", on({mailSettings}), 6, {"SaveMail"}, nullptr, std::nullopt},
    {"SaveOnLinkSetup", on({linkSetup}), 6, {"SaveLinks"}, nullptr, std::nullopt},
    {"SaveOnTheQuestionnaire", on({frat}), 6, {"SaveRisk"}, nullptr, std::nullopt},
    // A set-up page another lies over is not saved: only the one in front.
    {"SaveWithTwoSetUpPagesSavesTheOneInFront", on({linkSetup, mailSettings}), 6, {"SaveMail"}, nullptr,
     std::nullopt},
    // Each test is tried after the steps before it: the settings saver goes
    // back to the main menu, so the mail page is no longer shown.
    {"SaveTriesEachPageAfterTheSaverBefore", on({mailSettings, userInformation}), 6, {"SaveCompany"},
     page(mainMenu), std::nullopt},
    {"SaveWithLinksOverTheQuestionnaire", on({frat, linkSetup}), 6, {"SaveLinks"}, nullptr, std::nullopt},
    {"SaveOnTheMainMenuDoesNothing", on({mainMenu}), 6, {}, page(mainMenu), std::nullopt},
    {"SaveOnAStationPage", on({stations}), 6, {"SaveAC"}, page(stations), std::nullopt},
    {"SaveWithAStationPageOverMailSettings", on({mailSettings, stations}), 6, {"SaveAC"}, nullptr, std::nullopt},
    // The station pages' keys, whatever page lit them.
    {"CrewOnAStationPage", on({stations}, tripPages), 2, {"StationKey"}, page(stations), "A1A3A4A5B1B7C3"},
    {"FuelOnAStationPage", on({stations}, tripPages), 3, {"StationKey"}, page(stations), "A1A3A4A5B1B7C3"},
    {"BagsOnTheSummary", on({stations, summary}, tripPages), 4, {"StationKey"}, page(stations), "A1A3A4A5B1B7C3"},
    // Back: first match.
    {"BackOnTheDeparturePage", on({departure}), 7, {"Weather"}, page(weather), "A1A2B7C1C3"},
    {"BackOnConfiguration", on({configuration}), 7, {"ShowDP"}, page(departure), std::nullopt},
    {"BackOnTheInputsPage", on({inputs}), 7, {"fBack2Perf"}, nullptr, std::nullopt},
    {"BackOnTheResults", on({results}, [](Form1& f) { f.st.perf.rows.ResultsValid = 1; }), 7, {"fBack3"},
     page(inputs), "A1B1B6B7C1C3"},
    {"BackOnUserInformation", on({userInformation}), 7, {"MainMenuAppear", "ResetMainButtons"}, page(mainMenu), "C3"},
    {"BackOnTheAircraftList", on({dispatchAircraftList}), 7, {"MainMenuAppear", "ResetMainButtons"}, page(mainMenu), "C3"},
    {"BackOnTheHoldoverInputs", on({holdoverInputs}), 7, {"MainMenuAppear", "ResetMainButtons", "HOT key inert"},
     page(mainMenu), "C3"},
    {"BackOnTheHoldoverSeasonPage", on({holdoverSeason}), 7, {"MainMenuAppear", "ResetMainButtons", "HOT key inert"},
     page(mainMenu), "C3"},
    {"BackOnTheHoldoverResultStopsTheClock", on({holdoverResult}), 7, {"stop the holdover clock"},
     page(holdoverInputs), "A1B1B7"},
    {"BackOnTheTankeringTableHidesIt", on({tankering}, [](Form1& f) { f.weightBalance->tankeringPage->GridTankered->show(); }), 7,
     {"hide GridTankered", "SetNavButton", "Calc key lit"}, page(tankering), "A1"},
    {"BackOnFuelLoadingReturnsToTheResults", on({fuelLoading}), 7, {"hide FuelCalc", "show PerfFrame", "SetNavButton"},
     page(results), "A1B1B2B3B6"},
    {"BackInTheBrowserPane", on({mainMenu, browser}), 7, {"GoBack"}, nullptr, std::nullopt},
    {"BackTakesTheFirstMatchOnly", on({results, departure}), 7, {"Weather"}, page(weather), std::nullopt},
    {"BackOnTheMainMenuDoesNothing", on({mainMenu}), 7, {}, page(mainMenu), std::nullopt},
    {"BackOnASetupStationPage", on({stations}, setupPage(3)), 7, {"BackKey"}, page(stations), "A1B6B7C1C3"},
    {"BackOnATripStationPageGoesToTheSeatMap", on({stations}, tripPages), 7, {"BackKey"}, nullptr, "A1B6B7C3"},
    // Print: first match.
    {"PrintOnTheSummaryPrintsTheLoadSheet", on({userInformation, summary}), 9, {"Command4_Click(0)"}, nullptr,
     std::nullopt},
    {"PrintOnUserInformationOverTheSummary", on({summary, userInformation}), 9, {"SetPrinter"}, nullptr,
     std::nullopt},
    {"PrintOnUserInformationChoosesThePrinter", on({userInformation}), 9, {"SetPrinter"}, nullptr, std::nullopt},
    {"PrintOnTheQuestionnaire", on({frat}), 9, {"complete the typed answer", "PrintRiskReport"}, nullptr,
     std::nullopt},
    {"PrintOnTheResultsPrintsTheCardAndMailsThem", on({results}), 9, {"PrintTOLDCard", "MakeMessage(1)"},
     page(results), std::nullopt},
    {"PrintTakesTheFirstMatchOnly", on({frat, userInformation}), 9, {"SetPrinter"}, nullptr, std::nullopt},
    // Calc: fuel loading from the results, else the tankering table.
    {"CalcOnTheResultsOpensFuelLoading", on({results}), 8, {"ShowFuelCalc"}, nullptr, std::nullopt},
    {"CalcOnTheTankeringPage", on({tankering}), 8, {"TankCalc"}, nullptr, std::nullopt},
    // Email.
    {"EmailOnTheResults", on({results}, currentFigures), 10, {"show EnterEmail"}, page(addressPage), std::nullopt},
    // HOT.
    {"HotWithTheClockStopped", on({mainMenu}), 11, {"show HOT(1)", "SetNavButton"}, page(holdoverResult), "A1B1"},
    // Close.
    // The main menu keeps its own keys, Test among them.
    {"CloseOnAWideMainMenu", on({mainMenu}, widened), 12,
     Steps{"NormalWidth", "close the browser pane", "ResetMainButtons"} + kPortalButtons, page(mainMenu), "C3"},
    {"CloseTheBrowserOverTheDeparturePage", on({departure, browser}), 12,
     Steps{"NormalWidth", "close the browser pane", "SetNavButton"} + kPortalButtons, page(departure), "A1A6B1B7C1C3"},
    {"CloseOnAWideLinksMenu", on({linksMenu}, widened), 12,
     Steps{"NormalWidth", "close the browser pane", "AccessButton5_Click"} + kPortalButtons, page(linksMenu), "A1"},
    {"CloseOnAWideWeatherPage", on({weather}, widened), 12,
     Steps{"NormalWidth", "close the browser pane", "SetNavButton", "ExitArptSelect(0)"} + kPortalButtons, page(weather), "A1A2B7C1C3"},
    {"CloseTheAirportList", on({weather, airportList}), 12, {"ExitArptSelect(0)"}, page(weather), "A1A2B7C1C3"},
    {"CloseOnLinkSetupReturnsToTheLinksMenu", on({linkSetup}), 12, {"AccessButton5_Click"}, page(linksMenu), "A1"},
    {"CloseAtNormalWidthDoesNothing", on({mainMenu}), 12, {}, page(mainMenu), std::nullopt},
    // Next: first match.
    {"NextOnTheWeatherPage", on({weather}), 13, {"ShowDP"}, page(departure), std::nullopt},
    {"NextOnTheDeparturePage", on({departure}), 13, {"CalcTO"}, nullptr, std::nullopt},
    {"NextOnConfiguration", on({configuration}), 13, {"fInput"}, nullptr, std::nullopt},
    {"NextOnTheInputsPageWithCurrentResults", on({inputs}, [](Form1& f) { f.st.perf.rows.ResultsValid = 1; }), 13,
     {"show PerfFrame", "hide Chart4Frame", "SetNavButton"}, page(results), "A1B1B2B3B6"},
    {"NextOnTheInputsPageWithStaleResults", on({inputs}, [](Form1& f) { f.st.perf.rows.ResultsValid = 0; }), 13,
     {"CheckAlerts", "ResultsLayout", "CalcPerf", "HighlightLowest"}, page(results), std::nullopt},
    {"NextOnTheSeatMap", on({seatMap}), 13, {"fSeatsDone"}, nullptr, std::nullopt},
    {"NextOnATripStationPageOpensTheSummary", on({stations}, tripPages), 13, {"NextKey"}, page(summary),
     std::nullopt},
    {"NextOnASetupStationPage", on({stations}, setupPage(1)), 13, {"NextKey"}, page(stations), "A1B1B6B7C1C3"},
    {"NextOnTheHoldoverInputs", on({holdoverInputs}), 13, {"DeiceCheck"}, nullptr, std::nullopt},
    {"NextOnTheTripPage", on({trip}), 13, {"Next key inert", "RebuildFRAT"}, nullptr, std::nullopt},
    {"NextInTheBrowserPane", on({mainMenu, browser}), 13, {"GoForward"}, nullptr, std::nullopt},
    // The airport list lights Next as the weather page beneath it does: the
    // departure page, the runway picked on the list left unaccepted.
    {"NextOnTheAirportList", on({weather, airportList}), 13, {"ShowDP"}, page(departure), std::nullopt},
    {"NextTakesTheFirstMatchOnly", on({departure, weather}), 13, {"ShowDP"}, page(departure), std::nullopt},
    {"NextOnTheMainMenuDoesNothing", on({mainMenu}), 13, {}, page(mainMenu), std::nullopt},
    // ENTER's first step.
    {"EnterOnTheAirportListAcceptsTheRunway", on({weather, airportList}), 14, {"ExitArptSelect(1)"}, page(weather),
     "A1A2B7C1C3"},
    {"EnterElsewhereStepsToTheNextBox", on({weather}), 14, {"EnterButton(0)"}, page(weather), std::nullopt},
    // Make Default by its caption.
    {"MakeDefaultOnTheAirportList", on({weather, airportList}), 15, {"ExitArptSelect(2)"}, nullptr, std::nullopt},
    {"RiskReportCaptionOpensTheReports",
     on({trip}, [](Form1& f) { f.NavButton[15]->setText("Risk Report"); }), 15, {"RiskReport"},
     page(riskReports), std::nullopt},
    {"MakeDefaultCaptionNotExactlyRiskReport",
     on({weather, airportList}, [](Form1& f) { f.NavButton[15]->setText("Risk report"); }), 15,
     {"ExitArptSelect(2)"}, nullptr, std::nullopt},
    // Test / CLR: first match.
    {"ClrOnTheWeatherPage", on({weather}), 16,
     {"WindDirection", "WindSpeed", "OAT", "DP", "Barometric", "Elevation", "Slope", "RLength", "RNumber"},
     page(weather), std::nullopt},
    {"ClrWithTheAirportListOpen", on({weather, airportList}), 16,
     {"AirportID", "RunwayID", "Label9", "List1"}, page(airportList), std::nullopt},
    {"ClrOnTheDeparturePage", on({departure}), 16, {"FtNMGradient", "DPtop"}, page(departure),
     std::nullopt},
    {"ClrOnTheInputsPageEmptiesItsRows", on({inputs}, [](Form1& f) { f.st.perf.params.ParamIdx = 3; }), 16,
     {"TCondition", "TCondition", "TCondition"}, page(inputs), std::nullopt},
    {"ClrOnTheSeatMap", on({seatMap}), 16, {"clear seats"}, nullptr, std::nullopt},
    {"TestOnTheMainMenuDoesNothing", on({mainMenu}), 16, {}, page(mainMenu), std::nullopt},
    // Rwy and NOS, whatever the page.
    {"RwyOpensTheAirportList", on({weather}), 1, {"Rwy key inert", "show AirportSelect", "FetchMetar"},
     page(airportList), std::nullopt},
    {"NosAsksForTheAirportCharts", on({departure}), 5, {"websites(20)"}, page(departure), std::nullopt},
};

class DispatchTable : public testing::KeysFixture, public ::testing::WithParamInterface<Row> {
 protected:
  void SetUp() override {
    KeysFixture::SetUp();
    // Every file a key writes stays in the test's folder, and the weather
    // service is one that answers nothing at once.
    for (QString* folder : {&form->files.folders.BaseFolder, &form->files.folders.DataFolder,
                            &form->files.folders.ACFolder})
      *folder = dir.path();
    QFile ini(dir.filePath(kWebSettingsFile));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    QTextStream(&ini) << "[Web]\nMetarServer=http://127.0.0.1:9\n";
    form->dispatchRecorder = [this](const char* step) { steps.emplace_back(step); };
    // A card or report printed goes to a file, never to a printer.
    setPrintToPdfFolder(dir.path());
  }
  void TearDown() override {
    setPrintToPdfFolder({});
    KeysFixture::TearDown();
  }
  Steps steps;
};

TEST_P(DispatchTable, TakesTheRowsRoad) {
  const Row& row = GetParam();
  row.setUp(*form);
  setForeColor(form->NavButton[std::size_t(row.key)], kVbYellow);
  form->NavButton_Click(row.key);
  EXPECT_EQ(steps, row.steps);
  if (row.shownAfter) {
    EXPECT_TRUE(isShown(row.shownAfter(*form)));
  }
  if (row.profileAfter) {
    EXPECT_EQ(form->st.shell.NavCodeString, *row.profileAfter);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, DispatchTable, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

}  // namespace
}  // namespace xev
