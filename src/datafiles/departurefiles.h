// The departure-procedure files read at start-up: the airport list
// EVuroDPid.qtz (one airport identifier per record) and the start of the
// runway file EVuroDP.qtz, which stays open for the whole run so that the
// airport page can seek back to its first record. Both files hold one
// record a line; a line that is no whole record marks the file damaged.
#pragma once
#include <QStringList>
#include <cstdint>
#include <optional>

#include "datafiles/channel.h"
#include "datafiles/recordlines.h"
#include "platform/vberror.h"

namespace xev {

// The airports of an airport list opened by StripJunk, in file order (the
// channel is stepped back onto the separator here). A record is one line of
// three items whose third, the identifier, is one to eight letters or
// digits; the list of a file holding any other line, or no record at all,
// is empty, and `damage` says why.
struct DepartureAirports {
  QStringList airports;
  QString damage;  // empty: the list was read whole
};
DepartureAirports readDepartureAirports(Channel& ch);

// Where the runway file's records start, for a channel just opened by
// StripJunk: one byte before the current position, where the many-records
// protocol's step back would place it (the start of a first record cut
// after its first field, so that it is read, and refused, as the line it
// is). Throws VbError 52 when the runway file could not be opened.
std::int64_t departureRunwaysStart(const Channel& ch);

}  // namespace xev
