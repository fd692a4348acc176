// Both demo aircraft over the conditions a crew meets every day, through the
// window's own road: the weather typed into the weather page's boxes, Next
// to the departure page, "Configuration" and the inputs page, whose boxes
// are what the computation reads, Next to the results. Wind -10 (a
// tailwind), 0, blank and +15 kt straight down runway 24; slope -1, 0,
// blank and +1 %; OAT -20, 0, 15 and 40 C; field elevation 0 and 5000 ft;
// takeoff and landing; the weights the pages offer, a 12000 ft runway.
// Every row has a figure (the demo charts cover every point), a blank box
// reads as the 0 it shows, and the distances move the right way: shorter
// with more headwind, longer uphill, higher and hotter.
#include <algorithm>
#include <QMap>

#include "app/crewkeys.h"
#include "performance/inputs/perfresultspage.h"
#include "app/startupfixture.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/weatherpage.h"
#include "app/aircraftselectpage.h"

namespace xev {
namespace {

using testing::clickNavKey;
using testing::clickOn;

constexpr int kSweepMain = 0, kSweepSave = 6, kSweepNext = 13;

// A wind straight down runway 24 or straight up it, or none typed.
struct SweepWind {
  const char* name;
  const char* direction;
  const char* speed;
  int headwind;  // kt
};
const SweepWind kSweepWinds[] = {{"tail10", "60", "10", -10}, {"calm", "240", "0", 0}, {"blank", "", "", 0},
                                 {"head15", "240", "15", 15}};

struct SweepSlope {
  const char* name;
  const char* text;
  int percent;
};
const SweepSlope kSweepSlopes[] = {{"down1", "-1", -1}, {"level", "0", 0}, {"blank", "", 0}, {"up1", "1", 1}};

const int kSweepOats[] = {-20, 0, 15, 40};
const int kSweepElevations[] = {0, 5000};

struct SweepCase {
  int wind, slope, oat, elevation;  // indexes into the tables; OAT and elevation values
};

// One computation's figures: each row under the name it was computed as,
// its value and unit as the results page shows them.
struct SweepFigure {
  QString value, unit;
};
using SweepFigures = QMap<QString, SweepFigure>;

QString sweepCaseName(const QString& aircraft, const QString& segment, const SweepCase& c) {
  return QString("%1 %2 wind %3 slope %4 OAT %5 elevation %6")
      .arg(aircraft, segment, kSweepWinds[c.wind].name, kSweepSlopes[c.slope].name)
      .arg(c.oat)
      .arg(c.elevation);
}

class EverydayConditions : public testing::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    copyWholeDemo();
  }

  // The aircraft's row of the list clicked, then Save.
  void chooseAircraft(Form1& f, const QString& name) {
    clickOn(f.Button4450);
    ASSERT_TRUE(isShown(f.aircraftSelectPage->AircraftSelect));
    const auto rows = f.aircraftSelectPage->List2->findItems(name, Qt::MatchStartsWith);
    ASSERT_EQ(rows.size(), 1) << name.toStdString();
    QTest::mouseClick(f.aircraftSelectPage->List2->viewport(), Qt::LeftButton, {}, f.aircraftSelectPage->List2->visualItemRect(rows.front()).center());
    clickNavKey(f, kSweepSave);
    ASSERT_TRUE(isShown(f.NewFirstFrame));
    ASSERT_EQ(f.st.aircraft.currentName(), name);
  }

