// Sending one e-mail through an SMTP server, always over TLS: implicit TLS
// (smtps) on port 465, STARTTLS required on every other port, the server's
// certificate checked against the system's or the service's certificate
// authorities, so that no password and no result ever crosses the network in
// clear. Sending waits in the window's event loop: the window keeps
// repainting, and a server that does not answer is given up at the service's
// time limits. All mail of the program goes through SendMail.
#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "comms/mailsettings.h"
#include "comms/mailtransfer.h"

namespace xev {

struct MailMessage {
  QString server;    // SMTP host; empty: the built-in server
  QString user;      // account; empty: the built-in account
  QString password;  // empty: the built-in account's password
  int port = 0;      // 0: port 465
  QString from;      // sender address, used as given
  QString to;        // receiver; empty: nothing is sent
  QString cc;        // copy address; empty: none
  QString subject;
  QString body;      // HTML when it begins with "<HTML>", plain text otherwise
  bool operator==(const MailMessage&) const = default;
};

// The message with SendMail's defaults applied: the built-in server for an
// empty server, port 465 for port 0, and, on the built-in server only, the
// built-in account for an empty user and its password for an empty password.
MailMessage withSendDefaults(MailMessage m, const MailService& service);
// True when `server` names the built-in server (letter case aside).
bool isBuiltInServer(const QString& server, const MailService& service);

// True when the body is sent as HTML: it begins with "<HTML>" exactly.
bool isHtmlBody(const QString& body);
// The body text that goes out: "No Message" for an empty body.
QString bodyToSend(const QString& body);

// The addresses of an address field: separated by "," or ";", each taken
// from between "<" and ">" when it has them, blanks and line breaks dropped.
QStringList envelopeAddresses(const QString& field);

// A text as a header may carry it: line breaks become blanks, so no text
// typed or stored can add a header of its own.
QString headerText(const QString& text);

// Sends the message (defaults applied, nothing for an empty `to`) without
// showing anything. Returns the description of the failure, none when the
// server took the message or there was nothing to send.
// `wait` is how the window waits for the server (runSmtpTransfer).
std::optional<QString> sendMailReporting(const MailMessage& message, const MailService& service,
                                         const TransferWait& wait = {});

// SendMail: sends as above; a failure shows "ERROR: " and its description
// in a message box under the program's title. The caller learns nothing.
void SendMail(const MailMessage& message, const MailService& service, const TransferWait& wait = {});

}  // namespace xev
