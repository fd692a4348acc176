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
  // Why the airport list or the runway file cannot be used, naming the
  // file (empty when both can): the airport page says so when it opens and
  // lists nothing from a damaged file.
  QString airportListProblem;
  QString runwayFileProblem;
  bool runwaysUsable() const { return runwayFileProblem.isEmpty() && DPStart > 0; }
};

// Checks every record of the runway file from `start` (the records' start)
// to its end as the airport page and the weather page will read it: one
// record a line of 13 items, a field elevation and a takeoff run the
// weather page's boxes take, a slope within the slope box's range or -999,
// a landing distance above 0, and a runway identifier (its number, then
// the side of parallel runways). Empty when the file is whole; else why
// not, naming the line. A file holding no record is no runway file either.
QString runwayFileDamage(Channel& ch, std::int64_t start);

// The messages the airport page shows for a damaged airport list or runway
// file, naming the file and its folder.
QString damagedAirportListMessage(const QString& path, const QString& why);
QString damagedRunwayFileMessage(const QString& path, const QString& why);
QString missingRunwayFileMessage(const QString& path);
// What Accept says when no runway of the file was picked (`listed`: the
// airport has runways in the list): the weather page's runway boxes keep
// what they hold.
QString noRunwayPickedMessage(const QString& airport, bool listed);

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

// The runway number the weather page takes from an identifier: its digits
// ("09L" gives "09", "4L" gives "4", "36" gives "36"); the letter after them
// is the side of parallel runways.
QString runwayNumberText(const QString& runwayId);
// Whether an identifier names a runway: a number of one or two digits from
// 0 to 36, then at most one side letter L, C or R.
bool isRunwayIdentifier(const QString& runwayId);
// The slope as the weather page shows it ("-999" becomes "NA").
QString slopeShown(const QString& slope);

// The field elevation and a runway length of the runway file (feet) in
// whole metres, for the weather page in metric units: the elevation
// rounded up and the length rounded down, so that the feet the
// environment step makes of them again are never a lower field or a
// longer runway than the file gives. A text that is no number, or none,
// stays as it is.
QString elevationInMetres(const QString& feet);
QString runwayLengthInMetres(const QString& feet);

}  // namespace xev
