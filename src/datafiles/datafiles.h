// The .qtz data-file layer: the fixed channel of each file kind, the folder a
// file is read from by its name, the opening of a file past its leading
// comment items, and the existence test used before files are opened or
// deleted. Every subsystem opens its data files through here.
#pragma once
#include <QString>
#include <array>
#include <functional>

#include "datafiles/channel.h"
#include "datafiles/unreadablefiles.h"

namespace xev {

// The three folders of the data files, without a trailing separator.
struct Folders {
  QString programFolder;  // folder of the running executable
  QString BaseFolder;     // settings folder; empty until the settings are read
  QString DataFolder;     // shared data
  QString ACFolder;       // current aircraft's data
};

constexpr int kChannelCount = 24;  // channels 1..23 are used; 0 means "no kind"

class DataFiles {
 public:
  Folders folders;
  // Files StripJunk found there but could not open (no rights to them, a
  // folder in their place), and those the kinds opened by their full path
  // note: a save must not replace them (see unreadablefiles.h).
  UnreadableFiles unreadable;
  // The current aircraft's type (ACType(CurrentAC)). Asked only when a name
  // matched none of the first six kinds; may throw VbError 9 when the
  // current aircraft index is outside the list.
  std::function<QString()> currentAircraftType;

  // Channel of a logical file name; 0 for a name that is no kind. Exact,
  // case-sensitive comparison, first match wins.
  int FileNumber(const QString& filename) const;

  // Closes the channel, opens `filename` from the folder its name selects and
  // skips leading comment items ("#..."); the channel then stands just behind
  // the first item that is not a comment. Handles its own errors: a missing
  // file leaves the channel closed; a missing folder makes ACFolder the
  // program folder and retries once (a second missing folder leaves the
  // channel closed); a channel outside 1..23 or a name that would resolve
  // outside its folder ("..\\x") returns at once with the channel closed.
  // An empty file, or one of comments only, stays open at its end.
  void StripJunk(const QString& filename, int fileNumber);

  // The folder StripJunk reads `filename` from (no file is touched apart from
  // the existence test of the settings-file rule).
  QString folderFor(const QString& filename, int fileNumber) const;

  Channel& channel(int number);  // throws VbError 52 for a number outside 1..23
  void closeAll();

 private:
  bool openForReading(Channel& ch, const QString& filename, int fileNumber);
  std::array<Channel, kChannelCount> channels_;
};

// False for an empty name and for one ending in a separator; otherwise true
// when `Fname` names an ordinary, non-hidden file (folders, dot files, pipes
// and devices are not found). "\" separators in the name are read as "/";
// "*" and "?" in the last part search its folder as a directory search does
// (case-sensitive, as the file system is).
bool FileExists(const QString& Fname);

// True when anything stands at `path`: an ordinary file, or something a
// reading must name rather than take for no file (a folder, a device).
// The readers that look before they open use it, so that a file that is
// there but cannot be read is named, and kept from saves, rather than
// read as missing.
bool anythingAt(const QString& path);

// Joins a folder and a file name with one separator ("\" in a name is read as
// "/"; a name that already starts with a separator is accepted).
QString joinPath(const QString& folder, const QString& name);

}  // namespace xev
