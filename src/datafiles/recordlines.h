// Reading a data file whose records are one a line, line by line: a line
// that is not one whole record (too few or too many items, a quote left
// open by a file cut inside it) can be told apart, where reading item after
// item would run on into the next line and shift every field after it.
#pragma once
#include <QStringList>
#include <cstdint>
#include <optional>

#include "datafiles/channel.h"

namespace xev {

// The lines of a file of one record a line, read through a channel from its
// position on: each line that holds any item, with its items, its number in
// the file (1 for the first line) and whether an item opened a quote the
// line never closed (the file cut inside it).
class RecordLines {
 public:
  explicit RecordLines(Channel& ch);
  struct Line {
    QStringList items;
    int number = 0;
    bool unclosed = false;
  };
  // The next line holding items; none at the end of the file.
  std::optional<Line> next();

 private:
  Channel& ch_;
  std::int64_t counted_ = 0;  // bytes whose line ends are counted
  int line_ = 1;              // the number of the line at counted_
  void countTo(std::int64_t pos);
};

}  // namespace xev
