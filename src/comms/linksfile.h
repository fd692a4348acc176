// The operator's seven web links, kept in "Links.qtz" of the current
// aircraft's folder: one record a line, the record prefix, the slot (0 to 6),
// the caption and the address. An empty caption marks a free slot.
#pragma once
#include <QString>
#include <array>
#include <optional>

#include "datafiles/unreadablefiles.h"

namespace xev {

class Channel;

inline constexpr int kUserLinkCount = 7;
inline constexpr const char* kLinksFileName = "Links.qtz";

struct UserLink {
  QString caption;
  QString address;
  bool operator==(const UserLink&) const = default;
};

using UserLinks = std::array<UserLink, kUserLinkCount>;

struct LinksFileRead {
  bool found = false;  // the file could be opened
  // The slots the file names; a slot it does not name keeps what it showed.
  std::array<std::optional<UserLink>, kUserLinkCount> links;
  int skipped = 0;  // lines that are no link record (bad slot, missing fields, comments)
  // Why the file is damaged, when it is: it holds no link record (empty,
  // random bytes), a line that is neither a link record nor a comment, or a
  // record cut inside a quoted field. Such lines give no link.
  QString damage;
};

// Reads the links file at `path` on `ch` and closes it again. A line is taken
// whole: a damaged line costs that record alone and never shifts the fields
// of the lines after it. A missing file reads as no links. Lines whose first
// item begins with "#" are comments.
LinksFileRead readLinksFile(Channel& ch, const QString& path);

// The file's text: seven records, slots 0 to 6 in order.
QString linksFileContents(const UserLinks& links);

// Replaces the file at `path` whole (atomically); throws VbError when it
// cannot be written, the old file then stays as it was.
void writeLinksFile(const QString& path, const UserLinks& links);

// The links file is read whenever the library opens: one that could not be
// read is kept from Save until the library has read it.
inline Rereading linksFileRereading() {
  return {QStringLiteral("when the library was opened"), QStringLiteral("open the library again")};
}

}  // namespace xev
