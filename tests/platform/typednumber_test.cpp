// The reading of a number the crew typed: the whole text a plain decimal
// number, or none; and the messages that name a refused entry.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/typednumber.h"
#include "qstring_print.h"
#include "support/crewinputs.h"

using namespace xev;
using namespace xev::testing;

namespace {

struct TypedRow {
  const char* name;
  QString text;
  DecimalMark mark;
  std::optional<double> expected;
};

}  // namespace

TEST(TypedNumber, TakesOnlyAWholeTextThatIsANumber) {
  const std::vector<TypedRow> rows = {
      {"whole number", "123", DecimalMark::Point, 123},
      {"blanks around", "  -12.5\t", DecimalMark::Point, -12.5},
      {"plus sign", "+7", DecimalMark::Point, 7},
      {"no digit before the point", ".5", DecimalMark::Point, 0.5},
      {"point at the end", "7.", DecimalMark::Point, 7},
      {"negative zero is zero", "-0", DecimalMark::Point, 0},
      {"eleven nines are a number", elevenNinesEntry(), DecimalMark::Point, 99999999999.0},
      {"decimal comma read as a point", "1,5", DecimalMark::PointOrComma, 1.5},
      {"decimal comma refused where only a point counts", "1,5", DecimalMark::Point, std::nullopt},
      {"empty", "", DecimalMark::Point, std::nullopt},
      {"blanks only", "   ", DecimalMark::Point, std::nullopt},
      {"letters", lettersEntry(), DecimalMark::Point, std::nullopt},
      {"number then letters", "12abc", DecimalMark::Point, std::nullopt},
      {"unit after the number", "185 lbs", DecimalMark::Point, std::nullopt},
      {"blank inside", "1 2", DecimalMark::Point, std::nullopt},
      {"lone sign", "-", DecimalMark::Point, std::nullopt},
      {"lone point", ".", DecimalMark::Point, std::nullopt},
      {"two points", "1.5.3", DecimalMark::Point, std::nullopt},
      {"point and comma", "1.5,3", DecimalMark::PointOrComma, std::nullopt},
      {"two signs", "--5", DecimalMark::Point, std::nullopt},
      {"exponent", beyondADoubleEntry(), DecimalMark::Point, std::nullopt},
      {"small exponent", "1e3", DecimalMark::Point, std::nullopt},
      {"hex", "&H1F", DecimalMark::Point, std::nullopt},
      {"vulgar fraction", fractionEntry(), DecimalMark::Point, std::nullopt},
      {"emoji", emojiEntry(), DecimalMark::Point, std::nullopt},
      {"control character", controlEntry(), DecimalMark::Point, std::nullopt},
      {"full-width digits", QString::fromUtf8("\xef\xbc\x91\xef\xbc\x92"), DecimalMark::Point, std::nullopt},
      {"not a number spelled", "NaN", DecimalMark::Point, std::nullopt},
      {"5000 digits", thousandsOfDigitsEntry(), DecimalMark::Point, std::nullopt},
      {"sixteen digits", "1234567890123456", DecimalMark::Point, std::nullopt},
      {"fifteen digits", "123456789012345", DecimalMark::Point, 123456789012345.0},
  };
  for (const TypedRow& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(typedNumber(r.text, r.mark), r.expected);
  }
}

TEST(TypedNumber, KeepsATextStillBeingTyped) {
  for (const char* text : {"", "-", "+", ".", "-.", " - "}) EXPECT_TRUE(isNumberBeingTyped(QString::fromUtf8(text))) << text;
  EXPECT_TRUE(isNumberBeingTyped(QStringLiteral("-,"), DecimalMark::PointOrComma));
  for (const char* text : {"1", "-1", "a", "..", "-.a", "--"}) EXPECT_FALSE(isNumberBeingTyped(QString::fromUtf8(text))) << text;
}

TEST(TypedNumber, MessagesNameTheEntryAndQuoteItShort) {
  const NumberRange hours{0.1, 24};
  EXPECT_EQ(typedEntryRefusal("Flight Time", "2.5", hours), std::nullopt);
  EXPECT_EQ(typedEntryRefusal("Flight Time", "abc", hours), QStringLiteral("Flight Time \"abc\" is not a number."));
  EXPECT_EQ(typedEntryRefusal("Flight Time", "99", hours),
            QStringLiteral("Flight Time \"99\" is out of range: enter a number from 0.1 to 24."));
  // A paste of thousands of digits is quoted by its start; a control
  // character is shown as a blank.
  EXPECT_EQ(typedEntryRefusal("MTOW", thousandsOfDigitsEntry(), hours),
            QStringLiteral("MTOW \"") + QString(24, QLatin1Char('9')) + QStringLiteral("...\" is not a number."));
  EXPECT_EQ(quotedEntry(controlEntry()), QStringLiteral("1 2"));
  EXPECT_EQ(typedEntryRefusal("OAT", "1,5", {-90, 60}, DecimalMark::PointOrComma), std::nullopt);
}
