// One SMTP transfer with libcurl, run in the window's event loop: the
// connection, TLS, authentication and the message as a MIME text part
// (quoted-printable, so that a document of one long line stays within the
// line limits of mail servers). The caller has decided every value.
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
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

// Runs the transfer; the failure's description, none when the server took
// the message. Only one transfer runs at a time: a second one asked for
// while the first waits is refused with a description.
std::optional<QString> runSmtpTransfer(const SmtpTransfer& transfer, const MailService& service);

}  // namespace xev
