// Every kind of file the demo ships, damaged five ways (empty, random bytes,
// cut at half, a record of junk in place of a sound one, its first record
// cut after its first field), and one field at a time: every number field
// of one record holding a word ("abc"), a number beyond any ("1e400") or
// nothing ("", where the field is not optional), the rest of the file
// whole, as a hand edit leaves it. In a copy of the whole demo the real
// window starts on, the crew takes the road that reads the file, and the
// window names the file once (a message box, or the page's own note where
// the page says what it is missing) with the value at fault, never as an
// error number, shows no figure made from it, and goes on. The whole file,
// undamaged, reads on the same road without a word about it, as does a
// field the kind reads past or takes empty. The files the program writes
// itself, there but not to be read, are named as well, and kept from the
// saves that would replace them. Last, files as a company may well write
// them (numbers quoted, texts bare) give the demo's figures.
#include <QComboBox>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <cctype>
#include <functional>
#include <map>

#include <sys/stat.h>

#include "app/aircraftselectpage.h"
#include "weightbalance/weightbalancefeature.h"
#include "app/crewkeys.h"
#include "app/startupfixture.h"
#include "comms/linksmenupage.h"
#include "comms/linkssetuppage.h"
#include "comms/mailsetuppage.h"
#include "datafiles/channel.h"
#include "deicing/holdoverinputpage.h"
#include "deicing/holdoverresultpage.h"
#include "deicing/holdoverseasonpage.h"
#include "performance/inputs/airportselectpage.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/departurepage.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/perfresultspage.h"
#include "performance/inputs/weatherpage.h"
#include "platform/flexgrid.h"
#include "risk/fratpage.h"
#include "risk/riskpage.h"
#include "support/crewinputs.h"
#include "support/fixtures.h"
#include "ui/forecolor.h"
#include "ui/navprofile.h"
#include "weightbalance/paxpage.h"
#include "weightbalance/summarypage.h"
#include "weightbalance/tankeringpage.h"
#include "weightbalance/wbcalcpage.h"

namespace xev::testing {
namespace {

constexpr int kFuelKey = 3, kCalcKey = 8, kNextKey = 13;

// ---- the damages ----------------------------------------------------------------------

enum class Damage { Whole, Empty, RandomBytes, CutAtHalf, JunkRecord, FirstRecordCut, OneField };

const char* damageName(Damage d) {
  switch (d) {
    case Damage::Whole: return "Whole";
    case Damage::Empty: return "Empty";
    case Damage::RandomBytes: return "RandomBytes";
    case Damage::CutAtHalf: return "CutAtHalf";
    case Damage::JunkRecord: return "JunkRecord";
    case Damage::FirstRecordCut: return "FirstRecordCut";
    case Damage::OneField: return "OneField";
  }
  return "";
}

// A record of junk: letters where numbers go, a control character, an empty
// field and a byte that is no text, with the record prefix in front as every
// record has it.
const QByteArray kJunkRecord = "\"0x00000000\",\"0x0000\",\"junk\",\"?\x01\",abc,,\"\xff\",-x,\"1e400\"";

// The middle record of the file replaced by junk (the only record of a
// one-record file), so that a reader that stops early meets it too.
QByteArray withJunkRecord(const QByteArray& whole) {
  QList<QByteArray> lines = whole.split('\n');
  std::vector<int> records;
  for (int i = 0; i < lines.size(); ++i)
    if (lines[i].trimmed().startsWith("\"0x00000000\"")) records.push_back(i);
  if (records.empty()) return whole + kJunkRecord + "\r\n";
  lines[records[records.size() / 2]] = kJunkRecord + "\r";
  return lines.join('\n');
}

// The file cut at its half, moved back to fall inside a line: a cut at a
// record's end leaves a shorter file of whole records, which no reader can
// tell from a file written that way (a list of fewer seats, a table of
// fewer bands).
QByteArray cutInsideARecord(const QByteArray& whole) {
  auto lineEnd = [](char c) { return c == '\r' || c == '\n'; };
  qsizetype n = whole.size() / 2;
  while (n > 1 && (lineEnd(whole[n - 1]) || lineEnd(whole[n]))) --n;
  return whole.left(n);
}

// What a field takes besides a number: nothing more (a word, a number
// beyond any or nothing there is damage); nothing as well, which the
// kind's field table gives a meaning (a step count of 0, "derive it");
// anything, since the kind reads the field past (an index file's page, X,
// Y and Z).
enum class FieldTakes { Number, NumberOrEmpty, Anything };

// The file's first record cut after its first field, the records after it
// whole: read from the separator after that field, as the reading protocol
// steps back onto it, the second record would stand in the first's place.
QByteArray withFirstRecordCut(const QByteArray& whole) {
  QList<QByteArray> lines = whole.split('\n');
  for (QByteArray& line : lines) {
    const QByteArray t = line.trimmed();
    if (t.isEmpty() || t.startsWith("\"#")) continue;
    bool quoted = false;
    qsizetype end = 0;
    while (end < line.size() && (quoted || (line[end] != ',' && line[end] != '\r'))) {
      if (line[end] == '"') quoted = !quoted;
      ++end;
    }
    line = line.left(end) + (line.endsWith('\r') ? "\r" : "");
    break;
  }
  return lines.join('\n');
}

// A number field of a record: its item in the record's line (from 1, the
// record prefix counted), whether it may be empty (an empty seat cell, no
// curve label, points not given, the automatic screen fit: no case is made
// of it empty), the record it is looked for in (the first line holding
// `record`; the middle record without), and what else it takes: a file
// whose field holds what it takes reads as the whole file does.
struct NumberField {
  int item = 0;
  bool optional = false;
  const char* record = nullptr;
  FieldTakes takes = FieldTakes::Number;
};

bool takesText(const NumberField& field, const char* text) {
  return field.takes == FieldTakes::Anything || (field.takes == FieldTakes::NumberOrEmpty && *text == 0);
}

// The item at `item` (from 1) of a record line replaced by `text`, written
// as the item it replaces was: between quotes when it was quoted, bare
// otherwise. Commas inside quotes belong to their item.
QByteArray withItem(const QByteArray& line, int item, const QByteArray& text) {
  qsizetype from = 0;
  for (int n = 1; n < item; ++n) {
    bool quoted = false;
    while (from < line.size() && (quoted || line[from] != ',')) {
      if (line[from] == '"') quoted = !quoted;
      ++from;
    }
    ++from;  // the comma
  }
  qsizetype to = from;
  bool quoted = false;
  while (to < line.size() && (quoted || (line[to] != ',' && line[to] != '\r'))) {
    if (line[to] == '"') quoted = !quoted;
    ++to;
  }
  const bool wasQuoted = from < line.size() && line[from] == '"';
  return line.left(from) + (wasQuoted ? '"' + text + '"' : text) + line.mid(to);
}

// The file with one number field of one record holding `text`.
QByteArray withOneField(const QByteArray& whole, const NumberField& field, const QByteArray& text) {
  QList<QByteArray> lines = whole.split('\n');
  std::vector<int> records;
  for (int i = 0; i < lines.size(); ++i) {
    const QByteArray t = lines[i].trimmed();
    if (t.isEmpty() || t.startsWith("\"#")) continue;
    if (field.record && !lines[i].contains(field.record)) continue;
    records.push_back(i);
  }
  if (records.empty()) return whole;
  const int at = field.record ? records.front() : records[records.size() / 2];
  lines[at] = withItem(lines[at], field.item, text);
  return lines.join('\n');
}

QByteArray damaged(const QByteArray& whole, Damage d, quint32 seed) {
  switch (d) {
    case Damage::Whole:
    case Damage::OneField: return whole;
    case Damage::Empty: return {};
    case Damage::RandomBytes: return randomBytes(seed, 900);
    case Damage::CutAtHalf: return cutInsideARecord(whole);
    case Damage::JunkRecord: return withJunkRecord(whole);
    case Damage::FirstRecordCut: return withFirstRecordCut(whole);
  }
  return whole;
}

// ---- the window and the crew's roads --------------------------------------------------

class CrewRoads;

// One kind of file: the demo file damaged, the aircraft the crew flies, the
// road that reads it, and what the page must not show.
struct FileKind {
  const char* name;
  const char* file;  // relative to the demo folder
  const char* aircraft;
  std::function<void(CrewRoads&)> road;
  std::function<void(CrewRoads&)> noFigure;
  // The page's own note, where the page names what it is missing.
  std::function<QString(CrewRoads&)> note = {};
  bool needsWebServer = false;
  // For a file the program writes itself: the road that has it write the
  // file whole, taken on a first window before the damage; and, after the
  // road on the damaged file, the check that the crew's save wrote it whole
  // again.
  std::function<void(CrewRoads&)> prepare = {};
  std::function<void(const QByteArray&)> writtenWhole = {};
};

// What one field holds in a OneField damage.
struct FieldText {
  const char* name;
  const char* text;
};
const FieldText kFieldTexts[] = {{"Word", "abc"}, {"BeyondADouble", "1e400"}, {"Nothing", ""}};

struct DamageCase {
  FileKind kind;
  Damage damage;
  NumberField field = {};
  FieldText text = {};
};

std::string caseName(const DamageCase& c) {
  std::string name = std::string(c.kind.name) + "_" + damageName(c.damage);
  if (c.damage == Damage::OneField) {
    name += "_Item" + std::to_string(c.field.item);
    if (c.field.record) {
      std::string record;
      for (const char* p = c.field.record; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) record += *p;
      name += "Of" + record;
    }
    name += std::string("_") + c.text.name;
  }
  return name;
}

// A failing row names itself, not its bytes.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << caseName(c); }

class CrewRoads : public StartupFixture {
 public:
  Form1& f() { return *form; }
  using StartupFixture::programFile;
  using StartupFixture::write;

