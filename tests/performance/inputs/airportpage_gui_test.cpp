// The airport page on the demo departure files, started as the program
// starts: the airport box's key filter, the runway list of an airport, the
// runway pick and the keys the page lights. Nothing here fetches a report:
// the page stays hidden while its airport changes, as at start-up.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "ui/forecolor.h"
#include "ui/navprofile.h"
#include "app/startupfixture.h"
#include "performance/inputs/airportselectpage.h"
#include "performance/inputs/weatherentries.h"
#include "performance/inputs/weatherpage.h"
#include "platform/webpane.h"

namespace xev::testing {
namespace {

// Each test starts the program afresh on the demo files, then keeps the airport page and the
// weather page for the test to drive.
class AirportPage : public StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    copyAllDemo();
    // The departure airport-identifier file and the runway record file are copied by name after
    // the whole demo set; the airport list and runway lists below are read from them.
    for (const char* name : {"EVuroDPid.qtz", "EVuroDP.qtz"}) copyDemo(name);
    // start() must follow the copies, since start-up already lists the airports and loads the home
    // airport's runways.
    start();
    // Both page pointers exist only once start() has built the form.
    page = form->performance->airportSelectPage;
    weather = form->performance->weatherPage;
  }
  // The weather page's boxes in the order wind, OAT, dew point, altimeter,
  // elevation, slope, length, number.
  QStringList weatherBoxes() const {
    // Nine texts, wind direction and speed first, in the same order as AcceptCase::boxes, so a
    // whole page compares in one EXPECT_EQ.
    QStringList texts;
    for (const QLineEdit* box : {weather->WindDirection, weather->WindSpeed, weather->OAT, weather->DP,
                                 weather->Barometric, weather->Elevation, weather->Slope, weather->RLength,
                                 weather->RNumber})
      texts << box->text();
    return texts;
  }
  // Every box gets "7" and the altimeter "30.01", so a test can tell which boxes Accept or Close
  // rewrote, emptied or left alone.
  void fillWeatherBoxes() {
    for (QLineEdit* box : {weather->WindDirection, weather->WindSpeed, weather->OAT, weather->DP, weather->Elevation,
                           weather->Slope, weather->RLength, weather->RNumber})
      box->setText("7");
    weather->Barometric->setText("30.01");
  }
  // Row texts from top to bottom, so list order is checked too.
  QStringList listed(const QListWidget* list) const {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
  }
  AirportSelectPage* page = nullptr;
  WeatherPage* weather = nullptr;
};

// Exactly one AirportID box and one List3 exist in the whole form, and both sit inside the
// AirportSelect frame.
TEST_F(AirportPage, HoldsTheWindowsOnlyAirportBoxAndList) {
  EXPECT_EQ(page->AirportID->parentWidget(), page->AirportSelect);
  EXPECT_EQ(page->List3->parentWidget(), page->AirportSelect);
  EXPECT_EQ(form->findChildren<QLineEdit*>("AirportID").size(), 1);
  EXPECT_EQ(form->findChildren<QListWidget*>("List3").size(), 1);
}

TEST_F(AirportPage, StartUpListsTheAirportsAndLoadsTheHomeAirportsRunways) {
  EXPECT_EQ(listed(page->List3), (QStringList{"KXYZ", "KXVA", "KXWB", "CXQE"}));
  EXPECT_EQ(page->AirportID->text(), "KXYZ");
  // The home airport's records lie apart in the file: all of them, in file order.
  EXPECT_EQ(listed(page->List1), (QStringList{"09L", "27R", "4"}));
  EXPECT_TRUE(page->AirportSelect->isHidden());
  EXPECT_EQ(page->Label9->text(), "METAR");
}

TEST_F(AirportPage, TypedLowerCaseLettersBecomeUpperCase) {
  page->AirportID->clear();
  QTest::keyClicks(page->AirportID, "kx9-b");
  EXPECT_EQ(page->AirportID->text(), "KX9-B");
}

