#include "comms/msgboard.h"

#include <QLocale>
#include <algorithm>
#include <QSqlQuery>
#include <QVariant>

#include "platform/textentry.h"
#include "server/sqlvalues.h"

namespace xev {

namespace {

// February is always 28 days here: the Day view of 1 March then reaches
// back to 28 February, and in a leap year shows the 29th as well.
int monthLength(int month) {
  switch (month) {
    case 4: case 6: case 9: case 11: return 30;
    case 2: return 28;
    default: return 31;
  }
}

QDate dateValue(const QVariant& v) {
  if (v.metaType().id() == QMetaType::QDate || v.metaType().id() == QMetaType::QDateTime) return v.toDate();
  return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

QTime timeValue(const QVariant& v) {
  if (v.metaType().id() == QMetaType::QTime || v.metaType().id() == QMetaType::QDateTime) return v.toTime();
  return QTime::fromString(v.toString().left(8), Qt::ISODate);
}

// The C0 controls (below the blank) by their usual short names, which every
// font shows; a line break, a tab and a NUL by the names a crew knows.
const char* const kControlNames[] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "TAB", "LF",
                                     "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
                                     "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
constexpr char16_t kFirstPrintable = 0x20;
constexpr char16_t kDelete = 0x7F;

QString shownControl(const QString& name) { return QLatin1Char('[') + name + QLatin1Char(']'); }

// The characters that turn the direction of the text that follows: a row
// could make its words read as other words.
bool isDirectionControl(char16_t u) { return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069); }

}  // namespace

std::optional<QString> boardMessageRefusal(const QString& text) {
  if (text.size() > kLongestBoardMessage)
    return QStringLiteral("The text is longer than the %1 characters a board message holds: post it in parts.")
        .arg(QLocale(QLocale::English).toString(kLongestBoardMessage));
  for (QChar c : text)
    if (c.category() == QChar::Other_Control)
      return QStringLiteral("The text holds %1, which a board message cannot hold%2")
          .arg(controlCharacterWords(c), c == QLatin1Char('\n') || c == QLatin1Char('\r')
                                            ? QStringLiteral(": paste it as one line.")
                                            : QStringLiteral("."));
  return std::nullopt;
}

QString boardTailKey(const QString& aircraftName) {
  QString key = aircraftName;
  return key.remove(QLatin1Char('-'));
}

QDate dayViewFirstDate(const QDate& todayUtc) {
  int y = todayUtc.year(), m = todayUtc.month(), d = todayUtc.day() - 1;
  if (d == 0) {
    m -= 1;
    if (m == 0) {
      m = 12;
      y -= 1;
    }
    d = monthLength(m);
  }
  return QDate(y, m, d);
}

QString visibleBoardText(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u < kFirstPrintable) {
      out += shownControl(QLatin1String(kControlNames[u]));
    } else if (u == kDelete) {
      out += shownControl(QStringLiteral("DEL"));
    } else if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
               c.category() == QChar::Separator_Paragraph || isDirectionControl(u)) {
      out += shownControl(QStringLiteral("U+") + QString::number(u, 16).toUpper().rightJustified(4, QLatin1Char('0')));
    } else {
      out += c;
    }
  }
  return out;
}

QString boardText(const std::vector<BoardMessage>& messages, bool olderLeftOut) {
  if (messages.empty()) return QStringLiteral("No messages");
  const QString crlf = QStringLiteral("\r\n");
  // Month names are English whatever the computer's language.
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  QString text;
  for (const BoardMessage& m : messages) {
    text += QStringLiteral("From: ") + visibleBoardText(m.author) + QStringLiteral("        \t") +
            english.toString(m.time, QStringLiteral("HH:mm")) + QStringLiteral("Z\t") +
            english.toString(m.date, QStringLiteral("MMM-dd")) + crlf;
    text += visibleBoardText(m.text) + crlf;
    text += crlf;
  }
  if (olderLeftOut)
    text += QStringLiteral("Older messages are not shown: only the newest %1 are loaded.").arg(messages.size()) + crlf;
  return text;
}

BoardRows loadBoardMessages(QSqlDatabase& db, const QString& tailKey, int paxFlag, const QDate& firstDate,
                            int limit) {
  QSqlQuery q(db);
  // The server cuts the texts and counts the rows: a huge row or table is
  // never carried whole. One row more than the limit tells that older
  // messages are left out. (The numbers are the program's own; the values
  // from outside are bound.)
  const int rows = std::max(limit, 0);
  // The database driver hands a text over only up to a NUL it holds: the
  // server puts the NUL's name in its place first, so the rest is shown.
  const QString nulShown = QStringLiteral("REPLACE(LEFT(`%1`, %2), CHAR(0 USING utf8mb4), ?)");
  QString sql = QStringLiteral("SELECT `Index`, %1, `Date`, `Time`, %2, CHAR_LENGTH(`MsgTxt`) FROM `MsgTable` "
                               "WHERE `TailNumber` = ?")
                    .arg(nulShown.arg(QStringLiteral("Author")).arg(kLongestBoardAuthor),
                         nulShown.arg(QStringLiteral("MsgTxt")).arg(kLongestBoardMessage));
  if (firstDate.isValid()) sql += QStringLiteral(" AND `Date` >= ?");
  sql += QStringLiteral(" AND `PaxMsg` = ? ORDER BY `Index` DESC LIMIT %1").arg(rows + 1);
  prepareOrThrow(q, db, sql);
  const QString nulSign = shownControl(QLatin1String(kControlNames[0]));
  addTextValue(q, nulSign);
  addTextValue(q, nulSign);
  addTextValue(q, tailKey);
  if (firstDate.isValid()) addTextValue(q, firstDate.toString(QStringLiteral("yyyy-MM-dd")));
  addTextValue(q, QString::number(paxFlag));
  execOrThrow(q, db);
  BoardRows out;
  while (q.next()) {
    if (int(out.messages.size()) >= rows) {
      out.olderLeftOut = true;
      break;
    }
    BoardMessage m;
    m.index = long(q.value(0).toLongLong());
    m.author = q.value(1).toString();
    m.date = dateValue(q.value(2));
    m.time = timeValue(q.value(3));
    m.text = q.value(4).toString();
    if (q.value(5).toLongLong() > kLongestBoardMessage)
      m.text += QStringLiteral(" [cut: the message is longer than the board shows]");
    out.messages.push_back(m);
  }
  return out;
}

void postBoardMessage(QSqlDatabase& db, const QString& author, const QString& tailKey, const QString& text,
                      int paxFlag) {
  QSqlQuery q(db);
  prepareOrThrow(q, db,
                 QStringLiteral("INSERT INTO `MsgTable` (`Author`, `Date`, `Time`, `TailNumber`, `MsgTxt`, "
                                "`PaxMsg`) VALUES (?, UTC_DATE(), UTC_TIME(), ?, ?, ?)"));
  addTextValue(q, author);
  addTextValue(q, tailKey);
  addTextValue(q, text);
  addTextValue(q, QString::number(paxFlag));
  execOrThrow(q, db);
}

bool hasMessagesAfter(QSqlDatabase& db, const QString& tailKey, long lastIndex) {
  QSqlQuery q(db);
  prepareOrThrow(q, db, QStringLiteral("SELECT `Index` FROM `MsgTable` WHERE `TailNumber` = ? AND `Index` > ? LIMIT 1"));
  addTextValue(q, tailKey);
  q.addBindValue(qlonglong(lastIndex));
  execOrThrow(q, db);
  return q.next();
}

}  // namespace xev
