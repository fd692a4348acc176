// The card and the result mail print the conditions the figures were
// computed for: the values of the inputs page's rows as the computation read
// them (a pressure altitude, OAT or wind component the crew typed there, not
// the weather page's), each in the unit of its figure, the temperature with
// the letter of the scale its figure is in. On the demo, through the window:
// the weather page typed on the keypad, the inputs page typed over, Print,
// and the card read back from its PDF; the mail is the document the same
// Print sends.
#include "app/loadingroad.h"
#include "app/companyinfopage.h"
#include "comms/resultmailer.h"
#include "support/pdfread.h"

#include <algorithm>

namespace xev::testing {
namespace {

// A hot calm field: 30 C (dew point 5), 29.92, 500 ft, level,
// 6500 ft of runway 24.
QStringList calmHotField() { return {"240", "0", "30", "5", "2992", "500", "0", "6500", "24"}; }

class CardConditions : public LoadingRoad {
 protected:

  // The field conditions typed over from the main menu (the temperature
  // scale chosen first), then Next to the results.
  void computedFor(const QStringList& entries, bool fahrenheit = false) {
    toMainMenu();
    click(form->AccessButton10);
    WeatherPage& w = *form->performance->weatherPage;
    ASSERT_TRUE(isShown(w.FirstFrame));
    click(fahrenheit ? w.TempScale[1] : w.TempScale[0]);
    QLineEdit* const boxes[] = {w.WindDirection, w.WindSpeed, w.OAT,     w.DP,     w.Barometric,
                                w.Elevation,     w.Slope,     w.RLength, w.RNumber};
    for (std::size_t i = 0; i < std::size(boxes); ++i) typeOver(boxes[i], entries[qsizetype(i)]);
    for (int page = 0; page < 4; ++page) key(kRoadNext);
    ASSERT_TRUE(isShown(results().PerfFrame)) << messages.texts().join(" | ").toStdString();
  }

  // The inputs page's box of the row named `caption`, on the page that
  // shows it: the side arrows page through the rows.
  QLineEdit* inputRow(const QString& caption) {
    QLineEdit* row = LoadingRoad::inputRow(caption);
    if (!row) return nullptr;
    for (int page = 0; page < 2 && !isShown(row); ++page) click(form->RightSide[0]);  // the upper arrow
    for (int page = 0; page < 2 && !isShown(row); ++page) click(form->RightSide[5]);  // the lower arrow
    return row;
  }

  // Back from the results, rows typed over on the inputs page, Next.
  void typedOnTheInputsPage(const std::vector<std::pair<QString, QString>>& rows) {
    key(kRoadBack);
    ASSERT_TRUE(isShown(form->performance->perfInputsPage->Chart4Frame));
    for (const auto& [caption, text] : rows) {
      QLineEdit* row = inputRow(caption);
      ASSERT_NE(row, nullptr) << caption.toStdString();
      typeOver(row, text);
    }
    key(kRoadNext);
    ASSERT_TRUE(isShown(results().PerfFrame)) << messages.texts().join(" | ").toStdString();
    ASSERT_EQ(results().currencyText(), "");
  }

