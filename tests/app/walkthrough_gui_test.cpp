// The whole program walked on its demo data with clicks and key presses only,
// as a crew would try it: from start-up through every main-menu button, the
// pages each opens and the keys that move through them, back to the main menu
// each time, and off with the OFF key. At every stop the window is alive, the
// page expected is on screen (a main-menu button that opens nothing and says
// nothing is a dead button), every message shown was one the stop expects,
// and no dialog is left open. A screenshot of every stop is saved, in walk
// order, under walkthrough/ in the build folder for a person to look at.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <string>

#include "performance/inputs/departurepage.h"
#include "weightbalance/weightbalancefeature.h"
#include "ui/forecolor.h"
#include "performance/inputs/perfresultspage.h"
#include "app/startupfixture.h"
#include "comms/linksmenupage.h"
#include "comms/linkssetuppage.h"
#include "comms/mailaddresspage.h"
#include "comms/mailsetuppage.h"
#include "comms/msgboardpage.h"
#include "comms/webbrowserpane.h"
#include "deicing/holdoverinputpage.h"
#include "deicing/holdoverresultpage.h"
#include "deicing/holdoverseasonpage.h"
#include "performance/inputs/airportselectpage.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/weatherpage.h"
#include "risk/fratpage.h"
#include "risk/riskpage.h"
#include "risk/riskreportspage.h"
#include "platform/flexgrid.h"
#include "platform/vbtext.h"
#include "weightbalance/fuelcalcpage.h"
#include "weightbalance/paxpage.h"
#include "weightbalance/summarypage.h"
#include "weightbalance/tankeringpage.h"
#include "weightbalance/wbcalcpage.h"
#include "app/aboutboxpage.h"
#include "app/aircraftselectpage.h"
#include "app/alertpopuppage.h"
#include "app/companyinfopage.h"
#include "app/printerchoicepage.h"

namespace xev {
namespace {

// The bezel keys the walk presses, by their place in the key row.
enum WalkKey {
  kWalkMain = 0, kWalkRwy = 1, kWalkSave = 6, kWalkBack = 7, kWalkCalc = 8, kWalkPrint = 9, kWalkEmail = 10,
  kWalkClose = 12, kWalkNext = 13, kWalkEnter = 14, kWalkClr = 16,
};

// The folder the walk's screenshots go to: walkthrough/ in the build folder
// (the folder CTest names, else the one the test program lives in).
QString walkShotFolder() {
  QString build = qEnvironmentVariable("XEV_BUILD_DIR");
  if (build.isEmpty()) build = QCoreApplication::applicationDirPath();
  return QDir(build).filePath(QStringLiteral("walkthrough"));
}

// A modal dialog or message box open anywhere in the program.
QString openDialog() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal->windowTitle() + " (modal)";
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QDialog*>(w) && w->isVisible()) return w->windowTitle() + " (dialog)";
  return {};
}

