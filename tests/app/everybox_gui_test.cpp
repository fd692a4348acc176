// Every box of the window, once every page is built, against what fingers
// and keypads put into one: letters, an empty box, a decimal comma, a
// fraction, an emoji, a control character, a number beyond a Double, eleven
// nines, a 5,000-digit paste, a negative number and a hex number.
//
// The table below says what each box the crew can type into takes: a number
// (with the range the program gives it), a text by design, or a choice. A
// box no row names fails the test, so a page added later cannot be skipped
// silently. No change handler lets an error out into the event loop, which
// would end the program; each box is also typed into key by key, as the
// crew types.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QTest>
#include <map>
#include <set>

#include "app/screenfitpage.h"
#include "performance/inputs/perfinputspage.h"
#include "weightbalance/weightbalancefeature.h"
#include "comms/mailsetuppage.h"
#include "deicing/holdoverinputpage.h"
#include "deicing/holdoverseasonpage.h"
#include "loadingroad.h"
#include "startupfixture.h"
#include "support/crewinputs.h"
#include "ui/controls.h"

namespace xev::testing {
namespace {

class EveryBox : public StartupFixture {};

std::vector<QString> crewInputs() {
  return {lettersEntry(),       "",
          "1,5",                fractionEntry(),
          emojiEntry(),         controlEntry(),
          beyondADoubleEntry(), elevenNinesEntry(),
          thousandsOfDigitsEntry(), "-1e400",
          "-99999",             "&HFFFFFFFFF"};
}

// What a box takes.
enum class Takes {
  Number,      // a number within the range the program gives it
  InputRow,    // a performance input: a number whose range its row's name gives
  StationCell, // a station page cell: a name, a number or a set-up text, by the slot the page puts in its row
  Time,        // a time of hours and minutes ("1:30"), read by the holdover clock
  Text,        // a text by design (names, addresses, messages, identifiers, captions)
  Choice,      // a list of choices with a text the crew may type over
  NeverShown,  // a member of a control array no page places: never on screen
};

struct BoxKind {
  Takes takes;
  const char* what;  // what the box holds
};

// Every box the crew can type into once every page is built, by its control
// name.
const std::map<QString, BoxKind>& boxKinds() {
  static const std::map<QString, BoxKind> kinds = [] {
    std::map<QString, BoxKind> k = {
        // User Information, the printer page and the screen-fit page.
        {"Text1_12", {Takes::Text, "the user's name"}},
        {"Text1_8", {Takes::Text, "the user's e-mail address"}},
        {"Text1_17", {Takes::Text, "the settings password"}},
        {"Text1_6", {Takes::Text, "the portal password"}},
        {"Text1_7", {Takes::Text, "the portal user"}},
        {"Text7_0", {Takes::Text, "the logo file"}},
        {"Text7_1", {Takes::Text, "the logo address"}},
        {"Text5_0", {Takes::Number, "the window width in pixels"}},
        {"Text5_1", {Takes::Number, "the window height in pixels"}},
        {"Text14", {Takes::Text, "the parking box: the keyboard's echo, read by nothing"}},
        {"Text4", {Takes::Text, "the settings password prompt"}},
        // The weather page and the departure page.
        {"WindDirection", {Takes::Number, "wind direction, degrees"}},
        {"WindSpeed", {Takes::Number, "wind speed, knots"}},
        {"OAT", {Takes::Number, "outside air temperature"}},
        {"DP", {Takes::Number, "dew point"}},
        {"Barometric", {Takes::Number, "altimeter setting"}},
        {"Elevation", {Takes::Number, "field elevation"}},
        {"Slope", {Takes::Number, "runway slope, percent"}},
        {"RLength", {Takes::Number, "runway length"}},
        {"RNumber", {Takes::Number, "runway number"}},
        {"FtNMGradient", {Takes::Number, "required gradient in ft/NM, or the obstacle height"}},
        {"GrossGradient", {Takes::Number, "gross climb gradient, percent"}},
        {"RequiredGradient", {Takes::Number, "net climb gradient, percent"}},
        {"DPtop", {Takes::Number, "altitude of the gradient, or the obstacle distance"}},
        // The airport page.
        {"AirportID", {Takes::Text, "an airport identifier"}},
        {"RunwayID", {Takes::Text, "a runway identifier"}},
        // Risk trip entry.
        {"Text9_0", {Takes::Text, "the trip number"}},
        {"Text9_1", {Takes::Text, "the leg number"}},
        {"Text9_2", {Takes::Text, "the departure airport"}},
        {"Text9_3", {Takes::Text, "the destination airport"}},
        {"Text9_4", {Takes::Text, "the alternate airport"}},
        // Mail settings and the address page.
        {"Server_Text", {Takes::Text, "the mail server"}},
        {"EmailUserID", {Takes::Text, "the mail user"}},
        {"EmailPW", {Takes::Text, "the mail password"}},
        {"sender_text", {Takes::Text, "the sender address"}},
        {"receiver_text", {Takes::Text, "the receiver address"}},
        {"CCreceiver_text", {Takes::Text, "the CC address"}},
        {"GMT_text", {Takes::Text, "the difference to GMT, kept as typed and shown only"}},
        {"SMTP_port", {Takes::Number, "the mail port"}},
        {"NewEmailAddress", {Takes::Text, "an address to mail the results to"}},
        // The message board.
        {"Text8_1", {Takes::Text, "a board message"}},
        // The holdover pages.
        {"DeiceOAT", {Takes::Number, "outside air temperature, C"}},
        {"Text6", {Takes::Time, "the selected holdover time"}},
        {"DeiceBrand", {Takes::Choice, "the fluid brand"}},
        {"DeiceCond", {Takes::Choice, "the precipitation"}},
        // Tankering.
        {"DepartPrice", {Takes::Number, "departure fuel price"}},
        {"ArrivePrice", {Takes::Number, "arrival fuel price"}},
        {"RebateDollars", {Takes::Number, "rebate"}},
        {"RebateGal", {Takes::Number, "rebate gallons"}},
        {"FlightTime", {Takes::Number, "flight time, hours"}},
        {"MTOW", {Takes::Number, "takeoff weight, pounds"}},
        {"Mach", {Takes::Choice, "the cruise Mach"}},
        {"FlightLevel", {Takes::Choice, "the cruise flight level"}},
        {"CruiseTemp", {Takes::Choice, "the cruise temperature"}},
        // The fuel loading page.
        {"Combo1", {Takes::Number, "the maximum weight chosen or typed"}},
        {"Text10_0", {Takes::Number, "bag and passenger weight"}},
        // The weight and balance: the seat weight and the summary's burn.
        {"ActualWgt", {Takes::Number, "a passenger's own weight"}},
        {"Text3", {Takes::Number, "the en-route burn"}},
    };
    for (int i = 0; i <= 5; ++i)
      k[QStringLiteral("Text1_%1").arg(i)] = {Takes::Text, "a crew or flight box of the summary"};
    for (int i : {9, 10, 11, 13, 14, 15, 16})
      k[QStringLiteral("Text1_%1").arg(i)] = {Takes::NeverShown, "a member of the settings boxes' array"};
    for (int i = 0; i <= 19; ++i) k[QStringLiteral("TCondition_%1").arg(i)] = {Takes::InputRow, "a performance input"};
    for (int i = 1; i <= 5; ++i) {
      k[QStringLiteral("txtStaName_%1").arg(i)] = {Takes::StationCell, "a station's name"};
      k[QStringLiteral("txtStaWgt_%1").arg(i)] = {Takes::StationCell, "a station's weight, or a set-up value"};
      k[QStringLiteral("txtStaArm_%1").arg(i)] = {Takes::StationCell, "a station's arm, or a set-up value"};
    }
    for (int k2 = 0; k2 <= 2; ++k2) {
      k[QStringLiteral("Text11_%1").arg(k2)] = {Takes::Number, "desired pounds of a tank"};
      k[QStringLiteral("Text12_%1").arg(k2)] = {Takes::Number, "pounds in a tank"};
    }
    for (int i = 0; i <= 6; ++i) {
      k[QStringLiteral("LinkLabel_%1").arg(i)] = {Takes::Text, "a link's caption"};
      k[QStringLiteral("LinkLink_%1").arg(i)] = {Takes::Text, "a link's address"};
    }
    return k;
  }();
  return kinds;
}

// Boxes that show a figure their page computes: the crew reads them and
// never types into them.
const QStringList& pageFigures() {
  static const QStringList figures = {"Text10_1", "Text13_0", "Text13_1", "Text13_2", "txtStaWgt_6", "RiskScore"};
  return figures;
}

// The boxes of the window a crew could type into: line edits that are not
// read-only (those inside a list box are the list's text), and lists whose
// text may be typed over.
QList<QWidget*> editableBoxes(Form1& f) {
  QList<QWidget*> out;
  for (QLineEdit* box : f.findChildren<QLineEdit*>()) {
    if (box->isReadOnly() || qobject_cast<QComboBox*>(box->parentWidget())) continue;
    out << box;
  }
  for (QComboBox* combo : f.findChildren<QComboBox*>())
    if (combo->isEditable()) out << combo;
  return out;
}

TEST_F(EveryBox, EveryBoxOfEveryPageHasAKindAndNoTextEndsTheProgram) {
  Form1& f = startOnWholeDemo();
  const int atStartUp = int(editableBoxes(f).size());
  f.buildEveryPage();
  ASSERT_TRUE(f.everyPageBuilt());
  messages.shown.clear();
  const QList<QWidget*> boxes = editableBoxes(f);
  // Pages are built on first use: most boxes exist only once every page is.
  EXPECT_GT(boxes.size(), atStartUp);

  for (const QString& figure : pageFigures()) {
    const auto* box = f.findChild<QLineEdit*>(figure);
    ASSERT_NE(box, nullptr) << figure.toStdString();
    EXPECT_TRUE(box->isReadOnly()) << "a page's own figure takes typing: " << figure.toStdString();
  }

  std::set<QString> reached;
  for (QWidget* w : boxes) {
    const QString name = w->objectName();
    const auto kind = boxKinds().find(name);
    EXPECT_NE(kind, boxKinds().end()) << "a box no row of the table names: " << name.toStdString();
    if (kind != boxKinds().end() && kind->second.takes == Takes::NeverShown) {
      // Kept out of sight for the crew: hidden, with no size to click on.
      EXPECT_TRUE(w->isHidden()) << name.toStdString();
      EXPECT_TRUE(w->size().isEmpty()) << name.toStdString();
    }
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
      if (!box->isEnabled()) box->setEnabled(true);
      const QString before = box->text();
      for (const QString& text : crewInputs()) {
        EXPECT_NO_THROW(box->setText(text)) << name.toStdString();
        EXPECT_NO_THROW(box->insert(text)) << name.toStdString();
      }
      // Key by key, for the handlers that run on key releases.
      EXPECT_NO_THROW(QTest::keyClicks(box, "1e400")) << name.toStdString();
      EXPECT_NO_THROW(box->setText(before));
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      for (const QString& text : crewInputs())
        EXPECT_NO_THROW(combo->setEditText(text)) << name.toStdString();
    }
    reached.insert(name);
  }
  // Every box found once every page is built was reached; no name is shared.
  EXPECT_GE(int(reached.size()), int(boxes.size()));
}

// ---- Number boxes ----------------------------------------------------------
//
// Each number box, typed into on its page the way the crew gets there, the
// entry committed with the page's own key. The rule: a number within the
// box's range is taken and its figure computed; anything else is refused
// with a message naming the box, and no figure is computed from it.

// How the crew reaches a box and commits what it holds.
enum class Road {
  Weather,     // the weather page; Next, Next (the departure page) computes the environment
  Departure,   // the departure page; Next
  Tankering,   // the tankering page; Calc
  FuelPage,    // the fuel loading page after a computation; each keystroke
  Holdover,    // the holdover input page; Next
  ScreenFit,   // the screen-fit page over the main menu; its Save button
  MailSetup,   // the mail settings page; Save
  Burn,        // the summary's burn box; each keystroke
  SeatWeight,  // the seat map's own-weight box; each keystroke
  Inputs,      // a numeric row of the inputs page (named by its caption); Next computes
  TripStation, // a station weight of the trip fuel page; each keystroke
  DefaultsPage1,  // the station defaults' first page (season weights); Save
  DefaultsPage2,  // the station defaults' person stations; Save
  DefaultsPage3,  // the station defaults' fuel stations and the taxi fuel; Save
  SetupPage5,     // the aircraft set-up's weights: the basic weight and the maximum weights; Save
};

struct NumberBox {
  const char* box;
  Road road;
  const char* entry;    // the words a refusal names the box by
  double low, high;     // the range the program gives it
  bool emptyTaken;      // an empty box is taken (as 0, or as no entry)
  bool commaIsPoint;    // "1,5" is 1.5
  const char* good;     // a number the box takes, to show the road computes
  // A fault of the code as it stands, and the damaging texts it lets through:
  // those are skipped, the fault named, until the box is mended.
  const char* fault = nullptr;
  std::vector<std::string> faulty = {};
  // The range's edges are tried too: both taken, and a step beyond each
  // refused by name with no figure from it.
  double edgeStep = 0;
};

const std::vector<NumberBox>& numberBoxes() {
  static const std::vector<NumberBox> rows = {
      {"WindDirection", Road::Weather, "Wind Direction", 0, 360, true, false, "240"},
      {"WindSpeed", Road::Weather, "Wind Speed", 0, 99, true, false, "10"},
      // Nobody gave an empty OAT or field elevation: 0 is typed as 0.
      {"OAT", Road::Weather, "OAT", -90, 60, false, true, "15"},
      {"DP", Road::Weather, "Dew Point", -90, 15, true, true, "5"},
      {"Barometric", Road::Weather, "Altimeter setting", 27.01, 34.99, true, true, "29.92"},
      {"Elevation", Road::Weather, "Field Elevation", -32768, 32767, false, false, "500"},
      {"Slope", Road::Weather, "Runway Slope", -25, 25, true, true, "1"},
      {"RLength", Road::Weather, "Runway Length", 0, 32767, true, false, "6500"},
      {"RNumber", Road::Weather, "Runway Number", 0, 36, true, false, "24"},
      {"FtNMGradient", Road::Departure, "Required Gradient", 0, 3000, true, false, "200"},
      {"GrossGradient", Road::Departure, "Gross Gradient", 0, 50, true, true, "3.3"},
      {"RequiredGradient", Road::Departure, "Required Gradient", 0, 50, true, true, "2.5"},
      {"DPtop", Road::Departure, "Up to Altitude", 0, 32767, true, false, "3000"},
      // The inputs page of N101XJ, a row of each kind it shows. A gross
      // weight below the basic weight (10450 lb) is no weight of this aircraft.
      // A weight, a temperature or an altitude emptied is none given; a
      // wind component emptied is calm.
      {"Gross Weight", Road::Inputs, "Gross Weight", 10450, 999999, false, true, "15000"},
      {"OAT Celsius", Road::Inputs, "OAT Celsius", -90, 60, false, true, "15"},
      {"Pressure Altitude", Road::Inputs, "Pressure Altitude", -40000, 40000, false, true, "500"},
      {"Wind Component", Road::Inputs, "Wind Component", -99, 99, true, true, "5"},
      {"DepartPrice", Road::Tankering, "Departure fuel price", 0, 100, false, true, "4"},
      {"ArrivePrice", Road::Tankering, "Arrival fuel price", 0, 100, false, true, "6"},
      {"RebateDollars", Road::Tankering, "Rebate", 0, 100000, true, true, "100"},
      {"RebateGal", Road::Tankering, "Rebate gallons", 0, 100000, true, false, "300"},
      {"FlightTime", Road::Tankering, "Flight time", 0.01, 24, false, true, "2"},
      {"MTOW", Road::Tankering, "Takeoff weight", 1, 999999, false, false, "16000"},
      // N303XJ's fuel page: the bags and passengers up to what it carries
      // (16500 - 10520 lb), a tank's loads up to its 4000 lb.
      {"Combo1", Road::FuelPage, "Max T/O Wgt", 0, 999999, true, false, "15000", nullptr, {}, 1},
      {"Text10_0", Road::FuelPage, "Bag/Pax Wgt", 0, 5980, true, false, "300", nullptr, {}, 1},
      {"Text11_0", Road::FuelPage, "Desired Lbs", 0, 4000, true, false, "1000", nullptr, {}, 1},
      {"Text12_0", Road::FuelPage, "Lbs in Tank", 0, 4000, true, false, "100", nullptr, {}, 1},
      {"DeiceOAT", Road::Holdover, "OAT", -70, 59, false, false, "-4"},
      {"Text5_0", Road::ScreenFit, "window width", 200, 10000, false, false, "800"},
      {"Text5_1", Road::ScreenFit, "window height", 200, 10000, false, false, "900"},
      {"SMTP_port", Road::MailSetup, "mail port", 0, 65535, true, false, "465"},
      {"Text3", Road::Burn, "burn", 0, 99999, true, false, "1500"},
      // An empty box seats no one: the seat waits for a weight, and says so.
      // A passenger weighs what the standard passenger weights may.
      {"ActualWgt", Road::SeatWeight, "weight", 20, 500, false, false, "185", nullptr, {}, 0.1},
      // N202XT's station pages: a tank's weight on the trip fuel page, the
      // pilot's arm and the male passenger's summer weight in the defaults.
      {"txtStaWgt_1", Road::TripStation, "Wing Tanks weight", -999999, 999999, true, false, "2000"},
      {"txtStaArm_1", Road::DefaultsPage2, "Pilot arm", 1, 3000, false, true, "97"},
      {"txtStaWgt_2", Road::DefaultsPage1, "Male Passenger summer weight", 20, 500, false, false, "201"},
      // N202XT's own weights on set-up page 5 (the maximum takeoff weight
      // no less than the basic weight, 8200 lb) and its taxi fuel.
      {"txtStaWgt_2", Road::SetupPage5, "Max Takeoff Weight", 8200, 999999, false, false, "14501", nullptr, {}, 1},
      {"txtStaWgt_1", Road::SetupPage5, "Basic Operating Weight", 1, 999999, false, false, "8201"},
      {"txtStaWgt_5", Road::DefaultsPage3, "Taxi Fuel weight", 0, 999999, false, false, "151", nullptr, {}, 1},
  };
  return rows;
}

// The damaging texts, each with the number it is when it is one.
struct BadEntry {
  const char* name;
  QString text;
};

std::vector<BadEntry> damagesFor(const NumberBox& b) {
  const QString below = QString::number(b.low - 1, 'f', 0);
  const QString hex = QStringLiteral("&H") + QString::number(qRound(QString::fromLatin1(b.good).toDouble()), 16).toUpper();
  return {{"letters", lettersEntry()},
          {"empty", QString()},
          {"decimal comma", QStringLiteral("1,5")},
          {"fraction", fractionEntry()},
          {"emoji", emojiEntry()},
          {"control character", controlEntry()},
          {"beyond a double", beyondADoubleEntry()},
          {"eleven nines", elevenNinesEntry()},
          {"thousands of digits", thousandsOfDigitsEntry()},
          {"negative beyond the range", below},
          {"hex", hex}};
}

// Whether the box must take `text`: a plain decimal number within its range
// (a comma read as a point where the box reads it so), or an empty box where
// empty is taken.
bool mustTake(const NumberBox& b, const QString& text) {
  if (text.isEmpty()) return b.emptyTaken;
  QString t = text;
  if (b.commaIsPoint) t.replace(QLatin1Char(','), QLatin1Char('.'));
  static const QRegularExpression plain(QStringLiteral("^-?[0-9]{1,15}(\\.[0-9]*)?$"));
  if (!plain.match(t).hasMatch()) return false;
  const double v = t.toDouble();
  return v >= b.low && v <= b.high;
}

class EveryNumberBox : public LoadingRoad {
 protected:
  QLineEdit* lineEdit(const char* name) { return form->findChild<QLineEdit*>(QString::fromLatin1(name)); }

