// The results grid at large and small text on each demo aircraft: the grid
// font keys stop at the ends of the offset's range, a stored offset beyond
// them starts at the nearer end, and at every offset of the range each
// figure, unit and row name (with the weight limit a search row carries)
// shows whole in its column: the columns follow the text.
#include <QFontMetrics>
#include <QStyle>

#include "app/aircraftselectpage.h"
#include "app/crewkeys.h"
#include "app/startupfixture.h"
#include "datafiles/settingsfile.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/perfresultspage.h"
#include "performance/inputs/weatherpage.h"

namespace xev {
namespace {

using testing::clickNavKey;
using testing::clickOn;

constexpr int kGridSave = 6, kGridNext = 13;
constexpr int kGridUpper = 0, kGridLower = 5;

class ResultsGridText : public testing::StartupFixture {
 protected:
  // The aircraft's row of the list clicked, then Save.
  void chooseAircraft(Form1& f, const QString& name) {
    clickOn(f.Button4450);
    ASSERT_TRUE(isShown(f.aircraftSelectPage->AircraftSelect));
    const auto rows = f.aircraftSelectPage->List2->findItems(name, Qt::MatchStartsWith);
    ASSERT_EQ(rows.size(), 1) << name.toStdString();
    QTest::mouseClick(f.aircraftSelectPage->List2->viewport(), Qt::LeftButton, {},
                      f.aircraftSelectPage->List2->visualItemRect(rows.front()).center());
    clickNavKey(f, kGridSave);
    ASSERT_TRUE(isShown(f.NewFirstFrame));
    ASSERT_EQ(f.st.aircraft.currentName(), name);
  }
  // A hot day on a short runway: the search rows name their weight limits.
  void toResults(Form1& f) {
    clickOn(f.AccessButton10);  // "Field Conditions"
    WeatherPage& w = *f.performance->weatherPage;
    ASSERT_TRUE(isShown(w.FirstFrame));
    const std::pair<QLineEdit*, const char*> typed[] = {
        {w.WindDirection, "240"}, {w.WindSpeed, "10"}, {w.OAT, "35"},      {w.DP, "10"},       {w.Barometric, "29.92"},
        {w.Elevation, "6000"},    {w.Slope, "0"},      {w.RLength, "6500"}, {w.RNumber, "24"}};
    for (const auto& [box, text] : typed) box->setText(text);
    clickNavKey(f, kGridNext);  // the departure page
    clickNavKey(f, kGridNext);  // "Configuration"
    ASSERT_TRUE(isShown(f.performance->configurationPage->Main)) << messages.texts().join(" | ").toStdString();
    clickNavKey(f, kGridNext);  // the inputs page
    ASSERT_TRUE(isShown(f.performance->perfInputsPage->Chart4Frame));
    clickNavKey(f, kGridNext);  // the results
    ASSERT_TRUE(isShown(f.performance->perfResultsPage->PerfFrame));
  }
  void pressArrow(Form1& f, int index, int times) {
    for (int i = 0; i < times; ++i) clickOn(f.RightSide[std::size_t(index)]);
  }
  // Every text of the grid shows whole in its cell (none cut with "...");
  // `limitInAName` is set when a row name carries its weight limit.
  void expectEveryTextWhole(const FlexGrid& g, const std::string& where) {
    bool limitInAName = false;
    expectEveryTextWhole(g, where, limitInAName);
  }
  void expectEveryTextWhole(const FlexGrid& g, const std::string& where, bool& limitInAName) {
    const QFontMetrics fm(g.font());
    const int margin = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
    int texts = 0;
    for (int r = 0; r < g.Rows(); ++r) {
      for (int c = 0; c < kResultColumns; ++c) {
        const QString text = g.TextMatrix(r, c);
        if (text.trimmed().isEmpty()) continue;
        ++texts;
        if (c == 0 && text.contains(QLatin1String(" max)"))) limitInAName = true;
        const QString shown = fm.elidedText(text, g.textElideMode(), g.columnWidth(c) - 2 * margin);
        EXPECT_EQ(shown, text) << where << ": line " << r << ", column " << c;
      }
    }
    EXPECT_GT(texts, 0) << where;
  }
};

TEST_F(ResultsGridText, TheFontKeysStopAtTheRangeAndEveryTextStaysWhole) {
  copyWholeDemo();
  Form1& f = start();
  testing::activate(f);
  bool limitInAName = false;
  for (const char* aircraft : {"N101XJ", "N202XT", "N303XJ"}) {
    SCOPED_TRACE(aircraft);
    ASSERT_NO_FATAL_FAILURE(chooseAircraft(f, aircraft));
    ASSERT_NO_FATAL_FAILURE(toResults(f));
    const FlexGrid& g = *f.performance->perfResultsPage->PerformGrid;
    pressArrow(f, kGridUpper, 20);
    EXPECT_EQ(f.st.layout.GridFontAdjust, kMaxGridFontAdjust);
    EXPECT_TRUE(isShown(f.performance->perfResultsPage->PerfFrame));
    expectEveryTextWhole(g, std::string(aircraft) + " at the largest offset", limitInAName);
    testing::saveScreenshot(&f, QStringLiteral("results-grid-largest-offset-%1.png").arg(aircraft));
    pressArrow(f, kGridLower, 20);
    EXPECT_EQ(f.st.layout.GridFontAdjust, kMinGridFontAdjust);
    expectEveryTextWhole(g, std::string(aircraft) + " at the smallest offset");
    pressArrow(f, kGridUpper, int(-kMinGridFontAdjust));  // back to the design size
    ASSERT_EQ(f.st.layout.GridFontAdjust, 0);
    clickNavKey(f, 0);  // Main
  }
  // The names that carry a weight limit are among those looked at.
  EXPECT_TRUE(limitInAName);
}

// The company settings of the demo with the grid offset (field 26) stored as `text`.
QByteArray settingsWithGridOffset(const QByteArray& demo, const QString& text) {
  QList<QByteArray> lines = demo.split('\n');
  for (QByteArray& line : lines) {
    if (!line.startsWith("\"0x00000000\"")) continue;
    QList<QByteArray> items = line.trimmed().split(',');
    items[1 + 26] = text.toLatin1();  // after the two prefix fields
    line = items.join(',') + "\r";
  }
  return lines.join('\n');
}

TEST_F(ResultsGridText, AStoredOffsetBeyondTheRangeStartsAtTheNearerEnd) {
  const struct {
    const char* stored;
    Single read;
  } cases[] = {{"45", kMaxGridFontAdjust}, {"-20", kMinGridFontAdjust}, {"1e300", kMaxGridFontAdjust},
               {"2.5", 2.5f},            {"5", kMaxGridFontAdjust},   {"-4", kMinGridFontAdjust}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    form.reset();
    copyWholeDemo();
    write(programFile("CIinfo.qtz"), settingsWithGridOffset(read(testpaths::demoDir() + "/CIinfo.qtz"), c.stored));
    messages.shown.clear();
    Form1& f = start();
    EXPECT_EQ(f.st.layout.GridFontAdjust, c.read);
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  }
}

}  // namespace
}  // namespace xev