  void click(QWidget* w, QPoint at = {}) { QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at); }
  void key(int index) { QTest::mouseClick(form->NavButton[std::size_t(index)], Qt::LeftButton); }
  void toMainMenu() {
    if (!isShown(form->NewFirstFrame)) key(kNavKeyMain);
  }
  void keypad(const QString& digits) {
    for (QChar c : digits) {
      const int index = c == QLatin1Char('.') ? 10 : c == QLatin1Char('-') ? 11 : c.digitValue();
      if (index >= 0) click(form->NumButton[std::size_t(index)]);
    }
  }
  void typeOver(QLineEdit* box, const QString& keys) {
    if (box == nullptr || !isShown(box)) return;
    click(box);
    box->selectAll();
    QTest::keyClicks(box, keys);
  }
  void selectAircraft(const QString& name) {
    if (form->st.aircraft.currentName() == name) return;
    toMainMenu();
    click(form->Button4450);
    QListWidget* list = form->aircraftSelectPage->List2;
    const auto rows = list->findItems(name, Qt::MatchStartsWith);
    if (rows.size() != 1) return;  // not listed: the damaged list is the file under test
    list->setCurrentItem(rows.front());
    key(kNavKeySave);
  }

  // Field Conditions typed on the keypad (wind 240/10, 15 C, dew point 5,
  // 29.92, 500 ft, level, 6500 ft of runway 24), then Next to the departure
  // page, the configuration, the inputs and the results, as far as the
  // pages let the crew go.
  void takeoffResults(bool procedure = false) {
    toMainMenu();
    click(form->AccessButton10);
    if (!isShown(form->performance->weatherPage->FirstFrame)) return;
    click(form->performance->weatherPage->WindDirection);
    for (const char* e : {"240", "10", "15", "5", "2992", "500", "0", "6500", "24"}) {
      keypad(e);
      key(kNavKeyEnter);
    }
    key(kNextKey);  // the departure page
    if (procedure) {
      // A departure procedure's climb of 320 ft/NM up to 9000 ft: the
      // takeoff path is computed against it.
      typeOver(form->performance->departurePage->FtNMGradient, "320");
      typeOver(form->performance->departurePage->DPtop, "9000");
    }
    for (int page = 0; page < 3; ++page) key(kNextKey);
  }
  // The results grid's rows that show a number.
  QStringList resultFigures() {
    QStringList out;
    if (!isShown(form->performance->perfResultsPage->PerfFrame)) return out;
    const FlexGrid& g = *form->performance->perfResultsPage->PerformGrid;
    for (int r = 0; r < g.Rows(); ++r)
      if (hasNumber(g.TextMatrix(r, 1))) out << g.TextMatrix(r, 0) + "=" + g.TextMatrix(r, 1);
    return out;
  }
  QString resultRow(const QString& name) {
    if (!isShown(form->performance->perfResultsPage->PerfFrame)) return {};
    const FlexGrid& g = *form->performance->perfResultsPage->PerformGrid;
    for (int r = 0; r < g.Rows(); ++r)
      if (g.TextMatrix(r, 0).startsWith(name)) return g.TextMatrix(r, 1);
    return {};
  }

  // The weight and balance from the main menu: a man in a club seat, 2000 lb
  // in the first tank, Next to the summary.
  void weightAndBalance(bool seatMapArrows = false) {
    toMainMenu();
    click(form->Button1320);
    if (seatMapArrows && isShown(form->weightBalance->paxPage->Pax)) {
      // The arrows beside the seat map make its print larger and smaller.
      click(form->RightSide[0]);
      click(form->RightSide[5]);
    }
    if (isShown(form->weightBalance->paxPage->Pax)) {
      click(form->LeftSide[0]);  // male
      // A damaged layout leaves the map without a row to scroll to or a
      // seat to click.
      FlexGrid& g = *form->weightBalance->paxPage->SeatsGrid;
      if (g.Rows() > 1) g.setTopRow(0);
      if (QTableWidgetItem* seat = g.Rows() > 1 ? g.item(1, 1) : nullptr)
        click(g.viewport(), g.visualItemRect(seat).center());
      key(kNextKey);
    }
    if (!isShown(form->weightBalance->wbCalcPage->WBCalcFrame)) return;
    key(kFuelKey);
    typeOver(form->weightBalance->wbCalcPage->txtStaWgt[1], "2000");
    key(kNextKey);
  }
  bool summaryShown() { return isShown(form->weightBalance->summaryPage->c.WBFrame); }
  // The figures the summary's CG block shows: of the CGs, and of the limits
  // unless `cgs` alone are asked for.
  QStringList summaryFigures(bool limits = true) {
    QStringList out;
    if (!summaryShown()) return out;
    const SummaryControls& c = form->weightBalance->summaryPage->c;
    std::vector<int> labels{cgblock::TakeoffCG, cgblock::LandingCG};
    if (limits) labels.insert(labels.end(), {cgblock::TakeoffLimits, cgblock::LandingLimits});
    for (int i : labels)
      if (isFigure(c.Label5[std::size_t(i)]->text())) out << c.Label5[std::size_t(i)]->text();
    return out;
  }
  QStringList summaryLimits() {
    QStringList out;
    if (!summaryShown()) return out;
    const SummaryControls& c = form->weightBalance->summaryPage->c;
    for (int i : {cgblock::TakeoffLimits, cgblock::LandingLimits})
      if (isFigure(c.Label5[std::size_t(i)]->text())) out << c.Label5[std::size_t(i)]->text();
    return out;
  }
  // Where the summary says why it shows no CG or limits: the takeoff limits
  // and the CG's tip.
  QString summaryNote() {
    if (!summaryShown()) return {};
    const SummaryControls& c = form->weightBalance->summaryPage->c;
    return c.Label5[cgblock::TakeoffLimits]->text() + " | " + c.Label5[cgblock::TakeoffCG]->toolTip();
  }

