/*
 * Reads answer-time texts as UTC points in time and decides whether a central stamp replaces a
 * local answer. The texts are tried in the page's stamp form, the general form and a date alone.
 */
#include "risk/centralriskmerge.h"

#include "platform/vbtext.h"

namespace xev {

namespace {

QDateTime utcFromFormats(const QString& text, std::initializer_list<const char*> formats) {
  for (const char* format : formats) {
    const QDateTime dt = QDateTime::fromString(text, QString::fromLatin1(format));
    // The clock reading is relabelled UTC, not converted: "2026/12/14 01:05:09 PM" becomes
    // 13:05:09 UTC.
    if (dt.isValid()) return QDateTime(dt.date(), dt.time(), Qt::UTC);
  }
  return {};
}

}  // namespace

QDateTime answerTimeValue(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return {};
  return utcFromFormats(t, {"yyyy/MM/dd hh:mm:ss AP", "M/d/yyyy h:mm:ss AP", "M/d/yyyy"});
}

bool centralAnswerIsNewer(const QDateTime& stamp, const QString& localTime) {
  if (!stamp.isValid()) return false;
  const QDateTime local = answerTimeValue(localTime);
  // An unreadable local time never blocks a valid stamp.
  return !local.isValid() || stamp > local;
}

QString centralAnswerTime(const QDateTime& stamp) { return GeneralDateText(stamp); }

}  // namespace xev
