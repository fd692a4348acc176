// The METAR decoding: the reference cases of each group, the untidy groups
// that must never give a number, and every real report of the shared test
// data decoded as the airport page holds it, against the values independent
// decoders agree on.
#include <gtest/gtest.h>

#include <QFile>
#include <cctype>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "performance/engine/altimeter.h"
#include "performance/inputs/metardecode.h"
#include "platform/qstring_print.h"
#include "platform/vbtext.h"
#include "support/testpaths.h"

using xev::MetarWeather;

namespace {

struct DecodeCase {
  const char* name;
  const char* label;
  MetarWeather expected;
};

// Prints only the case name, so gtest failure messages show the case's name instead of the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& os, const DecodeCase& c) { return os << c.name; }

class MetarDecode : public ::testing::TestWithParam<DecodeCase> {};

// Each box is compared on its own so that a failure names the group that was misread; the
// assertion first requires a value for every case here, even those that clear all five boxes
// (NilReport), because an empty result means "no report" rather than "a report with nothing
// usable".
TEST_P(MetarDecode, FillsEachBoxFromItsOwnGroup) {
  const auto w = xev::decodeMetar(GetParam().label);
  ASSERT_TRUE(w.has_value());
  EXPECT_EQ(w->WindDirection, GetParam().expected.WindDirection);
  EXPECT_EQ(w->WindSpeed, GetParam().expected.WindSpeed);
  EXPECT_EQ(w->OAT, GetParam().expected.OAT);
  EXPECT_EQ(w->DP, GetParam().expected.DP);
  EXPECT_EQ(w->Barometric, GetParam().expected.Barometric);
}

// Direction, speed, OAT, dew point, altimeter; empty: the box is cleared.
const DecodeCase kDecodeCases[] = {
    {"GustGroup", "KXYZ 141253Z 27015G25KT 10SM CLR 24/18 A2992", {"270", "15", "24", "18", "29.92"}},
    {"PlainWind", "KXYZ 141253Z 27015KT 10SM CLR 24/18 A2992", {"270", "15", "24", "18", "29.92"}},
    {"VariableWindLeavesBothWindBoxesEmpty", "KXYZ 141253Z VRB05KT 9999 24/18 Q1013", {"", "", "24", "18", "1013"}},
    {"MinusTemperatures", "EXYZ 141250Z 36008KT 9999 M05/M10 Q1013", {"360", "08", "-05", "-10", "1013"}},
    {"HectopascalAltimeter", "EXYZ 141250Z 36008KT 9999 15/10 Q1013", {"360", "08", "15", "10", "1013"}},
    {"CalmWind", "EXYZ 141250Z 00000KT CAVOK 15/10 Q0996", {"000", "00", "15", "10", "0996"}},
    {"ReportEndingAfterTheTemperatures", "KXYZ 141253Z 27015KT 10SM 24/18", {"270", "15", "24", "18", ""}},
    {"MetarWordBeforeTheIdentifier", "METAR KXYZ 141253Z 27015KT 24/18 A2992", {"270", "15", "24", "18", "29.92"}},
    {"CorrectionMarkBeforeTheTime", "MRLB COR 262100Z 29005KT 9999 27/22 A2979", {"290", "05", "27", "22", "29.79"}},
    // The groups that the old fixed-position reading took for temperatures.
    {"FractionalVisibility", "KXYZ 141253Z 27015KT 1/2SM FG 24/18 A2992", {"270", "15", "24", "18", "29.92"}},
    {"MixedFractionVisibility", "KXYZ 141253Z 27015KT 1 1/2SM BR 24/18 A2992", {"270", "15", "24", "18", "29.92"}},
    {"RunwayVisualRangeInFeet", "KXYZ 141253Z 27015KT 1/4SM R18/0800FT FG 24/18 A2992",
     {"270", "15", "24", "18", "29.92"}},
    {"CloudWithMissingType", "BGJN 262050Z AUTO 08006KT 9999NDV BKN080/// M00/M04 Q1003",
     {"080", "06", "-00", "-04", "1003"}},
    {"DirectionalVisibility", "EDNY 262125Z AUTO 02002KT 2500 0400/ R24/0900VP2000U BR NSC 09/08 Q1027",
     {"020", "02", "09", "08", "1027"}},
    {"PeakWindRemarkWithoutTemperature", "KMBG 262052Z AUTO 17017G25KT 10SM CLR A2984 RMK AO2 PK WND 16026/2021",
     {"170", "17", "", "", "29.84"}},
    {"ThreeDigitGust", "SPECI KPAM 101721Z AUTO 08063G112KT M1/8SM R14/0600V1200FT +RA FG SQ 25/25 A2724 RMK AO2",
     {"080", "63", "25", "25", "27.24"}},
    {"ThreeDigitSpeed", "KXYZ 141253Z 270105G130KT 1/4SM 24/18 A2850", {"270", "105", "24", "18", "28.50"}},
    {"MetresPerSecondInKnots", "UADD 262100Z 15004MPS 9999 NSC 21/M00 Q1004 NOSIG RMK QFE697/0929",
     {"150", "8", "21", "-00", "1004"}},
    {"MetresPerSecondGust", "ZSPD 262100Z 12003G11MPS 070V210 CAVOK 23/21 Q1014 NOSIG", {"120", "6", "23", "21", "1014"}},
    {"TrendWindIsNotTheFieldWind", "EXYZ 141250Z /////KT 9999 15/10 Q1013 TEMPO 27025G35KT",
     {"", "", "15", "10", "1013"}},
    // Missing or unreadable groups clear their boxes.
    {"MissingWind", "ENSF 262120Z AUTO /////KT 9999NDV /// 12/06 Q1004 W///S7", {"", "", "12", "06", "1004"}},
    {"WindWithMissingSpeed", "SVAC 262100Z 230//KT 9999 SCT020 ///// Q1010", {"", "", "", "", "1010"}},
    {"WindWithAnExtraDigit", "MMLM 262040Z 220011KT 10SM SCT015CB 31/22 A2983", {"", "", "31", "22", "29.83"}},
    {"WindWithoutUnit", "KASE 012353Z COR 20010G19 10SM FEW120 22/M07 A3005", {"", "", "22", "-07", "30.05"}},
    {"WindUnitMisspelt", "KGPM 262050Z 00000KTS 10SM SKC 30/12 A3006", {"", "", "30", "12", "30.06"}},
    {"DirectionBeyond360", "KXYZ 141253Z 37015KT 10SM 24/18 A2992", {"", "", "24", "18", "29.92"}},
    {"MissingDewPoint", "SVSR 262100Z /////KT 9999 BKN016 32/// Q1008", {"", "", "32", "", "1008"}},
    {"DewPointLeftOff", "KXYZ 141253Z 27015KT 10SM 26/ A2992", {"270", "15", "26", "", "29.92"}},
    {"MissingTemperatures", "LRBM 262100Z AUTO VRB02KT 9999 FEW060 SCT230 ///// Q////", {"", "", "", "", ""}},
    {"HectopascalsWithDecimals", "OPPS 262100Z NE-04KT 4000 HZ FEW040 SCT100 25/18 Q1010.3", {"", "", "25", "18", ""}},
    {"NilReport", "SVBC 020002Z AUTO NIL", {"", "", "", "", ""}},
    {"NilWithoutTime", "METAR CYSY NIL", {"", "", "", "", ""}},
    {"BothAltimetersTheFirstCounts", "OMAD 262100Z 08007KT CAVOK 32/23 Q1007 A2973 NOSIG", {"080", "07", "32", "23", "1007"}},
};

// The test name is the case's own name, so each name in the table must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MetarDecode, ::testing::ValuesIn(kDecodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The label's own texts hold no report: the boxes stay as they are.
class NoReport : public ::testing::TestWithParam<const char*> {};

// An empty result is what leaves the boxes as they are, unlike a report whose unreadable groups
// clear their boxes.
TEST_P(NoReport, LeavesTheBoxesAlone) { EXPECT_FALSE(xev::decodeMetar(GetParam()).has_value()); }

// The last text carries a wind group and a temperature group yet must not be taken for a report,
// so the decoder cannot just hunt for groups anywhere in the label.
INSTANTIATE_TEST_SUITE_P(Texts, NoReport,
                         ::testing::Values("METAR", "processing....", "Searching earlier data",
                                           "No METAR observation from KXYZ is available.",
                                           "METAR Unavailable (try again)", "Select a new airport, then retry", "",
                                           "KXYZ not found 27015KT 24/18"),
                         [](const auto& info) {
                           // These texts hold spaces and punctuation, which gtest does not allow
                           // in a test name.
                           std::string n;
                           for (const char c : std::string(info.param))
                             n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           // The index keeps names unique, since two texts could reduce to the
                           // same letters; "" becomes "Text6_" and "METAR" becomes "Text0_METAR".
                           return "Text" + std::to_string(info.index) + "_" + n;
                         });

// ---- the real reports ---------------------------------------------------------

// The label holds the report from the station identifier on.
QString asTheLabelHoldsIt(QString report) {
  // The words are tried in order on the shrinking text, so "SPECI KPAM 101721Z ..." becomes "KPAM
  // 101721Z ...", as the label holds it.
  for (const char* word : {"METAR ", "SPECI "})
    if (report.startsWith(QLatin1String(word))) report.remove(0, int(strlen(word)));
  return report;
}

// The decoded box holds the expected number, or is empty.
void expectNumberOrEmpty(const QString& box, const QJsonValue& expected, const char* what, const QString& report) {
  // An empty box always passes: the decoder may decline a group, but it may never put in a number
  // that differs from the agreed one.
  if (box.isEmpty()) return;
  // A number where the agreed value is null (no such group) stops this report's checks, since
  // there is nothing to compare it with.
  ASSERT_TRUE(expected.isDouble()) << what << " is " << box.toStdString() << " where the report has none: "
                                   << report.toStdString();
  // The box text is read with Val, so "-00" must equal 0 and "08" must equal 8 exactly.
  EXPECT_DOUBLE_EQ(xev::Val(box), expected.toDouble()) << what << ": " << report.toStdString();
}

TEST(RealReports, GiveTheAgreedNumberOrAnEmptyBoxNeverAWrongOne) {
  QFile file(testpaths::sharedDir() + "/testdata/metar/reports.jsonl");
  // Without the shared data the test is skipped rather than failed.
  if (!file.open(QIODevice::ReadOnly)) GTEST_SKIP() << "no shared METAR reports at " << file.fileName().toStdString();
  int reports = 0;
  while (!file.atEnd()) {
    // readLine keeps the line ending; trimming removes it, CRLF included, and a blank line is
    // skipped.
    const QByteArray line = file.readLine().trimmed();
    if (line.isEmpty()) continue;
    // Each line is one JSON object: the report, the agreed values, and under "unsure" the fields
    // the independent decoders disagree on, which are not checked.
    const QJsonObject r = QJsonDocument::fromJson(line).object();
    const QString report = r["report"].toString();
    QStringList unsure;
    for (const auto& u : r["unsure"].toArray()) unsure << u.toString();
    SCOPED_TRACE(report.toStdString());
    ++reports;

    // Every shared report must be taken for a report once any leading "METAR " or "SPECI " is
    // stripped.
    const auto w = xev::decodeMetar(asTheLabelHoldsIt(report));
    ASSERT_TRUE(w.has_value()) << "not taken for a report";

    if (!unsure.contains("wind_dir")) {
      // A wind direction given as a string rather than a number is a variable wind, for which both
      // wind boxes must stay empty, as in the VRB case above.
      if (r["wind_dir"].isString()) EXPECT_TRUE(w->WindDirection.isEmpty()) << "variable wind";
      else expectNumberOrEmpty(w->WindDirection, r["wind_dir"], "wind direction", report);
    }
    if (!unsure.contains("wind_speed") && !unsure.contains("wind_unit")) {
      QJsonValue knots = r["wind_speed"];
      // Speeds in metres per second are turned into whole knots with CInt, as the decoder must;
      // the table's cases expect 4 MPS to read 8.
      if (knots.isDouble() && r["wind_unit"].toString() == "MPS")
        knots = double(xev::CInt(knots.toDouble() * xev::kKnotsPerMetrePerSecond));
      if (r["wind_dir"].isString()) EXPECT_TRUE(w->WindSpeed.isEmpty()) << "variable wind";
      else expectNumberOrEmpty(w->WindSpeed, knots, "wind speed", report);
    }
    if (!unsure.contains("temp_c")) expectNumberOrEmpty(w->OAT, r["temp_c"], "temperature", report);
    if (!unsure.contains("dew_c")) expectNumberOrEmpty(w->DP, r["dew_c"], "dew point", report);

    // The altimeter is checked only when the box was filled; its text is read back through
    // fBarometric, so hectopascal and inch boxes are compared in inches.
    if (!unsure.contains("altimeter") && !unsure.contains("altimeter_unit") && !w->Barometric.isEmpty()) {
      ASSERT_TRUE(r["altimeter"].isDouble()) << "altimeter where the report has none";
      const double given = r["altimeter"].toDouble();
      // A report in hectopascals is scaled to inches: 1013 hPa gives 1013 / 1013.2 * 29.92 ≈
      // 29.914 inHg, which must lie within 0.005 of the reading.
      const double inHg = r["altimeter_unit"].toString() == "hPa" ? given / 1013.2 * 29.92 : given;
      const auto reading = xev::fBarometric(w->Barometric);
      ASSERT_TRUE(reading.accepted) << reading.message.toStdString();
      EXPECT_NEAR(reading.inHg, inHg, 0.005) << "altimeter";
    }
  }
  // Guards against an empty file passing with no report checked.
  EXPECT_GT(reports, 0);
}

// Every agreed value that a well-formed group carries is decoded, not just
// left out: a decoder that cleared every box would pass the test above.
TEST(RealReports, DecodeTheWellFormedGroups) {
  QFile file(testpaths::sharedDir() + "/testdata/metar/reports.jsonl");
  if (!file.open(QIODevice::ReadOnly)) GTEST_SKIP() << "no shared METAR reports at " << file.fileName().toStdString();
  while (!file.atEnd()) {
    // Lines are not trimmed here; a blank line gives an empty object, which the next check skips.
    const QJsonObject r = QJsonDocument::fromJson(file.readLine()).object();
    // Only reports on which every decoder agrees are used, so each field's presence is settled.
    if (r.isEmpty() || !r["unsure"].toArray().isEmpty()) continue;
    const QString report = r["report"].toString();
    SCOPED_TRACE(report.toStdString());
    const auto w = xev::decodeMetar(asTheLabelHoldsIt(report));
    ASSERT_TRUE(w.has_value());
    // Each box is empty exactly when the agreed value is null, so a decoder that drops a
    // well-formed group fails here.
    EXPECT_EQ(w->OAT.isEmpty(), r["temp_c"].isNull());
    EXPECT_EQ(w->DP.isEmpty(), r["dew_c"].isNull());
    EXPECT_EQ(w->Barometric.isEmpty(), r["altimeter"].isNull());
    // The wind speed box is also empty for a variable wind, whose direction is a string.
    EXPECT_EQ(w->WindSpeed.isEmpty(), r["wind_speed"].isNull() || r["wind_dir"].isString());
  }
}

}  // namespace