  // Tankering on the first Mach and flight level, 2 hours at 12000 lb, Calc
  // (the prices not yet typed: Calc is lit by the time and the weight).
  void tankering() {
    toMainMenu();
    click(form->Button1946);
    TankeringPage& t = *form->weightBalance->tankeringPage;
    if (!isShown(t.Tankering)) return;
    t.FlightTime->setText("2");
    t.MTOW->setText("12000");
    key(kCalcKey);
  }

  // Risk Assess, trip T1 leg 1, Next: the questionnaire scored.
  void riskLeg() {
    toMainMenu();
    click(form->RiskButton);
    RiskPage& trip = *form->risk.tripPage;
    trip.Text9[0]->setText("T1");
    trip.Text9[1]->setText("1");
    key(kNextKey);
  }

  // riskLeg, then the duty limit (line 4) and the duty hours at arrival
  // (line 5) typed on the grid, 16 each: no duty hours left, so the
  // computed line 6 scores and the total is looked up for its approval.
  void riskLegAnswered() {
    riskLeg();
    FRATPage& frat = *form->risk.fratPage;
    if (!isShown(frat.FRATGrid)) return;
    for (int line : {4, 5}) {
      frat.FRATGrid->setRow(line);
      frat.FRATGrid->setCol(1);
      for (char k : {'1', '6'}) frat.FRATGrid_KeyPress(k);
    }
    frat.FRATGrid->setCol(0);
    frat.FRATGrid->setRow(2);
    frat.FRATGrid_Click();  // the typed value completed
  }

  // On the risk page built by riskLeg: a tick for line 2 (the captain new
  // in type), then Save, which writes the leg's answer file.
  void tickAndSaveLeg() {
    if (!isShown(form->risk.fratPage->FRATGrid)) return;
    form->risk.fratPage->FRATGrid->setRow(2);
    form->risk.fratPage->FRATGrid->setCol(1);
    form->risk.fratPage->FRATGrid_Click();
    key(kNavKeySave);
  }

  // Hold Over Time, Agree, Type I, the demo fluid, 100/0, Active Frost,
  // -4 C, Next: the table 1-000-100-00.
  void holdover() {
    toMainMenu();
    click(form->HOTCalculate);
    HoldoverSeasonPage& season = *form->holdover.seasonPage;
    if (!isShown(season.Command1[0])) return;
    click(season.Command1[0]);
    HoldoverInputPage& in = *form->holdover.inputPage;
    if (!isShown(in.DeiceOAT)) return;
    click(in.Option1[0]);
    pick(in.DeiceBrand, 0);
    click(in.DeiceMix[1]);
    const int frost = in.DeiceCond->findText("Active Frost");
    if (frost >= 0) pick(in.DeiceCond, frost);
    typeOver(in.DeiceOAT, "-4");
    key(kNextKey);
  }
  static void pick(QComboBox* box, int i) {
    if (i < 0 || i >= box->count()) return;
    box->setCurrentIndex(i);
    emit box->activated(i);
  }

  // Field Conditions, then Rwy: the airport page.
  void airportPage() {
    toMainMenu();
    click(form->AccessButton10);
    setForeColor(form->NavButton[kNavKeyRwy], kVbYellow);
    form->NavButton_Click(kNavKeyRwy);
  }

