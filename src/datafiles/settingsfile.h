// The two settings files: the company settings CIinfo.qtz (one record of 48
// fields) and the settings-password file XEVPassword.qtz (six numbered
// records: settings password, reserved, home airport, reserved, and the two
// screen-fit factors). Reading follows the fixed-layout protocol: after
// StripJunk the channel stands on the second prefix field of the first record.
#pragma once
#include <QString>
#include <array>
#include <vector>

#include "datafiles/channel.h"

namespace xev {

inline constexpr int kSettingsFieldCount = 48;
inline constexpr int kPasswordRecordCount = 6;

// One company-settings record, field by field. Fields read as the runtime's
// Variant (the font offsets, the screen-size texts) are kept as the text read,
// so that the start-up rules ("numeric, else 0") can be applied to them.
struct SettingsRecord {
  QString name;                            // 1: Name box
  QString reserved2, reserved3;            // 2, 3
  int reserved4 = 0;                       // 4
  QString dataFolder;                      // 5: "" stands for the program folder
  QString perACFolders;                    // 6: "YES" switches per-aircraft folders on
  QString email;                           // 7: E-mail box
  QString reserved8, reserved9;            // 8, 9 (9 carries aircraft name 4 in the shared copy)
  std::array<QString, 10> acName5to14;     // 10-19: aircraft-name slots 5..14
  QString portalPassword;                  // 20
  QString portalUser;                      // 21
  std::array<QString, 3> acName17to19;     // 22-24: aircraft-name slots 17..19
  QString fontAdjust = "0";                // 25 (a Single, written bare)
  QString gridFontAdjust = "0";            // 26 (a Single, written bare)
  std::array<QString, 13> settingsText;    // 27-39: SettingsText slots 2..14
  int reserved40 = 1;                      // 40: always written as 1
  int dockingOn = 0;                       // 41
  QString windowWidth, windowHeight;       // 42, 43: screen-size boxes
  int metricUnits = 0;                     // 44
  int currentAC = 0;                       // 45
  int suppressNegPA = 0;                   // 46
  int cgInMAC = 0;                         // 47
  int landing80 = 0;                       // 48

  bool operator==(const SettingsRecord&) const = default;

