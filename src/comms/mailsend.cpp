/*
 * Turns a MailMessage into one SMTP transfer and hands it to runSmtpTransfer. withSendDefaults
 * fills the server, port and, for the built-in server only, the account. transferFor then builds
 * the envelope from the bare addresses of To and Cc, writes every header through headerText and
 * encodedHeaderText, and picks the body's content type. sendMailReporting returns a failure text
 * without showing it, and SendMail puts that text in a message box.
 */
#include "comms/mailsend.h"

#include <QRegularExpression>
#include <QUuid>
#include <algorithm>

#include "comms/mailtransfer.h"
#include "platform/clock.h"
#include "platform/messagebox.h"

namespace xev {

namespace {

const QString kHtmlMark = QStringLiteral("<HTML>");
const QString kEmptyBody = QStringLiteral("No Message");

// A header text that is not plain printable ASCII is written as an encoded
// word (RFC 2047), so that an accented name reaches the reader intact.
QByteArray encodedHeaderText(const QString& text) {
  // Plain means every character lies from 0x20 to 0x7E, so a tab or any accented letter makes the
  // whole text an encoded word: "Müller" goes out as "=?UTF-8?B?" followed by the Base64 of its
  // UTF-8 bytes and "?=".
  const bool plain = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
  if (plain) return text.toLatin1();
  return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
}

QByteArray header(const char* name, const QString& value) {
  // Line breaks are turned into blanks before encoding, so neither the plain nor the encoded form
  // can carry a CR or LF into the header block.
  return QByteArray(name) + ": " + encodedHeaderText(headerText(value));
}

QString domainOf(const QString& address) {
  const qsizetype at = address.lastIndexOf(QLatin1Char('@'));
  return at < 0 ? QStringLiteral("xevpro.invalid") : address.mid(at + 1);
}

SmtpTransfer transferFor(const MailMessage& m) {
  SmtpTransfer t;
  t.host = m.server.trimmed();
  t.port = m.port;
  t.user = m.user;
  t.password = m.password;
  const QStringList from = envelopeAddresses(m.from);
  // The envelope sender is the first address found in From; a From with no address gives an empty
  // MAIL FROM.
  t.mailFrom = from.isEmpty() ? QString() : from.first();
  // Recipients are To's addresses followed by Cc's; an address named in both stays twice.
  t.recipients = envelopeAddresses(m.to) + envelopeAddresses(m.cc);
  t.headers << header("Date", clock().localNow().toString(Qt::RFC2822Date));
  t.headers << header("From", m.from);
  t.headers << header("To", m.to);
  if (!m.cc.isEmpty()) t.headers << header("Cc", m.cc);
  t.headers << header("Subject", m.subject);
  // A new UUID is drawn on each call, so sending the same message again gives it a different
  // Message-ID.
  t.headers << header("Message-ID", QLatin1Char('<') + QUuid::createUuid().toString(QUuid::WithoutBraces) +
                                        QLatin1Char('@') + domainOf(t.mailFrom) + QLatin1Char('>'));
  t.body = bodyToSend(m.body).toUtf8();
  // The HTML test looks at the original body, so an empty body goes out as the plain text "No
  // Message".
  t.contentType = isHtmlBody(m.body) ? "text/html; charset=utf-8" : "text/plain; charset=utf-8";
  return t;
}

}  // namespace

MailMessage withSendDefaults(MailMessage m, const MailService& service) {
  // The server default comes first, so an empty server also qualifies for the built-in account
  // below.
  if (m.server.isEmpty()) m.server = service.server;
  // The built-in account logs in to the built-in server only: its password
  // is never handed to a server the crew typed in.
  if (isBuiltInServer(m.server, service)) {
    if (m.user.isEmpty()) m.user = service.account;
    if (m.password.isEmpty()) m.password = service.password;
  }
  if (m.port == 0) m.port = kImplicitTlsPort;
  return m;
}

bool isBuiltInServer(const QString& server, const MailService& service) {
  // Blanks around either name and letter case are ignored: " SMTP.Host.org " matches
  // "smtp.host.org".
  return server.trimmed().compare(service.server.trimmed(), Qt::CaseInsensitive) == 0;
}

bool isHtmlBody(const QString& body) { return body.startsWith(kHtmlMark); }

QString bodyToSend(const QString& body) { return body.isEmpty() ? kEmptyBody : body; }

QStringList envelopeAddresses(const QString& field) {
  static const QRegularExpression separators(QStringLiteral("[,;]"));
  static const QRegularExpression blanks(QStringLiteral("\\s"));
  QStringList out;
  for (QString part : field.split(separators)) {
    const qsizetype open = part.indexOf(QLatin1Char('<'));
    const qsizetype close = part.indexOf(QLatin1Char('>'), open + 1);
    if (open >= 0 && close > open) part = part.mid(open + 1, close - open - 1);
    part.remove(blanks);
    if (!part.isEmpty()) out << part;
  }
  return out;
}

QString headerText(const QString& text) {
  QString t = text;
  // CRLF is replaced first, so that each line break becomes one blank rather than two.
  t.replace(QLatin1String("\r\n"), QLatin1String(" "));
  t.replace(QLatin1Char('\r'), QLatin1Char(' '));
  t.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return t;
}

std::optional<QString> sendMailReporting(const MailMessage& message, const MailService& service,
                                         const TransferWait& wait) {
  const MailMessage m = withSendDefaults(message, service);
  // An empty To counts as nothing to send and reports no failure.
  if (m.to.isEmpty()) return std::nullopt;
  // The server would take a mail without recipients and deliver it nowhere.
  if (envelopeAddresses(m.to).isEmpty())
    return QStringLiteral("The receiver \"%1\" holds no mail address.").arg(headerText(m.to));
  return runSmtpTransfer(transferFor(m), service, wait);
}

void SendMail(const MailMessage& message, const MailService& service, const TransferWait& wait) {
  if (const std::optional<QString> failure = sendMailReporting(message, service, wait))
    MsgBox(QStringLiteral("ERROR: ") + *failure);
}

}  // namespace xev
