// Fields of a data file that must hold a number: a weight (pounds), an arm
// (inches), a chart coordinate, a page, a flag. The whole field (blanks
// around it aside) must be one number a value of its kind can hold; a text
// without one ("abc", "E0", "-x"), an empty field, a number with text after
// it ("12abc", "14,700") or one beyond its kind ("1e400") makes the record
// damaged. Val's "no leading number is 0" is for texts read as texts, never
// for a figure. Fields a file holds as text, or may leave empty, are read as
// texts by their readers and never come here.
#pragma once
#include <QString>
#include <QStringView>
#include <optional>

#include "platform/vberror.h"
#include "platform/vbtext.h"

namespace xev {

// The value of a number field, or none. `commaAsPoint`: a "," is the decimal
// point, as the fields written with a decimal comma are read.
std::optional<double> fieldNumber(QStringView text, bool commaAsPoint = false);

// Why a field that must hold a number holds none ("" when it does): what it
// holds, in the words a message names it with.
// Quoted: a number written between quotes where it must be bare (a bound
// compared as a number, never as text).
enum class FieldFault { None, Empty, NoNumber, TooLarge, Quoted };
FieldFault fieldFault(QStringView text, bool commaAsPoint = false);

// A number field that holds none, or one beyond its kind: the record it
// stands in is damaged. `field` names the field as a message names it
// ("CG", "page", "metric units"); the record is named by the reader that
// counts them.
class FieldError : public VbError {
 public:
  FieldError(FieldFault fault, const QString& field, const QString& text);
  FieldFault fault() const { return fault_; }
  const QString& field() const { return field_; }
  const QString& text() const { return text_; }
  // "its CG holds "abc" where a number belongs"
  QString why() const;

 private:
  FieldFault fault_;
  QString field_;
  QString text_;
};

// The field's number, its Single, its whole number (halves to even, 16 bits,
// as CInt); each throws FieldError for a field that holds none.
double numberField(const QString& text, const QString& field, bool commaAsPoint = false);
Single singleField(const QString& text, const QString& field, bool commaAsPoint = false);
int integerField(const QString& text, const QString& field);

// How a message names what a field holds: "holds "abc" where a number
// belongs", "is empty where a number belongs", "holds "1e400", a number
// beyond what it can hold".
QString fieldFaultText(FieldFault fault, const QString& text);

}  // namespace xev
