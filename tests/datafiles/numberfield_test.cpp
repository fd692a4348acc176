// Number fields of a data file: the whole field one number its kind holds,
// or the record is damaged with the field named. Val's "no leading number
// is 0" never makes a figure of a field.
#include "datafiles/numberfield.h"

#include <gtest/gtest.h>

#include "datafiles_fixture.h"

using namespace xev;

namespace {

struct FieldCase {
  const char* text;
  FieldFault fault;
  double value = 0;  // when it is a number
};

const FieldCase kFields[] = {
    {"14700", FieldFault::None, 14700},   {" 244.0 ", FieldFault::None, 244},  {"-.5", FieldFault::None, -0.5},
    {"+5", FieldFault::None, 5},          {"1e3", FieldFault::None, 1000},     {"1D2", FieldFault::None, 100},
    {"7.", FieldFault::None, 7},          {"&H10", FieldFault::None, 16},      {"", FieldFault::Empty},
    {"   ", FieldFault::Empty},           {"abc", FieldFault::NoNumber},       {"E0", FieldFault::NoNumber},
    {"-", FieldFault::NoNumber},          {".", FieldFault::NoNumber},         {"-x", FieldFault::NoNumber},
    {"12abc", FieldFault::NoNumber},      {"14,700", FieldFault::NoNumber},    {"1 2", FieldFault::NoNumber},
    {"1-2", FieldFault::NoNumber},        {"1e", FieldFault::NoNumber},        {"\"12\"", FieldFault::NoNumber},
    {"1e400", FieldFault::TooLarge},      {"-1e400", FieldFault::TooLarge},    {"inf", FieldFault::TooLarge},
    {"-Infinity", FieldFault::TooLarge},  {"NaN", FieldFault::TooLarge},       {"1.#INF", FieldFault::TooLarge},
    {"-1.#IND", FieldFault::TooLarge},
};

TEST(NumberField, IsOneWholeNumberOrNamesWhatItHolds) {
  for (const FieldCase& c : kFields) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(fieldFault(QString::fromLatin1(c.text)), c.fault);
    const std::optional<double> v = fieldNumber(QString::fromLatin1(c.text));
    EXPECT_EQ(v.has_value(), c.fault == FieldFault::None);
    if (v) {
      EXPECT_EQ(*v, c.value);
    }
    if (c.fault == FieldFault::None) continue;
    try {
      (void)numberField(QString::fromLatin1(c.text), "CG");
      ADD_FAILURE() << "taken as a number";
    } catch (const FieldError& e) {
      EXPECT_EQ(e.fault(), c.fault);
      EXPECT_EQ(e.code(), c.fault == FieldFault::TooLarge ? kErrOverflow : kErrTypeMismatch);
      EXPECT_TRUE(e.why().startsWith("its CG ")) << e.why().toStdString();
    }
  }
}

// A decimal comma is a point only where the field is read so.
TEST(NumberField, ACommaIsAPointOnlyWhereTheFieldIsReadSo) {
  EXPECT_EQ(fieldNumber(u"20,5", true), 20.5);
  EXPECT_EQ(fieldNumber(u"20,5"), std::nullopt);
  EXPECT_EQ(fieldNumber(u"1,2,3", true), std::nullopt);
}

// Beyond its kind: a Single's or a 16-bit whole number's range.
TEST(NumberField, ANumberBeyondItsKindIsTooLarge) {
  EXPECT_EQ(singleField("3.4e38", "Z"), 3.4e38f);
  EXPECT_EQ(integerField("32767", "page"), 32767);
  EXPECT_EQ(integerField("2.5", "page"), 2);  // halves to even, as CInt
  for (const auto& [text, single] : {std::pair{"1e39", true}, std::pair{"-3.5e38", true}, std::pair{"32768", false},
                                     std::pair{"-32769", false}}) {
    SCOPED_TRACE(text);
    try {
      if (single)
        (void)singleField(text, "Z");
      else
        (void)integerField(text, "page");
      ADD_FAILURE() << "held";
    } catch (const FieldError& e) {
      EXPECT_EQ(e.fault(), FieldFault::TooLarge);
      EXPECT_EQ(e.why(), QString("its %1 holds \"%2\", a number beyond what it can hold").arg(single ? "Z" : "page", text));
    }
  }
}

TEST(NumberField, MessagesQuoteWhatTheFieldHolds) {
  EXPECT_EQ(fieldFaultText(FieldFault::NoNumber, "abc"), "holds \"abc\" where a number belongs");
  EXPECT_EQ(fieldFaultText(FieldFault::Empty, ""), "is empty where a number belongs");
  EXPECT_EQ(fieldFaultText(FieldFault::NoNumber, "a\x01" "b"), "holds \"a b\" where a number belongs");
}

}  // namespace