  static bool hasNumber(const QString& text) { return text.contains(QRegularExpression("[0-9]")); }
  // A figure: digits without words ("285.5", "284.8 - 302."); a text that
  // says why there is none ("Tank 1: XJ100_Mnt1.qtz is damaged ...") is not.
  static bool isFigure(const QString& text) { return hasNumber(text) && !text.contains(QRegularExpression("[A-Za-z]")); }
};

class DamagedFiles : public CrewRoads, public ::testing::WithParamInterface<DamageCase> {};

// ---- the kinds ------------------------------------------------------------------------

bool onlyDemoAircraft(CrewRoads& t) {
  const QStringList known = {"", "N101XJ", "N202XT", "N303XJ"};
  for (const QString& name : t.f().st.aircraft.ACName)
    if (!known.contains(name)) return false;
  return true;
}

std::vector<FileKind> fileKinds() {
  auto nothingMore = [](CrewRoads&) {};
  auto noResults = [](CrewRoads& t) { EXPECT_EQ(t.resultFigures(), QStringList{}); };
  auto noSummaryFigure = [](CrewRoads& t) { EXPECT_EQ(t.summaryFigures(), QStringList{}); };
  auto noTankeringTable = [](CrewRoads& t) { EXPECT_FALSE(isShown(t.f().weightBalance->tankeringPage->GridTankered)); };
  auto tankerNote = [](CrewRoads& t) { return t.f().weightBalance->tankeringPage->TankerMessage->text(); };
  auto scorePending = [](CrewRoads& t) {
    if (!isShown(t.f().risk.fratPage->RiskScore)) return;
    EXPECT_EQ(t.f().risk.fratPage->RiskScore->text(), "Pending");
    EXPECT_EQ(t.f().risk.fratPage->RiskApproval->text(), "Pending");
  };
  auto noHoldoverTime = [](CrewRoads& t) {
    if (!t.f().controls.shown("HOT", 1)) return;
    for (QLabel* l : t.f().holdover.resultPage->Label22) EXPECT_FALSE(CrewRoads::hasNumber(l->text())) << l->text().toStdString();
  };
  auto startUp = [](CrewRoads&) {};
  auto seatNote = [](CrewRoads& t) { return t.f().weightBalance->paxPage->SeatNote->text(); };
  auto summaryNote = [](CrewRoads& t) { return t.summaryNote(); };
  // Every line a record the program writes, none of the junk.
  auto recordsOnly = [](const QByteArray& bytes) {
    EXPECT_FALSE(bytes.isEmpty());
    for (const QByteArray& line : bytes.split('\n')) {
      if (!line.trimmed().isEmpty()) {
        EXPECT_TRUE(line.startsWith("\"0x00000000\",\"0x0000\"")) << line.toStdString();
      }
    }
    EXPECT_FALSE(bytes.contains("junk"));
  };
  auto mailPage = [](CrewRoads& t) {
    t.toMainMenu();
    t.click(t.f().AccessButton6);
  };
  return {
      {"CompanySettings", "CIinfo.qtz", "", startUp,
       [](CrewRoads& t) { EXPECT_TRUE(isShown(t.f().NewFirstFrame)); }},
      {"SettingsPassword", "XEVPassword.qtz", "", startUp,
       [](CrewRoads& t) { EXPECT_TRUE(isShown(t.f().NewFirstFrame)); }},
      // No aircraft but the demo's, and no blank or junk row to choose.
      {"AircraftList", "ACInfo.qtz", "", startUp,
       [](CrewRoads& t) {
         EXPECT_TRUE(onlyDemoAircraft(t));
         const QListWidget* list = t.f().aircraftSelectPage->List2;
         for (int row = 0; row < list->count(); ++row)
           EXPECT_FALSE(list->item(row)->text().startsWith('\t')) << "a blank row";
       }},
      {"AirportList", "EVuroDPid.qtz", "", [](CrewRoads& t) { t.airportPage(); },
       [](CrewRoads& t) { EXPECT_EQ(t.f().performance->airportSelectPage->List3->count(), 0); }, {}, true},
      {"RunwayFile", "EVuroDP.qtz", "", [](CrewRoads& t) { t.airportPage(); },
       [](CrewRoads& t) {
         EXPECT_EQ(t.f().performance->airportSelectPage->List1->count(), 0);
         EXPECT_EQ(t.f().performance->airportSelectPage->Label10[4]->text(), "");
       },
       {}, true},
      {"ChartDirectory", "XEVCharts_XJ100.qtz", "N101XJ", [](CrewRoads& t) { t.takeoffResults(); }, noResults},
      {"ChartPoints", "XJ100_01.qtz", "N101XJ", [](CrewRoads& t) { t.takeoffResults(); },
       [](CrewRoads& t) { EXPECT_FALSE(CrewRoads::hasNumber(t.resultRow("T/O Dist"))); }},
      {"ObstacleRanges", "XEV_ObsRange_XJ100.qtz", "N101XJ", [](CrewRoads& t) { t.takeoffResults(true); },
       nothingMore},
      {"WBDefinition", "XEV_AC_N101XJ.qtz", "N101XJ", [](CrewRoads& t) { t.weightAndBalance(); },
       noSummaryFigure},
      // No seat to click: nobody is seated, and the cabin shows no row.
      {"SeatLayout", "XEVSO_N101XJ.qtz", "N101XJ", [](CrewRoads& t) { t.weightAndBalance(true); },
       [](CrewRoads& t) {
         EXPECT_EQ(t.f().st.wb.pax.PaxWeight, 0);
         EXPECT_EQ(t.f().st.wb.pax.PaxCount, 0);
         EXPECT_EQ(t.f().weightBalance->paxPage->SeatsGrid->Rows(), 0);
       },
       seatNote},
      {"SeatArms", "XEVSA_N101XJ.qtz", "N101XJ", [](CrewRoads& t) { t.weightAndBalance(); }, noSummaryFigure,
       seatNote},
      {"RemovableSeatArms", "XEVXA_N202XT.qtz", "N202XT", [](CrewRoads& t) { t.weightAndBalance(); },
       noSummaryFigure, seatNote},
      {"RemovableSeatWeights", "XEVXW_N202XT.qtz", "N202XT", [](CrewRoads& t) { t.weightAndBalance(); },
       noSummaryFigure, seatNote},
      // Written by the program when the crew leaves the seat map: the man
      // seated on the first window is in it.
      {"SeatAssignments", "XEVSD_N101XJ.qtz", "N101XJ", [](CrewRoads& t) { t.weightAndBalance(); },
       [](CrewRoads& t) { EXPECT_LE(t.f().st.wb.pax.PaxCount, 1); }, seatNote, false,
       [](CrewRoads& t) { t.weightAndBalance(); }, recordsOnly},
      // The CG is the loading's own; no limits and no verdict on it come
      // from the envelope.
      {"Envelope", "XJ100_CG.qtz", "N101XJ", [](CrewRoads& t) { t.weightAndBalance(); },
       [](CrewRoads& t) {
         EXPECT_TRUE(t.summaryShown());
         EXPECT_EQ(t.summaryLimits(), QStringList{});
         for (int item : {4, 5}) EXPECT_NE(t.f().st.shell.WBAlert[std::size_t(item)], 1) << item;
       },
       summaryNote},
      // N303XJ's tanks take their moments from the tables (N101XJ's have arms).
      {"FuelMoments", "XJ100_Mnt1.qtz", "N303XJ", [](CrewRoads& t) { t.weightAndBalance(); },
       [](CrewRoads& t) {
         EXPECT_TRUE(t.summaryShown());
         EXPECT_EQ(t.summaryFigures(), QStringList{});
       },
       summaryNote},
      {"FuelFlowMachIndex", "XJ100_FFindex.qtz", "N101XJ", [](CrewRoads& t) { t.tankering(); },
       noTankeringTable, tankerNote},
      {"FuelFlowLevelIndex", "XJ100_FF70index.qtz", "N101XJ", [](CrewRoads& t) { t.tankering(); },
       noTankeringTable, tankerNote},
      {"FuelFlowTable", "XJ100_FF70330.qtz", "N101XJ", [](CrewRoads& t) { t.tankering(); }, noTankeringTable,
       tankerNote},
      {"RiskQuestionnaire", "FRAT.qtz", "", [](CrewRoads& t) { t.riskLegAnswered(); }, scorePending},
      {"RiskRanges", "C1.qtz", "", [](CrewRoads& t) { t.riskLegAnswered(); }, scorePending},
      // The score comes from the questionnaire and its range tables and
      // stands; no approval, nor its mail recipient, comes from the damage.
      {"RiskApprovals", "FRATResult.qtz", "", [](CrewRoads& t) { t.riskLegAnswered(); },
       [](CrewRoads& t) {
         ASSERT_TRUE(isShown(t.f().risk.fratPage->RiskScore));
         EXPECT_EQ(t.f().risk.fratPage->RiskScore->text(), "10");
         EXPECT_EQ(t.f().risk.fratPage->RiskApproval->text(), "Pending");
         EXPECT_EQ(t.f().st.risk.RiskMailTo, "");
       }},
      // Written by the program when the crew saves a leg (T1, leg 1): the
      // tick saved on the first window is in it. Saving again writes it
      // whole.
      {"LegAnswers", "RA-T1-1.qtz", "",
       [](CrewRoads& t) {
         t.riskLeg();
         t.key(kNavKeySave);
       },
       [](CrewRoads& t) {
         ASSERT_TRUE(isShown(t.f().risk.fratPage->FRATGrid));
         for (int line = 1; line <= 60; ++line)
           EXPECT_EQ(t.f().st.risk.lines[line].FRATAnswer, "") << line;
       },
       {}, false,
       [](CrewRoads& t) {
         t.riskLeg();
         t.tickAndSaveLeg();
         EXPECT_EQ(t.f().st.risk.lines[2].FRATAnswer, "1");
       },
       [](const QByteArray& bytes) {
         // A record a row: the row, then the type code, time and answer quoted.
         static const QRegularExpression kRecord(R"(^[0-9]+,"[^"]*","[^"]*","[^"]*"\r?$)");
         EXPECT_FALSE(bytes.isEmpty());
         for (const QByteArray& line : bytes.split('\n')) {
           if (line.trimmed().isEmpty()) continue;
           EXPECT_TRUE(kRecord.match(QString::fromUtf8(line)).hasMatch()) << line.toStdString();
         }
         EXPECT_FALSE(bytes.contains("junk"));
       }},
      {"HoldoverSeason", "HOT/3-000-000-00.qtz", "", [](CrewRoads& t) { t.holdover(); }, noHoldoverTime},
      {"FluidList", "HOT/Type_1.qtz", "", [](CrewRoads& t) { t.holdover(); }, noHoldoverTime},
      {"HoldoverTable", "HOT/1-000-100-00.qtz", "", [](CrewRoads& t) { t.holdover(); }, noHoldoverTime},
      {"MailService", "MailService.qtz", "", mailPage, nothingMore},
      // Written by the program when the crew saves the mail settings.
      {"MailSettings", "WBmail.qtz", "", mailPage, nothingMore, {}, false,
       [](CrewRoads& t) {
         t.write(t.programFile("WBmail.qtz"),
                 "\"0x00000000\",\"0x0000\",\"smtp.example.com\",\"crew@example.com\",\"secret\","
                 "\"crew@example.com\",\"ops@example.com\",\"\",\"-5\",\"465\"\r\n");
       }},
      {"Links", "Links.qtz", "",
       [](CrewRoads& t) {
         t.toMainMenu();
         t.click(t.f().AccessButton5);
       },
       nothingMore},
  };
}

// The number fields of one record of each kind, by the kind's name. Text
// fields (names, captions, curve labels of the fuel-flow indexes, holdover
// times) and the items a reader ignores (a runway's procedure data) are
// not among them.
std::vector<NumberField> numberFieldsOf(const std::string& kind) {
  static const std::map<std::string, std::vector<NumberField>> fields = {
      // Fields 4, 40, 41 and 44 to 48 of the one record; field 4 is written
      // empty in the shared copy.
      {"CompanySettings", {{6, true}, {42}, {43}, {46}, {47}, {48}, {49}, {50}}},
      // A record's number; the screen-fit factors (empty: automatic).
      {"SettingsPassword", {{3, false, ",4,"}, {4, true, ",5,"}, {4, true, ",6,"}}},
      // The running number is read and ignored.
      {"AircraftList", {{3, false, nullptr, FieldTakes::Anything}}},
      // Elevation, takeoff run, slope, landing distance.
      {"RunwayFile", {{4}, {6}, {7}, {11}}},
      // Chart number, step count (empty: 0, derived from the axes),
      // segment, runway condition, flap, ice.
      {"ChartDirectory", {{3}, {6, false, nullptr, FieldTakes::NumberOrEmpty}, {17}, {18}, {19}, {20}}},
      // Page, X, Y, Z; the curve labels are numbers or empty.
      {"ChartPoints", {{3}, {4}, {5}, {6}, {7, true}, {8, true}}},
      {"ObstacleRanges", {{3}, {4}, {5}, {6}, {7}}},
      // The basic weight and its arm, a standard passenger weight. An empty
      // basic weight is the definition being made, named as a whole.
      {"WBDefinition", {{5, true, "\"W1\""}, {6, false, "\"W1\""}, {5, false, "\"P2\""}}},
      {"SeatLayout", {{3}}},
      // The row, and its four arms (an empty cell is no seat).
      {"SeatArms", {{3}, {5, true}, {6, true}, {7, true}, {8, true}}},
      {"RemovableSeatArms", {{3}, {5, true}, {6, true}, {7, true}, {8, true}}},
      {"RemovableSeatWeights", {{3}, {5, true}, {6, true}, {7, true}, {8, true}}},
      // The row, and its four seats (an empty seat is nobody).
      {"SeatAssignments", {{3}, {5, true}, {6, true}, {7, true}, {8, true}}},
      // Point, weight, CG.
      {"Envelope", {{3}, {4}, {5}}},
      {"FuelMoments", {{3}, {4}}},
      // Page, ISA deviation, weight, fuel flow: an index reads them past,
      // a table its page.
      {"FuelFlowMachIndex", {{3, false, nullptr, FieldTakes::Anything}, {4, false, nullptr, FieldTakes::Anything},
                             {5, false, nullptr, FieldTakes::Anything}, {6, false, nullptr, FieldTakes::Anything}}},
      {"FuelFlowLevelIndex", {{3, false, nullptr, FieldTakes::Anything}, {4, false, nullptr, FieldTakes::Anything},
                              {5, false, nullptr, FieldTakes::Anything}, {6, false, nullptr, FieldTakes::Anything}}},
      {"FuelFlowTable", {{3, false, nullptr, FieldTakes::Anything}, {4}, {5}, {6}}},
      // The line, its yes- and no-points (empty: none); the two lines a
      // computed line subtracts.
      {"RiskQuestionnaire", {{3}, {6, true}, {7, true}, {10, false, "\"C1\""}}},
      {"RiskRanges", {{3}, {4}, {5}}},
      {"RiskApprovals", {{3}, {4}}},
      // The row of a record (no record prefix).
      {"LegAnswers", {{1}}},
      {"HoldoverSeason", {{3}, {4}}},
      {"FluidList", {{5}}},
      {"HoldoverTable", {{3}, {4}}},
  };
  const auto it = fields.find(kind);
  return it == fields.end() ? std::vector<NumberField>{} : it->second;
}

std::vector<DamageCase> damageCases() {
  std::vector<DamageCase> out;
  for (const FileKind& k : fileKinds()) {
    for (Damage d :
         {Damage::Whole, Damage::Empty, Damage::RandomBytes, Damage::CutAtHalf, Damage::JunkRecord, Damage::FirstRecordCut})
      out.push_back({k, d});
    for (const NumberField& f : numberFieldsOf(k.name))
      for (const FieldText& t : kFieldTexts)
        if (*t.text || !f.optional) out.push_back({k, Damage::OneField, f, t});
  }
  return out;
}

// Whether a message names the value at fault: the text quoted as messages
// quote it, or an empty field as empty.
bool namesTheValue(const QString& message, const QString& text) {
  if (text.isEmpty()) return message.contains("empty") || message.contains("\"\"");
  return message.contains("\"" + text + "\"") || message.contains("(\"" + text + "\")");
}

TEST_P(DamagedFiles, IsNamedOnceAndGivesNoFigure) {
  const DamageCase& c = GetParam();
  const QString file = QString::fromLatin1(c.kind.file);
  const QString fileName = QFileInfo(file).fileName();
  if (c.kind.needsWebServer) {
    const int port = testfixtures::port("http");
    if (port == 0) GTEST_SKIP() << "the web server fixture is not running (run through ctest)";
    const QString server = QStringLiteral("http://127.0.0.1:%1").arg(port);
    write(programFile("XEVWeb.ini"), ("[Web]\nMetarServer=" + server + "\nPortalServer=" + server + "\n").toUtf8());
  }
  copyWholeDemo();
  if (c.kind.prepare) {
    start();
    activate(*form);
    if (*c.kind.aircraft) selectAircraft(QString::fromLatin1(c.kind.aircraft));
    c.kind.prepare(*this);
    form.reset();
    messages.shown.clear();
  }
  const QByteArray whole = read(programFile(file));
  ASSERT_FALSE(whole.isEmpty()) << file.toStdString();
  QByteArray bytes = damaged(whole, c.damage, quint32(qHash(file)));
  if (c.damage == Damage::OneField) {
    bytes = withOneField(whole, c.field, c.text.text);
    ASSERT_NE(bytes, whole) << "no record holds item " << c.field.item;
  }
  write(programFile(file), bytes);
  start();
  activate(*form);
  if (*c.kind.aircraft) selectAircraft(QString::fromLatin1(c.kind.aircraft));
  c.kind.road(*this);

  const QStringList boxes = messages.texts().filter(fileName);
  const QString note = c.kind.note ? c.kind.note(*this) : QString();
  // No content of a file, damaged or not, ever surfaces as an error number.
  EXPECT_EQ(messages.texts().filter(QRegularExpression("Err = \\d+")), QStringList{});
  if (c.damage == Damage::Whole || (c.damage == Damage::OneField && takesText(c.field, c.text.text))) {
    // The whole file reads as it always did: no word about it.
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(" | ").toStdString();
    EXPECT_FALSE(note.contains(fileName)) << note.toStdString();
    EXPECT_EQ(messages.texts().filter(QRegularExpression("Subscript out of range|Err = \\d+")), QStringList{});
    return;
  }
  // One box names it; or the page alone says so in its note.
  const bool named = boxes.size() == 1 || (boxes.isEmpty() && note.contains(fileName));
  EXPECT_TRUE(named) << "boxes: " << messages.texts().join(" | ").toStdString() << "\nnote: " << note.toStdString();
  // One field at fault is named with what it holds, beside its record.
  if (c.damage == Damage::OneField && named) {
    const QString said = boxes.size() == 1 ? boxes[0] : note;
    EXPECT_TRUE(namesTheValue(said, QString::fromLatin1(c.text.text))) << said.toStdString();
  }
  // Nor does the damage surface as an error of the program's own.
  EXPECT_EQ(messages.texts().filter(QRegularExpression("Subscript out of range|Err = 9\\b")), QStringList{});
  c.kind.noFigure(*this);
  if (c.kind.writtenWhole) c.kind.writtenWhole(read(programFile(file)));
}

INSTANTIATE_TEST_SUITE_P(KindAndDamage, DamagedFiles, ::testing::ValuesIn(damageCases()),
                         [](const auto& info) { return caseName(info.param); });


// ---- files there but not to be read -----------------------------------------------------

// How a file the program reads and later writes stands when the crew's road
// reads it: as the program left it, deleted, refused to the user (a seam
// refuses the open: the suite may run as root, whom no file mode keeps
// out), or a folder in its place.
enum class Standing { Readable, Missing, Refused, Folder };

const char* standingName(Standing s) {
  switch (s) {
    case Standing::Readable: return "Readable";
    case Standing::Missing: return "Missing";
    case Standing::Refused: return "Refused";
    case Standing::Folder: return "Folder";
  }
  return "";
}

// One kind of file the program reads and later writes whole: the road that
// has the program write it first (for one the demo does not ship), the road
// that reads it, the save after it, and the words of the reading ("The
// <what> <path> cannot be read") and of a save that leaves it.
struct RewrittenKind {
  const char* name;
  const char* file;  // in the program folder
  std::function<void(CrewRoads&)> prepare;
  std::function<void(CrewRoads&)> read;
  std::function<void(CrewRoads&)> save;
  const char* what;
  const char* notSaved;
  // Where the page, not a box, names it.
  std::function<QString(CrewRoads&)> note = {};
};

struct UnreadableCase {
  RewrittenKind kind;
  Standing standing;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.kind.name << "_" << standingName(c.standing); }

std::vector<RewrittenKind> rewrittenKinds() {
  // A key of the main menu, pressed from the main menu.
  auto fromMainMenu = [](QPushButton* Form1::*button) {
    return [button](CrewRoads& t) {
      t.toMainMenu();
      t.click(t.f().*button);
    };
  };
  // `text` typed into the box, then Save.
  auto typeAndSave = [](std::function<QLineEdit*(Form1&)> box, const char* text) {
    return [box, text](CrewRoads& t) {
      t.typeOver(box(t.f()), text);
      t.key(kNavKeySave);
    };
  };
  return {
      {"MailSettings", "WBmail.qtz",
       [](CrewRoads& t) {
         t.write(t.programFile("WBmail.qtz"),
                 "\"0x00000000\",\"0x0000\",\"smtp.example.com\",\"crew@example.com\",\"secret\","
                 "\"crew@example.com\",\"ops@example.com\",\"\",\"-5\",\"465\"\r\n");
       },
       fromMainMenu(&Form1::AccessButton6),
       typeAndSave([](Form1& f) { return f.comms.mailSetupPage->receiver_text; }, "dispatch@example.org"),
       "mail settings file", "The mail settings were not saved. "},
      // Setup Links from the library, a caption typed.
      {"Links", "Links.qtz", {}, fromMainMenu(&Form1::AccessButton5),
       [typeAndSave](CrewRoads& t) {
         t.click(t.f().comms.websiteMenuPage->Command14[WebsiteMenuPage::kSetupLinksButton]);
         typeAndSave([](Form1& f) { return f.comms.setupLinksPage->LinkLabel[0]; }, "Ops Wiki")(t);
       },
       "user links file", "The links were not saved. "},
      // The aircraft's set-up pages, the basic weight's arm typed.
      {"WBDefinition", "XEV_AC_N101XJ.qtz", {}, fromMainMenu(&Form1::AccessButton1),
       typeAndSave([](Form1& f) { return f.weightBalance->wbCalcPage->txtStaArm[1]; }, "287.5"),
       "weight and balance definition", "The weight and balance definition was not saved. "},
      // Read when the seat map opens, written when the crew leaves it.
      {"SeatAssignments", "XEVSD_N101XJ.qtz", [](CrewRoads& t) { t.weightAndBalance(); },
       fromMainMenu(&Form1::Button1320),
       [](CrewRoads& t) {
         t.click(t.f().LeftSide[0]);  // male
         FlexGrid& g = *t.f().weightBalance->paxPage->SeatsGrid;
         if (QTableWidgetItem* seat = g.Rows() > 1 ? g.item(1, 1) : nullptr)
           t.click(g.viewport(), g.visualItemRect(seat).center());
         t.key(kNextKey);
       },
       "seat assignments file", "The seat assignments were not saved. ",
       [](CrewRoads& t) { return t.f().weightBalance->paxPage->SeatNote->text(); }},
      // Trip T1, leg 1: read when its page is built, written by Save.
      {"LegAnswers", "RA-T1-1.qtz",
       [](CrewRoads& t) {
         t.riskLeg();
         t.tickAndSaveLeg();
       },
       [](CrewRoads& t) { t.riskLeg(); }, [](CrewRoads& t) { t.tickAndSaveLeg(); }, "leg answer file",
       "The answers of this leg were not saved. "},
  };
}

std::vector<UnreadableCase> unreadableCases() {
  std::vector<UnreadableCase> out;
  for (const RewrittenKind& k : rewrittenKinds())
    for (Standing s : {Standing::Readable, Standing::Missing, Standing::Refused, Standing::Folder})
      out.push_back({k, s});
  return out;
}

class FilesNotToBeRead : public CrewRoads, public ::testing::WithParamInterface<UnreadableCase> {
 protected:
  void TearDown() override {
    setOpenRefusalForTests({});
    CrewRoads::TearDown();
  }
  static ino_t inodeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
  }
  // What names the file now: the boxes shown since the last clear, or the
  // page's note.
  QStringList naming(const RewrittenKind& kind, const QString& fileName) {
    QStringList out = messages.texts().filter(fileName);
    if (kind.note && kind.note(*this).contains(fileName)) out << kind.note(*this);
    return out;
  }
};

// A file the program reads and later writes, there but not to be read (no
// rights to it, a folder in its place): its reading names it once with its
// path and why, as the settings files are named, never as an error number;
// nothing is taken from it; the save that would replace it says it was not
// made and why, and the file stays as it was, its content and its inode.
// Once its rights are mended, the page read again and the save replace it.
// The guards: the same road on the file as the program left it, and on no
// file at all, is today's: no word about it, and the save writes it.
TEST_P(FilesNotToBeRead, IsNamedOnceAndNoSaveReplacesIt) {
  const UnreadableCase& c = GetParam();
  const QString path = programFile(c.kind.file);
  const QString fileName = QString::fromLatin1(c.kind.file);
  copyWholeDemo();
  if (c.kind.prepare) {
    start();
    activate(*form);
    c.kind.prepare(*this);
    form.reset();
  }
  ASSERT_TRUE(QFileInfo(path).isFile()) << fileName.toStdString();
  if (c.standing == Standing::Missing || c.standing == Standing::Folder) {
    ASSERT_TRUE(QFile::remove(path));
  }
  if (c.standing == Standing::Folder) {
    ASSERT_TRUE(QDir().mkdir(path));
  }
  if (c.standing == Standing::Refused)
    setOpenRefusalForTests([path](const QString& p) { return QFileInfo(p) == QFileInfo(path); });
  const QByteArray before = read(path);
  const ino_t inodeBefore = inodeOf(path);

  messages.shown.clear();
  start();
  activate(*form);
  c.kind.read(*this);
  EXPECT_EQ(messages.texts().filter(QRegularExpression("Err = \\d+")), QStringList{});
  const QStringList named = naming(c.kind, fileName);
  messages.shown.clear();
  c.kind.save(*this);
  const QStringList saveSaid = messages.texts().filter(fileName);

  if (c.standing == Standing::Readable || c.standing == Standing::Missing) {
    // Today's: no word about the file, and the save writes it anew.
    EXPECT_EQ(named, QStringList{});
    EXPECT_EQ(saveSaid, QStringList{});
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_NE(inodeOf(path), inodeBefore);
    return;
  }
  const QString why = c.standing == Standing::Refused ? "Permission denied" : "Is a directory";
  const QString reading = "The " + QString::fromLatin1(c.kind.what) + " " + path + " cannot be read (" + why + ").";
  ASSERT_EQ(named.size(), 1) << messages.texts().join(" | ").toStdString();
  EXPECT_TRUE(named[0].contains(reading)) << named[0].toStdString();
  EXPECT_TRUE(named[0].contains("No save replaces the file until it has been read; have its owner or rights mended."))
      << named[0].toStdString();
  ASSERT_EQ(saveSaid.size(), 1) << messages.texts().join(" | ").toStdString();
  EXPECT_TRUE(saveSaid[0].startsWith(QString::fromLatin1(c.kind.notSaved) + path + " could not be read when "))
      << saveSaid[0].toStdString();
  EXPECT_TRUE(saveSaid[0].contains(", so this save does not replace it: what it holds would be lost. Have its owner or "
                                   "rights mended, then "))
      << saveSaid[0].toStdString();
  if (c.standing == Standing::Folder) {
    EXPECT_TRUE(QFileInfo(path).isDir());
    return;
  }
  EXPECT_EQ(read(path), before);
  EXPECT_EQ(inodeOf(path), inodeBefore);

  // The rights mended: the page read again takes the file, and its save
  // replaces it without a word.
  setOpenRefusalForTests({});
  messages.shown.clear();
  c.kind.read(*this);
  c.kind.save(*this);
  EXPECT_EQ(messages.texts().filter(fileName), QStringList{});
  EXPECT_NE(inodeOf(path), inodeBefore);
}

INSTANTIATE_TEST_SUITE_P(KindAndStanding, FilesNotToBeRead, ::testing::ValuesIn(unreadableCases()),
                         [](const auto& info) {
                           return std::string(info.param.kind.name) + "_" + standingName(info.param.standing);
                         });


// ---- plausible company files ------------------------------------------------------------

// The items of a record line as written, quotes kept; commas inside quotes
// belong to their item.
QList<QByteArray> lineItems(const QByteArray& line) {
  QList<QByteArray> items{QByteArray()};
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted)
      items << QByteArray();
    else
      items.back() += c;
  }
  return items;
}