  // The texts the window shows: every message box, and the labels shown.
  QStringList labelsShown() {
    QStringList out;
    for (QLabel* l : form->findChildren<QLabel*>())
      if (isShown(l) && !l->text().isEmpty()) out << l->text();
    return out;
  }

  // A text entered into a box as the crew does: a click into it, the text
  // selected, then typed key by key, or pasted when no key spells it.
  void enter(QLineEdit* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(isShown(box)) << box->objectName().toStdString();
    click(box);
    box->selectAll();
    bool typable = text.size() <= 40;
    for (QChar c : text) typable = typable && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    if (text.isEmpty()) {
      QTest::keyClick(box, Qt::Key_Backspace);
    } else if (typable) {
      QTest::keyClicks(box, text);
    } else {
      box->insert(text);
    }
  }

  // Field conditions the engine takes in every weather box (the dew point
  // left empty, so that no temperature is refused for lying below it), and
  // no gradient on the departure page.
  void weatherPage() {
    toMainMenu();
    click(form->AccessButton10);
    ASSERT_TRUE(form->controls.shown("FirstFrame"));
    const QStringList boxes = {"WindDirection", "WindSpeed", "OAT", "DP", "Barometric",
                               "Elevation",     "Slope",     "RLength", "RNumber"};
    QStringList values = fieldEntries();
    values[3].clear();
    for (int i = 0; i < boxes.size(); ++i) lineEdit(qPrintable(boxes[i]))->setText(values[i]);
    for (const char* b : {"FtNMGradient", "GrossGradient", "RequiredGradient", "DPtop"}) lineEdit(b)->setText({});
  }
  bool environmentComputed() { return form->controls.shown("Main"); }

