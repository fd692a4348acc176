/*
 * Builds the lookup and cycle-file addresses by joining a configured server with fixed paths. It
 * picks a station's report line out of a fetched page, steps the cycle hour, and counts failed
 * fetches. It also words the texts the METAR label shows. The retry count belongs to the caller
 * and is passed by reference, so countMetarFailure steps and resets it across calls.
 */
#include "performance/inputs/metarfetch.h"

#include <QUrlQuery>

#include "datafiles/webaddresssettings.h"
#include "platform/vbtext.h"

namespace xev {

namespace {
constexpr int kHoursPerDay = 24;
// From minute 50 on, laterCycleHour takes the next hour's file.
constexpr int kLaterFileFromMinute = 50;
constexpr int kMaxTryAgain = 5;  // counts 0..5 still say "try again": six messages

QUrl onServer(const QString& server, const QString& path) {
  QUrl url(server.trimmed(), QUrl::StrictMode);
  QString base = url.path();
  while (base.endsWith(QLatin1Char('/'))) base.chop(1);
  url.setPath(base + path);
  return url;
}
}  // namespace

QUrl metarLookupUrl(const QString& server, const QString& id) {
  QUrl url = onServer(server, QString::fromLatin1(kMetarLookupPath));
  // QUrlQuery leaves "+" as it is, which servers read as a blank; it is
  // percent-encoded here so that the identifier arrives as typed.
  QString value = id;
  // '%' is escaped before '+'; in the other order, the '%' of each "%2B" would be escaped again
  // into "%252B".
  value.replace(QLatin1Char('%'), QStringLiteral("%25")).replace(QLatin1Char('+'), QStringLiteral("%2B"));
  QUrlQuery query;
  query.addQueryItem(QString::fromLatin1(kMetarStationKey), value);
  url.setQuery(query);
  return url;
}

QUrl metarCycleUrl(const QString& server, const QString& cycleFile) {
  return onServer(server, QString::fromLatin1(kMetarCycleFolder) + cycleFile);
}

// Adding 24 before the modulo keeps hour 0 from going negative: 0 gives 23, and 5 gives 4.
int earlierCycleHour(int hour) { return (hour + kHoursPerDay - 1) % kHoursPerDay; }

int laterCycleHour(int hour, int minute) {
  // 13:49 gives 13, 13:50 gives 14, and 23:55 wraps to 0.
  return minute >= kLaterFileFromMinute ? (hour + 1) % kHoursPerDay : hour;
}

std::optional<QString> reportLine(const QString& pageText, const QString& id) {
  if (id.isEmpty() || pageText.contains(QLatin1String(kNoMetarText))) return std::nullopt;
  // The last occurrence of the identifier on the page is taken.
  const qsizetype p = pageText.lastIndexOf(id);
  if (p < 0) return std::nullopt;
  // A report on the page's last line has no line feed after it; it runs to
  // the end of the text.
  const qsizetype end = pageText.indexOf(QLatin1Char('\n'), p);
  QString line = pageText.mid(p, end < 0 ? -1 : end - p);
  return line.trimmed();
}

QString zuluTimeText(const QTime& utc) {
  // 7:05 UTC gives "07:05".
  return Format(utc.hour(), "00") + QLatin1Char(':') + Format(utc.minute(), "00");
}

MetarFailure countMetarFailure(int& MetarRetry) {
  // Starting from 0, counts 0 to 5 say "try again" and step up to 6. The next failure resets the
  // count to 1 and asks for a new airport, after which counts 1 to 5 give five more "try again"
  // messages before the next reset.
  if (MetarRetry <= kMaxTryAgain) {
    ++MetarRetry;
    return MetarFailure::TryAgain;
  }
  MetarRetry = 1;
  return MetarFailure::SelectNewAirport;
}

QString metarFailureText(MetarFailure failure) {
  return failure == MetarFailure::TryAgain ? QStringLiteral("METAR Unavailable (try again)")
                                           : QStringLiteral("Select a new airport, then retry");
}

QString metarCertificateText(const QString& problem) {
  return QStringLiteral("METAR Unavailable: ") + problem;
}

QString metarAddressRefusedText(const QUrl& address) {
  return QStringLiteral("METAR Unavailable: the weather page went on to %1, which is not read: %2.")
      .arg(address.toString(QUrl::FullyEncoded), webAddressRefusal(address));
}

QString metarLineTooLongText(const QString& id, qsizetype length) {
  return QStringLiteral("METAR Unavailable: the weather page's line for %1 holds %2 characters, more than the %3 a "
                        "report may hold: it is not shown.")
      .arg(id)
      .arg(length)
      .arg(kLongestMetarLine);
}

QString metarPageTooLongText(qsizetype length) {
  return QStringLiteral("METAR Unavailable: the weather page holds %1 characters, more than the %2 a weather page may "
                        "hold: it is not read.")
      .arg(length)
      .arg(kLongestMetarPage);
}

QString metarServerRefusedText(const QString& refusal) { return QStringLiteral("METAR Unavailable: ") + refusal; }

QString metarDesignText() { return QStringLiteral("METAR"); }
QString metarProcessingText() { return QStringLiteral("processing...."); }
QString metarSearchingText() { return QStringLiteral("Searching earlier data"); }
QString noMetarText(const QString& id) {
  return QStringLiteral("No METAR observation from ") + id + QStringLiteral(" is available.");
}

}  // namespace xev