class WalkThrough : public testing::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    startOnWholeDemo();
    ASSERT_TRUE(QDir().mkpath(walkShotFolder()));
  }

  void click(QWidget* w, QPoint at = {}) { QTest::mouseClick(w, Qt::LeftButton, {}, at); }
  void key(int index) { click(form->NavButton[std::size_t(index)]); }
  void keypad(const QString& digits) {
    for (QChar c : digits) {
      const int index = c == QLatin1Char('.') ? 10 : c.digitValue();
      ASSERT_GE(index, 0) << c.toLatin1();
      click(form->NumButton[std::size_t(index)]);
    }
  }

  // The window's pages on screen, by control name, to tell where a walk went.
  std::string shownPages() {
    QStringList out;
    for (int i = 0; i < form->controls.count(); ++i) {
      const ControlEntry& e = form->controls.at(i);
      const bool page = e.kind == ControlKind::Frame || e.kind == ControlKind::Browser;
      if (!page || !e.widget || !isShown(e.widget)) continue;
      if (e.widget->parentWidget() != form->ClientArea && e.widget->parentWidget() != form.get()) continue;
      out << (e.arrayIndex < 0 ? e.name : QStringLiteral("%1(%2)").arg(e.name).arg(e.arrayIndex));
    }
    return out.join(' ').toStdString();
  }

  // One stop of the walk: the page on screen, the messages the step showed
  // (each one answered by the message seam as the crew answers it, with OK
  // or Yes) exactly those expected, no dialog open, the screenshot saved.
  void stop(const QString& name, QWidget* page, const QStringList& expectedMessages = {}) {
    ++stopNumber;
    SCOPED_TRACE(name.toStdString());
    ASSERT_TRUE(form) << "the window is gone";
    EXPECT_TRUE(isShown(form.get()));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(isShown(page)) << name.toStdString() << " is not on screen; shown: " << shownPages();
    QStringList shown;
    for (std::size_t i = messagesSeen; i < messages.shown.size(); ++i) shown << messages.shown[i].text;
    messagesSeen = messages.shown.size();
    EXPECT_EQ(shown, expectedMessages);
    EXPECT_EQ(openDialog(), QString());
    if (page != form->alertPage->AlertFrame) {
      EXPECT_FALSE(isShown(form->alertPage->AlertFrame));
    }
    const QString file = shotPrefix + QStringLiteral("%1_%2.png").arg(stopNumber, 2, 10, QChar('0')).arg(name);
    EXPECT_TRUE(form->grab().save(QDir(walkShotFolder()).filePath(file))) << file.toStdString();
  }

  // A main-menu button clicked: it must open its page or say why not.
  void fromMenu(QPushButton* button, const QString& name, const std::function<QWidget*()>& page,
                const QStringList& expectedMessages = {}) {
    ASSERT_TRUE(isShown(form->NewFirstFrame)) << "not on the main menu before " << name.toStdString();
    const std::size_t before = messages.shown.size();
    click(button);
    if (!isShown(page()) && messages.shown.size() == before)
      ADD_FAILURE() << "dead button: \"" << button->text().toStdString() << "\" opened nothing and said nothing";
    stop(name, page(), expectedMessages);
  }

  // A row of the aircraft list clicked, as the crew picks an aircraft.
  void pickAircraft(const QString& name) {
    const auto rows = form->aircraftSelectPage->List2->findItems(name, Qt::MatchStartsWith);
    ASSERT_EQ(rows.size(), 1) << name.toStdString();
    form->aircraftSelectPage->List2->scrollToItem(rows.front());
    click(form->aircraftSelectPage->List2->viewport(), form->aircraftSelectPage->List2->visualItemRect(rows.front()).center());
    ASSERT_EQ(form->aircraftSelectPage->List2->currentItem(), rows.front());
  }

  bool lit(int index) const { return foreColor(form->NavButton[std::size_t(index)]) != kVbWindowText; }

  // Next pressed while it is lit, a stop at each page it gives.
  void nextWhileLit(const QString& name, const std::function<QWidget*()>& page) {
    for (int n = 1; lit(kWalkNext); ++n) {
      ASSERT_LE(n, 10) << name.toStdString() << ": Next never goes out";
      key(kWalkNext);
      stop(QStringLiteral("%1_next_%2").arg(name).arg(n), page());
    }
  }

  // The tankering page from the main menu: prices, rebate, flight time and
  // weight typed into their boxes, Calc, the table looked at, Back.
  void tankering(const QString& name) {
    Form1& f = *form;
    fromMenu(f.Button1946, name, [&] { return f.weightBalance->tankeringPage->Tankering; });
    TankeringPage& t = *f.weightBalance->tankeringPage;
    const std::pair<QLineEdit*, const char*> tankerEntries[] = {
        {t.DepartPrice, "4.10"}, {t.ArrivePrice, "5.85"}, {t.RebateDollars, "0.10"},
        {t.RebateGal, "300"},    {t.FlightTime, "2.5"},   {t.MTOW, "12500"}};
    for (const auto& [box, text] : tankerEntries) {
      click(box);
      box->selectAll();
      QTest::keyClicks(box, text);
    }
    stop(name + "_typed", t.Tankering);
    key(kWalkCalc);
    stop(name + "_table", t.GridTankered);
    key(kWalkBack);
    stop(name + "_table_put_away", t.Tankering);
    EXPECT_FALSE(isShown(t.GridTankered));
  }

  // The Performance key on the current aircraft: its configuration, Next to
  // the inputs, the gross weight typed after CLR, Next to its results (some
  // figures on them), Calc to the fuel page, Back and Back.
  void performance(const QString& name, const QString& weight) {
    Form1& f = *form;
    fromMenu(f.AccessButton11, name + "_configuration", [&] { return f.performance->configurationPage->Main; });
    key(kWalkNext);
    stop(name + "_inputs", f.performance->perfInputsPage->Chart4Frame);
    key(kWalkClr);
    keypad(weight);
    key(kWalkNext);
    stop(name + "_results", f.performance->perfResultsPage->PerfFrame);
    FlexGrid& g = *f.performance->perfResultsPage->PerformGrid;
    int figures = 0;
    for (int r = 1; r < g.Rows(); ++r)
      if (Val(g.TextMatrix(r, 1)) > 0) ++figures;
    EXPECT_GT(figures, 0) << name.toStdString() << ": no figure on the results";
    key(kWalkCalc);
    stop(name + "_fuel", f.weightBalance->fuelCalcPage->FuelCalc);
    key(kWalkBack);
    stop(name + "_results_again", f.performance->perfResultsPage->PerfFrame);
    key(kWalkBack);
    stop(name + "_inputs_again", f.performance->perfInputsPage->Chart4Frame);
    toMenu();
  }

  // The aircraft picked on the selection page and saved; `told`: what the
  // crew is told of the trip the aircraft before leaves behind.
  void selectAircraft(const QString& name, const QStringList& told = {}) {
    Form1& f = *form;
    fromMenu(f.Button4450, "select_aircraft_" + name, [&] { return f.aircraftSelectPage->AircraftSelect; });
    pickAircraft(name);
    key(kWalkSave);
    stop("aircraft_" + name + "_saved", f.NewFirstFrame, told);
    EXPECT_EQ(f.Button4450->text(), name);
  }

  // W&B from the main menu: the seat map, a man and a woman seated with the
  // side keys, Next through the station pages to the summary.
  void weightAndBalance(const QString& name) {
    Form1& f = *form;
    fromMenu(f.Button1320, name + "_seats", [&] { return f.weightBalance->paxPage->Pax; });
    ASSERT_TRUE(isShown(f.weightBalance->paxPage->Pax));
    FlexGrid& g = *f.weightBalance->paxPage->SeatsGrid;
    g.setTopRow(0);
    const auto seat = [&](int r, int c) { click(g.viewport(), g.visualItemRect(g.item(r, c)).center()); };
    click(f.LeftSide[0]);  // male
    seat(1, 1);
    click(f.LeftSide[1]);  // female
    seat(1, 3);
    EXPECT_EQ(f.st.wb.pax.PaxCount, 2);
    stop(name + "_seated", f.weightBalance->paxPage->Pax);
    key(kWalkNext);
    stop(name + "_stations", f.weightBalance->wbCalcPage->WBCalcFrame);
    key(kWalkNext);
    stop(name + "_summary", f.weightBalance->summaryPage->c.WBFrame);
    toMenu();
  }

  void toMenu(int with = kWalkMain) {
    key(with);
    stop(QStringLiteral("main_menu"), form->NewFirstFrame);
  }

  int stopNumber = 0;
  QString shotPrefix;  // keeps the shots of a test beside the walk's apart
  std::size_t messagesSeen = 0;
};