  // SettingsText slot 2..14 held in fields 27..39.
  QString& text(int slot) { return settingsText[std::size_t(slot - 2)]; }
  const QString& text(int slot) const { return settingsText[std::size_t(slot - 2)]; }
};

// Reads the rest of the first record after StripJunk: the second prefix field
// and the 48 fields, in one pass. Fields are stored as they are read, so a
// file that ends early (an older, shorter record) leaves the remaining fields
// of `rec` as they were; the read error (62 past the end, 52 on a closed
// channel) is then thrown to the caller.
void readSettingsRecord(Channel& ch, SettingsRecord& rec);

// The record as one line of the file (record prefix, 48 fields, CR LF).
QString settingsRecordLine(const SettingsRecord& rec);
// The shared copy kept in the shared settings folder: fields 1 to 8 empty,
// field 9 = aircraft-name slot 4, fields 10 to 48 as the main record.
QString sharedSettingsRecordLine(const SettingsRecord& rec, const QString& acName4);

// Sane ranges of the stored layout values. A file can hold anything (a crew
// can type 1e300 into the width box and save it); a value outside its range
// would leave a window of no size, controls laid out far off screen or fonts
// no save can write back, so the file's check names it and start-up uses
// its default instead.
inline constexpr double kMinWindowPixels = 200;     // window width or height
inline constexpr double kMaxWindowPixels = 10000;   // beyond any screen
inline constexpr Single kMinFitFactor = 0.1f;       // 0 itself means automatic
inline constexpr Single kMaxFitFactor = 10;
inline constexpr Single kMinFontAdjust = -8;        // points; design fonts are 8 to 10
inline constexpr Single kMaxFontAdjust = 40;
// The grids' offset (the results grid and the seat map, laid out in a fixed
// width): at +7 points a result name carrying its weight limit ("T/O
// Dist(14500 max)"), its figure and its unit no longer fit the results grid
// side by side; +5 leaves room for names a little longer than those. Below
// -4 the design size of 9.75 points is too small to read. The grid font
// keys stop at these bounds, and a stored offset beyond them is read as the
// nearer one.
inline constexpr Single kMinGridFontAdjust = -4;
inline constexpr Single kMaxGridFontAdjust = 5;

// Start-up rules for single fields. Those that read a number throw
// VbError 6 for a value beyond its type and VbError 380 for one outside its
// sane range; the caller then keeps the default.
// A stored text counts as unset when its first eight characters are "Aircraft".
bool isUnsetSettingText(const QString& text);
// FRATName: the stored name, or "FRAT" when empty or unset.
QString fratNameFrom(const QString& stored);
// LastMsgIndex: the whole-number value when the text is numeric, else 0.
long lastMsgIndexFrom(const QString& stored);
// FontAdjust: with a comma read as the decimal point; 0 when not numeric.
Single fontAdjustFrom(const QString& stored);
// GridFontAdjust: the value when numeric (no comma rule), held to
// kMinGridFontAdjust..kMaxGridFontAdjust (a value beyond them, however
// large, is read as the nearer bound), else 0.
Single gridFontAdjustFrom(const QString& stored);
// Screen-size box text: the stored text, or `fallback` ("550", "750") when
// the text reads as 0 (empty, 0, not a number).
QString screenSizeText(const QString& stored, const QString& fallback);

// ---- XEVPassword.qtz ----------------------------------------------------------
// Each record: record prefix, the record number (bare) and one text value.
// The first record is read from its second prefix field on (fixed-layout
// protocol); `value` is assigned only when the whole record was read.
void readFirstPasswordRecord(Channel& ch, QString& value);
void readPasswordRecord(Channel& ch, QString& value);

// Home airport record: the value when it has exactly four characters, else "".
QString homeAirportFrom(const QString& value);
// Screen-fit factor record: the value with "," read as ".", 0 when empty.
Single fitFactorFrom(const QString& value);
// A factor as stored: the runtime's text of the Single with "," made ".".
QString fitFactorText(Single factor);

// The six values of records 1..6, in record order.
using PasswordValues = std::array<QString, kPasswordRecordCount>;
QString passwordFileText(const PasswordValues& values);
// The shared copy: records 1, 2 and 4 empty (the settings password never
// leaves the program folder), 3, 5 and 6 as given.
QString sharedPasswordFileText(const PasswordValues& values);

// Writes a settings file whole and atomically, owner-only (it may hold
// passwords).
void writeSettingsFile(const QString& path, const QString& contents);

// ---- damage -------------------------------------------------------------------
// A settings file as it lies on disk, read afresh from its start: whether
// it is whole, and how much of it is. The start-up reading itself goes its
// own way (its "Err = n" messages); this tells it which of what it
// read came from the file whole, so nothing read from damage is used.
class DataFiles;
struct SettingsFileCheck {
  bool opened = false;   // the file was there and could be read
  QString path;
  // The file is there but could not be opened: the system's words for why
  // ("Permission denied"); empty otherwise (read, or not there at all).
  QString cannotBeRead;
  bool damaged = false;  // empty, cut short, random bytes or junk records
  // The company settings: fields 1..48 read whole before the damage. The
  // settings-password file: records 1..6 read whole before it. A field or
  // record the file ended in is not counted: it may have been cut.
  int whole = 0;
  // Fields (records) before that point that are not held whole either: a
  // number field that holds no number.
  std::vector<int> unreadable;
  QString why;           // what is wrong, for the message naming the file
  // True when field (record) `n` came from the file whole.
  bool holds(int n) const;
};
// CIinfo.qtz (or its shared copy, by the folder rule of `fileName`): one
// record of the two prefix fields and 48 fields, nothing after it. A field
// that holds none of the values the settings give it is not held either: a
// whole number that is none, a flag (44, 46 to 48) other than 0 and 1, a
// current aircraft outside 0 to 30, a font offset, window size or last
// message number beyond the range start-up takes (an empty or text window
// size or font offset is unset, not damaged). Each is named with what it
// holds and what it starts as: its value in `startsAs` (by default a new
// installation's).
SettingsFileCheck checkSettingsFile(DataFiles& files, const QString& fileName, int channel,
                                    const SettingsRecord& startsAs = {});
// XEVPassword.qtz: six records of the two prefix fields, a number and a
// quoted value; a file that ends before its sixth is cut there. A
// screen-fit factor must be empty, 0 or from 0.1 to 10.
SettingsFileCheck checkPasswordFile(DataFiles& files, const QString& fileName, int channel);

// Keeps fields 1..`whole` of `read` and takes the others from `defaults`.
void keepWholeSettingsFields(SettingsRecord& read, const SettingsRecord& defaults, int whole);
// Keeps the fields the check found whole and takes the others from `defaults`.
void keepWholeSettingsFields(SettingsRecord& read, const SettingsRecord& defaults, const SettingsFileCheck& check);

// The settings record's fields that hold a whole number (written bare): a
// text there is damage, never a 0. The font offsets (25, 26) are read "when
// numeric, else 0" and are not among them.
bool isIntegerSettingsField(int field);
// How a message names a field of the settings record: "field 44 (metric units)".
QString settingsFieldName(int field);

}  // namespace xev