// A file as a company's own tools may write it: every bare field (the
// numbers) between quotes, every text that holds no comma, quote or edge
// blank bare; comments as they are.
QByteArray asCompanyWritesIt(const QByteArray& whole) {
  QList<QByteArray> lines = whole.split('\n');
  for (QByteArray& line : lines) {
    const bool cr = line.endsWith('\r');
    const QByteArray text = cr ? line.chopped(1) : line;
    if (text.trimmed().isEmpty() || text.trimmed().startsWith("\"#")) continue;
    QList<QByteArray> items = lineItems(text);
    for (QByteArray& item : items) {
      const bool quoted = item.size() >= 2 && item.startsWith('"') && item.endsWith('"');
      const QByteArray inner = quoted ? item.mid(1, item.size() - 2) : item;
      const bool canStandBare = !inner.contains(',') && !inner.contains('"') && inner.trimmed() == inner;
      item = quoted ? (canStandBare ? inner : item) : '"' + item + '"';
    }
    line = items.join(',') + (cr ? "\r" : "");
  }
  return lines.join('\n');
}

// Items `from` to `to` (from 1) of every record line holding `text`.
QByteArray withItems(const QByteArray& whole, int from, int to, const QByteArray& text) {
  QList<QByteArray> lines = whole.split('\n');
  for (QByteArray& line : lines)
    if (line.startsWith("\"0x00000000\""))
      for (int item = from; item <= to; ++item) line = withItem(line, item, text);
  return lines.join('\n');
}