TEST_F(WalkThrough, EveryMainMenuButtonAndItsPagesThenOff) {
  Form1& f = *form;
  stop("main_menu_after_startup", f.NewFirstFrame);

  // Field Conditions: the weather page, its airport list and the departure page.
  fromMenu(f.AccessButton10, "field_conditions", [&] { return f.performance->weatherPage->FirstFrame; });
  key(kWalkRwy);
  stop("airport_list", f.performance->airportSelectPage->AirportSelect);
  key(kWalkClose);
  stop("field_conditions_again", f.performance->weatherPage->FirstFrame);
  // Closing the list empties the runway boxes: the entries are typed after,
  // from the wind box clicked.
  click(f.performance->weatherPage->WindDirection);
  // Wind, temperature, dew point, altimeter, field, slope, runway length and
  // number typed on the keypad, each closed with ENTER.
  for (const char* value : {"240", "12", "22", "10", "3004", "1200", "0.5", "6500", "24"}) {
    keypad(value);
    key(kWalkEnter);
  }
  stop("field_conditions_typed", f.performance->weatherPage->FirstFrame);
  EXPECT_EQ(f.performance->weatherPage->RNumber->text(), "24");
  key(kWalkNext);
  stop("departure_from_weather", f.performance->departurePage->Departure);
  key(kWalkBack);
  stop("field_conditions_from_departure", f.performance->weatherPage->FirstFrame);
  toMenu();

  // Departure.
  fromMenu(f.AccessButton12, "departure", [&] { return f.performance->departurePage->Departure; });
  toMenu();

  // Performance: configuration, inputs, results, fuel and back.
  fromMenu(f.AccessButton11, "performance_configuration", [&] { return f.performance->configurationPage->Main; });
  key(kWalkNext);
  stop("performance_inputs", f.performance->perfInputsPage->Chart4Frame);
  key(kWalkClr);
  keypad("16000");
  key(kWalkNext);
  stop("performance_results", f.performance->perfResultsPage->PerfFrame);
  key(kWalkEmail);
  stop("mail_address", f.comms.mailAddressPage->EnterEmail);
  click(f.comms.mailAddressPage->Command9[1]);
  stop("results_after_mail_exit", f.performance->perfResultsPage->PerfFrame);
  EXPECT_FALSE(isShown(f.comms.mailAddressPage->EnterEmail));
  key(kWalkCalc);
  stop("fuel_from_results", f.weightBalance->fuelCalcPage->FuelCalc);
  key(kWalkBack);
  stop("results_from_fuel", f.performance->perfResultsPage->PerfFrame);
  key(kWalkBack);
  stop("inputs_from_results", f.performance->perfInputsPage->Chart4Frame);
  toMenu();

  // Tankering.
  tankering("tankering");
  EXPECT_EQ(f.weightBalance->tankeringPage->GridTankered->TextMatrix(1, 0), "100");
  EXPECT_NE(f.weightBalance->tankeringPage->GridTankered->TextMatrix(1, 1), "");
  toMenu();

  // The portal pages: the demo names no portal on this computer, so each
  // says so and the main menu stays.
  const QString noPortal = QStringLiteral("The portal's address is not set on this computer (XEVWeb.ini, PortalServer).");
  fromMenu(f.AccessButton3, "wx_reports", [&] { return f.NewFirstFrame; }, {noPortal});
  fromMenu(f.Button2572, "flight_planning", [&] { return f.NewFirstFrame; }, {noPortal});
  fromMenu(f.Button2400, "airport_fbo", [&] { return f.NewFirstFrame; }, {noPortal});

  // Select Aircraft: the list, Back.
  fromMenu(f.Button4450, "select_aircraft", [&] { return f.aircraftSelectPage->AircraftSelect; });
  toMenu();

  // Weight and balance starts at the seat map, on the default aircraft
  // and on each of the others, chosen on the list and saved; the turboprop's
  // tankering table on its own fuel flow, with figures.
  weightAndBalance("wb_N101XJ");
  selectAircraft("N202XT", {"N202XT is another aircraft: its loading starts from its own definition, XEV_AC_N202XT.qtz. "
                            "No longer aboard from N101XJ: 2 passengers."});
  weightAndBalance("wb_N202XT");
  performance("performance_N202XT", "13000");
  tankering("tankering_N202XT");
  EXPECT_EQ(f.weightBalance->tankeringPage->GridTankered->TextMatrix(1, 1), "110");
  EXPECT_EQ(f.weightBalance->tankeringPage->GridTankered->TextMatrix(1, 3), "$133.69");
  toMenu();
  selectAircraft("N303XJ", {"N303XJ is another aircraft: its loading starts from its own definition, XEV_AC_N303XJ.qtz. "
                            "No longer aboard from N202XT: 2 passengers."});
  weightAndBalance("wb_N303XJ");
  performance("performance_N303XJ", "16000");
  tankering("tankering_N303XJ");
  toMenu();

  // User Info, its printer page and back.
  fromMenu(f.AccessButton0, "user_info", [&] { return f.companyInfoPage->CompanyInfo; });
  key(kWalkPrint);
  stop("default_printer", f.printerPage->SetPrinterFrame);
  click(f.printerPage->Label30);
  stop("user_info_from_printer", f.companyInfoPage->CompanyInfo);
  toMenu();

  // Setup and Defaults: the station pages in their set-up modes.
  for (auto [button, name] : {std::pair{f.AccessButton1, "setup"}, std::pair{f.AccessButton2, "defaults"}}) {
    fromMenu(button, name, [&] { return f.weightBalance->wbCalcPage->WBCalcFrame; });
    nextWhileLit(name, [&] { return f.weightBalance->wbCalcPage->WBCalcFrame; });
    key(kWalkBack);
    stop(QStringLiteral("%1_back").arg(name), f.weightBalance->wbCalcPage->WBCalcFrame);
    toMenu();
  }

  // Email: the mail settings page.
  fromMenu(f.AccessButton6, "email", [&] { return f.comms.mailSetupPage->WBMailSetup; });
  toMenu();

  // Risk Assess: the trip page, the questionnaire, the reports.
  fromMenu(f.RiskButton, "risk_trip", [&] { return f.risk.tripPage->Risk; });
  key(kWalkNext);
  stop("risk_questionnaire", f.risk.fratPage->FRATFrame);
  toMenu();

  // Library: the links menu and its set-up page.
  fromMenu(f.AccessButton5, "library", [&] { return f.comms.websiteMenuPage->WebsiteMenu; });
  click(f.comms.websiteMenuPage->Command14[0]);
  stop("library_first_reference", f.comms.webBrowserPane->WebBrowser1);
  key(kWalkClose);
  stop("library_reference_closed", f.comms.websiteMenuPage->WebsiteMenu);
  // The demo's seven user links, each with its caption; the first opened.
  for (std::size_t k = 7; k <= 13; ++k)
    EXPECT_FALSE(f.comms.websiteMenuPage->Command14[k]->text().trimmed().isEmpty()) << k;
  EXPECT_EQ(f.comms.websiteMenuPage->Command14[7]->text(), "NOTAM Search");
  click(f.comms.websiteMenuPage->Command14[7]);
  stop("library_first_user_link", f.comms.webBrowserPane->WebBrowser1);
  key(kWalkClose);
  stop("library_user_link_closed", f.comms.websiteMenuPage->WebsiteMenu);
  click(f.comms.websiteMenuPage->Command14[std::size_t(WebsiteMenuPage::kSetupLinksButton)]);
  stop("library_links_setup", f.comms.setupLinksPage->SetupLinks);
  key(kWalkClose);
  stop("library_again", f.comms.websiteMenuPage->WebsiteMenu);
  toMenu();

  // Hold Over Time: the season page, the crew's agreement, the inputs page.
  fromMenu(f.HOTCalculate, "holdover_season", [&] { return f.holdover.seasonPage->HOT; });
  toMenu(kWalkBack);
  fromMenu(f.HOTCalculate, "holdover_season_again", [&] { return f.holdover.seasonPage->HOT; });
  click(f.holdover.seasonPage->Command1[0]);
  stop("holdover_inputs", f.holdover.inputPage->HOT);
  toMenu(kWalkBack);

  // The message board's tab under the menu: the roles page.
  click(f.MsgBrd[0]);
  stop("message_board", f.comms.msgBoardPage->Msgboard[0],
       {"Connection with server Failed! The server settings name no company server (no Host)."});
  toMenu();

  // The WARN lamp, lit by the walk's alerts: its pop-up, closed by a click.
  click(f.Warning);
  stop("alert_message", f.alertPage->AlertFrame);
  click(f.alertPage->AlertFrame);
  stop("alert_message_closed", f.NewFirstFrame);
  EXPECT_FALSE(isShown(f.alertPage->AlertFrame));

  // The window's "Update Info" item: the about box, left with its Exit.
  click(f.MenuBar, f.MenuBar->actionGeometry(f.aboutPage->AboutXEV).center());
  stop("about", f.aboutPage->AboutAppBox);
  click(f.aboutPage->ExitXEV[1]);
  stop("about_closed", f.NewFirstFrame);
  EXPECT_FALSE(isShown(f.aboutPage->AboutAppBox));

  // OFF: the program ends through its own way out, and nothing is left open.
  click(f.ExitProgram);
  EXPECT_EQ(programEnds, 1);
  EXPECT_EQ(openDialog(), QString());
  EXPECT_EQ(messages.shown.size(), messagesSeen) << "OFF showed a message";
  form.reset();
}