// Three characters are too few for an airport: the label keeps "METAR", no runways load, and the
// keys lit lack A6, which the runway-pick test below shows with a four-character airport.
TEST_F(AirportPage, ShortIdentifierShowsNoReportLoadsNoRunwaysAndLightsTheNoAirportKeys) {
  page->AirportSelect->show();
  page->AirportID->setText("KXY");
  EXPECT_EQ(page->Label9->text(), "METAR");
  EXPECT_EQ(page->List1->count(), 0);
  EXPECT_EQ(form->st.shell.NavCodeString, "A1B6B7C2C3");
  for (int key : {0, 12, 13, 15, 16}) EXPECT_EQ(foreColor(form->NavButton[std::size_t(key)]), kVbYellow) << key;
  EXPECT_EQ(foreColor(form->NavButton[kNavKeyEnter]), kVbWindowText);
}

// With "KX" a click in the airport list leaves the typed text alone; with a full four-character
// identifier the click replaces it and loads that airport's runways.
TEST_F(AirportPage, ClickingAnAirportLoadsItsRunwaysOnlyWithAFourCharacterIdentifier) {
  page->AirportID->setText("KX");
  page->List3->setCurrentRow(1);  // KXVA
  EXPECT_EQ(page->AirportID->text(), "KX");
  EXPECT_EQ(page->List1->count(), 0);

  page->AirportID->setText("KXYZ");
  page->List3->setCurrentRow(2);  // KXWB
  EXPECT_EQ(page->AirportID->text(), "KXWB");
  EXPECT_EQ(listed(page->List1), (QStringList{"04", "22"}));
}

// The list already holds KXYZ's three runways from start-up.
TEST_F(AirportPage, ReopeningTheSameAirportKeepsItsRunwaysWithoutReadingTheFile) {
  ASSERT_EQ(page->List1->count(), 3);
  // A file that could no longer be read would empty the list if it were read.
  form->files.channel(form->st.departure.DPFNum).close();
  page->List3_Click();
  EXPECT_EQ(listed(page->List1), (QStringList{"09L", "27R", "4"}));
}

TEST_F(AirportPage, AnIdentifierOutsideTheListHasNoRunwaysAndStaysAsTyped) {
  // Row -1 means no airport is selected in the list.
  page->List3->setCurrentRow(-1);  // as the shown page leaves it for an unlisted airport
  page->AirportID->setText("KQQQ");
  page->List3_Click();
  EXPECT_EQ(page->List1->count(), 0);
  EXPECT_EQ(page->AirportID->text(), "KQQQ");
}

// Row 1 is 27R; Label10[4] and Label10[5] show its two lengths, and picking the runway adds C1 to
// the key code, which clearing the runway box removes again.
TEST_F(AirportPage, PickingARunwayShowsItsLengthsAndLightsAccept) {
  page->AirportSelect->show();
  page->List1->setCurrentRow(1);
  EXPECT_EQ(page->RunwayID->text(), "27R");
  EXPECT_EQ(page->Label10[4]->text(), "12500");
  EXPECT_EQ(page->Label10[5]->text(), "12000");
  EXPECT_EQ(form->st.shell.NavCodeString, "A1A6B6B7C1C2C3");
  page->RunwayID->clear();
  EXPECT_EQ(form->st.shell.NavCodeString, "A1A6B6B7C2C3");
}

// "KXW" is a different, shorter identifier: the picked runway, the runway list and the
// found-report flag are all reset.
TEST_F(AirportPage, ChangingTheAirportForgetsTheRunwayAndTheReport) {
  page->List1->setCurrentRow(0);
  page->MetarFound = 1;
  page->AirportID->setText("KXW");
  EXPECT_TRUE(page->RunwayID->text().isEmpty());
  EXPECT_EQ(page->List1->count(), 0);
  EXPECT_EQ(page->MetarFound, 0);
}

// ExitArptSelect(0) closes the page, puts "ENTER" back and lights the weather page's keys, while
// the airport identifier stays.
TEST_F(AirportPage, LeavingRestoresTheEnterKeyAndTheWeatherKeys) {
  form->NavButton[kNavKeyEnter]->setText("Accept");
  page->AirportSelect->show();
  page->ExitArptSelect(0);
  EXPECT_TRUE(page->AirportSelect->isHidden());
  EXPECT_EQ(form->NavButton[kNavKeyEnter]->text(), "ENTER");
  EXPECT_EQ(form->st.shell.NavCodeString, "A1A2B7C1C3");
  EXPECT_EQ(page->AirportID->text(), "KXYZ");
}

