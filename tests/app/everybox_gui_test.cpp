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
#include <QLineEdit>
#include <QTest>
#include <map>
#include <set>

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
        {"Text10_1", {Takes::Number, "available fuel, the page's own figure"}},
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
      k[QStringLiteral("Text13_%1").arg(k2)] = {Takes::Number, "gallons to add, the page's own figure"};
    }
    for (int i = 0; i <= 6; ++i) {
      k[QStringLiteral("LinkLabel_%1").arg(i)] = {Takes::Text, "a link's caption"};
      k[QStringLiteral("LinkLink_%1").arg(i)] = {Takes::Text, "a link's address"};
    }
    return k;
  }();
  return kinds;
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

}  // namespace
}  // namespace xev::testing
