// The mail settings: the crew's account in "WBmail.qtz" (the record prefix
// and eight texts, kept as typed), and the operator's mail service in
// "MailService.qtz": the built-in account that sends when the crew keeps none
// of its own, and the certificate authorities its servers are checked
// against. Ports are TCP port numbers; time limits are milliseconds.
#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace xev {

class Channel;

inline const QString kMailSettingsFileName = QStringLiteral("WBmail.qtz");
inline const QString kMailServiceFileName = QStringLiteral("MailService.qtz");

// The module-level mail settings, in file order.
struct MailSettings {
  QString MailServer;    // SMTP host
  QString MailUser;      // account user id
  QString MailPW;        // account password
  QString MailSender;    // sender address
  QString MailReceiver;  // default receiver
  QString MailCC;        // copy address; also the address typed on the address page
  QString MailGMT;       // difference to GMT as typed; kept and shown only
  QString MailPort;      // SMTP port as typed
  bool operator==(const MailSettings&) const = default;
};

// The masked value: what the page shows, and the file keeps, for the
// built-in account's user id, password and sender.
inline QString maskedMailValue() { return QStringLiteral("*********"); }
// Design texts of the settings page that stand for "nothing entered".
inline QString designUserIdText() { return QStringLiteral("Email User ID"); }
inline QString designReceiverText() { return QStringLiteral("Receiver"); }

// The port the built-in account always sends on, and the port 0 stands for:
// SMTP over implicit TLS.
inline constexpr int kImplicitTlsPort = 465;

// The operator's mail service. The defaults are fictional; an operator puts
// the real values into MailService.qtz.
struct MailService {
  QString server = QStringLiteral("smtp.xevpro.example");
  QString account = QStringLiteral("crewmail@xevpro.example");
  // The built-in account's password, a setting with its original value.
  QString password = QStringLiteral("tolp2719");
  QString sender = QStringLiteral("results@xevpro.example");
  // Certificate authorities (PEM) that server certificates are checked
  // against; empty: the system's own.
  QString caFile;
  // A server that does not answer is given up after these times.
  int connectTimeoutMs = 15000;
  int totalTimeoutMs = 60000;
  // "HOST:PORT:CONNECT-TO-HOST:CONNECT-TO-PORT" entries: where connections
  // to a host and port really go. Empty in the program; tests point the
  // built-in port at their own servers with it.
  QStringList connectTo;
};

// The mail part's shared state: the settings as last loaded or saved, and
// the operator's service.
struct MailState {
  MailSettings settings;
  MailService service;
};

// Reads the record of WBmail.qtz after StripJunk has consumed its first
// prefix item: the second prefix item, then the eight texts. A record that
// ends early leaves the fields it lacks empty; a closed channel (no file)
// gives all eight empty.
MailSettings readMailSettings(Channel& ch);
// Why the record the program wrote cannot be read whole (the channel just
// past the first prefix item): no record, the second prefix item wrong, a
// field cut short or missing, a control character, a port that is no port
// (the time difference is kept as typed). Empty when it is whole; `out`
// then holds it.
QString mailSettingsDamage(Channel& ch, MailSettings& out);

// The record as its line: the record prefix and the eight texts, quoted.
QString mailSettingsLine(const MailSettings& s);

// Reads the record of MailService.qtz after StripJunk: server, account,
// password, sender, certificate-authority file. A field that is missing or
// empty keeps the value `service` already holds. A record that is no mail
// service (a server that is no host name, an account or sender that is no
// address, a control character: random bytes, junk), or a file without a
// record, changes nothing and returns false; true otherwise (a closed
// channel, no file, included).
bool readMailService(Channel& ch, MailService& service);

// The built-in account's domain as the masking recognises it: "@" and what
// follows it in the account address; empty when the address has no "@".
QString builtInAccountDomain(const MailService& service);
// True when `user` ends with that domain, compared without letter case. A
// service without a domain matches nobody.
bool inBuiltInAccountDomain(const QString& user, const MailService& service);

// The loaders' test for "the built-in account": a stored user id that ends
// with "*" (the masked value does).
bool standsForBuiltInAccount(const QString& user);

// A typed port is saved when it is empty (the built-in port is used) or a
// whole number from 0 to 65535; otherwise the crew is told why.
std::optional<QString> portRefusal(const QString& portText);

// The built-in account sends these settings' mail: no user id of the
// crew's own is stored (empty, masked, or the box's design text).
bool sendsFromBuiltInAccount(const MailSettings& s);
// What the crew is told when a port is stored with the built-in account,
// which always sends on 465: the port is kept but not used. None when the
// port is empty or 465 (or 0, which stands for it), or the crew's own
// account sends.
std::optional<QString> builtInPortNote(const MailSettings& s);
// The port a stored text sends on: 0 (the built-in port) when empty, the
// number when it is a whole number in range, none otherwise.
std::optional<int> portFromText(const QString& portText);

}  // namespace xev
