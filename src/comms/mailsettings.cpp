#include "comms/mailsettings.h"

#include <QRegularExpression>
#include <array>

#include "datafiles/channel.h"
#include "datafiles/recordwriter.h"
#include "platform/vberror.h"

namespace xev {

namespace {
constexpr int kHighestPort = 65535;

// The next item of the record, or nothing once the record has ended.
std::optional<QString> nextItem(Channel& ch) {
  if (!ch.isOpen() || ch.atEnd()) return std::nullopt;
  return ch.readItem();
}

std::array<QString*, 8> fieldsOf(MailSettings& s) {
  return {&s.MailServer, &s.MailUser, &s.MailPW, &s.MailSender,
          &s.MailReceiver, &s.MailCC, &s.MailGMT, &s.MailPort};
}
}  // namespace

MailSettings readMailSettings(Channel& ch) {
  MailSettings s;
  if (!nextItem(ch)) return s;  // the second prefix item
  for (QString* field : fieldsOf(s)) {
    const std::optional<QString> item = nextItem(ch);
    if (!item) break;
    *field = *item;
  }
  return s;
}

QString mailSettingsLine(const MailSettings& s) {
  MailSettings copy = s;
  RecordWriter w;
  w.begin();
  for (const QString* field : fieldsOf(copy)) w.text(*field);
  w.end();
  return w.contents();
}

void readMailService(Channel& ch, MailService& service) {
  if (!nextItem(ch)) return;  // the second prefix item
  for (QString* field : {&service.server, &service.account, &service.password, &service.sender, &service.caFile}) {
    const std::optional<QString> item = nextItem(ch);
    if (!item) return;
    if (!item->trimmed().isEmpty()) *field = item->trimmed();
  }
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
  if (t.isEmpty()) return 0;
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

}  // namespace xev
