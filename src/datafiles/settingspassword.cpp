#include "datafiles/settingspassword.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>
#include <cctype>

namespace xev {

namespace {
constexpr const char* kScheme = "pbkdf2-sha256";
// PBKDF2 work factor: a guess costs about a tenth of a second; the password
// is checked once per run, so the crew never notices it.
constexpr int kIterations = 100000;
// A damaged or doctored file must not make the check run for minutes.
constexpr int kMaxIterations = 2000000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;  // SHA-256 output

struct ParsedHash {
  int iterations = 0;
  QByteArray salt, hash;
};

bool parse(const QString& stored, ParsedHash& out) {
  const QStringList parts = stored.split(QLatin1Char('$'));
  if (parts.size() != 4 || parts[0] != QLatin1String(kScheme)) return false;
  bool ok = false;
  out.iterations = parts[1].toInt(&ok);
  if (!ok || out.iterations <= 0 || out.iterations > kMaxIterations) return false;
  auto hex = [](const QString& t, QByteArray& bytes) {
    if (t.isEmpty() || t.size() % 2 != 0) return false;
    for (QChar c : t)
      if (!isxdigit(c.toLatin1())) return false;
    bytes = QByteArray::fromHex(t.toLatin1());
    return true;
  };
  return hex(parts[2], out.salt) && hex(parts[3], out.hash) && out.hash.size() == kHashBytes;
}

QByteArray derive(const QString& password, const QByteArray& salt, int iterations) {
  return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                            iterations, kHashBytes);
}

// Compares without stopping at the first difference, so the time taken says
// nothing about how much of a guess was right.
bool constantTimeEqual(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}
}  // namespace

QString unmatchableSettingsPassword() {
  QByteArray secret(kHashBytes, '\0');
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(secret.data()), kHashBytes / 4);
  return hashSettingsPassword(QString::fromLatin1(secret.toHex()));
}

QString hashSettingsPassword(const QString& password) {
  if (password.isEmpty()) return {};
  QByteArray salt(kSaltBytes, '\0');
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), kSaltBytes / 4);
  const QByteArray hash = derive(password, salt, kIterations);
  return QStringLiteral("%1$%2$%3$%4")
      .arg(QLatin1String(kScheme))
      .arg(kIterations)
      .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(hash.toHex()));
}

bool isHashedSettingsPassword(const QString& stored) {
  ParsedHash p;
  return parse(stored, p);
}

bool settingsPasswordMatches(const QString& typed, const QString& stored) {
  if (stored.isEmpty()) return typed.isEmpty();
  ParsedHash p;
  if (parse(stored, p)) return constantTimeEqual(derive(typed, p.salt, p.iterations), p.hash);
  return constantTimeEqual(typed.toUtf8(), stored.toUtf8());
}

QString settingsPasswordToStore(const QString& boxText, const QString& stored, bool remove) {
  if (remove) return {};
  if (!boxText.isEmpty()) return hashSettingsPassword(boxText);
  if (stored.isEmpty() || isHashedSettingsPassword(stored)) return stored;
  return hashSettingsPassword(stored);
}

}  // namespace xev