// The step count of the chart directory's "Takeoff Path" record ("0": derived
// from its axes) written as `text`.
QByteArray withPathStepCount(const QByteArray& whole, const QByteArray& text) {
  QList<QByteArray> lines = whole.split('\n');
  for (QByteArray& line : lines)
    if (line.contains("\"Takeoff Path\"")) line = withItem(line, 6, text);
  return lines.join('\n');
}

// The first record line's item `item` holding "abc" (a word where the
// reader takes a number: the damaged twin of a plausible file).
QByteArray withWordIn(const QByteArray& whole, int item) {
  return withOneField(whole, {item, false, "\"0x00000000\""}, "abc");
}

using FileChange = std::pair<const char*, std::function<QByteArray(const QByteArray&)>>;

// A file (or files) of the demo as a company may well write it: read by the
// crew's road, it gives the figures the demo's own file gives, without a
// word; its damaged twin is still refused, by name. A guard is a file the
// program must still refuse as written (its plausible form is its twin).
struct PlausibleCase {
  const char* name;
  const char* aircraft;
  std::function<void(CrewRoads&)> road;
  std::function<QStringList(CrewRoads&)> figures;
  std::vector<FileChange> plausible;
  std::vector<FileChange> twins;
  std::function<void(CrewRoads&)> prepare = {};
};

