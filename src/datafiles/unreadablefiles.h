// Files that are there but cannot be read (no rights to them, a folder in
// their place): the words the program says them in, and the record a save
// looks at before it would replace one. A save never replaces a file whose
// content was never read: it would put the program's defaults, or whatever
// the page held, in the place of what the file holds, and that would be
// lost without a word.
#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace xev {

class Channel;

// When a kind of file is read, and so how long one that could not be read
// is kept from saves: a file read once a run (the settings files) for the
// rest of the run; a file its page reads whenever it opens, until a
// reading has taken what it holds.
struct Rereading {
  QString when;  // when it was read: "when the program started", "when the library was opened"
  QString how;   // what reads it again: "start the program again", "open the library again"
  bool onceARun = false;
};

// The settings files, read at start-up alone.
Rereading readAtStart();

// The reading's words: "The <what> <path> cannot be read (<reason>).
// <consequence> No save replaces the file while the program runs (or: until
// it has been read); have its owner or rights mended."
QString cannotBeReadMessage(const QString& what, const QString& path, const QString& reason,
                            const QString& consequence, const Rereading& rereading);

// A save's words for the files it leaves as they are: "<paths> could not be
// read <when>, so this save does not replace it: what it holds would be
// lost. Have its owner or rights mended, then <how>."
QString heldBackMessage(const QStringList& paths, const Rereading& rereading);

// The files found there but not readable when last opened through the
// data-file layer, each with the system's words for why ("Permission
// denied", "Is a directory"). A file stays here until a reading that took
// what it holds forgets it; the settings files, read once a run, are never
// forgotten.
class UnreadableFiles {
 public:
  // Takes what the last open of `ch` (on `path`) found: a file that is
  // there but could not be opened is noted, with why (true then); no file
  // at all is forgotten, as there is nothing a save could lose. A file
  // opened is forgotten only by the reading that takes what it holds.
  bool noteOpen(const QString& path, const Channel& ch);
  // A reading has taken what `path` holds: saves may replace it again.
  void forget(const QString& path);
  // Why `path` could not be read when it was last opened; none when it was
  // read, or not there.
  std::optional<QString> reason(const QString& path) const;
  // The save's test: `path` was there and could not be read, so the save
  // must leave it as it is.
  bool holds(const QString& path) const { return reason(path).has_value(); }

 private:
  QHash<QString, QString> reasons_;  // by the file's cleaned absolute path
};

}  // namespace xev
