// Display patterns: every pattern the pages use, negative values, the
// decimal digits a Double and a Single are rounded from, and text values.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/vberror.h"
#include "platform/vbtext.h"
#include "qstring_print.h"

using namespace xev;

namespace {

struct FormatRow {
  const char* name;
  double value;
  const char* pattern;
  const char* expected;
};

void expectRows(const std::vector<FormatRow>& rows) {
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.name) + " / pattern " + r.pattern);
    EXPECT_EQ(Format(r.value, QString::fromUtf8(r.pattern)), QString::fromUtf8(r.expected));
  }
}

}  // namespace

TEST(Format, WholeNumberPatterns) {
  expectRows({
      {"0 rounds a half away from zero", 2.5, "0", "3"},
      {"0 negative half", -2.5, "0", "-3"},
      {"0 of zero", 0, "0", "0"},
      {"0 drops the fraction", 1234.49, "0", "1234"},
      {"# of zero is empty", 0, "#", ""},
      {"# of a value rounding to zero is empty", 0.4, "#", ""},
      {"# of a half", 0.5, "#", "1"},
      {"# of a speed", 400, "#", "400"},
      {"#0 of zero", 0, "#0", "0"},
      {"#0 of a weight", 12500, "#0", "12500"},
      {"## of zero is empty", 0, "##", ""},
      {"## longer than the pattern", 3000, "##", "3000"},
      {"00 pads to two digits", 5, "00", "05"},
      {"00 of zero", 0, "00", "00"},
      {"0# chart number", 5, "0#", "05"},
      {"0# two digits stay", 12, "0#", "12"},
      {"0# three digits stay", 123, "0#", "123"},
      {"#### year", 2026, "####", "2026"},
  });
}

TEST(Format, DecimalPatterns) {
  expectRows({
      {"0.0 half up", 12.25, "0.0", "12.3"},
      {"0.0 whole value", 3, "0.0", "3.0"},
      {"0.0 small value keeps its zero", 0.05, "0.0", "0.1"},
      {"#.0 drops the leading zero", 0.5, "#.0", ".5"},
      {"#.0 of zero", 0, "#.0", ".0"},
      {"#.0 whole value", 12, "#.0", "12.0"},
      {"0.# keeps the point", 2, "0.#", "2."},
      {"0.# rounds", 2.25, "0.#", "2.3"},
      {"0.# of a small value", 0.04, "0.#", "0."},
      {"#.# of zero is the point alone", 0, "#.#", "."},
      {"#0.0 net gradient", 2.508, "#0.0", "2.5"},
      {"#0.0 of zero", 0, "#0.0", "0.0"},
      {"##.0 temperature", 15.04, "##.0", "15.0"},
      {"00.0 pads the whole part", 5.25, "00.0", "05.3"},
      {"0.00 two places", 1.57, "0.00", "1.57"},
      {"0.00 pads", 1, "0.00", "1.00"},
      {"#.00 below one", 0.17, "#.00", ".17"},
      {"#.00 whole value", 17, "#.00", "17.00"},
      {"#.00 of zero", 0, "#.00", ".00"},
      {"##.00 altimeter", 29.921, "##.00", "29.92"},
      {"##.00 from hundredths", 2992.0 / 100, "##.00", "29.92"},
      {"#.## factor", 1.5, "#.##", "1.5"},
      {"#.## whole factor keeps the point", 1, "#.##", "1."},
      {"#.## rounding to zero", 0.0049, "#.##", "."},
      {"#.## carry into the whole part", 8.0995, "#.##", "8.1"},
      {"######.## CG", 145.678, "######.##", "145.68"},
      {"######.## whole CG", 145, "######.##", "145."},
      {"0.000 three places", 0.1234, "0.000", "0.123"},
      {"#.000 three places", 0.1236, "#.000", ".124"},
      {"carry through nines", 9.9999999, "#0.000000", "10.000000"},
      {"pattern without whole placeholders", 12.5, ".00", "12.50"},
      {"interleaved placeholders", 1.2, "0#.0#0#0#0#0", "01.200000000"},
      {"digits placed after the point", 9.8, "#0.#0#0#0#0#", "9.80000000"},
  });
}

TEST(Format, GroupingCurrencyAndPercent) {
  expectRows({
      {"grouping", 1234567, "#,##0", "1,234,567"},
      {"grouping of zero", 0, "#,##0", "0"},
      {"grouping after rounding", 999.5, "#,##0", "1,000"},
      {"grouping below a thousand", 999, "#,##0", "999"},
      {"grouping with a point", 123456789, "#,#.#", "123,456,789."},
      {"dollars", 12.5, "$#.00", "$12.50"},
      {"dollars of zero", 0, "$#.00", "$.00"},
      {"cents only", 0.25, "$#.00", "$.25"},
      {"percent", 0.25, "0%", "25%"},
      {"percent rounds", 0.1234, "0%", "12%"},
      {"percent above one", 1.15, "0%", "115%"},
      {"percent of zero", 0, "0%", "0%"},
      {"percent of a binary half rounds away from zero", 0.125, "0%", "13%"},
      {"negative percent", -0.125, "0%", "-13%"},
  });
}

TEST(Format, FixedTextAroundThePatternIsCopied) {
  expectRows({
      {"unit after", 12.5, "0.0 Kts", "12.5 Kts"},
      {"feet", 1500, "0 ft", "1500 ft"},
      {"quoted text", 5, "\"KG \"0", "KG 5"},
      {"escaped character", 7, "\\#0", "#7"},
      {"letters are text", 1, "##abc", "1abc"},
      {"digit other than zero is text", 17, "#3", "173"},
      {"bracketed", 5, "(0)", "(5)"},
  });
}

