// The test mail servers (tests/support/smtp_server.py, started by the smtp
// fixture) as the mail tests see them: their ports, the certificate to
// trust, the accounts they take, and the messages each one received.
#pragma once
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <vector>

#include "comms/mailsettings.h"
#include "support/fixtures.h"
#include "support/testfiles.h"

namespace mailtest {

inline const QString kCrewUser = QStringLiteral("crew@fixture.test");
inline const QString kCrewPassword = QStringLiteral("crew-pass");
inline const QString kBuiltInUser = QStringLiteral("builtin@fixture.test");  // password tolp2719

inline QString fixtureFile(const QString& name) { return testfixtures::fixtureFile("smtp", name); }

// "port" (implicit TLS), "starttls_port", "plain_port" or "silent_port".
inline int serverPort(const QString& which) { return testfixtures::port("smtp", which); }

// Servers by their folder: "smtps", "starttls", "plain".
inline std::vector<QJsonObject> received(const QString& server) {
  std::vector<QJsonObject> out;
  QDir dir(fixtureFile(QString(server) + "/messages"));
  for (const QString& name : dir.entryList({"*.json"}, QDir::Files, QDir::Name)) {
    out.push_back(QJsonDocument::fromJson(testsupport::readBytes(dir.filePath(name))).object());
  }
  return out;
}

inline QString authLog(const QString& server) {
  return QString::fromUtf8(testsupport::readBytes(fixtureFile(QString(server) + "/auth.log")));
}

// Forgets what the servers received, so that each test sees its own mail.
inline void clearMailboxes() {
  for (const char* server : {"smtps", "starttls", "plain"}) {
    QDir(fixtureFile(QString(server) + "/messages")).removeRecursively();
    QDir().mkpath(fixtureFile(QString(server) + "/messages"));
    QFile::remove(fixtureFile(QString(server) + "/auth.log"));
  }
}

// The service the tests send through: the fixture's certificate trusted,
// the built-in account one the servers know, short time limits, and the
// built-in port 465 sent to the implicit-TLS server.
inline xev::MailService fixtureService() {
  xev::MailService s;
  s.server = QStringLiteral("127.0.0.1");
  s.account = kBuiltInUser;
  s.sender = QStringLiteral("results@fixture.test");
  s.caFile = fixtureFile("cert.pem");
  s.connectTimeoutMs = 3000;
  s.totalTimeoutMs = 4000;
  s.connectTo = {QStringLiteral("127.0.0.1:465:127.0.0.1:%1").arg(serverPort("port"))};
  return s;
}

// The operator's service file "MailService.qtz" in `folder`: the test
// servers' address, the built-in account and the fixture's certificate.
inline bool writeServiceFile(const QString& folder) {
  QFile service(QDir(folder).filePath("MailService.qtz"));
  if (!service.open(QIODevice::WriteOnly)) return false;
  service.write(QStringLiteral("\"0x00000000\",\"0x0000\",\"127.0.0.1\",\"%1\",\"tolp2719\",\"results@fixture.test\",\"%2\"\n")
                    .arg(kBuiltInUser, fixtureFile("cert.pem"))
                    .toUtf8());
  return true;
}

// The crew's account on the STARTTLS server.
inline xev::MailSettings crewAccount() {
  xev::MailSettings s;
  s.MailServer = "127.0.0.1";
  s.MailUser = kCrewUser;
  s.MailPW = kCrewPassword;
  s.MailSender = kCrewUser;
  s.MailReceiver = "ops@fixture.test";
  s.MailCC = "";
  s.MailGMT = "-7";
  s.MailPort = QString::number(serverPort("starttls_port"));
  return s;
}

inline QString partText(const QJsonObject& message, int part = 0) {
  return message["parts"].toArray()[part].toObject()["text"].toString();
}
inline QString partType(const QJsonObject& message, int part = 0) {
  return message["parts"].toArray()[part].toObject()["content_type"].toString();
}
inline QString header(const QJsonObject& message, const char* name) {
  return message["headers"].toObject()[name].toString();
}
inline QStringList recipients(const QJsonObject& message) {
  QStringList out;
  for (const auto& v : message["rcpt_tos"].toArray()) out << v.toString();
  return out;
}

// Skips the test when it runs outside ctest (no mail servers).
#define REQUIRE_MAIL_SERVERS()                                                   \
  if (mailtest::serverPort("port") == 0) GTEST_SKIP() << "the smtp fixture is not running (run under ctest)"

}  // namespace mailtest
