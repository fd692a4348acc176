// The main menu's font keys put no bound on the text size (the grid's stop
// at the ends of their range, resultsgrid_gui_test). Whatever the size, a
// number on the weather page, the inputs page and the results page shows
// its first digit: it fits its box, or the box shows it from its first
// character (a box that scrolled to its caret would show a tail that reads
// as another number: "9.92" of 29.92, "000" of 6000). The pages are laid
// out at the design size, 11 and 20 points larger, as the arrows on the main
// menu and on the results page make them.
#include <QFontMetrics>
#include <QStyle>

#include "app/crewkeys.h"
#include "performance/inputs/perfresultspage.h"
#include "app/startupfixture.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/weatherpage.h"

namespace xev {
namespace {

using testing::clickNavKey;
using testing::clickOn;

constexpr int kLargeMain = 0, kLargeNext = 13;
constexpr int kLargeUpper = 0, kLargeLower = 5;

class LargeFonts : public testing::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    copyWholeDemo();
  }

  // Each shown box with a text: the text fits, or the box shows it from its
  // first character (the box keeps its caret in view; a caret at the first
  // character puts that character at the box's left edge).
  void expectFirstDigitsShown(const std::vector<QLineEdit*>& boxes, const QString& where) {
    int looked = 0;
    for (QLineEdit* box : boxes) {
      if (!isShown(box) || box->text().isEmpty()) continue;
      ++looked;
      const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
      const int room = box->width() - 2 * frame - 4;
      const bool fits = QFontMetrics(box->font()).horizontalAdvance(box->text()) <= room;
      const bool fromStart = box->cursorPosition() == 0 && box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() <= frame + 4;
      EXPECT_TRUE(fits || fromStart) << where.toStdString() << ": " << box->objectName().toStdString() << " \""
                                     << box->text().toStdString() << "\" in " << box->width() << " px, caret at "
                                     << box->cursorPosition();
    }
    EXPECT_GT(looked, 0) << where.toStdString();
  }

  // Each value of the results grid fits its cell or is cut at its end, with
  // its first digit shown.
  void expectGridValuesShown(const FlexGrid& g, const QString& where) {
    const QFontMetrics fm(g.font());
    const int margin = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
    int looked = 0;
    for (int r = 0; r < g.Rows(); ++r) {
      const QString text = g.TextMatrix(r, 1);
      if (text.trimmed().isEmpty()) continue;
      ++looked;
      const QString shown = fm.elidedText(text, g.textElideMode(), g.columnWidth(1) - 2 * margin);
      EXPECT_TRUE(shown.startsWith(text.trimmed().left(1))) << where.toStdString() << ": \"" << text.toStdString()
                                                            << "\" shows as \"" << shown.toStdString() << "\"";
    }
    EXPECT_GT(looked, 0) << where.toStdString();
  }

  void pressArrow(Form1& f, int index, int times) {
    for (int i = 0; i < times; ++i) clickOn(f.RightSide[std::size_t(index)]);
  }
};

TEST_F(LargeFonts, NumbersShowTheirFirstDigitAtEverySize) {
  for (int larger : {0, 11, 20}) {
    SCOPED_TRACE(larger);
    form.reset();
    Form1& f = start();
    testing::activate(f);
    const Single designFont = f.st.layout.FontAdjust;
    pressArrow(f, kLargeUpper, larger);  // on the main menu: the window's fonts
    ASSERT_EQ(f.st.layout.FontAdjust, designFont + larger);

    clickOn(f.AccessButton10);  // "Field Conditions"
    WeatherPage& w = *f.performance->weatherPage;
    ASSERT_TRUE(isShown(w.FirstFrame));
    const std::vector<QLineEdit*> weatherBoxes{w.WindDirection, w.WindSpeed, w.OAT, w.DP, w.Barometric,
                                               w.Elevation, w.Slope, w.RLength, w.RNumber};
    const char* typed[] = {"240", "15", "-15", "-20", "29.92", "6000", "-1.5", "12000", "24"};
    for (std::size_t i = 0; i < weatherBoxes.size(); ++i) weatherBoxes[i]->setText(typed[i]);
    // As the crew leaves the page, and as the page shows it with a box in
    // hand (the wind direction holds the caret).
    expectFirstDigitsShown(weatherBoxes, QString("weather page, %1 points larger").arg(larger));
    if (larger == 11) testing::saveScreenshot(&f, "weather-plus11.png");

    clickNavKey(f, kLargeNext);  // the departure page
    clickNavKey(f, kLargeNext);  // "Configuration"
    ASSERT_TRUE(isShown(f.performance->configurationPage->Main)) << messages.texts().join(" | ").toStdString();
    clickNavKey(f, kLargeNext);  // the inputs page
    PerfInputsPage& p = *f.performance->perfInputsPage;
    ASSERT_TRUE(isShown(p.Chart4Frame));
    const std::vector<QLineEdit*> inputBoxes(p.TCondition.begin(), p.TCondition.end());
    expectFirstDigitsShown(inputBoxes, QString("inputs page, %1 points larger").arg(larger));
    clickOn(f.RightSide[kLargeLower]);  // the second page of inputs
    expectFirstDigitsShown(inputBoxes, QString("second inputs page, %1 points larger").arg(larger));
    clickOn(f.RightSide[kLargeUpper]);

    clickNavKey(f, kLargeNext);  // the results
    const PerfResultsPage& results = *f.performance->perfResultsPage;
    ASSERT_TRUE(isShown(results.PerfFrame));
    pressArrow(f, kLargeUpper, larger);  // on the results page: the grid's font
    ASSERT_TRUE(isShown(results.PerfFrame));
    expectGridValuesShown(*results.PerformGrid, QString("results page, %1 points larger").arg(larger));
    clickNavKey(f, kLargeMain);
  }
}

}  // namespace
}  // namespace xev