  void tankeringPage() {
    // Back from a table shown, which leaves the page's keys as before it.
    if (form->controls.shown("GridTankered")) key(kRoadBack);
    toMainMenu();
    click(form->Button1946);
    ASSERT_TRUE(form->controls.shown("Tankering"));
    if (form->controls.shown("GridTankered")) key(kRoadBack);
    ASSERT_FALSE(form->controls.shown("GridTankered"));
    auto* mach = qobject_cast<QComboBox*>(form->controls.widget("Mach"));
    ASSERT_NE(mach, nullptr);
    ASSERT_GT(mach->count(), 0);
    mach->setCurrentIndex(0);
    emit mach->activated(0);
    const std::pair<const char*, const char*> worked[] = {{"DepartPrice", "4"}, {"ArrivePrice", "6"},
                                                          {"RebateDollars", ""}, {"RebateGal", ""},
                                                          {"FlightTime", "2"},   {"MTOW", "16000"}};
    for (const auto& [n, t] : worked) {
      lineEdit(n)->selectAll();
      lineEdit(n)->setText(QString::fromLatin1(t));
    }
  }

  // The outcome of one entry: whether its figure was computed, and the
  // words the window showed for it.
  struct Outcome {
    bool computed = false;
    QStringList said;
  };

  Outcome commit(const NumberBox& b, const QString& text);

