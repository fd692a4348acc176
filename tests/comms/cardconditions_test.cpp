// The card and the mail of a kept computation take each condition from the
// row of the inputs page that gave it to the charts, in that row's unit, and
// from the weather page only where no row did: the field rows (elevation,
// altimeter setting, field length) in feet and inches beside a weather page
// in metres, a Fahrenheit row with its own letter, a row without a number
// as no figure.
#include <gtest/gtest.h>

#include "comms/printing/toldcardwindow.h"
#include "comms/resultmailer.h"
#include "performance/engine/perfcomputation.h"
#include "platform/qstring_print.h"

namespace xev {
namespace {

// A takeoff kept with metric units on: the weather page in metres, 15 C, a
// headwind of 10 kt, pressure altitude 492 ft.
PerfComputation metricTakeoff() {
  PerfComputation c;
  c.held = true;
  c.basis.metricUnits = 1;
  c.basis.fieldElev = 499;
  c.basis.oatC = 15;
  c.basis.pressAlt = 492;
  c.basis.altimeter = 29.92f;
  c.conditions.elevationText = "152";
  c.conditions.runwayLengthText = "1982";
  c.conditions.slopeText = "0.5";
  c.conditions.barometricText = "1013";
  c.conditions.baroUnitCaption = "hP";
  c.conditions.headwind = 10;
  return c;
}

TEST(CardConditions, WithoutRowsThePagesConditionsInTheirUnits) {
  const PerfComputation c = metricTakeoff();
  const ToldCard card = toldCardOf(c, QDate(2026, 12, 14));
  EXPECT_EQ(card.pressAlt, 492);
  EXPECT_EQ(card.temperature, 15);
  EXPECT_TRUE(card.celsius);
  EXPECT_EQ(card.headwind, 10);
  EXPECT_EQ(card.fieldElevation, 152);
  EXPECT_TRUE(card.elevationInMetres);
  EXPECT_EQ(card.runwayLength, "1982");
  EXPECT_TRUE(card.runwayLengthInMetres);
  EXPECT_EQ(card.runwaySlope, "0.5");

  const PerformanceDocumentInputs mail = performanceDocumentInputs(c);
  EXPECT_EQ(mail.elevationText, "152");
  EXPECT_TRUE(mail.elevationInMetres);
  EXPECT_EQ(mail.runwayLengthText, "1982");
  EXPECT_TRUE(mail.runwayLengthInMetres);
  EXPECT_EQ(mail.barometricText, "1013");
  EXPECT_EQ(mail.baroUnitCaption, "hP");
  EXPECT_EQ(mail.temperature, 15);
  EXPECT_FALSE(mail.fahrenheit);
  EXPECT_EQ(mail.headwind, 10);
}

TEST(CardConditions, TheRowsConditionsInTheirUnits) {
  PerfComputation c = metricTakeoff();
  ConditionsRead& r = c.conditionsRead;
  r.pressureAltitude = RowCondition{"Pressure Altitude", 5000};
  r.temperature = RowCondition{"OAT Fahrenheit", 86};
  r.headwind = RowCondition{"Wind Component", -5};
  r.slope = RowCondition{"Runway Slope", -1.2};
  r.elevation = RowCondition{"'field Elevation", 5355};
  r.runwayLength = RowCondition{"Field Length", 9000};
  r.baroPressure = RowCondition{"Baro Pressure", 30.12};

  const ToldCard card = toldCardOf(c, QDate(2026, 12, 14));
  EXPECT_EQ(card.pressAlt, 5000);
  EXPECT_EQ(card.temperature, 86);
  EXPECT_FALSE(card.celsius);
  EXPECT_EQ(card.headwind, -5);
  EXPECT_EQ(card.runwaySlope, "-1.2");
  EXPECT_EQ(card.fieldElevation, 5355);
  EXPECT_FALSE(card.elevationInMetres) << "the row is in feet";
  EXPECT_EQ(card.runwayLength, "9000");
  EXPECT_FALSE(card.runwayLengthInMetres);

  const PerformanceDocumentInputs mail = performanceDocumentInputs(c);
  EXPECT_EQ(mail.temperature, 86);
  EXPECT_TRUE(mail.fahrenheit);
  EXPECT_EQ(mail.headwind, -5);
  EXPECT_EQ(mail.slopeText, "-1.2");
  EXPECT_EQ(mail.elevationText, "5355");
  EXPECT_FALSE(mail.elevationInMetres);
  EXPECT_EQ(mail.runwayLengthText, "9000");
  EXPECT_FALSE(mail.runwayLengthInMetres);
  EXPECT_EQ(mail.barometricText, "30.12");
  EXPECT_EQ(mail.baroUnitCaption, "In Hg");
  const QString document = performanceDocument(mail);
  EXPECT_TRUE(document.contains("-1.2</TH><TH align=left><font color = brown>%</TH>")) << document.toStdString();
  EXPECT_TRUE(document.contains("30.12</TH><TH align=left><font color = brown>In Hg</TH>")) << document.toStdString();
  EXPECT_TRUE(document.contains("86.0</TH><TH align=left><font color = brown>F</TH>")) << document.toStdString();
  EXPECT_TRUE(document.contains("5355</TH><TH align=left><font color = brown>Ft</TH>")) << document.toStdString();
}

TEST(CardConditions, ARowWithoutANumberPrintsNoFigure) {
  PerfComputation c = metricTakeoff();
  c.conditionsRead.temperature = RowCondition{"OAT Celsius", std::nullopt};
  c.conditionsRead.elevation = RowCondition{"Altitude", std::nullopt};
  c.conditionsRead.slope = RowCondition{"Slope", std::nullopt};
  const ToldCard card = toldCardOf(c, QDate(2026, 12, 14));
  EXPECT_FALSE(card.temperature.has_value()) << "not the weather page's 15 C";
  EXPECT_FALSE(card.fieldElevation.has_value());
  EXPECT_EQ(card.runwaySlope, "");
  const PerformanceDocumentInputs mail = performanceDocumentInputs(c);
  EXPECT_FALSE(mail.temperature.has_value());
  const QString document = performanceDocument(mail);
  for (const char* caption : {"Temperature", "Field Elev", "Slope"})
    EXPECT_TRUE(document.contains(QString(caption) + "</TH><TH align=right><font color = brown></TH>"))
        << caption << " in " << document.toStdString();
}

}  // namespace
}  // namespace xev
