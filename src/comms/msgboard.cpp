#include "comms/msgboard.h"

#include <QLocale>
#include <QSqlQuery>
#include <QVariant>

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

// A control character by the name a crew knows it by.
QString controlCharacterName(QChar c) {
  switch (c.unicode()) {
    case '\n': case '\r': return QStringLiteral("a line break");
    case '\t': return QStringLiteral("a tab");
    default: return QStringLiteral("a control character (code %1)").arg(c.unicode());
  }
}

}  // namespace

std::optional<QString> boardMessageRefusal(const QString& text) {
  if (text.size() > kLongestBoardMessage)
    return QStringLiteral("The text is longer than the %1 characters a board message holds: post it in parts.")
        .arg(QLocale(QLocale::English).toString(kLongestBoardMessage));
  for (QChar c : text)
    if (c.category() == QChar::Other_Control)
      return QStringLiteral("The text holds %1, which a board message cannot hold%2")
          .arg(controlCharacterName(c), c == QLatin1Char('\n') || c == QLatin1Char('\r')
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

QString boardText(const std::vector<BoardMessage>& messages) {
  if (messages.empty()) return QStringLiteral("No messages");
  const QString crlf = QStringLiteral("\r\n");
  // Month names are English whatever the computer's language.
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  QString text;
  for (const BoardMessage& m : messages) {
    text += QStringLiteral("From: ") + m.author + QStringLiteral("        \t") +
            english.toString(m.time, QStringLiteral("HH:mm")) + QStringLiteral("Z\t") +
            english.toString(m.date, QStringLiteral("MMM-dd")) + crlf;
    text += m.text + crlf;
    text += crlf;
  }
  return text;
}

std::vector<BoardMessage> loadBoardMessages(QSqlDatabase& db, const QString& tailKey, int paxFlag,
                                            const QDate& firstDate) {
  QSqlQuery q(db);
  QString sql = QStringLiteral(
      "SELECT `Index`, `Author`, `Date`, `Time`, `TailNumber`, `MsgTxt`, `PaxMsg` FROM `MsgTable` "
      "WHERE `TailNumber` = ?");
  if (firstDate.isValid()) sql += QStringLiteral(" AND `Date` >= ?");
  sql += QStringLiteral(" AND `PaxMsg` = ? ORDER BY `Index` DESC");
  prepareOrThrow(q, db, sql);
  addTextValue(q, tailKey);
  if (firstDate.isValid()) addTextValue(q, firstDate.toString(QStringLiteral("yyyy-MM-dd")));
  addTextValue(q, QString::number(paxFlag));
  execOrThrow(q, db);
  std::vector<BoardMessage> out;
  while (q.next()) {
    BoardMessage m;
    m.index = long(q.value(0).toLongLong());
    m.author = q.value(1).toString();
    m.date = dateValue(q.value(2));
    m.time = timeValue(q.value(3));
    m.text = q.value(5).toString();
    out.push_back(m);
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
