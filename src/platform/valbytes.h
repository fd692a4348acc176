// Val of a text of single-byte characters as a data file holds them, read
// without making a string of them: the thousands of numbers of a chart file.
// Bytes from 0x80 up are no part of a number, whether the file is UTF-8 or
// Latin-1, so the value is Val's of the decoded text.
#pragma once
#include <QtGlobal>

namespace xev {

double ValBytes(const char* text, qsizetype size);
// FieldSingle of such a text.
float FieldSingleBytes(const char* text, qsizetype size);

}  // namespace xev