// Patterns are read once and remembered up to a bound; every pattern, the
// first and those beyond the bound alike, gives its own text each time.
TEST(Format, ManyDifferentPatternsEachGiveTheirOwnText) {
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 150; ++i) {
      const QString unit = QStringLiteral("u%1").arg(i);
      const QString quotedUnit = u'"' + unit + u'"';
      EXPECT_EQ(Format(2.25, QStringLiteral("0.0 ") + quotedUnit), QStringLiteral("2.3 ") + unit);
      EXPECT_EQ(Format(-2.25, QStringLiteral("0.0 ") + quotedUnit + QStringLiteral(";(0.00)")),
                QStringLiteral("(2.25)"));
    }
  }
}

TEST(Format, NegativeValues) {
  expectRows({
      {"two places", -1.57, "0.00", "-1.57"},
      {"no leading zero", -0.25, "#.0", "-.3"},
      {"sign before fixed text", -3, "$#.00", "-$3.00"},
      {"sign before the unit-free value", -12.5, "0.0 Kts", "-12.5 Kts"},
      {"grouping", -1234, "#,##0", "-1,234"},
      {"chart number", -5, "0#", "-05"},
      // The runtime keeps the sign of a value that rounds to zero.
      {"rounds to zero with 0.0", -0.04, "0.0", "-0.0"},
      {"rounds to zero with #.0", -0.04, "#.0", "-.0"},
      {"rounds to zero with #", -0.4, "#", "-"},
      {"negative section writes its own sign", -5, "0;(0)", "(5)"},
      {"positive with two sections", 5, "0;(0)", "5"},
      {"zero section", 0, "0;(0);\"zero\"", "zero"},
      {"empty negative section uses the first", -5, "0;;\"zero\"", "-5"},
      // A negative zero is zero: no sign, and the zero section when there is one.
      {"negative zero", -0.0, "0.00", "0.00"},
      {"negative zero takes the zero section", -0.0, "0;(0);\"zero\"", "zero"},
      {"negative zero as a percentage", -0.0, "0.0%", "0.0%"},
  });
}

// Display patterns round the value as stored, halves away from zero: a
// value whose binary form lies just below the half rounds down, an exact
// binary half rounds away from zero. A Single is formatted at its own
// binary value, the same whether it is passed as a float or widened.
TEST(Format, RoundsTheValueAsStored) {
  expectRows({
      {"2.675 is stored just below the half", 2.675, "0.00", "2.67"},
      {"1.005 is stored just below the half", 1.005, "0.00", "1.00"},
      {"5.55 is stored just below the half", 5.55, "##.0", "5.5"},
      {"5.65 is stored just above the half", 5.65, "##.0", "5.7"},
      {"binary 0.125 is an exact half", 0.125, "0.00", "0.13"},
      {"exact negative half goes away from zero", -2.5, "0", "-3"},
      {"binary noise shows in many places", 0.1 + 0.2, "0.0000000000000000", "0.3000000000000000"},
  });
}

TEST(Format, SingleIsFormattedAtItsBinaryValue) {
  const struct {
    const char* name;
    Single value;
    const char* pattern;
    const char* text;
  } rows[] = {
      {"2.675f lies below the half", Single(2.675), "0.00", "2.67"},
      {"1.15f lies below the half", Single(1.15), "0.0", "1.1"},
      {"weight", Single(12345.67), "0.0", "12345.7"},
      {"whole weight, exact half", Single(9876.5), "#", "9877"},
      {"gradient", Single(3.3) * Single(0.76), "#0.0", "2.5"},
      {"-0.45f lies below the half in size", Single(-0.45), "#.0", "-.4"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(Format(r.value, QString::fromUtf8(r.pattern)), QString::fromUtf8(r.text));
    EXPECT_EQ(Format(double(r.value), QString::fromUtf8(r.pattern)), QString::fromUtf8(r.text));
  }
}

TEST(Format, IntegersAndPlainLiterals) {
  EXPECT_EQ(Format(5, "0#"), QStringLiteral("05"));
  EXPECT_EQ(Format(0L, "#"), QString());
  EXPECT_EQ(Format(123456789LL, "#,##0"), QStringLiteral("123,456,789"));
  EXPECT_EQ(Format(2.5, u"0"), QStringLiteral("3"));
}

TEST(Format, EmptyPatternIsTheDefaultText) {
  EXPECT_EQ(Format(0.5, ""), QStringLiteral("0.5"));
  EXPECT_EQ(Format(Single(37) / Single(3), ""), QStringLiteral("12.33333"));
}

TEST(Format, TextValues) {
  const struct {
    const char* name;
    const char* text;
    const char* pattern;
    const char* expected;
  } rows[] = {
      {"numeric text", "12.345", "0.0", "12.3"},
      {"blanks around", " 7 ", "00", "07"},
      {"zero text with #", "0", "#", ""},
      {"negative text", "-2.5", "0", "-3"},
      {"other text unchanged", "N/A", "0.0", "N/A"},
      {"empty text unchanged", "", "0", ""},
      {"text with a unit unchanged", "12 kg", "0", "12 kg"},
      {"decimal comma is not a number", "1,5", "0.0", "1,5"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(Format(QString::fromUtf8(r.text), QString::fromUtf8(r.pattern)),
              QString::fromUtf8(r.expected));
  }
}

TEST(Format, ValuesNoVariableCouldHoldAreOverflow) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(resumeNext([&] { Format(inf, "0"); }), kErrOverflow);
  EXPECT_EQ(resumeNext([&] { Format(std::numeric_limits<double>::quiet_NaN(), "0.0"); }),
            kErrOverflow);
  EXPECT_EQ(resumeNext([&] { Format(Single(-inf), "#"); }), kErrOverflow);
}
