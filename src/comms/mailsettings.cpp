/*
 * Reads, checks and writes the mail records and holds the rules for ports and the built-in
 * account. fieldsOf lists the eight settings fields in file order. readMailSettings,
 * mailSettingsDamage and mailSettingsLine all walk that list, so reading and writing keep the same
 * order. readMailSettings takes what it finds, while mailSettingsDamage fills its output only when
 * the record is whole. readMailService checks a copy and gives it back only when every field
 * passes. portFromText is the one port parser behind portRefusal and builtInPortNote.
 */
#include "comms/mailsettings.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>

#include "datafiles/channel.h"
#include "datafiles/recordwriter.h"
#include "platform/vberror.h"

namespace xev {

namespace {
constexpr int kHighestPort = 65535;

// The next item of the record, or nothing once the record has ended.
std::optional<QString> nextItem(Channel& ch) {
  // A closed channel is treated like an ended record, so every reader falls back to empty or
  // existing values when there is no file.
  if (!ch.isOpen() || ch.atEnd()) return std::nullopt;
  return ch.readItem();
}

// This order is the stored file's order: reordering it would read old files into the wrong fields.
std::array<QString*, 8> fieldsOf(MailSettings& s) {
  return {&s.MailServer, &s.MailUser, &s.MailPW, &s.MailSender,
          &s.MailReceiver, &s.MailCC, &s.MailGMT, &s.MailPort};
}
}  // namespace

MailSettings readMailSettings(Channel& ch) {
  MailSettings s;
  // The second prefix item is skipped without checking its value.
  if (!nextItem(ch)) return s;  // the second prefix item
  for (QString* field : fieldsOf(s)) {
    const std::optional<QString> item = nextItem(ch);
    if (!item) break;
    *field = *item;
  }
  return s;
}

QString mailSettingsDamage(Channel& ch, MailSettings& out) {
  const std::optional<QString> prefix = nextItem(ch);
  if (!prefix) return QStringLiteral("it holds no record");
  if (*prefix != QLatin1String("0x0000")) return QStringLiteral("its record does not begin as the program writes it");
  MailSettings read;
  for (QString* field : fieldsOf(read)) {
    const std::optional<QString> item = nextItem(ch);
    if (!item) return QStringLiteral("its record is cut short");
    // The unclosed flag describes the item just read, so it is checked after each read.
    if (ch.lastItemUnclosed()) return QStringLiteral("its record is cut inside a field");
    if (std::any_of(item->begin(), item->end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
      return QStringLiteral("a field holds a control character");
    *field = *item;
  }
  // A blank port is accepted; otherwise the trimmed text must be a number from 1 to 65535, so "
  // 587 " passes while "abc" or "70000" is damage.
  if (!read.MailPort.trimmed().isEmpty()) {
    bool ok = false;
    const int port = read.MailPort.trimmed().toInt(&ok);
    if (!ok || port < 1 || port > kHighestPort) return QStringLiteral("its port \"%1\" is no port").arg(read.MailPort);
  }
  // out is assigned only here, so a damaged record leaves the caller's settings as they were.
  out = read;
  return {};
}

QString mailSettingsLine(const MailSettings& s) {
  // The copy is needed because fieldsOf takes a non-const reference.
  MailSettings copy = s;
  RecordWriter w;
  w.begin();
  for (const QString* field : fieldsOf(copy)) w.text(*field);
  w.end();
  return w.contents();
}

namespace {
bool hasControlCharacter(const QString& t) {
  return std::any_of(t.begin(), t.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}
}  // namespace

bool readMailService(Channel& ch, MailService& service) {
  if (!ch.isOpen()) return true;  // no file: the values stay
  if (!nextItem(ch)) return false;  // the second prefix item: the file holds no record
  // The host must start and end with a letter or digit, with only letters, digits, dots and
  // hyphens between: "smtp.example.org" matches, "-smtp" and "a b" do not.
  static const QRegularExpression host(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$"));
  static const QRegularExpression address(QStringLiteral("^[^\\s@\"]+@[A-Za-z0-9.-]+$"));
  // Work is done on a copy, so a field that fails part-way leaves service unchanged.
  MailService read = service;
  QString* const fields[] = {&read.server, &read.account, &read.password, &read.sender, &read.caFile};
  for (QString* field : fields) {
    const std::optional<QString> item = nextItem(ch);
    if (!item) break;
    if (ch.lastItemUnclosed()) return false;  // cut inside it
    const QString value = item->trimmed();
    // An empty field keeps the value service already held.
    if (value.isEmpty()) continue;
    if (hasControlCharacter(value)) return false;
    if (field == &read.server && !host.match(value).hasMatch()) return false;
    if ((field == &read.account || field == &read.sender) && !address.match(value).hasMatch()) return false;
    *field = value;
  }
  service = read;
  return true;
}

QString builtInAccountDomain(const MailService& service) {
  const qsizetype at = service.account.indexOf(QLatin1Char('@'));
  return at < 0 ? QString() : service.account.mid(at);
}

bool inBuiltInAccountDomain(const QString& user, const MailService& service) {
  const QString domain = builtInAccountDomain(service);
  return !domain.isEmpty() && user.toUpper().endsWith(domain.toUpper());
}

bool standsForBuiltInAccount(const QString& user) { return user.toUpper().endsWith(QLatin1Char('*')); }

std::optional<int> portFromText(const QString& portText) {
  const QString t = portText.trimmed();
  // An empty port stands for 0, the built-in port.
  if (t.isEmpty()) return 0;
  // Only up to five digits are allowed, with no sign or point: "+25" and "25.0" are refused,
  // "00465" is read as 465, and "99999" passes this pattern but fails the range test below.
  static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
  if (!digits.match(t).hasMatch()) return std::nullopt;
  const int port = t.toInt();
  if (port > kHighestPort) return std::nullopt;
  return port;
}

std::optional<QString> portRefusal(const QString& portText) {
  if (portFromText(portText)) return std::nullopt;
  return QStringLiteral("The mail port \"%1\" is not a whole number from 0 to 65535. "
                        "The mail settings were not saved.")
      .arg(portText);
}

bool sendsFromBuiltInAccount(const MailSettings& s) {
  // The three forms that mean no id of the crew's own: empty, the mask, or the box's untouched
  // design text.
  return s.MailUser.isEmpty() || s.MailUser == maskedMailValue() || s.MailUser == designUserIdText();
}

std::optional<QString> builtInPortNote(const MailSettings& s) {
  const std::optional<int> port = portFromText(s.MailPort);
  // Example: port "587" with an empty user gives the note naming 465 and 587; with "465", "0", an
  // unparsable text or the crew's own user, there is no note.
  if (!sendsFromBuiltInAccount(s) || !port || *port == 0 || *port == kImplicitTlsPort) return std::nullopt;
  return QStringLiteral("The built-in mail account always sends on port %1: the port %2 is kept, and used once an "
                        "account of the crew's own is entered.")
      .arg(kImplicitTlsPort)
      .arg(*port);
}

}  // namespace xev
