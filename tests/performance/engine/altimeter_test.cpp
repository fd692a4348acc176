// The altimeter entry: inches, hectopascals, inches typed without the point,
// the maintenance setting, and the refusal of values that are neither.
#include <gtest/gtest.h>

#include "performance/engine/altimeter.h"

using namespace xev;

namespace {

struct AltimeterCase {
  const char* name;
  const char* typed;
  bool accepted;
  float inHg;
  const char* caption;
  const char* rewritten;
};

class AltimeterEntry : public ::testing::TestWithParam<AltimeterCase> {};

TEST_P(AltimeterEntry, IsReadByItsSize) {
  const AltimeterCase& c = GetParam();
  const AltimeterReading r = fBarometric(QString::fromUtf8(c.typed));
  ASSERT_EQ(r.accepted, c.accepted);
  if (!c.accepted) {
    EXPECT_EQ(r.message, altimeterRefusedMessage());
    return;
  }
  EXPECT_NEAR(r.inHg, c.inHg, 0.0005);
  EXPECT_EQ(r.unitCaption, QString::fromUtf8(c.caption));
  EXPECT_EQ(r.rewrittenText, QString::fromUtf8(c.rewritten));
  EXPECT_FALSE(r.maintenance);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, AltimeterEntry,
    ::testing::Values(AltimeterCase{"EmptyIsStandard", "", true, 29.92f, "In Hg", ""},
                      AltimeterCase{"ZeroIsStandard", "0", true, 29.92f, "In Hg", ""},
                      AltimeterCase{"Inches", "29.92", true, 29.92f, "In Hg", ""},
                      AltimeterCase{"InchesWithoutPoint", "2992", true, 29.92f, "In Hg", "29.92"},
                      AltimeterCase{"InchesWithoutPointHigh", "3042", true, 30.42f, "In Hg", "30.42"},
                      AltimeterCase{"Hectopascals", "1013", true, 29.914f, "hP", ""},
                      AltimeterCase{"HectopascalsLow", "850", true, 25.1007f, "hP", ""},
                      AltimeterCase{"HectopascalsHigh", "1100", true, 32.483f, "hP", ""},
                      AltimeterCase{"HectopascalsTimesHundred", "101300", true, 29.914f, "hP", "1013.00"},
                      AltimeterCase{"JustAboveInchBandLow", "27.01", true, 27.01f, "In Hg", ""},
                      AltimeterCase{"JustBelowInchBandHigh", "34.99", true, 34.99f, "In Hg", ""},
                      AltimeterCase{"TwentySevenIsNoPressure", "27", false, 0, "", ""},
                      AltimeterCase{"ThirtyFiveIsNoPressure", "35", false, 0, "", ""},
                      AltimeterCase{"FiveHundred", "500", false, 0, "", ""},
                      AltimeterCase{"FiveThousand", "5000", false, 0, "", ""},
                      AltimeterCase{"TwentyFiveInchesTypedWithoutPoint", "2500", false, 0, "", ""},
                      AltimeterCase{"HectopascalsTooHigh", "1101", false, 0, "", ""},
                      AltimeterCase{"InchesWithDecimalComma", "29,92", true, 29.92f, "In Hg", ""},
                      AltimeterCase{"HectopascalsWithDecimalComma", "1013,2", true, 29.92f, "hP", ""},
                      AltimeterCase{"ThousandsSeparatorIsNoPressure", "1,013", false, 0, "", ""},
                      AltimeterCase{"Negative", "-29.92", false, 0, "", ""},
                      AltimeterCase{"MaintenanceWithItsPoint", "99.99", false, 0, "", ""},
                      // The point is put in once: a figure that would need it
                      // put in again and again is no setting.
                      AltimeterCase{"ElevenNines", "99999999999", false, 0, "", ""},
                      AltimeterCase{"HectopascalsTimesTenThousand", "10130000", false, 0, "", ""},
                      AltimeterCase{"Letters", "abc", false, 0, "", ""},
                      AltimeterCase{"NumberThenLetters", "29.92in", false, 0, "", ""},
                      AltimeterCase{"Fraction", "\u00bd", false, 0, "", ""},
                      AltimeterCase{"BeyondADouble", "1e400", false, 0, "", ""},
                      AltimeterCase{"BlanksOnlyAreEmpty", "  ", true, 29.92f, "In Hg", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AltimeterEntry, MaintenanceSettingIsLetThroughAsTyped) {
  const AltimeterReading r = fBarometric(QStringLiteral("9999"));
  ASSERT_TRUE(r.accepted);
  EXPECT_TRUE(r.maintenance);
  EXPECT_EQ(r.inHg, kMaintenanceAltimeterInHg);
  // The box keeps "9999": read again it gives the same setting.
  EXPECT_TRUE(r.rewrittenText.isEmpty());
  EXPECT_TRUE(fBarometric(QStringLiteral("9999")).maintenance);
}

TEST(AltimeterEntry, RewrittenTextReadsTheSameWhenTheChangeRunsAgain) {
  for (const char* typed : {"2992", "3042", "101300"}) {
    const AltimeterReading first = fBarometric(QString::fromUtf8(typed));
    ASSERT_TRUE(first.accepted) << typed;
    const AltimeterReading again = fBarometric(first.rewrittenText);
    EXPECT_TRUE(again.accepted) << typed;
    EXPECT_EQ(again.inHg, first.inHg) << typed;
    EXPECT_TRUE(again.rewrittenText.isEmpty()) << typed;
  }
}

}  // namespace