  // Print on the results page: the card read back.
  PdfDocument printedCard() {
    messages.shown.clear();
    const int jobs = jobsPrinted();
    key(kRoadPrint);
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(jobsPrinted(), jobs + 1);
    return readPdf(lastJob());
  }
  // The card's line from its right-hand label on ("Temperature 0 C"): the
  // results of the left column share the printed line.
  static QString cardLine(const PdfDocument& doc, const QString& label) {
    for (const PdfWord& w : doc.words) {
      if (w.text != label.section(' ', 0, 0)) continue;
      std::vector<const PdfWord*> after;
      for (const PdfWord& o : doc.words)
        if (o.page == w.page && std::abs(o.yMax - w.yMax) < 40 && o.x >= w.x) after.push_back(&o);
      std::sort(after.begin(), after.end(), [](const PdfWord* a, const PdfWord* b) { return a->x < b->x; });
      QStringList words;
      for (const PdfWord* o : after) words << o->text;
      const QString line = words.join(' ');
      if (line == label || line.startsWith(label + " ")) return line;
    }
    return "<no " + label + ">";
  }
  // The right-hand label a card line begins with.
  static QString labelOf(const QString& line) {
    for (const char* label : {"Field Elevation", "Runway Length", "Runway Slope", "PA", "Headwind", "Temperature"})
      if (line.startsWith(QString::fromLatin1(label) + " ")) return QString::fromLatin1(label);
    return line.section(' ', 0, 0);
  }
  // The performance mail Print sends with the card.
  QString mail() { return performanceDocument(performanceDocumentInputs(form->st.perfComputation)); }
  static QString mailLine(const QString& caption, const QString& value, const QString& unit) {
    return "<TH align=left><font color = brown>" + caption + "</TH><TH align=right><font color = brown>" + value +
           "</TH><TH align=left><font color = brown>" + unit + "</TH>";
  }
};

// N303XJ: 3804 ft on a calm 30 C day; 0 C and a 20 kt headwind typed on the
// inputs page give 2753 ft. The card and the mail of those figures say 0 C
// and 20 kt, and the program gives the same 2753 ft for those conditions
// entered on the weather page.
TEST_F(CardConditions, TypedOverConditionsPrintAsTheFiguresWereComputedFor) {
  selectAircraft("N303XJ");
  weightAndBalance(n303xjTrip());
  computedFor(calmHotField());
  EXPECT_EQ(gridValue("T/O Dist"), "3804");
  typedOnTheInputsPage({{"Wind Component", "20"}, {"OAT Celsius", "0"}});
  const QString distance = gridValue("T/O Dist");
  EXPECT_EQ(distance, "2753");

  const PdfDocument card = printedCard();
  ASSERT_TRUE(card.read);
  EXPECT_EQ(cardLine(card, "Temperature"), "Temperature 0 C");
  EXPECT_EQ(cardLine(card, "Headwind"), "Headwind 20 Kts");
  EXPECT_TRUE(card.text.simplified().contains("2753 FT")) << card.text.toStdString();
  const QString sent = mail();
  EXPECT_TRUE(sent.contains(mailLine("Temperature", "0.0", "C"))) << sent.toStdString();
  EXPECT_TRUE(sent.contains(mailLine("Headwind", "20", "Kts"))) << sent.toStdString();
  EXPECT_TRUE(sent.contains("<TH align=right>2753")) << sent.toStdString();

  // The same conditions on the weather page give the same figure.
  computedFor({"240", "20", "0", "-5", "2992", "500", "0", "6500", "24"});
  EXPECT_EQ(gridValue("T/O Dist"), distance);
}

// One row of the table: the units, the weather page's scale and field, the
// rows typed over, and what the card and the mail then say.
struct TypedConditions {
  const char* name;
  bool metric;
  bool fahrenheit;  // the weather page's temperatures in F
  QStringList field;
  std::vector<std::pair<QString, QString>> typed;
  QStringList cardLines;  // from their labels
  QStringList mailLines;  // caption|value|unit
};
void PrintTo(const TypedConditions& c, std::ostream* os) { *os << c.name; }

class CardConditionsTyped : public CardConditions, public ::testing::WithParamInterface<TypedConditions> {};

const TypedConditions kTyped[] = {
    {"ImperialOatAndWind",
     false,
     false,
     calmHotField(),
     {{"OAT Celsius", "40"}, {"Wind Component", "0"}},
     {"Temperature 40 C", "Headwind 0 Kts", "PA 493 Ft"},
     {"Temperature|40.0|C", "Headwind|0|Kts"}},
    {"ImperialPressureAltitude",
     false,
     false,
     calmHotField(),
     {{"Pressure Altitude", "5000"}},
     {"PA 5000 Ft", "Temperature 30 C", "Headwind 0 Kts"},
     {"Temperature|30.0|C", "Field Elev|500|Ft", "Press Alt|5000|Ft"}},
    {"ImperialTailwindAndATenthOfADegree",
     false,
     false,
     calmHotField(),
     {{"Wind Component", "-5"}, {"OAT Celsius", "12.5"}},
     {"Headwind -5 Kts", "Temperature 12.5 C"},
     {"Headwind|-5|Kts", "Temperature|12.5|C"}},
    // 86 F on the weather page is the 30 C the OAT Celsius row offers: the
    // card prints the Celsius figure with its own letter.
    {"WeatherPageInFahrenheit",
     false,
     true,
     {"240", "0", "86", "41", "2992", "500", "0", "6500", "24"},
     {},
     {"Temperature 30 C", "Headwind 0 Kts"},
     {"Temperature|30.0|C"}},
    {"WeatherPageInFahrenheitOatTyped",
     false,
     true,
     {"240", "0", "86", "41", "2992", "500", "0", "6500", "24"},
     {{"OAT Celsius", "10"}, {"Pressure Altitude", "2000"}},
     {"Temperature 10 C", "PA 2000 Ft"},
     {"Temperature|10.0|C", "Press Alt|2000|Ft"}},
    {"MetricTyped",
     true,
     false,
     {"240", "10", "15", "5", "2992", "152", "0", "1982", "24"},
     {{"OAT Celsius", "-10"}, {"Wind Component", "15"}, {"Pressure Altitude", "3000"}},
     {"Temperature -10 C", "Headwind 15 Kts", "PA 3000 Ft", "Field Elevation 152 M", "Runway Length 1982 M"},
     {"Temperature|-10.0|C", "Headwind|15|Kts", "Field Elev|152|M", "Rwy Length|1982|M", "Press Alt|3000|Ft"}},
    {"MetricWeatherPageInFahrenheit",
     true,
     true,
     {"240", "10", "59", "41", "2992", "152", "0", "1982", "24"},
     {{"Wind Component", "3"}},
     {"Temperature 15 C", "Headwind 3 Kts"},
     {"Temperature|15.0|C", "Headwind|3|Kts"}},
};

TEST_P(CardConditionsTyped, TheCardAndTheMailSayWhatTheFiguresWereComputedFor) {
  const TypedConditions& c = GetParam();
  selectAircraft("N303XJ");
  if (c.metric) metricUnits();
  weightAndBalance(n303xjTrip());
  computedFor(c.field, c.fahrenheit);
  if (!c.typed.empty()) typedOnTheInputsPage(c.typed);
  const QString distance = gridValue("T/O Dist");

  const PdfDocument card = printedCard();
  ASSERT_TRUE(card.read);
  for (const QString& line : c.cardLines) EXPECT_EQ(cardLine(card, labelOf(line)), line);
  EXPECT_TRUE(card.text.simplified().contains(distance + (c.metric ? " M" : " FT"))) << card.text.toStdString();
  const QString sent = mail();
  for (const QString& line : c.mailLines) {
    const QStringList cells = line.split('|');
    EXPECT_TRUE(sent.contains(mailLine(cells[0], cells[1], cells[2]))) << line.toStdString() << " in " << sent.toStdString();
  }
  // A pressure altitude typed over the field's is stated right after the
  // field elevation (the elevation and altimeter setting beside it give
  // another); with the field's own the mail has no line for one.
  const bool paTyped = std::any_of(c.typed.begin(), c.typed.end(),
                                   [](const auto& row) { return row.first == "Pressure Altitude"; });
  EXPECT_EQ(sent.contains("Press Alt"), paTyped) << sent.toStdString();
  if (paTyped) {
    EXPECT_LT(sent.indexOf("Field Elev"), sent.indexOf("Press Alt"));
    EXPECT_LT(sent.indexOf("Press Alt"), sent.indexOf("Temperature"));
  }
  EXPECT_FALSE(sent.contains("PA<")) << sent.toStdString();
  EXPECT_TRUE(sent.contains("<TH align=right>" + distance)) << sent.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rows, CardConditionsTyped, ::testing::ValuesIn(kTyped),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xev::testing