// The holdover pages sit on the screen as every other page does: where the
// main menu sits, not higher by the window's menu bar.
TEST_F(WalkThrough, HoldoverPagesSitWhereTheMainMenuSits) {
  Form1& f = *form;
  shotPrefix = QStringLiteral("placement_");
  const QPoint menuAt = f.NewFirstFrame->mapTo(&f, QPoint());
  fromMenu(f.HOTCalculate, "holdover_season_placed", [&] { return f.holdover.seasonPage->HOT; });
  EXPECT_EQ(f.holdover.seasonPage->HOT->mapTo(&f, QPoint()), menuAt);
  click(f.holdover.seasonPage->Command1[0]);
  stop("holdover_inputs_placed", f.holdover.inputPage->HOT);
  EXPECT_EQ(f.holdover.inputPage->HOT->mapTo(&f, QPoint()), menuAt);
}

// The airport list's runway frame draws its caption itself: no label of its
// own repeats it, one line over the other.
TEST_F(WalkThrough, AirportListShowsTheRunwayFrameCaptionOnce) {
  Form1& f = *form;
  shotPrefix = QStringLiteral("caption_");
  fromMenu(f.AccessButton10, "field_conditions", [&] { return f.performance->weatherPage->FirstFrame; });
  key(kWalkRwy);
  stop("airport_list", f.performance->airportSelectPage->AirportSelect);
  const QFrame* runways = f.performance->airportSelectPage->Frame5;
  ASSERT_EQ(runways->accessibleName(), "Available Rwy (ft)");
  for (const QLabel* label : runways->findChildren<QLabel*>())
    EXPECT_NE(label->text(), runways->accessibleName()) << label->objectName().toStdString();
}

}  // namespace
}  // namespace xev
