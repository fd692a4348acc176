#include "performance/inputs/portalreading.h"

#include "platform/vbtext.h"

namespace xev {

namespace {
// Position of `what` in `text` counted from 1, 0 when absent.
int position(const QString& text, const char* what) { return int(text.indexOf(QLatin1String(what))) + 1; }

// The attribute value as written in the page: the browser quotes it and
// writes &, " and the non-breaking space as character references.
QString attributeValue(QString raw) {
  if (raw.size() >= 2 && raw.front() == QLatin1Char('"') && raw.back() == QLatin1Char('"'))
    raw = raw.mid(1, raw.size() - 2);
  raw.replace(QLatin1String("&quot;"), QLatin1String("\""));
  raw.replace(QLatin1String("&lt;"), QLatin1String("<"));
  raw.replace(QLatin1String("&gt;"), QLatin1String(">"));
  raw.replace(QLatin1String("&nbsp;"), QString(QChar(0x00A0)));
  raw.replace(QLatin1String("&amp;"), QLatin1String("&"));
  return raw;
}
}  // namespace

QString portalExcerpt(const QString& bodyHtml) {
  return Mid(bodyHtml, kPortalExcerptStart, kPortalExcerptLength);
}

std::optional<QString> portalPasswordFrom(const QString& excerpt) {
  const int value = position(excerpt, "value");
  if (value == 0) return std::nullopt;
  const int type = position(excerpt, "type");
  // The value is followed by the name attribute when the type came first.
  const int next = type < value ? position(excerpt, "name") : type;
  const int start = value + 6;         // after "value" and its sign
  const int length = next - (value + 7);  // up to the blank before the next attribute
  if (next == 0 || length < 0) return std::nullopt;
  return attributeValue(Mid(excerpt, start, length));
}

QString versionCheckGivenUpText() {
  return QStringLiteral("The version page did not answer within %1 seconds: this start made no check for a newer "
                        "version of XEV-Pro.")
      .arg(kVersionWaitSeconds);
}

QString buildVersion() { return QStringLiteral("5.1.2.0"); }
QString plainCaption() { return QStringLiteral("XEV-Pro"); }
QString updateNotice(const QString& publishedVersion) {
  return plainCaption() + QString(40, QLatin1Char(' ')) + QStringLiteral("***Update ") + publishedVersion +
         QStringLiteral(" Available***");
}

}  // namespace xev
