// Numbers as the crew types them into a box: the whole text must be a plain
// decimal number, or the entry is refused with a message naming the box.
// The leading-number reading (Val) takes "abc" for 0 and "12abc" for 12, and
// raises the Overflow error on "1e400"; a box the crew types into must not
// turn such a text into a figure, nor end the program.
#pragma once
#include <QString>
#include <QStringView>
#include <optional>

namespace xev {

// What a comma in the text is.
enum class DecimalMark {
  Point,         // only "." is a decimal point; a comma makes the text no number
  PointOrComma,  // "1,5" is 1.5, as the performance inputs read it
};

// The most digits a typed number may have: more than any box needs, and
// few enough that a 5,000-digit paste is refused before it is read.
inline constexpr int kMaxTypedDigits = 15;

// The value of `text` when the whole of it (blanks around allowed) is a
// number: an optional sign, ASCII digits with at most one decimal mark and
// at least one digit ("12", "-3.5", ".5", "7."). No exponent, no thousands
// separator, no other character; an empty text is no number either.
std::optional<double> typedNumber(QStringView text, DecimalMark mark = DecimalMark::Point);

// True while `text` is empty or could still grow into a number by typing on:
// a lone sign, a sign and a decimal mark ("-", "+.", "."). Boxes that store
// every keystroke keep such a text; it reads as 0, as an empty box does.
bool isNumberBeingTyped(QStringView text, DecimalMark mark = DecimalMark::Point);

// An inclusive range a box accepts.
struct NumberRange {
  double low = 0;
  double high = 0;
  bool holds(double v) const { return v >= low && v <= high; }
};

// The typed text as a message quotes it: control characters become blanks
// and a text longer than 24 characters is cut, ending in "...".
QString quotedEntry(const QString& text);

// "<entry> "<text>" is not a number."
QString notANumberMessage(const QString& entry, const QString& text);
// "<entry> "<text>" is out of range: enter a number from <low> to <high>."
QString outOfRangeMessage(const QString& entry, const QString& text, const NumberRange& range);

// The refusal of a typed entry: none when `text` is a number within `range`,
// else the message of notANumberMessage or outOfRangeMessage.
std::optional<QString> typedEntryRefusal(const QString& entry, const QString& text, const NumberRange& range,
                                         DecimalMark mark = DecimalMark::Point);

}  // namespace xev