  std::map<QString, QByteArray> filesNamed(const QString& pattern) {
    std::map<QString, QByteArray> out;
    for (const QString& n : QDir(program.path()).entryList({pattern}, QDir::Files)) out[n] = read(programFile(n));
    return out;
  }
};

EveryNumberBox::Outcome EveryNumberBox::commit(const NumberBox& b, const QString& text) {
  Outcome o;
  const QString name = QString::fromLatin1(b.box);
  messages.shown.clear();
  QStringList labelsBefore;
  auto said = [&] {
    QStringList out = messages.texts();
    for (const auto& m : messages.shown) out << m.title;
    for (const QString& l : labelsShown())
      if (!labelsBefore.contains(l)) out << l;
    return out;
  };
  switch (b.road) {
    case Road::Weather:
    case Road::Departure: {
      weatherPage();
      if (b.road == Road::Weather) {
        labelsBefore = labelsShown();
        enter(lineEdit(b.box), text);
        key(kRoadNext);
      } else {
        key(kRoadNext);
        EXPECT_TRUE(form->controls.shown("Departure"));
        labelsBefore = labelsShown();
        enter(lineEdit(b.box), text);
      }
      if (form->controls.shown("Departure")) key(kRoadNext);
      o.computed = environmentComputed();
      break;
    }
    case Road::Tankering: {
      tankeringPage();
      labelsBefore = labelsShown();
      enter(lineEdit(b.box), text);
      key(kRoadCalc);
      o.computed = form->controls.shown("GridTankered");
      break;
    }
    case Road::FuelPage: {
      if (!form->controls.shown("FuelCalc")) {
        if (!form->controls.shown("PerfFrame")) {
          // An aircraft whose tanks have moment tables: the page plans them.
          if (form->st.aircraft.currentName() != "N303XJ") selectAircraft("N303XJ");
          weatherPage();
          for (int page = 0; page < 4; ++page) key(kRoadNext);
          if (!form->controls.shown("PerfFrame")) {
            ADD_FAILURE() << "no results: " << messages.texts().join(" | ").toStdString();
            return o;
          }
        }
        planFuel(QStringLiteral(""));
      } else {
        // Opened afresh: no entry of the one before stands on the page.
        key(kRoadBack);
        planFuel(QStringLiteral(""));
      }
      FuelCalcPage& fuel = *form->weightBalance->fuelCalcPage;
      if (name == "Combo1") {
        const QString available = fuel.Text10[1]->text();
        const long chosen = fuel.FuelCalcWeight;
        labelsBefore = labelsShown();
        fuel.Combo1->setFocus();
        fuel.Combo1->lineEdit()->selectAll();
        fuel.Combo1->lineEdit()->insert(text);
        // An available fuel taken away is no figure.
        o.computed = fuel.FuelCalcWeight != chosen ||
                     (!fuel.Text10[1]->text().isEmpty() && fuel.Text10[1]->text() != available);
        break;
      }
      // Another weight first, so that what the entry changes shows. These
      // boxes follow each key: what the last key of the entry changes is
      // what the whole entry gives (the keys before it were each a shorter
      // entry of their own).
      QLineEdit* box = lineEdit(b.box);
      enter(box, QStringLiteral("7"));
      bool byKeys = text.size() > 1 && text.size() <= 40;
      for (QChar c : text) byKeys = byKeys && c.unicode() >= 0x20 && c.unicode() < 0x7f;
      labelsBefore = labelsShown();
      if (byKeys) enter(box, text.left(text.size() - 1));
      const QString available = fuel.Text10[1]->text();
      const QString tank = form->st.wb.stations.StaWgt[11];
      const QString gallons = fuel.Text13[0]->text();
      if (byKeys)
        QTest::keyClicks(box, text.right(1));
      else
        enter(box, text);
      if (name == "Text10_0") o.computed = !fuel.Text10[1]->text().isEmpty() && fuel.Text10[1]->text() != available;
      // Each keystroke is a tank load: a refused key leaves the load the box
      // shows, and a load beyond the tank gives back the load before the
      // entry; a figure is the tank taking the entry.
      if (name == "Text11_0")
        o.computed = form->st.wb.stations.StaWgt[11] != tank && form->st.wb.stations.StaWgt[11] == box->text();
      if (name == "Text12_0") o.computed = !fuel.Text13[0]->text().isEmpty() && fuel.Text13[0]->text() != gallons;
      break;
    }
    case Road::Holdover: {
      toMainMenu();
      click(form->HOTCalculate);
      form->holdover.seasonPage->Command1[0]->click();
      HoldoverInputPage& in = *form->holdover.inputPage;
      in.Option1[0]->click();
      in.DeiceBrand->setCurrentIndex(in.DeiceBrand->count() > 0 ? 0 : -1);
      emit in.DeiceBrand->activated(0);
      in.DeiceMix[1]->click();
      const int frost = in.DeiceCond->findText("Active Frost");
      in.DeiceCond->setCurrentIndex(frost);
      emit in.DeiceCond->activated(frost);
      labelsBefore = labelsShown();
      enter(in.DeiceOAT, text);
      key(kRoadNext);
      o.computed = form->controls.shown("HOT", 1);
      break;
    }
    case Road::ScreenFit: {
      toMainMenu();
      const QByteArray settings = read(programFile("CIinfo.qtz"));
      if (!isShown(form->screenFitPage->MoveControls)) click(form->Image1);
      labelsBefore = labelsShown();
      enter(lineEdit(b.box), text);
      form->screenFitPage->Command6[0]->click();
      o.computed = read(programFile("CIinfo.qtz")) != settings;
      if (isShown(form->screenFitPage->MoveControls)) click(form->Image1);
      // The next row starts from the sizes the demo has.
      form->screenFitPage->Text5[0]->setText("550");
      form->screenFitPage->Text5[1]->setText("750");
      break;
    }
    case Road::MailSetup: {
      toMainMenu();
      click(form->AccessButton6);
      const auto before = filesNamed("WBmail.qtz");
      labelsBefore = labelsShown();
      enter(lineEdit(b.box), text);
      key(kRoadSave);
      o.computed = filesNamed("WBmail.qtz") != before;
      break;
    }
    case Road::Burn: {
      if (!isShown(summary().WBFrame)) weightAndBalance({{{1, 1}}, {{1, "2500"}}, {}, ""});
      const QString before = form->st.wb.burnText;
      labelsBefore = labelsShown();
      enter(summary().Text3, text);
      o.computed = form->st.wb.burnText == text && before != text;
      break;
    }
    case Road::Inputs: {
      if (form->st.aircraft.currentName() != "N101XJ") selectAircraft("N101XJ");
      weatherPage();
      for (int page = 0; page < 3; ++page) key(kRoadNext);
      PerfInputsPage& inputs = *form->performance->perfInputsPage;
      if (!isShown(inputs.Chart4Frame)) {
        ADD_FAILURE() << "no inputs page: " << messages.texts().join(" | ").toStdString();
        return o;
      }
      QLineEdit* row = nullptr;
      for (int i = 0; i < int(inputs.TCondition.size()); ++i)
        if (inputs.rowOfChartSet(i) && inputs.LCondition[std::size_t(i)]->text() == name)
          row = inputs.TCondition[std::size_t(i)];
      if (!row) {
        ADD_FAILURE() << "no row " << b.box;
        return o;
      }
      // The row on the page that shows it: the arrows page through them.
      for (int page = 0; page < 2 && !isShown(row); ++page) click(form->RightSide[5]);  // the lower arrow
      messages.shown.clear();
      labelsBefore = labelsShown();
      enter(row, text);
      key(kRoadNext);
      o.computed = isShown(results().PerfFrame);
      break;
    }
    case Road::TripStation: {
      if (form->st.aircraft.currentName() != "N202XT") selectAircraft("N202XT");
      WBCalcPage& page = *form->weightBalance->wbCalcPage;
      if (!isShown(page.WBCalcFrame) || form->st.wb.WBSetupMode != 0 || form->st.wb.WBPage != 3) {
        toMainMenu();
        click(form->Button1320);
        key(kRoadNext);  // the person stations
        key(kRoadFuel);
      }
      // As on the fuel page: what the last key changes is what the entry gives.
      QLineEdit* box = page.txtStaWgt[1];
      enter(box, QStringLiteral("7"));
      bool byKeys = text.size() > 1 && text.size() <= 40;
      for (QChar c : text) byKeys = byKeys && c.unicode() >= 0x20 && c.unicode() < 0x7f;
      labelsBefore = labelsShown();
      if (byKeys) enter(box, text.left(text.size() - 1));
      const QString tank = form->st.wb.stations.StaWgt[11];
      if (byKeys)
        QTest::keyClicks(box, text.right(1));
      else
        enter(box, text);
      o.computed = form->st.wb.stations.StaWgt[11] != tank;
      break;
    }
    case Road::DefaultsPage1:
    case Road::DefaultsPage2:
    case Road::DefaultsPage3:
    case Road::SetupPage5: {
      if (form->st.aircraft.currentName() != "N202XT") selectAircraft("N202XT");
      // Setup first: it reads the saved definition again, so that a value an
      // earlier entry left refused in memory stands in no later one's way.
      toMainMenu();
      click(form->AccessButton1);
      toMainMenu();
      const QString file = "XEV_AC_" + form->st.aircraft.currentName() + ".qtz";
      const QByteArray saved = read(programFile(file));
      click(b.road == Road::SetupPage5 ? form->AccessButton1 : form->AccessButton2);
      const int nexts = b.road == Road::DefaultsPage2 ? 1 : b.road == Road::DefaultsPage3 ? 2 : 0;
      for (int i = 0; i < nexts; ++i) key(kRoadNext);
      WBCalcPage& page = *form->weightBalance->wbCalcPage;
      messages.shown.clear();
      labelsBefore = labelsShown();
      enter(name.startsWith("txtStaArm") ? page.txtStaArm[std::size_t(name.right(1).toInt())]
                                         : page.txtStaWgt[std::size_t(name.right(1).toInt())],
            text);
      key(kRoadSave);
      o.computed = read(programFile(file)) != saved;
      break;
    }
    case Road::SeatWeight: {
      if (!isShown(form->weightBalance->paxPage->Pax)) {
        toMainMenu();
        click(form->Button1320);
      }
      click(form->LeftSide[4]);  // the own-weight occupant
      PaxPage& pax = *form->weightBalance->paxPage;
      if (!isShown(pax.ActualWgt)) clickSeat(1, 1);
      // A passenger of another weight first, so that what the entry seats
      // shows: the box's text is what the next seat click places.
      enter(pax.ActualWgt, QStringLiteral("150"));
      clickSeat(1, 1);
      const QString seated = form->st.wb.seats.SeatAssign(1, 1);
      labelsBefore = labelsShown();
      enter(pax.ActualWgt, text);
      clickSeat(1, 1);
      o.computed = form->st.wb.seats.SeatAssign(1, 1) != seated;
      break;
    }
  }
  o.said = said();
  return o;
}

// Whether the words shown name the box.
bool names(const QStringList& said, const char* entry) {
  for (const QString& s : said)
    if (s.contains(QString::fromLatin1(entry), Qt::CaseInsensitive)) return true;
  return false;
}

TEST_F(EveryNumberBox, TakesANumberInItsRangeAndRefusesEverythingElseByName) {
  std::set<QString> tried;
  for (const NumberBox& b : numberBoxes()) {
    SCOPED_TRACE(b.box);
    tried.insert(QString::fromLatin1(b.box));
    // The road itself: a number the box takes gives its figure.
    const Outcome good = commit(b, QString::fromLatin1(b.good));
    EXPECT_TRUE(good.computed) << "no figure from " << b.good << ": " << good.said.join(" | ").toStdString();
    for (const BadEntry& d : damagesFor(b)) {
      SCOPED_TRACE(d.name);
      // XEV_EVERYBOX_FAULTS=1 runs the skipped rows too, to see a mend.
      if (!qEnvironmentVariableIsSet("XEV_EVERYBOX_FAULTS") &&
          std::find(b.faulty.begin(), b.faulty.end(), std::string(d.name)) != b.faulty.end()) {
        std::printf("[  SKIPPED ] %s, %s: %s\n", b.box, d.name, b.fault);
        continue;
      }
      const Outcome o = commit(b, d.text);
      if (mustTake(b, d.text)) {
        EXPECT_FALSE(names(o.said, b.entry)) << o.said.join(" | ").toStdString();
        continue;
      }
      EXPECT_FALSE(o.computed) << "a figure computed from \"" << d.text.left(30).toStdString() << "\"";
      EXPECT_TRUE(names(o.said, b.entry)) << "no word naming " << b.entry << ": " << o.said.join(" | ").toStdString();
    }
    if (b.edgeStep > 0) {
      // Each end of the range gives its figure; a step beyond it none.
      const int decimals = b.edgeStep < 1 ? 1 : 0;
      const std::pair<const char*, double> edges[] = {{"low edge", b.low},
                                                      {"high edge", b.high},
                                                      {"a step below", b.low - b.edgeStep},
                                                      {"a step above", b.high + b.edgeStep}};
      for (const auto& [edge, value] : edges) {
        const QString text = QString::number(value, 'f', decimals);
        SCOPED_TRACE(std::string(edge) + " " + text.toStdString());
        const Outcome o = commit(b, text);
        if (mustTake(b, text)) {
          EXPECT_TRUE(o.computed) << "no figure from " << text.toStdString() << ": " << o.said.join(" | ").toStdString();
          EXPECT_FALSE(names(o.said, b.entry)) << o.said.join(" | ").toStdString();
        } else {
          EXPECT_FALSE(o.computed) << "a figure computed from " << text.toStdString();
          EXPECT_TRUE(names(o.said, b.entry)) << "no word naming " << b.entry << ": " << o.said.join(" | ").toStdString();
        }
      }
    }
  }
  // Every box the first table says takes a number has a row here (the
  // members of a tank column's array by their first).
  for (const auto& [name, kind] : boxKinds()) {
    if (kind.takes != Takes::Number) continue;
    const QString first = name.left(name.lastIndexOf(QLatin1Char('_'))) + QStringLiteral("_0");
    EXPECT_TRUE(tried.count(name) || tried.count(first)) << "a number box without a row: " << name.toStdString();
  }
}

// The season starts on the defaults' first page are texts, MM/DD, that must
// name a day of the year: its first and last day and 29 February are taken
// and saved; a day before the first, after the last or that no month has,
// and any other text, are named and never saved.
TEST_F(EveryNumberBox, TheSeasonStartsTakeADayOfTheYearAndNothingElse) {
  struct Edge {
    const char* text;
    bool taken;
  };
  const Edge edges[] = {{"01/01", true},  {"12/31", true},  {"02/29", true},  {"00/31", false}, {"01/00", false},
                        {"12/32", false}, {"13/01", false}, {"02/30", false}, {"1/01", false},  {"", false},
                        {"13/45", false}, {"99/99", false}, {"abc", false}};
  for (const auto& [box, entry] : {std::pair{"txtStaWgt_1", "Summer season start"}, std::pair{"txtStaArm_1", "Winter season start"}}) {
    const NumberBox b{box, Road::DefaultsPage1, entry, 0, 0, false, false, ""};
    for (const Edge& e : edges) {
      SCOPED_TRACE(std::string(box) + " " + e.text);
      const Outcome o = commit(b, QString::fromLatin1(e.text));
      EXPECT_EQ(o.computed, e.taken) << o.said.join(" | ").toStdString();
      EXPECT_EQ(names(o.said, entry), !e.taken) << o.said.join(" | ").toStdString();
    }
  }
}

}  // namespace
}  // namespace xev::testing
