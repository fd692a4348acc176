// Val of a text of single-byte characters as a data file holds them, read
// without making a string of them: the thousands of numbers of a chart file.
// Bytes from 0x80 up are no part of a number, whether the file is UTF-8 or
// Latin-1, so the value is Val's of the decoded text.
#pragma once
#include <QtGlobal>

namespace xev {

double ValBytes(const char* text, qsizetype size);
// The plain decimal that begins at `text` (a sign, digits, at most one
// point), read in one pass up to the first byte that is none of those, or
// `end`: that byte's position, with `value` = ValBytes of the bytes before
// it. nullptr when it has more digits (leading zeros counted) than a double
// holds exactly: ValBytes then reads it.
const char* ValPlainDecimal(const char* text, const char* end, double& value);
// FieldSingle of such a text.
float FieldSingleBytes(const char* text, qsizetype size);

}  // namespace xev
