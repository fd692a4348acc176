// One file channel: a .qtz file opened for reading, read item by item in the
// record format (comma-separated, quoted texts, CR LF or LF line ends), with
// the byte position the reading protocol steps and seeks on.
#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

#include "platform/vbtext.h"

namespace xev {

// The largest data file a channel opens: 4 MB, several times the largest
// file any kind holds (a digitised chart or a continent's departure runways
// take a few hundred kilobytes). A file of tens of megabytes, read whole on
// the window's thread, would stall the window for seconds.
inline constexpr qint64 kMaxDataFileBytes = qint64(4) * 1024 * 1024;

class Channel {
 public:
  // Opens `path` for reading; throws VbError 53 (file not found), 76 (path
  // not found: the folder is missing), 70 (cannot be read) or 75 (a folder,
  // a pipe or device, or a file larger than kMaxDataFileBytes, refused
  // without reading it). The previous file, if any, is closed first.
  void open(const QString& path);
  void close();
  bool isOpen() const { return open_; }
  QString path() const { return path_; }
  // Why the last open failed: its error code (0 when it did not fail) and
  // the system's words for it ("Permission denied"). Kept until the next
  // open, so that a caller of an opener that handles its own errors can
  // tell a file that is not there from one it may not read.
  int openError() const { return openError_; }
  QString openErrorReason() const { return openErrorReason_; }
  // True when the last open failed on a file that is there but cannot be
  // read: no rights to it, a folder or a device in its place, too large.
  bool openFailedOnExistingFile() const;

  // Reads the next item. Leading blanks are skipped; a quoted item runs to
  // its closing quote (commas inside belong to it; the rest of the field up
  // to the separator is dropped; a quote left open ends at the line end); an
  // unquoted item runs to the next comma or line end, trailing blanks
  // trimmed; two separators in a row give an empty item, as does a line end
  // right after a comma; blank lines hold no item. The separator after the
  // item is consumed (a comma, or CR LF / LF / CR). Texts are UTF-8 when the
  // whole file is valid UTF-8, otherwise Latin-1 (files of older versions); a
  // byte order mark at the start of the file is skipped, a U+FEFF that begins
  // an item is kept. Throws VbError 52 on a closed channel and 62 at end of file.
  QString readItem();
  // Moves past the next item exactly as readItem does (position, quote flag,
  // errors) without making its text: the record prefixes of a chart file's
  // thousands of points.
  void skipItem();
  // Val of the next item, as the runtime converts it into a variable (a text
  // without a number is 0), read straight from the file's bytes. A field
  // that must hold a number is read as an item and checked as one
  // (datafiles/numberfield.h): this serves none.
  double readNumber();
  // True when the item read last was written between double quotes: a
  // number stored as text is no number to a reader that needs a bare one.
  bool lastItemQuoted() const { return lastQuoted_; }
  // True when the item read last opened a quote that its line never closed:
  // the file was cut inside it ("dispatch@exa), or the line is damaged.
  bool lastItemUnclosed() const { return lastUnclosed_; }

  // True when the file is UTF-8 cut inside its last character: it is read
  // as UTF-8 all the same (its texts keep their characters), and the item
  // the cut fell in is not whole.
  bool endsInsideCharacter() const;

  // True when no item is left, i.e. exactly when readItem would fail past
  // the end (only blanks and blank lines remain); also true on a closed
  // channel (isOpen() tells a missing file apart).
  bool atEnd() const;
  // Byte position of the next read, counted from 0.
  std::int64_t position() const { return pos_; }
  // Moves the read position; throws VbError 52 on a closed channel. Negative
  // positions are clamped to 0, positions past the end to the end.
  void seek(std::int64_t pos);
  // The reading protocol's step back onto the comma that ended the item the
  // opener consumed.
  void stepBack() { seek(pos_ - 1); }

  // Called by the opener on the first item past the comments, which it
  // has just consumed: the first prefix field of the first record.
  void markOpenerItem();
  // Where a reader of many records starts. One byte back, onto the comma
  // that ended the opener's item (the protocol's step back); but when that
  // item ended its line, or the file, the first record was cut after its
  // first field, and the start of that item itself: a reader of lines then
  // meets the cut record as the first, and the record after it keeps its
  // own place. The current position when the opener consumed no item (an
  // empty file, or comments only).
  std::int64_t firstRecordStart() const;
  // True when the first record was cut after its first field (above).
  bool firstRecordCut() const { return opener_ && openerAlone_; }

  // Whole lines, for files read as plain text (none of the record kinds).
  QString readLine();
  // The file's bytes, for a reader of many records that reads plain lines
  // straight from them and seeks past them (the chart point files).
  QByteArrayView bytes() const { return data_; }

 private:
  void openFile(const QString& path);
  void opened(const QString& name);  // the file's bytes are read: reading starts
  void requireOpen() const;
  struct ItemStart {
    std::int64_t pos;
    enum Kind { End, Empty, Text } kind;
  };
  ItemStart locateItem(std::int64_t p) const;
  std::int64_t blanksEnd(std::int64_t p) const;
  std::int64_t separatorEnd(std::int64_t p) const;
  void consumeSeparator();
  // Where the next item's text lies, [from, to) in the file's bytes; the
  // read position moves past it and its separator.
  struct ItemBytes {
    std::int64_t from;
    std::int64_t to;
    bool empty;  // two separators in a row: an empty item
  };
  ItemBytes nextItem();
  ItemBytes nextQuoted();
  ItemBytes nextUnquoted();
  QString decode(std::int64_t from, std::int64_t to) const;
  bool utf8() const;
  char byteAt(std::int64_t i) const { return data_.constData()[i]; }

  QByteArray data_;
  std::int64_t pos_ = 0;
  std::int64_t start_ = 0;  // first byte after a byte order mark
  // Texts are decoded as UTF-8, else Latin-1; whether the file is valid
  // UTF-8 is only looked at when a text holds a byte beyond ASCII.
  mutable bool utf8_ = true;
  mutable bool utf8Known_ = false;
  mutable bool cutInsideCharacter_ = false;
  bool open_ = false;
  bool lastQuoted_ = false;
  bool lastUnclosed_ = false;
  QString path_;
  int openError_ = 0;
  QString openErrorReason_;
  bool opener_ = false;       // the opener consumed a first item
  bool openerAlone_ = false;  // ... that ended its line or the file
  std::int64_t openerStart_ = 0;
  std::int64_t openerEnd_ = 0;
  std::int64_t lastItemStart_ = 0;
};

// Tests only: with `refuse` set, opening a path it returns true for fails
// as a file the user may not read does (70, "Permission denied"), since
// the suite may run as root, whom no file mode keeps out. Empty: none.
void setOpenRefusalForTests(std::function<bool(const QString&)> refuse);

}  // namespace xev
