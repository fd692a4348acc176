#include "datafiles/numberfield.h"

#include "platform/typednumber.h"

namespace xev {

namespace {
QString withPoint(QStringView text, bool commaAsPoint) {
  QString t = text.trimmed().toString();
  if (commaAsPoint) t.replace(QLatin1Char(','), QLatin1Char('.'));
  return t;
}
}  // namespace

FieldFault fieldFault(QStringView text, bool commaAsPoint) {
  const QString t = withPoint(text, commaAsPoint);
  if (t.isEmpty()) return FieldFault::Empty;
  if (IsNumeric(t)) return FieldFault::None;
  // No number as a whole: one too large to read ("1e400"), or a text that
  // spells an infinity, is told apart from a word.
  return resumeNext([&] { (void)FieldSingle(t); }) == kErrOverflow ? FieldFault::TooLarge : FieldFault::NoNumber;
}

std::optional<double> fieldNumber(QStringView text, bool commaAsPoint) {
  const QString t = withPoint(text, commaAsPoint);
  if (t.isEmpty() || !IsNumeric(t)) return std::nullopt;
  double v = 0;
  if (resumeNext([&] { v = Val(t); }) != 0) return std::nullopt;
  return v;
}

FieldError::FieldError(FieldFault fault, const QString& field, const QString& text)
    : VbError(fault == FieldFault::TooLarge ? kErrOverflow : kErrTypeMismatch,
              fault == FieldFault::TooLarge ? QStringLiteral("Overflow") : QStringLiteral("Type mismatch")),
      fault_(fault),
      field_(field),
      text_(text) {}

QString FieldError::why() const { return QStringLiteral("its ") + field_ + QLatin1Char(' ') + fieldFaultText(fault_, text_); }

QString fieldFaultText(FieldFault fault, const QString& text) {
  switch (fault) {
    case FieldFault::Empty: return QStringLiteral("is empty where a number belongs");
    case FieldFault::TooLarge:
      return QStringLiteral("holds \"%1\", a number beyond what it can hold").arg(quotedEntry(text));
    case FieldFault::Quoted:
      return QStringLiteral("holds \"%1\" between quotes, where a bare number belongs").arg(quotedEntry(text));
    case FieldFault::NoNumber:
    case FieldFault::None: break;
  }
  return QStringLiteral("holds \"%1\" where a number belongs").arg(quotedEntry(text));
}

double numberField(const QString& text, const QString& field, bool commaAsPoint) {
  if (const std::optional<double> v = fieldNumber(text, commaAsPoint)) return *v;
  const FieldFault fault = fieldFault(text, commaAsPoint);
  throw FieldError(fault == FieldFault::None ? FieldFault::TooLarge : fault, field, text);
}

Single singleField(const QString& text, const QString& field, bool commaAsPoint) {
  const double v = numberField(text, field, commaAsPoint);
  Single s = 0;
  if (resumeNext([&] { s = CSng(v); }) != 0) throw FieldError(FieldFault::TooLarge, field, text);
  return s;
}

int integerField(const QString& text, const QString& field) {
  const double v = numberField(text, field);
  int n = 0;
  if (resumeNext([&] { n = CInt(v); }) != 0) throw FieldError(FieldFault::TooLarge, field, text);
  return n;
}

}  // namespace xev