  // From the main menu to the results of one case.
  // `shot` names a screenshot of the results page.
  void compute(Form1& f, const QString& segment, const SweepCase& c, SweepFigures& out, const QString& shot) {
    clickOn(f.AccessButton10);  // "Field Conditions"
    WeatherPage& w = *f.performance->weatherPage;
    ASSERT_TRUE(isShown(w.FirstFrame));
    const QString oat = QString::number(c.oat);
    const QString texts[][2] = {{"WindDirection", kSweepWinds[c.wind].direction},
                                {"WindSpeed", kSweepWinds[c.wind].speed},
                                {"OAT", oat},
                                {"DP", QString::number(c.oat - 5)},
                                {"Barometric", "29.92"},
                                {"Elevation", QString::number(c.elevation)},
                                {"Slope", kSweepSlopes[c.slope].text},
                                {"RLength", "12000"},
                                {"RNumber", "24"}};
    for (const auto& t : texts) {
      auto* box = qobject_cast<QLineEdit*>(f.controls.widget(t[0]));
      ASSERT_NE(box, nullptr) << t[0].toStdString();
      box->setText(t[1]);
    }
    clickNavKey(f, kSweepNext);  // the departure page
    clickNavKey(f, kSweepNext);  // "Configuration"
    ConfigurationPage& config = *f.performance->configurationPage;
    ASSERT_TRUE(isShown(config.Main)) << messages.texts().join(" | ").toStdString();
    for (int i = 0; i < 3 && config.Seg[0]->text() != segment; ++i) clickOn(config.Seg[0]);
    ASSERT_EQ(config.Seg[0]->text(), segment);
    clickNavKey(f, kSweepNext);  // the inputs page
    ASSERT_TRUE(isShown(f.performance->perfInputsPage->Chart4Frame));
    clickNavKey(f, kSweepNext);  // the results
    const PerfResultsPage& results = *f.performance->perfResultsPage;
    ASSERT_TRUE(isShown(results.PerfFrame));
    out.clear();
    for (int r = 1; r <= f.st.perf.rows.RowCount; ++r) {
      const QString name = f.st.perf.rows.SlotText[std::size_t(r)];
      out[name.isEmpty() ? f.st.perf.rows.RowName[std::size_t(r)] : name] = {
          results.PerformGrid->TextMatrix(r - 1, 1).trimmed(), results.PerformGrid->TextMatrix(r - 1, 2)};
    }
    ASSERT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
    if (!shot.isEmpty()) testing::saveScreenshot(&f, shot);
    clickNavKey(f, kSweepMain);
    ASSERT_TRUE(isShown(f.NewFirstFrame));
  }
};

std::string sweepTexts(const SweepFigures& figures) {
  QStringList out;
  for (auto it = figures.begin(); it != figures.end(); ++it) out << it.key() + " = " + it->value + " " + it->unit;
  return out.join(" | ").toStdString();
}

bool sweepIsFigure(const SweepFigure& fig) {
  if (fig.value == "= Vr") return true;  // a V1 not below Vr
  return !fig.value.isEmpty() && IsNumeric(fig.value);
}

// The distances of two cases: `longer` not shorter than `shorter` in every
// row both show in feet, and strictly longer in the rows named.
void expectNotShorter(const SweepFigures& longer, const SweepFigures& shorter, const QStringList& strictly,
                      const QString& what) {
  int compared = 0;
  for (auto it = shorter.begin(); it != shorter.end(); ++it) {
    const auto other = longer.find(it.key());
    if (other == longer.end() || it->unit != "FT" || other->unit != "FT") continue;
    ++compared;
    const double a = Val(other->value), b = Val(it->value);
    if (strictly.contains(it.key()))
      EXPECT_GT(a, b) << what.toStdString() << ": " << it.key().toStdString();
    else
      EXPECT_GE(a, b) << what.toStdString() << ": " << it.key().toStdString();
  }
  EXPECT_GT(compared, 0) << what.toStdString();
}

