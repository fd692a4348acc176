// One SMTP transfer with libcurl, run in the window's event loop: the
// connection, TLS, authentication and the message as a MIME text part
// (quoted-printable, so that a document of one long line stays within the
// line limits of mail servers). The caller has decided every value.
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "comms/mailsettings.h"

namespace xev {

struct SmtpTransfer {
  QString host;
  int port = kImplicitTlsPort;  // 465: implicit TLS; any other: STARTTLS required
  QString user;
  QString password;
  QString mailFrom;             // envelope sender address
  QStringList recipients;       // envelope recipients
  QList<QByteArray> headers;    // complete header lines, without line ends
  QByteArray body;              // UTF-8
  QByteArray contentType;       // "text/html; charset=utf-8"...
};

// The address libcurl is given: "smtps://host:465" or "smtp://host:port".
QString smtpUrl(const QString& host, int port);

// How a transfer is waited for: `ended` is asked again and again while the
// window processes its events, until it returns true; false when the wait
// was cut short (the program closes). The window shows what it waits for
// and refuses the crew's keys meanwhile; without one (the default) a plain
// event-loop wait is used. Never a wait that holds the window.
using TransferWait = std::function<bool(const std::function<bool()>& ended)>;

// Runs the transfer; the failure's description, none when the server took
// the message. Only one transfer runs at a time: a second one asked for
// while the first waits is refused with a description. A port other than
// 465 that took the connection and never greeted is asked whether it speaks
// TLS from the first byte, and the description says what was tried and the
// likely cause.
std::optional<QString> runSmtpTransfer(const SmtpTransfer& transfer, const MailService& service,
                                       const TransferWait& wait = {});

// A failed transfer as one plain sentence: what failed, by the mail
// component's code (`code` is libcurl's CURLcode; `strerror` its own words
// for the code), with the component's words on this failure (`detail`) in
// brackets, ended by a full stop: "The secure connection to the mail server
// failed (OpenSSL SSL_connect: SSL_ERROR_SYSCALL in connection to
// 127.0.0.1:465)."
QString mailFailureSentence(int code, const QString& strerror, const QString& detail);

// What the crew is told when a STARTTLS attempt on `port` of `host` got no
// greeting: the failure's `description`, what was tried, and the likely
// cause, which `answersTls` (the port took a TLS handshake) decides.
QString silentStarttlsText(const QString& description, const QString& host, int port, bool answersTls);

}  // namespace xev
