// Texts a crew's fingers and keypads really put into a box: letters, an
// empty box, a decimal comma, a vulgar fraction, an emoji, a control
// character, a number beyond a Double, eleven nines and a 5,000-digit paste.
// The rows of every page's table of typed inputs; and the random bytes of a
// damaged data file.
#pragma once
#include <QByteArray>
#include <QString>

namespace xev::testing {

inline QString lettersEntry() { return QStringLiteral("abc"); }
inline QString fractionEntry() { return QString(QChar(0x00BD)); }                // "½"
inline QString emojiEntry() { return QString::fromUcs4(U"\U0001F600"); }          // a grinning face
inline QString controlEntry() { return QStringLiteral("1") + QChar(0x07) + QStringLiteral("2"); }  // BEL inside
inline QString beyondADoubleEntry() { return QStringLiteral("1e400"); }
inline QString elevenNinesEntry() { return QStringLiteral("99999999999"); }
inline QString thousandsOfDigitsEntry() { return QString(5000, QLatin1Char('9')); }

// `size` bytes of noise, the same for the same seed: a data file overwritten
// by something else.
inline QByteArray randomBytes(quint32 seed, int size) {
  QByteArray b;
  for (int i = 0; i < size; ++i) {
    seed = seed * 1103515245u + 12345u;
    b += char(seed >> 21);
  }
  return b;
}

}  // namespace xev::testing
