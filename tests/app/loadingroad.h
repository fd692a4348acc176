// The demo program driven as a crew drives it to a loading and the figures
// computed with it: the weight and balance from the main menu (men seated,
// tanks and bags typed, the summary with a burn), the field conditions
// typed on the keypad, the performance pages to the results, the fuel
// loading page, the station defaults and the aircraft set-up. Clicks, bezel
// keys, the keypad and typing only; nothing calls a handler.
#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <vector>

#include "app/aircraftselectpage.h"
#include "app/companyinfopage.h"
#include "weightbalance/weightbalancefeature.h"
#include "app/alertpopuppage.h"
#include "app/startupfixture.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/perfresultspage.h"
#include "performance/inputs/weatherpage.h"
#include "platform/flexgrid.h"
#include "ui/forecolor.h"
#include "ui/programprinter.h"
#include "weightbalance/fuelcalcpage.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/paxpage.h"
#include "weightbalance/summarypage.h"
#include "weightbalance/wbcalcpage.h"

namespace xev::testing {

enum RoadKey {
  kRoadMain = 0, kRoadFuel = 3, kRoadBags = 4, kRoadSave = 6, kRoadBack = 7, kRoadCalc = 8, kRoadPrint = 9,
  kRoadEmail = 10, kRoadNext = 13, kRoadEnter = 14,
};

// A trip's weight and balance: men seated (row, cabin column), station
// weights typed on the fuel and bag pages (row 1..5 to text), a burn.
struct TripEntries {
  std::vector<std::pair<int, int>> men;
  std::vector<std::pair<int, QString>> tanks;
  std::vector<std::pair<int, QString>> bags;
  QString burn;
};

// N303XJ as the crew loads it: two men in the club seats, 2500 lb in the
// wings and 1200 lb in the fuselage tank, 300 lb in the tail cone, a burn of
// 1500 lb (takeoff weight 14920 lb, landing weight 13420 lb in winter).
inline TripEntries n303xjTrip() { return {{{1, 1}, {1, 3}}, {{1, "2500"}, {2, "1200"}}, {{3, "300"}}, "1500"}; }

// The field of the sequence: wind 240 at 10 kt, 15 C (dew point 5), 29.92,
// 500 ft, level, 6500 ft of runway 24.
inline QStringList fieldEntries() { return {"240", "10", "15", "5", "2992", "500", "0", "6500", "24"}; }

// The column of a station box typed on the set-up pages.
enum class SetUpColumn { Weight, Arm };

class LoadingRoad : public StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    startOnWholeDemo();
    QDir().mkpath(printed());
    setPrintToPdfFolder(printed());
    messages.shown.clear();
  }
  void TearDown() override {
    setPrintToPdfFolder({});
    StartupFixture::TearDown();
  }
  QString printed() const { return program.path() + "/printed"; }
  int jobsPrinted() const { return int(QDir(printed()).entryList({"job-*.pdf"}, QDir::Files).size()); }
  QString lastJob() const { return QString("%1/job-%2.pdf").arg(printed()).arg(jobsPrinted()); }

  void click(QWidget* w, QPoint at = {}) { QTest::mouseClick(w, Qt::LeftButton, {}, at); }
  void key(int index) { click(form->NavButton[std::size_t(index)]); }
  void keypad(const QString& digits) {
    for (QChar c : digits) {
      const int index = c == QLatin1Char('.') ? 10 : c.digitValue();
      ASSERT_GE(index, 0) << c.toLatin1();
      click(form->NumButton[std::size_t(index)]);
    }
  }
  // What a box holds typed over, as the crew selects it and types.
  void typeOver(QLineEdit* box, const QString& keys) {
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(isShown(box)) << box->objectName().toStdString();
    click(box);
    box->selectAll();
    QTest::keyClicks(box, keys);
  }
  bool lit(int index) const { return foreColor(form->NavButton[std::size_t(index)]) != kVbWindowText; }

  void toMainMenu() {
    if (!isShown(form->NewFirstFrame)) key(kRoadMain);
  }

  // User Information: Meters ticked and saved.
  void metricUnits() {
    toMainMenu();
    click(form->AccessButton0);
    ASSERT_TRUE(isShown(form->companyInfoPage->CompanyInfo));
    QCheckBox* meters = form->companyInfoPage->Check1[1];
    if (!meters->isChecked()) click(meters);
    key(kRoadSave);
    ASSERT_EQ(form->st.settings.MetricUnits, 1);
  }

  // The aircraft picked on the selection page and saved.
  void selectAircraft(const QString& name) {
    toMainMenu();
    click(form->Button4450);
    QListWidget* list = form->aircraftSelectPage->List2;
    const auto rows = list->findItems(name, Qt::MatchStartsWith);
    ASSERT_EQ(rows.size(), 1) << name.toStdString();
    list->scrollToItem(rows.front());
    click(list->viewport(), list->visualItemRect(rows.front()).center());
    key(kRoadSave);
    ASSERT_EQ(form->st.aircraft.currentName(), name);
  }

  void clickSeat(int row, int col) {
    FlexGrid& g = *form->weightBalance->paxPage->SeatsGrid;
    g.setTopRow(0);
    click(g.viewport(), g.visualItemRect(g.item(row, col)).center());
  }

  // The trip weight and balance from the main menu to its summary.
  void weightAndBalance(const TripEntries& t) {
    toMainMenu();
    click(form->Button1320);
    ASSERT_TRUE(isShown(form->weightBalance->paxPage->Pax));
    click(form->LeftSide[0]);  // male
    for (const auto& [row, col] : t.men) clickSeat(row, col);
    key(kRoadNext);  // the person stations
    key(kRoadFuel);
    for (const auto& [row, text] : t.tanks) typeOver(form->weightBalance->wbCalcPage->txtStaWgt[std::size_t(row)], text);
    key(kRoadBags);
    for (const auto& [row, text] : t.bags) typeOver(form->weightBalance->wbCalcPage->txtStaWgt[std::size_t(row)], text);
    key(kRoadNext);  // the summary
    ASSERT_TRUE(isShown(summary().WBFrame));
    if (!t.burn.isEmpty()) typeOver(summary().Text3, t.burn);
  }

  // The summary from the main menu: the seat map, Next, Next.
  void summaryAgain() {
    toMainMenu();
    click(form->Button1320);
    key(kRoadNext);
    key(kRoadNext);
    ASSERT_TRUE(isShown(summary().WBFrame));
  }

  // The field conditions typed from the main menu, then Next to the
  // departure page, the configuration, the inputs and the results.
  void takeoffResults(const QStringList& entries = fieldEntries()) {
    toMainMenu();
    click(form->AccessButton10);
    ASSERT_TRUE(isShown(form->performance->weatherPage->FirstFrame));
    click(form->performance->weatherPage->WindDirection);
    for (const QString& e : entries) {
      keypad(e);
      key(kRoadEnter);
    }
    for (int page = 0; page < 4; ++page) key(kRoadNext);
    ASSERT_TRUE(isShown(form->performance->perfResultsPage->PerfFrame)) << messages.texts().join(" | ").toStdString();
  }

  // Main, Performance, Next and Next: computed again on the conditions the
  // pages hold.
  void performanceAgain() {
    toMainMenu();
    click(form->AccessButton11);
    key(kRoadNext);
    key(kRoadNext);
    ASSERT_TRUE(isShown(form->performance->perfResultsPage->PerfFrame)) << messages.texts().join(" | ").toStdString();
  }

  // On the configuration page: the segment key pressed until it reads
  // `segment` ("Takeoff", "InFlight", "Landing").
  void segmentKeyTo(const QString& segment) {
    ConfigurationPage& config = *form->performance->configurationPage;
    ASSERT_TRUE(isShown(config.Main));
    for (int i = 0; i < 3 && config.Seg[0]->text() != segment; ++i) click(config.Seg[0]);
    ASSERT_EQ(config.Seg[0]->text(), segment);
  }
  // Main, Performance, the segment key to `segment`, Next to the inputs.
  void inputsFor(const QString& segment) {
    toMainMenu();
    click(form->AccessButton11);
    ASSERT_NO_FATAL_FAILURE(segmentKeyTo(segment));
    key(kRoadNext);
    ASSERT_TRUE(isShown(form->performance->perfInputsPage->Chart4Frame)) << messages.texts().join(" | ").toStdString();
  }

  // Calc on the results, the chooser's item that begins with `weight`.
  void planFuel(const QString& weight) {
    key(kRoadCalc);
    ASSERT_TRUE(isShown(form->weightBalance->fuelCalcPage->FuelCalc));
    pickFuelWeight(weight);
  }
  // On the fuel page, the chooser's item that begins with `weight`, picked.
  void pickFuelWeight(const QString& weight) {
    FuelCalcPage& fuel = *form->weightBalance->fuelCalcPage;
    for (int i = 0; i < fuel.Combo1->count(); ++i) {
      if (!fuel.Combo1->itemText(i).startsWith(weight)) continue;
      fuel.Combo1->setCurrentIndex(i);
      emit fuel.Combo1->activated(i);
      return;
    }
    FAIL() << "no item " << weight.toStdString();
  }

  // The station defaults or the aircraft set-up from the main menu, Next to
  // page `page` of it, a box typed over, Save.
  void setUpEntry(QPushButton* entry, int nexts, SetUpColumn column, int row, const QString& text) {
    toMainMenu();
    click(entry);
    for (int i = 0; i < nexts; ++i) key(kRoadNext);
    WBCalcPage& page = *form->weightBalance->wbCalcPage;
    typeOver(column == SetUpColumn::Arm ? page.txtStaArm[std::size_t(row)] : page.txtStaWgt[std::size_t(row)], text);
    key(kRoadSave);
  }

  SummaryControls& summary() { return form->weightBalance->summaryPage->c; }
  PerfResultsPage& results() { return *form->performance->perfResultsPage; }
  // The value the results grid shows for a row name, or for the row whose
  // name begins with `name` and a blank or a bracket ("T/O Dist(16400 max)").
  QString gridValue(const QString& name) {
    FlexGrid& g = *results().PerformGrid;
    for (int r = 0; r < g.Rows(); ++r) {
      const QString row = g.TextMatrix(r, 0);
      if (row == name || row.startsWith(name + "(") || row.startsWith(name + " "))
        return g.TextMatrix(r, 1).trimmed();
    }
    return QStringLiteral("<no %1>").arg(name);
  }
  QString grossWeightBox() {
    const int g = form->st.perf.params.GrossWeightSlot;
    return g >= 0 ? form->performance->perfInputsPage->TCondition[std::size_t(g)]->text() : QStringLiteral("<no gross weight>");
  }
  QString perfAlertLine() { return form->alertPage->AlertMessage[1]->text(); }

  // The inputs page's row captioned `caption` in the current chart set: its
  // slot (-1 for none), its box (null for none), its text.
  int inputSlot(const QString& caption) {
    const PerfInputsPage& inputs = *form->performance->perfInputsPage;
    for (int i = 0; i < kInputRows; ++i)
      if (inputs.rowOfChartSet(i) && inputs.LCondition[std::size_t(i)]->text() == caption) return i;
    return -1;
  }
  QLineEdit* inputRow(const QString& caption) {
    const int slot = inputSlot(caption);
    return slot >= 0 ? form->performance->perfInputsPage->TCondition[std::size_t(slot)] : nullptr;
  }
  QString inputRowText(const QString& caption) {
    QLineEdit* box = inputRow(caption);
    return box ? box->text() : "<no row " + caption + ">";
  }
  // The page of rows holding the box, paged to with the side arrows.
  void showInputRow(QLineEdit* box) {
    for (int arrow : {5, 0})  // the lower arrow, then the upper
      if (!isShown(box)) click(form->RightSide[std::size_t(arrow)]);
    ASSERT_TRUE(isShown(box));
  }
  // The row typed over as the crew types it, on its page of rows.
  void typeInputRow(const QString& caption, const QString& text) {
    QLineEdit* box = inputRow(caption);
    ASSERT_NE(box, nullptr) << caption.toStdString();
    ASSERT_NO_FATAL_FAILURE(showInputRow(box));
    ASSERT_NO_FATAL_FAILURE(typeOver(box, text));
  }
};

}  // namespace xev::testing
