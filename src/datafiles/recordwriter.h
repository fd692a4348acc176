// Writing .qtz files: records of quoted texts and bare numbers, each begun
// with the record prefix and ended by CR LF, and the one whole-file writer
// that replaces a file atomically.
#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "platform/messagebox.h"
#include "platform/vberror.h"
#include "platform/vbtext.h"

namespace xev {

inline constexpr const char* kPrefixField1 = "0x00000000";
inline constexpr const char* kPrefixField2 = "0x0000";

// True for a control character no text field the writer writes holds (it
// writes a blank in its place; a tab stays): a reader that meets one holds
// a file that is not the program's.
inline bool isUnwrittenControl(QChar c) { return c.category() == QChar::Other_Control && c != QLatin1Char('\t'); }

class RecordWriter {
 public:
  // Starts a record; with `prefix` its first two fields are the record
  // prefix "0x00000000","0x0000".
  RecordWriter& begin(bool prefix = true);
  // Written quoted; a double quote becomes ' and a line break or any other
  // control character but the tab a blank, as a text field cannot hold them
  // and be read back (entry refuses quotes and line breaks in the first place).
  RecordWriter& text(const QString& value);
  // Written bare as the runtime's text of the value (CStr): point decimal, a
  // Single with its own single-precision digits. Throws VbError 6 for an
  // infinite or NaN value rather than write a field no reader can use.
  RecordWriter& number(double value);
  RecordWriter& number(Single value);
  RecordWriter& integer(long value);
  RecordWriter& raw(const QString& value);   // written as given, unquoted
  RecordWriter& empty();                     // nothing between the separators
  RecordWriter& end();                       // CR LF
  const QString& contents() const { return out_; }

 private:
  void separate();
  QString out_;
  bool firstField_ = true;
};

// Text that would break a record when written quoted: a double quote, a line
// break. Text boxes of the settings pages refuse it at entry.
bool breaksRecord(const QString& text);

// ---- Writing files -----------------------------------------------------------
//
// Every file the program writes goes through writeWholeFile or
// writeWholeFiles, and every save built on them keeps one rule: a write that
// fails shows one clear message naming the file and what went wrong (let
// saveOrReport show it), the old file stays whole (the writers below replace a
// file only once its new contents are safely on disk), and the page's Save key
// stays lit, so that the crew can try again. A page's saver therefore stops at
// the first failed write and neither darkens Save nor leaves the page.

// A file that could not be written: `path()` names it, `reason()` says what
// went wrong in the words of the system ("Permission denied", "No space left
// on device"). Its code is the runtime's: 76 path not found, 70 permission
// denied, 75 any other failure to write.
class FileWriteError : public VbError {
 public:
  FileWriteError(int code, const QString& path, const QString& reason);
  QString path() const { return path_; }
  QString reason() const { return reason_; }
  // The message the crew sees.
  QString message() const;

 private:
  QString path_, reason_;
};

// The title of that message.
QString failedWriteTitle();

struct FileToWrite {
  QString path;
  QString contents;
  bool ownerOnly = false;  // mode 0600: files holding passwords
};

// Replaces the file at `path` with `contents`, written as UTF-8 (the reader
// takes a file that is not valid UTF-8 as the older Latin-1): a temporary
// file in the same folder is written, flushed and renamed over the old one,
// so a failure never leaves a half written or missing file. With `ownerOnly`
// the file gets mode 0600. Throws FileWriteError.
void writeWholeFile(const QString& path, const QString& contents, bool ownerOnly = false);

// Replaces several files that belong together (the two settings files): all
// of them are written to temporary files first, and only when every one is
// written are they renamed over the old files, in the order given. When any
// write fails, no file is replaced. Throws FileWriteError.
void writeWholeFiles(const std::vector<FileToWrite>& files);

// Removes the temporary files a save left in `folder` when the program was
// killed between writing and renaming them. Run at start-up, before any
// save; the files the program reads are never touched, nor is the temporary
// of another running copy's save in progress: a save holds its temporary
// locked until it is renamed, and one nobody holds is taken for a leftover
// only once it is a minute old (an hour where the file system keeps no
// locks).
void removeLeftoverTemporaryFiles(const QString& folder);
// True when the save temporary at `path` is such a leftover.
bool isLeftoverTemporary(const QString& path);
// Tests only: runs `hook` in every save once its temporaries are written and
// before the first is renamed (another copy's start-up at that moment).
void setBeforeSaveRenamesForTests(std::function<void()> hook);
// Tests only: runs `hook` with the path of every save's temporary as soon as
// it is made, before the save locks it (another copy's start-up asking at
// that moment).
void setOnSaveTemporaryForTests(std::function<void(const QString&)> hook);

// Runs `writes` (one save of a page) and reports a failed write as the rule
// above says: one message naming the file and the reason. Returns false
// after such a failure, so that the page stays as it is with Save lit.
// Other errors go on to the caller.
template <typename F>
bool saveOrReport(F&& writes) {
  try {
    writes();
    return true;
  } catch (const FileWriteError& e) {
    MsgBox(e.message(), kOkOnly, failedWriteTitle());
    return false;
  }
}

}  // namespace xev
