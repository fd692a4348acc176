// Departure climb gradients: ft/NM and percent, gross and net, obstacles.
#include <gtest/gtest.h>

#include <QLocale>

#include "performance/engine/departuregradient.h"
#include "platform/vbtext.h"

using namespace xev;

TEST(DepartureGradient, FeetPerNauticalMileToGrossAndNet) {
  struct Row {
    const char* name;
    const char* ftPerNm;
    const char* gross;
    const char* netFlat;  // "0.8%"
    const char* netProportional;  // "24%"
  };
  const Row rows[] = {
      {"200 ft/NM", "200", "3.3", "2.5", "2.5"},  // 3.3 x 0.76 = 2.508 from the rounded gross
      {"300 ft/NM", "300", "4.9", "4.1", "3.7"},
      {"the standard 152 ft/NM", "152", "2.5", "1.7", "1.9"},
      {"empty entry", "", "0.0", "-0.8", "0.0"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const QString gross = grossFromFtPerNm(r.ftPerNm);
    EXPECT_EQ(gross, r.gross);
    EXPECT_EQ(netFromGross(gross, true).value_or("none"), r.netFlat);
    EXPECT_EQ(netFromGross(gross, false).value_or("none"), r.netProportional);
  }
}

TEST(DepartureGradient, PercentBackToFeetPerNauticalMile) {
  EXPECT_NEAR(ftPerNmFromPercent(3.3), 200.5, 0.1);
  EXPECT_NEAR(Val(grossFromFtPerNm(QString::number(ftPerNmFromPercent(4.9)))), 4.9, 1e-9);
}

TEST(DepartureGradient, GrossEnteredDirectlyAndEmptyGross) {
  EXPECT_EQ(netFromGross("5", true).value_or("none"), "4.2");
  EXPECT_EQ(netFromGross("5,0", false).value_or("none"), "3.8");  // a decimal comma
  EXPECT_FALSE(netFromGross("", true).has_value());
}

TEST(DepartureGradient, ObstacleHeightOverDistance) {
  EXPECT_EQ(obstacleGradient("500", "10000").value_or("none"), "5.0");
  EXPECT_FALSE(obstacleGradient("500", "0").has_value());
  EXPECT_FALSE(obstacleGradient("500", "").has_value());
}

// A typed number beyond any number gives no gradient rather than failing
// the change handler that asks for one.
TEST(DepartureGradient, NumberTooLargeForAnyNumberGivesNoGradient) {
  EXPECT_EQ(grossFromFtPerNm("1e400"), "");
  EXPECT_FALSE(netFromGross("1e400", true).has_value());
  EXPECT_FALSE(obstacleGradient("1e400", "10000").has_value());
  EXPECT_FALSE(obstacleGradient("500", "1e400").has_value());
}

TEST(DepartureGradient, TextsKeepThePointUnderACommaLocale) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(grossFromFtPerNm("200"), "3.3");
  QLocale::setDefault(before);
}
