// The runways of one airport, read from the departure-procedure runway file
// EVuroDP.qtz (13 items a record: the record prefix, airport identifier,
// field elevation in feet, runway identifier, takeoff run available in feet,
// slope in percent or -999 when none is given, three departure-procedure
// items, landing distance available in feet and two more procedure items).
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "datafiles/channel.h"

namespace xev {

// The slope item of a runway without a published slope, and what the
// weather page shows for it.
inline constexpr const char* kNoSlopeText = "-999";
inline constexpr const char* kNoSlopeShown = "NA";

// The departure-procedure runway file, kept open on its channel for the
// whole run, and the byte position where its records start.
struct DepartureFileState {
  int DPFNum = 0;
  std::int64_t DPStart = 0;
};

// One runway, its items as texts (a number in its shortest decimal form).
struct RunwayRecord {
  QString elevation;     // ft
  QString id;            // "09L", "27", "4"
  QString takeoffLength; // ft
  QString slope;         // percent, or "-999"
  QString landingLength; // ft

  bool operator==(const RunwayRecord&) const = default;
};

// Every record of the open runway file from `start` to its end whose airport
// identifier equals `airport` exactly, in file order; an airport's records
// need not be adjacent. Throws VbError 52 when the channel is not open; a
// record cut short by the end of the file ends the reading with the runways
// found so far.
std::vector<RunwayRecord> readAirportRunways(Channel& ch, std::int64_t start, const QString& airport);

// The runway number the weather page takes from an identifier: its first
// two characters ("09L" gives "09", "4" gives "4").
QString runwayNumberText(const QString& runwayId);
// The slope as the weather page shows it ("-999" becomes "NA").
QString slopeShown(const QString& slope);

}  // namespace xev