void PrintTo(const PlausibleCase& c, std::ostream* os) { *os << c.name; }

class PlausibleFiles : public CrewRoads, public ::testing::WithParamInterface<PlausibleCase> {
 protected:
  // The whole demo with `changes` made, started, and the road taken: the
  // figures it gives.
  QStringList figuresWith(const std::vector<FileChange>& changes) {
    form.reset();
    messages.shown.clear();
    copyWholeDemo();
    const PlausibleCase& c = GetParam();
    if (c.prepare) {
      start();
      activate(*form);
      c.prepare(*this);
      form.reset();
      messages.shown.clear();
    }
    for (const auto& [file, change] : changes) write(programFile(file), change(read(programFile(file))));
    start();
    activate(*form);
    if (*c.aircraft) selectAircraft(QString::fromLatin1(c.aircraft));
    c.road(*this);
    EXPECT_EQ(messages.texts().filter(QRegularExpression("Err = \\d+")), QStringList{});
    return c.figures ? c.figures(*this) : QStringList{};
  }
  // Whether the crew was told of `file`: a message, or the tankering
  // page's note.
  bool told(const QString& file) {
    const QString name = QFileInfo(file).fileName();
    return !messages.texts().filter(name).isEmpty() ||
           form->weightBalance->tankeringPage->TankerMessage->text().contains(name);
  }
};

