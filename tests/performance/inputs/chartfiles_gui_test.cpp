// The demo aircraft's charts damaged as files get damaged (empty, random
// bytes, cut in half, junk records, gone), through the crew's road from
// Field Conditions to the results: the file that cannot be read is named
// once; a damaged chart directory lists no chart, so nothing is computed
// from it; a row whose chart file is damaged or missing says so in the row,
// and the rows of the other charts keep their figures.
#include <functional>

#include "app/crewkeys.h"
#include "app/startupfixture.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/perfresultspage.h"
#include "performance/inputs/weatherpage.h"
#include "support/crewinputs.h"

namespace xev {
namespace {

using testing::clickNavKey;
using testing::clickOn;

constexpr int kNext = 13;

struct ChartDamage {
  const char* name;
  // The file damaged: the chart directory, or the point file of chart 1
  // ("T/O Distance").
  bool directory;
  // Its new bytes from the demo's; none: the file is removed.
  std::function<std::optional<QByteArray>(const QByteArray&)> bytes;
  const char* rowText;  // what the T/O Distance row shows (point files)
};

QByteArray withLine(const QByteArray& whole, const char* line) { return whole + line + "\r\n"; }

std::vector<ChartDamage> chartDamages() {
  auto empty = [](const QByteArray&) -> std::optional<QByteArray> { return QByteArray(); };
  auto random = [](const QByteArray&) -> std::optional<QByteArray> { return testing::randomBytes(11, 1500); };
  auto half = [](const QByteArray& w) -> std::optional<QByteArray> { return w.left(w.size() / 2); };
  return {
      {"DirectoryEmpty", true, empty, nullptr},
      {"DirectoryRandom", true, random, nullptr},
      {"DirectoryCutInHalf", true, half, nullptr},
      {"DirectoryShortRecord", true,
       [](const QByteArray& w) -> std::optional<QByteArray> {
         return withLine(w, "\"0x00000000\",\"0x0000\",\"17\",\"XJ100\",\"Junk\",\"1\"");
       },
       nullptr},
      {"DirectoryLettersForTheSegment", true,
       [](const QByteArray& w) -> std::optional<QByteArray> {
         return withLine(w, "\"0x00000000\",\"0x0000\",\"17\",\"XJ100\",\"Junk\",\"1\",\"<none>\",\"<none>\","
                            "\"<none>\",\"<none>\",\"<none>\",\"<none>\",\"<none>\",\"<none>\",\"FT\",\"\",abc,0,15,0");
       },
       nullptr},
      {"ChartEmpty", false, empty, "Chart damaged"},
      {"ChartRandom", false, random, "Chart damaged"},
      {"ChartCutInHalf", false, half, "Chart damaged"},
      {"ChartLettersForANumber", false,
       [](const QByteArray& w) -> std::optional<QByteArray> {
         return withLine(w, "\"0x00000000\",\"0x0000\",3,abc,1000,2000,\"15000\",\"\"");
       },
       "Chart damaged"},
      {"ChartShortRecord", false,
       [](const QByteArray& w) -> std::optional<QByteArray> { return withLine(w, "\"0x00000000\",\"0x0000\",3,40"); },
       "Chart damaged"},
      {"ChartGone", false, [](const QByteArray&) -> std::optional<QByteArray> { return std::nullopt; },
       "No chart file"},
  };
}

class DamagedChartFiles : public testing::StartupFixture, public ::testing::WithParamInterface<ChartDamage> {
 protected:
  // To the Configuration page with the weather of a fair day at the field.
  void toConfiguration(Form1& f) {
    clickOn(f.AccessButton10);  // "Field Conditions"
    WeatherPage& w = *f.performance->weatherPage;
    ASSERT_TRUE(isShown(w.FirstFrame));
    const std::pair<QLineEdit*, const char*> typed[] = {
        {w.WindDirection, "240"}, {w.WindSpeed, "10"}, {w.OAT, "15"},      {w.DP, "5"},        {w.Barometric, "29.92"},
        {w.Elevation, "500"},     {w.Slope, "0"},      {w.RLength, "6500"}, {w.RNumber, "24"}};
    for (const auto& [box, text] : typed) box->setText(text);
    clickNavKey(f, kNext);  // the departure page
    clickNavKey(f, kNext);  // "Configuration"
    ASSERT_TRUE(isShown(f.performance->configurationPage->Main));
  }
  QStringList namingFile(const QString& file) const { return messages.texts().filter("\"" + file + "\""); }
};

TEST_P(DamagedChartFiles, AreNamedOnceAndGiveNoFigure) {
  const ChartDamage& c = GetParam();
  copyWholeDemo();
  // The demo starts on N101XJ, an XJ100.
  const QString file = c.directory ? QStringLiteral("XEVCharts_XJ100.qtz") : QStringLiteral("XJ100_01.qtz");
  const std::optional<QByteArray> bytes = c.bytes(read(testpaths::demoDir() + "/" + file));
  if (bytes)
    write(programFile(file), *bytes);
  else
    QFile::remove(programFile(file));
  Form1& f = start();
  testing::activate(f);
  ASSERT_EQ(f.st.aircraft.currentType(), "XJ100");
  messages.shown.clear();

  ASSERT_NO_FATAL_FAILURE(toConfiguration(f));
  if (c.directory) {
    // Named as the crew comes to the page; no chart is listed from it.
    EXPECT_EQ(namingFile(file).size(), 1) << messages.texts().join(" | ").toStdString();
    for (int i = 1; i <= 19; ++i) EXPECT_TRUE(f.st.perf.config.ChartTitle[std::size_t(i)].isEmpty()) << i;
    messages.shown.clear();
    // Nothing to compute: the page stays, and the crew, told as the page
    // opened, is not told again at each Next.
    clickNavKey(f, kNext);
    clickNavKey(f, kNext);
    EXPECT_TRUE(isShown(f.performance->configurationPage->Main));
    EXPECT_FALSE(isShown(f.performance->perfInputsPage->Chart4Frame));
    EXPECT_EQ(namingFile(file).size(), 0) << messages.texts().join(" | ").toStdString();
    return;
  }
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  clickNavKey(f, kNext);  // the inputs page
  ASSERT_TRUE(isShown(f.performance->perfInputsPage->Chart4Frame));
  clickNavKey(f, kNext);  // the results
  ASSERT_TRUE(isShown(f.performance->perfResultsPage->PerfFrame));
  const QStringList named = namingFile(file);
  ASSERT_EQ(named.size(), 1) << messages.texts().join(" | ").toStdString();
  EXPECT_TRUE(named[0].contains(bytes ? "(damaged" : "(missing)")) << named[0].toStdString();
  const FlexGrid& g = *f.performance->perfResultsPage->PerformGrid;
  bool sawChart = false, sawFigure = false;
  for (int r = 0; r < g.Rows(); ++r) {
    const QString name = g.TextMatrix(r, 0);
    if (name.isEmpty()) continue;
    const QString value = g.TextMatrix(r, 1).trimmed();
    if (f.st.perf.rows.SlotText[std::size_t(r + 1)] == "T/O Distance") {
      sawChart = true;
      EXPECT_EQ(value, c.rowText) << name.toStdString();
      EXPECT_TRUE(g.TextMatrix(r, 2).isEmpty());
    } else if (IsNumeric(value)) {
      sawFigure = true;  // the other charts still give theirs
    }
  }
  EXPECT_TRUE(sawChart);
  EXPECT_TRUE(sawFigure);
}

INSTANTIATE_TEST_SUITE_P(FileAndDamage, DamagedChartFiles, ::testing::ValuesIn(chartDamages()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xev
