// The crew message board's work with the message table: the tail key a
// message is filed under, the Day view's first date, the board's lines, and
// the three statements (board load, post, new-message poll). Every value
// goes to the server bound; a failed statement throws VbError with the
// number the board reports it by.
#pragma once
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QTime>
#include <optional>
#include <vector>

namespace xev {

struct BoardMessage {
  long index = 0;
  QString author;
  QDate date;
  QTime time;
  QString text;
};

// The longest message the board takes, in characters: what its entry box
// has always held. A longer row of the central table is shown cut there.
inline constexpr int kLongestBoardMessage = 32767;
// The longest author shown; a role is a few letters.
inline constexpr int kLongestBoardAuthor = 64;
// The board loads the newest this many messages, and says when older ones
// are left out: a table of years of messages would otherwise be read and
// drawn whole, holding the window and its memory.
inline constexpr int kBoardRowLimit = 200;

// The newest messages of a board load, and whether older ones were left out.
struct BoardRows {
  std::vector<BoardMessage> messages;
  bool olderLeftOut = false;
};

// Why a text cannot go on the board whole, in the crew's words: longer than
// kLongestBoardMessage, or holding a control character (a line break, a
// tab...), which would come back from the database cut short or would break
// the board's lines. None when it can.
std::optional<QString> boardMessageRefusal(const QString& text);

// The aircraft name with every "-" removed: N-12-3 is filed as N123.
QString boardTailKey(const QString& aircraftName);

// The first date of the Day view: yesterday, with February always counted
// as 28 days (so on 1 March of a leap year both 28 and 29 February show).
QDate dayViewFirstDate(const QDate& todayUtc);

// The board's text: per message, newest first, "From: " author, eight
// blanks, TAB, "hh:mm" "Z", TAB, "mmm-dd" (English month); the message; an
// empty line; each line ended by CR LF. "No messages" when there are none.
// What a row holds is shown as it is, never as more of the board: a control
// character in its author or message (a line break, a NUL) is shown by its
// name (visibleBoardText). When older messages were left out, a last
// line says so.
QString boardText(const std::vector<BoardMessage>& messages, bool olderLeftOut = false);

// `text` with every control character, line or paragraph separator and
// direction override shown by its name in brackets: "[LF]", "[CR]", "[TAB]",
// "[NUL]" and the other usual names of the C0 controls, "[DEL]", "[U+XXXX]"
// for the others.
QString visibleBoardText(const QString& text);

// The aircraft's messages of one kind (Pax flag 0 crew, 1 passengers), newest
// first, at most `limit` of them (olderLeftOut when there were more); from
// firstDate on when it is valid, else all. A message longer than
// kLongestBoardMessage is cut there, and says so.
BoardRows loadBoardMessages(QSqlDatabase& db, const QString& tailKey, int paxFlag, const QDate& firstDate,
                            int limit = kBoardRowLimit);

// Posts a message with the server's UTC date and time.
void postBoardMessage(QSqlDatabase& db, const QString& author, const QString& tailKey, const QString& text,
                      int paxFlag);

// Whether the aircraft has a message of either kind above lastIndex.
bool hasMessagesAfter(QSqlDatabase& db, const QString& tailKey, long lastIndex);

}  // namespace xev