TEST_P(PlausibleFiles, ReadAsTheDemoAndTheirDamagedTwinsAreStillRefused) {
  const PlausibleCase& c = GetParam();
  if (!c.plausible.empty()) {
    const QStringList demo = figuresWith({});
    ASSERT_FALSE(demo.isEmpty());
    EXPECT_EQ(messages.texts(), QStringList{});
    const QStringList plausible = figuresWith(c.plausible);
    EXPECT_EQ(plausible, demo);
    for (const auto& change : c.plausible) EXPECT_FALSE(told(change.first)) << messages.texts().join(" | ").toStdString();
  }
  for (const FileChange& twin : c.twins) {
    SCOPED_TRACE(twin.first);
    figuresWith({twin});
    EXPECT_TRUE(told(twin.first)) << messages.texts().join(" | ").toStdString();
  }
}

std::vector<PlausibleCase> plausibleCases() {
  const auto riskFigures = [](CrewRoads& t) -> QStringList {
    const FRATPage& frat = *t.f().risk.fratPage;
    if (!isShown(frat.RiskScore)) return {};
    return {frat.RiskScore->text(), frat.RiskApproval->text(), t.f().st.risk.RiskMailTo};
  };
  const auto tankeringFigures = [](CrewRoads& t) -> QStringList {
    TankeringPage& page = *t.f().weightBalance->tankeringPage;
    QStringList out;
    for (QComboBox* list : {page.Mach, page.FlightLevel})
      for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
    out << QString::number(page.FFBase);
    if (!isShown(page.GridTankered)) return out;
    const FlexGrid& g = *page.GridTankered;
    for (int r = 1; r < g.Rows(); ++r)
      for (int col = 0; col < g.Cols(); ++col) out << g.TextMatrix(r, col);
    return out;
  };
  const auto takeoffFigures = [](CrewRoads& t) { return t.resultFigures(); };
  const auto holdoverTimes = [](CrewRoads& t) -> QStringList {
    if (!t.f().controls.shown("HOT", 1)) return {};
    QStringList out;
    for (QLabel* l : t.f().holdover.resultPage->Label22) out << l->text();
    return out;
  };
  const auto quoted = [](const QByteArray& whole) { return asCompanyWritesIt(whole); };
  const auto indexFields = [](const QByteArray& text) {
    return [text](const QByteArray& whole) { return withItems(whole, 3, 6, text); };
  };
  // A word in a table's weight: the flow cannot be looked up.
  const FileChange tableWord{"XJ100_FF70330.qtz", [](const QByteArray& w) { return withWordIn(w, 5); }};
  return {
      {"RiskTablesQuoted", "", [](CrewRoads& t) { t.riskLegAnswered(); }, riskFigures,
       {{"FRATResult.qtz", quoted}, {"C1.qtz", quoted}},
       {{"FRATResult.qtz", [](const QByteArray& w) { return asCompanyWritesIt(withWordIn(w, 3)); }},
        {"C1.qtz", [](const QByteArray& w) { return asCompanyWritesIt(withWordIn(w, 5)); }}}},
      {"FuelFlowQuoted", "N101XJ", [](CrewRoads& t) { t.tankering(); }, tankeringFigures,
       {{"XJ100_FFindex.qtz", quoted}, {"XJ100_FF70index.qtz", quoted}, {"XJ100_FF70330.qtz", quoted}},
       {{"XJ100_FF70330.qtz", [](const QByteArray& w) { return asCompanyWritesIt(withWordIn(w, 4)); }}}},
      {"IndexFieldsEmpty", "N101XJ", [](CrewRoads& t) { t.tankering(); }, tankeringFigures,
       {{"XJ100_FFindex.qtz", indexFields("")}, {"XJ100_FF70index.qtz", indexFields("")}}, {tableWord}},
      {"IndexFieldsWords", "N101XJ", [](CrewRoads& t) { t.tankering(); }, tankeringFigures,
       {{"XJ100_FFindex.qtz", indexFields("abc")}, {"XJ100_FF70index.qtz", indexFields("abc")}}, {tableWord}},
      // The takeoff path's step count "0" means "derive it from the axes";
      // empty, it is 0.
      {"EmptyStepCount", "N101XJ", [](CrewRoads& t) { t.takeoffResults(true); }, takeoffFigures,
       {{"XEVCharts_XJ100.qtz", [](const QByteArray& w) { return withPathStepCount(w, ""); }}},
       {{"XEVCharts_XJ100.qtz", [](const QByteArray& w) { return withPathStepCount(w, "abc"); }}}},
      // Guards: the holdover bounds are compared as numbers and must be
      // bare; the program's own leg-answer file writes its row bare.
      {"HoldoverBoundsQuoted", "", [](CrewRoads& t) { t.holdover(); }, holdoverTimes, {},
       {{"HOT/1-000-100-00.qtz", quoted}}},
      {"LegAnswerRowQuoted", "",
       [](CrewRoads& t) {
         t.riskLeg();
         t.key(kNavKeySave);
       },
       {}, {}, {{"RA-T1-1.qtz", quoted}},
       [](CrewRoads& t) {
         t.riskLeg();
         t.tickAndSaveLeg();
       }},
  };
}

INSTANTIATE_TEST_SUITE_P(CompanyFiles, PlausibleFiles, ::testing::ValuesIn(plausibleCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xev::testing
