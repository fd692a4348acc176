// The plain form of a chart point file's record line, the form the chart
// files are written in: two quoted prefix items, four bare numbers (page, X,
// Y, Z), two quoted ASCII curve labels, commas and no blanks between them,
// and the line end (or the file's end) after the last label. A line of that
// form is read straight from the file's bytes in one pass, as the channel
// would read it item by item; every other line is left to the channel.
#pragma once
#include <QByteArrayView>
#include <cstdint>

#include "performance/engine/chartpoints.h"

namespace xev {

// Reads the plain line at `pos` into p (page, X, Y, Z, the labels' entries
// in `texts` and their values, a label that spells the point before's
// sharing its entry and value); the position after its line end. -1 when
// the line is not of the plain form or holds a value the runtime refuses (p
// then holds nothing of use, and `texts` may hold an entry no point names):
// the channel reads it instead, and meets the same refusal.
std::int64_t readPlainPointLine(QByteArrayView bytes, std::int64_t pos, const ChartPoint* before, ChartPoint& p,
                                ChartLabelTexts& texts);

}  // namespace xev