struct AcceptCase {
  const char* name;
  // With -1 no row is picked and typedRunway is typed into the runway box instead.
  int runwayRow;         // -1: none picked
  const char* typedRunway;
  const char* metar;
  QStringList boxes;     // wind, OAT, dew point, altimeter, elevation, slope, length, number
};

// Lets the test framework print a failing case by its name rather than as raw bytes.
std::ostream& operator<<(std::ostream& os, const AcceptCase& c) { return os << c.name; }

class Accept : public AirportPage, public ::testing::WithParamInterface<AcceptCase> {};

// Order matters: the boxes are filled first, then the runway and report are set, then
// ExitArptSelect(1) accepts, so each box shows whether Accept wrote it.
TEST_P(Accept, CopiesTheRunwayAndDecodesTheReport) {
  const AcceptCase& c = GetParam();
  fillWeatherBoxes();
  page->List1->setCurrentRow(c.runwayRow);
  if (c.runwayRow < 0) page->RunwayID->setText(c.typedRunway);
  page->Label9->setText(c.metar);
  page->ExitArptSelect(1);
  EXPECT_EQ(weatherBoxes(), c.boxes);
}

// A Q group keeps its hectopascal number ("1013"), an A group becomes inches ("29.92"), and a
// slope of zero shows as "NA".
INSTANTIATE_TEST_SUITE_P(
    Cases, Accept,
    ::testing::Values(
        AcceptCase{"RunwayWithSlopeAndAReport", 0, "", "KXYZ 141253Z 27015G25KT 10SM M05/M10 A2992 RMK AO2",
                   {"270", "15", "-05", "-10", "29.92", "5280", "0.4", "12500", "09"}},
        AcceptCase{"RunwayWithoutSlopeAndAOneCharacterName", 2, "", "KXYZ 141253Z 27015KT 9999 24/18 Q1013",
                   {"270", "15", "24", "18", "1013", "5280", "NA", "8000", "4"}},
        // Emptied boxes would be a runway at sea level: they keep what they
        // hold (the crew is told, see airportfiles_gui_test).
        AcceptCase{"NoRunwayPickedLeavesTheRunwayBoxes", -1, "31", "KXYZ 141253Z 27015KT 24/18 A2992",
                   {"270", "15", "24", "18", "29.92", "7", "7", "7", "7"}},
        AcceptCase{"LabelWithoutAReportLeavesTheWeatherAlone", 0, "", "Searching earlier data",
                   {"7", "7", "7", "7", "30.01", "5280", "0.4", "12500", "09"}},
        AcceptCase{"MissingGroupsClearTheirBoxes", 0, "", "LRBM 262100Z AUTO VRB02KT 9999 FEW060 ///// Q////",
                   {"", "", "", "", "", "5280", "0.4", "12500", "09"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Hectopascals are stored as inches: 1013 / 1013.2 * 29.92 gives about 29.914 for Altimeter, while
// the box keeps "1013" and the label reads "hP".
TEST_F(AirportPage, HectopascalReportIsLabelledAsSuchOnTheWeatherPage) {
  page->Label9->setText("EXYZ 141250Z 36008KT 9999 15/10 Q1013");
  page->ExitArptSelect(1);
  EXPECT_EQ(weather->Barometric->text(), "1013");
  EXPECT_EQ(weather->baroLabel->text(), "hP");
  EXPECT_NEAR(form->st.perf.env.Altimeter, 1013 / 1013.2 * 29.92, 1e-4);
}

// Closing empties only the four runway boxes, keeps the weather boxes, re-enables FirstFrame and
// leaves the airport page's identifier, runway and report as they were.
TEST_F(AirportPage, CloseEmptiesTheRunwayBoxesAndKeepsTheAirportPage) {
  fillWeatherBoxes();
  page->List1->setCurrentRow(0);
  page->Label9->setText("KXYZ 141253Z 27015KT 24/18 A2992");
  weather->FirstFrame->setEnabled(false);
  page->ExitArptSelect(0);
  EXPECT_EQ(weatherBoxes(), (QStringList{"7", "7", "7", "7", "30.01", "", "", "", ""}));
  EXPECT_EQ(page->AirportID->text(), "KXYZ");
  EXPECT_EQ(page->RunwayID->text(), "09L");
  EXPECT_EQ(page->Label9->text(), "KXYZ 141253Z 27015KT 24/18 A2992");
  EXPECT_TRUE(weather->FirstFrame->isEnabled());
}

// ExitArptSelect(2) writes the airport, quoted, into XEVPassword.qtz and shows NewFirstFrame.
TEST_F(AirportPage, MakeDefaultStoresTheAirportAsHomeAirport) {
  page->AirportID->setText("KXVA");
  page->ExitArptSelect(2);
  EXPECT_TRUE(read(programFile("XEVPassword.qtz")).contains("\"KXVA\""));
  EXPECT_FALSE(form->NewFirstFrame->isHidden());
}

// The browser is also reachable by name through the form's control registry.
TEST_F(AirportPage, TheBrowserIsHiddenUntilAPageIsLoadedForReading) {
  EXPECT_TRUE(page->WebBrowser2->isHidden());
  EXPECT_EQ(form->controls.widget("WebBrowser2"), page->WebBrowser2);
}

}  // namespace
}  // namespace xev::testing

namespace xev::testing {
namespace {

// A runway file naming parallel runways as real files do ("4L", "04L"),
// and runways of one digit: it reads whole, and Accept copies the runway's
// number, which the weather page takes.
class ParallelRunways : public StartupFixture {};

// One airport with five runways named with and without a leading zero and with a side letter; each
// record is written in the same field layout with the same elevation.
TEST_F(ParallelRunways, ReadWholeAndGiveTheRunwayNumber) {
  copyAllDemo();
  write(programFile("EVuroDPid.qtz"), "\"0x00000000\",\"0x0000\",\"KXYZ\"\r\n");
  QByteArray runways;
  for (const char* id : {"4L", "04L", "9", "36R", "22C"})
    runways += QByteArray("\"0x00000000\",\"0x0000\",\"KXYZ\",5280,\"") + id + "\",8000,0.2,\"NONE\",0,0,7600,0,0\r\n";
  write(programFile("EVuroDP.qtz"), runways);
  start();
  // An empty problem text means the runway file was read without complaint.
  EXPECT_EQ(form->st.departure.runwayFileProblem, "");
  AirportSelectPage& page = *form->performance->airportSelectPage;
  WeatherPage& weather = *form->performance->weatherPage;
  // The expected number drops the side letter and any leading zero: "04L" gives 4, "36R" gives 36.
  const std::vector<std::pair<QString, int>> cases = {{"4L", 4}, {"04L", 4}, {"9", 9}, {"36R", 36}, {"22C", 22}};
  ASSERT_EQ(page.List1->count(), int(cases.size()));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].first.toStdString());
    // Accept hides the page, so it is shown again before each pick.
    page.AirportSelect->show();
    page.List1->setCurrentRow(int(i));
    ASSERT_EQ(page.RunwayID->text(), cases[i].first);
    page.ExitArptSelect(1);
    // Only the runway number and length come from the weather page; wind, altimeter and
    // temperatures are fixed valid values so that any refusal can only concern the runway.
    WeatherEntries entries;
    entries.RNumber = weather.RNumber->text();
    entries.RLength = weather.RLength->text();
    entries.WindSpeed = entries.WindDirection = "0";
    entries.Barometric = "29.92";
    entries.OAT = "15";
    entries.DP = "5";
    const WeatherValues values = weatherValues(entries);
    EXPECT_FALSE(values.refusal.has_value()) << values.refusal->message.toStdString();
    EXPECT_EQ(values.RwyNumber, cases[i].second);
    EXPECT_EQ(weather.Elevation->text(), "5280");
  }
  // No message shown during the run names the runway file.
  EXPECT_TRUE(messages.texts().filter("EVuroDP.qtz").isEmpty()) << messages.texts().join(" | ").toStdString();
}

}  // namespace
}  // namespace xev::testing