TEST_F(EverydayConditions, EveryRowHasAFigureAndTheFiguresMoveTheRightWay) {
  Form1& f = start();
  testing::activate(f);
  struct Flight {
    const char* aircraft;
    const char* segment;
    QStringList windDistances;  // rows whose charts take the wind
    QStringList slopeDistances;  // rows whose charts take the slope
  };
  const Flight flights[] = {
      {"N101XJ", "Takeoff", {"T/O Distance", "Accel-Stop Distance"}, {"T/O Distance", "Accel-Stop Distance"}},
      {"N101XJ", "Landing", {"Landing Distance"}, {}},
      {"N202XT", "Takeoff", {"T/O Distance"}, {"T/O Distance", "Accel-Stop Distance"}},
      {"N202XT", "Landing", {"Landing Distance"}, {}},
  };
  for (const Flight& flight : flights) {
    if (f.st.aircraft.currentName() != flight.aircraft) {
      ASSERT_NO_FATAL_FAILURE(chooseAircraft(f, flight.aircraft));
    }
    QMap<QString, SweepFigures> all;  // by case name
    auto key = [&](int wind, int slope, int oat, int elevation) {
      return sweepCaseName(flight.aircraft, flight.segment, {wind, slope, oat, elevation});
    };
    for (int wind = 0; wind < 4; ++wind)
      for (int slope = 0; slope < 4; ++slope)
        for (int oat : kSweepOats)
          for (int elevation : kSweepElevations) {
            const SweepCase c{wind, slope, oat, elevation};
            const QString name = key(wind, slope, oat, elevation);
            SCOPED_TRACE(name.toStdString());
            SweepFigures figures;
            // Calm wind, a level runway, 15 C at sea level: the page to look at.
            const bool shot = wind == 1 && slope == 1 && oat == 15 && elevation == 0;
            ASSERT_NO_FATAL_FAILURE(compute(f, flight.segment, c, figures,
                                            shot ? QString("everyday-%1-%2.png").arg(flight.aircraft, flight.segment)
                                                 : QString()));
            ASSERT_FALSE(figures.isEmpty());
            for (auto it = figures.begin(); it != figures.end(); ++it)
              EXPECT_TRUE(sweepIsFigure(*it)) << it.key().toStdString() << " = " << it->value.toStdString();
            all[name] = figures;
          }
    // A blank box is the 0 it shows: the same figures.
    for (int other = 0; other < 4; ++other)
      for (int oat : kSweepOats)
        for (int elevation : kSweepElevations) {
          EXPECT_EQ(sweepTexts(all[key(2, other, oat, elevation)]), sweepTexts(all[key(1, other, oat, elevation)]))
              << key(2, other, oat, elevation).toStdString();
          EXPECT_EQ(sweepTexts(all[key(other, 2, oat, elevation)]), sweepTexts(all[key(other, 1, oat, elevation)]))
              << key(other, 2, oat, elevation).toStdString();
        }
    for (int wind = 0; wind < 4; ++wind)
      for (int slope = 0; slope < 4; ++slope)
        for (int oat : kSweepOats) {
          // Higher: longer.
          expectNotShorter(all[key(wind, slope, oat, 5000)], all[key(wind, slope, oat, 0)],
                           flight.windDistances + flight.slopeDistances, key(wind, slope, oat, 5000) + " against sea level");
          for (int elevation : kSweepElevations) {
            const int k = int(std::find(std::begin(kSweepOats), std::end(kSweepOats), oat) - std::begin(kSweepOats));
            // Hotter: not shorter.
            if (k + 1 < 4)
              expectNotShorter(all[key(wind, slope, kSweepOats[k + 1], elevation)], all[key(wind, slope, oat, elevation)],
                               {}, key(wind, slope, kSweepOats[k + 1], elevation) + " against colder");
            // More headwind: shorter; a tailwind: longer.
            if (wind == 0)
              expectNotShorter(all[key(0, slope, oat, elevation)], all[key(1, slope, oat, elevation)],
                               flight.windDistances, key(0, slope, oat, elevation) + " against calm");
            if (wind == 3)
              expectNotShorter(all[key(1, slope, oat, elevation)], all[key(3, slope, oat, elevation)],
                               flight.windDistances, key(3, slope, oat, elevation) + " against calm");
            // Uphill: longer; downhill: shorter.
            if (slope == 3)
              expectNotShorter(all[key(wind, 3, oat, elevation)], all[key(wind, 1, oat, elevation)],
                               flight.slopeDistances, key(wind, 3, oat, elevation) + " against level");
            if (slope == 0)
              expectNotShorter(all[key(wind, 1, oat, elevation)], all[key(wind, 0, oat, elevation)], {},
                               key(wind, 0, oat, elevation) + " against level");
          }
        }
  }
}

// An aircraft changed between two landings: the new aircraft's landing is
// offered at its own maximum landing weight (N202XT 14000 lb), not at the
// weight the other aircraft landed with (N101XJ 15300 lb), which lies
// beyond the new aircraft's charts and limits.
TEST_F(EverydayConditions, AircraftChangedBetweenTwoLandingsOffersItsOwnLandingWeight) {
  Form1& f = start();
  testing::activate(f);
  const SweepCase calm{1, 1, 15, 0};
  SweepFigures first, second;
  ASSERT_NO_FATAL_FAILURE(compute(f, "Landing", calm, first, QString()));
  EXPECT_EQ(f.st.perfComputation.landingWgt, 15300);
  ASSERT_NO_FATAL_FAILURE(chooseAircraft(f, "N202XT"));
  ASSERT_NO_FATAL_FAILURE(compute(f, "Landing", calm, second, QString()));
  EXPECT_EQ(f.st.perfComputation.landingWgt, 14000);
  EXPECT_TRUE(sweepIsFigure(second["Landing Distance"])) << second["Landing Distance"].value.toStdString();
  EXPECT_TRUE(sweepIsFigure(second["Vref"])) << second["Vref"].value.toStdString();
}

}  // namespace
}  // namespace xev
