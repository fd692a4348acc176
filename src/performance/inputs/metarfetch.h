// Where the airport page finds the current METAR and how it reads it: the
// weather service's lookup page for one station, its hourly cycle files of
// every station's reports (hours in UTC), the report line taken out of a
// page's text, and the count of failed page loads that paces the retries.
#pragma once
#include <QString>
#include <QTime>
#include <QUrl>
#include <optional>

namespace xev {

// The paths on the weather service's server are fixed; the server itself
// (scheme and host) is a setting.
inline constexpr const char* kMetarLookupPath = "/mgetmetar.php";
inline constexpr const char* kMetarStationKey = "cccc";
inline constexpr const char* kMetarCycleFolder = "/pub/data/observations/metar/cycles/";
// The text of a lookup page that has no report for the station.
inline constexpr const char* kNoMetarText = "No METAR observation";

// The lookup page of station `id`. The identifier is one query value
// whatever it holds ("&", "#", "/", blanks are encoded), so typed text never
// changes which page is asked for.
QUrl metarLookupUrl(const QString& server, const QString& id);
// A cycle file ("11Z.TXT") on the server.
QUrl metarCycleUrl(const QString& server, const QString& cycleFile);

// The hour whose cycle file is searched when the lookup page has no report:
// the hour before (23 before 0).
int earlierCycleHour(int hour);
// The hour whose cycle file is shown after both searches failed: this hour,
// or the next from minute 50 on (0 after 23), when the next file fills.
int laterCycleHour(int hour, int minute);

// The report of station `id` in a page's text: from the last occurrence of
// the identifier (the newest report of a cycle file) to the end of its line.
// Nothing when the page has no report: the identifier is absent, the page
// says it has no observation, or its text could not be read at all.
std::optional<QString> reportLine(const QString& pageText, const QString& id);

// The longest line taken for a report: a METAR is a line of a few dozen
// groups. A longer one is no report (a page gone wrong, or one made to
// hold the window while the label lays out megabytes) and is not shown.
inline constexpr qsizetype kLongestMetarLine = 1000;
// The label's text for the line of station `id` refused for its `length`.
QString metarLineTooLongText(const QString& id, qsizetype length);
// The longest page read for a report: the hourly cycle file of every
// station is a few hundred thousand characters. A longer page is not read.
inline constexpr qsizetype kLongestMetarPage = 1000000;
// The label's text for a weather page refused for its `length`.
QString metarPageTooLongText(qsizetype length);

// The reading time shown beside "Zulu Time": two-digit hour and minute.
QString zuluTimeText(const QTime& utc);

// A page that failed to load is counted over the whole run: up to six
// "try again" messages, then the crew is asked for another airport and the
// count starts again at 1 (so five "try again" between later requests).
enum class MetarFailure { TryAgain, SelectNewAirport };
MetarFailure countMetarFailure(int& MetarRetry);
QString metarFailureText(MetarFailure failure);
// The label's text when the weather service's certificate was refused:
// `problem` names the server and what is wrong with its certificate.
QString metarCertificateText(const QString& problem);
// The label's text when the weather page led to an address that is not
// trusted (a redirect, a page moving itself): that page is not read, and
// the crew is told where it went and why it is not taken.
QString metarAddressRefusedText(const QUrl& address);
// The label's text when the weather service's setting is not taken:
// `refusal` names the setting, its address and why.
QString metarServerRefusedText(const QString& refusal);

// Texts the METAR label shows while and after fetching.
QString metarDesignText();          // "METAR": no report yet
QString metarProcessingText();      // "processing....": a fetch has started
QString metarSearchingText();       // "Searching earlier data"
QString noMetarText(const QString& id);

}  // namespace xev
