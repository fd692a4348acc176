#include "datafiles/settingsfile.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "datafiles/datafiles.h"
#include "datafiles/numberfield.h"
#include "datafiles/recordfile.h"
#include "datafiles/recordwriter.h"
#include "platform/typednumber.h"
#include "platform/vberror.h"
#include "platform/vbtext.h"

namespace xev {

namespace {
constexpr int kUnsetPrefixLength = 8;  // "Aircraft"

// A value outside its sane range: the runtime's "Invalid property value".
template <typename T>
T inRange(T value, T low, T high) {
  if (!(value >= low && value <= high)) throw VbError(kErrInvalidProperty, QStringLiteral("Invalid property value"));
  return value;
}
}  // namespace

namespace {
// A whole-number field as start-up takes it: its value, or 0 for a field
// that holds none. Whether the field was whole is the damage check's to
// tell (checkSettingsFile); a field it finds damaged starts as a new
// installation has it, so the 0 here is never used. Reading on past such a
// field keeps every field after it.
int integerOrZero(Channel& ch) {
  const QString item = ch.readItem();
  int v = 0;
  if (resumeNext([&] { v = integerField(item, QString()); }) != 0) return 0;
  return v;
}
}  // namespace

void readSettingsRecord(Channel& ch, SettingsRecord& rec) {
  // One Input statement: each field lands in its place as soon as it is read,
  // so a short record keeps the earlier values of the fields it lacks.
  (void)ch.readItem();  // second prefix field
  rec.name = ch.readItem();
  rec.reserved2 = ch.readItem();
  rec.reserved3 = ch.readItem();
  rec.reserved4 = integerOrZero(ch);
  rec.dataFolder = ch.readItem();
  rec.perACFolders = ch.readItem();
  rec.email = ch.readItem();
  rec.reserved8 = ch.readItem();
  rec.reserved9 = ch.readItem();
  for (auto& slot : rec.acName5to14) slot = ch.readItem();
  rec.portalPassword = ch.readItem();
  rec.portalUser = ch.readItem();
  for (auto& slot : rec.acName17to19) slot = ch.readItem();
  rec.fontAdjust = ch.readItem();
  rec.gridFontAdjust = ch.readItem();
  for (auto& slot : rec.settingsText) slot = ch.readItem();
  rec.reserved40 = integerOrZero(ch);
  rec.dockingOn = integerOrZero(ch);
  rec.windowWidth = ch.readItem();
  rec.windowHeight = ch.readItem();
  rec.metricUnits = integerOrZero(ch);
  rec.currentAC = integerOrZero(ch);
  rec.suppressNegPA = integerOrZero(ch);
  rec.cgInMAC = integerOrZero(ch);
  rec.landing80 = integerOrZero(ch);
}

namespace {
// A font offset as the next start-up takes it without complaint: within the
// sane range start-up holds it to (an offset the arrow keys took beyond it is
// written at the nearest bound), and 0 for a text that is no number a Single
// holds. Never an error: the other settings are saved with it.
Single fontOffsetToWrite(const QString& text, Single low = kMinFontAdjust, Single high = kMaxFontAdjust) {
  const QString t = QString(text).replace(',', '.');
  Single v = 0;
  if (!IsNumeric(t) || resumeNext([&] { v = CSng(Val(t)); }) != 0) return 0.0f;
  return std::clamp(v, low, high);
}

// Fields 10 to 48, shared by the main record and the shared copy.
void writeCommonFields(RecordWriter& w, const SettingsRecord& rec) {
  for (const auto& slot : rec.acName5to14) w.text(slot);
  w.text(rec.portalPassword);
  w.text(rec.portalUser);
  for (const auto& slot : rec.acName17to19) w.text(slot);
  w.number(fontOffsetToWrite(rec.fontAdjust));
  w.number(fontOffsetToWrite(rec.gridFontAdjust, kMinGridFontAdjust, kMaxGridFontAdjust));
  for (const auto& slot : rec.settingsText) w.text(slot);
  w.integer(1);  // field 40 is always written as 1
  w.integer(rec.dockingOn);
  w.text(rec.windowWidth);
  w.text(rec.windowHeight);
  w.integer(rec.metricUnits);
  w.integer(rec.currentAC);
  w.integer(rec.suppressNegPA);
  w.integer(rec.cgInMAC);
  w.integer(rec.landing80);
}
}  // namespace

QString settingsRecordLine(const SettingsRecord& rec) {
  RecordWriter w;
  w.begin();
  w.text(rec.name).text(rec.reserved2).text(rec.reserved3).integer(rec.reserved4);
  w.text(rec.dataFolder).text(rec.perACFolders).text(rec.email);
  w.text(rec.reserved8).text(rec.reserved9);
  writeCommonFields(w, rec);
  w.end();
  return w.contents();
}

QString sharedSettingsRecordLine(const SettingsRecord& rec, const QString& acName4) {
  RecordWriter w;
  w.begin();
  for (int field = 1; field <= 8; ++field) w.empty();
  w.text(acName4);
  writeCommonFields(w, rec);
  w.end();
  return w.contents();
}

bool isUnsetSettingText(const QString& text) { return Left(text, kUnsetPrefixLength) == QLatin1String("Aircraft"); }

QString fratNameFrom(const QString& stored) {
  return (stored.isEmpty() || isUnsetSettingText(stored)) ? QStringLiteral("FRAT") : stored;
}

long lastMsgIndexFrom(const QString& stored) { return IsNumeric(stored) ? CLng(Val(stored)) : 0; }

Single fontAdjustFrom(const QString& stored) {
  QString t = stored;
  t.replace(',', '.');
  return IsNumeric(t) ? inRange(CSng(Val(t)), kMinFontAdjust, kMaxFontAdjust) : 0.0f;
}

Single gridFontAdjustFrom(const QString& stored) {
  if (!IsNumeric(stored)) return 0.0f;
  const double v = Val(stored);
  if (!std::isfinite(v)) return 0.0f;
  return Single(std::clamp(v, double(kMinGridFontAdjust), double(kMaxGridFontAdjust)));
}

QString screenSizeText(const QString& stored, const QString& fallback) {
  const double pixels = Val(stored);
  if (pixels == 0) return fallback;
  inRange(pixels, kMinWindowPixels, kMaxWindowPixels);
  return stored;
}

// ---- XEVPassword.qtz ----------------------------------------------------------

void readFirstPasswordRecord(Channel& ch, QString& value) {
  (void)ch.readItem();  // second prefix field
  (void)ch.readItem();  // record number
  value = ch.readItem();
}

void readPasswordRecord(Channel& ch, QString& value) {
  (void)ch.readItem();  // prefix
  (void)ch.readItem();
  (void)ch.readItem();  // record number
  value = ch.readItem();
}

QString homeAirportFrom(const QString& value) {
  constexpr int kIcaoLength = 4;
  return value.size() == kIcaoLength ? value : QString();
}

Single fitFactorFrom(const QString& value) {
  if (value.isEmpty()) return 0.0f;
  const Single factor = CSng(ValComma(value));
  return factor == 0 ? factor : inRange(factor, kMinFitFactor, kMaxFitFactor);
}

QString fitFactorText(Single factor) { return CStr(factor).replace(',', '.'); }

namespace {
QString passwordRecords(const PasswordValues& values, bool shared) {
  RecordWriter w;
  for (int n = 1; n <= kPasswordRecordCount; ++n) {
    const bool keptHome = (n == 1 || n == 2 || n == 4);
    w.begin().integer(n).text(shared && keptHome ? QString() : values[std::size_t(n - 1)]).end();
  }
  return w.contents();
}
}  // namespace

QString passwordFileText(const PasswordValues& values) { return passwordRecords(values, false); }
QString sharedPasswordFileText(const PasswordValues& values) { return passwordRecords(values, true); }

void writeSettingsFile(const QString& path, const QString& contents) {
  writeWholeFile(path, contents, /*ownerOnly=*/true);
}

// ---- damage -------------------------------------------------------------------

namespace {
const QString kFirstPrefix = QStringLiteral("0x00000000");
const QString kSecondPrefix = QStringLiteral("0x0000");
constexpr int kFontAdjustField = 25;
constexpr int kLastMsgIndexField = 36;
constexpr int kWindowWidthField = 42;
constexpr int kWindowHeightField = 43;
constexpr int kCurrentACField = 45;
constexpr int kLastAircraftIndex = 30;  // the fleet tables hold aircraft 0 to 30

// Reads the next item; false at the end of the file or for an item whose
// quote its line never closed (the file was cut inside it).
bool readWhole(Channel& ch, QString& item) {
  if (resumeNext([&] { item = ch.readItem(); }) != 0) return false;
  return !ch.lastItemUnclosed();
}

// Opens the file for the check; false (and `out` not opened) when it is
// missing, or there and not to be read (`out` then says why).
bool openForCheck(DataFiles& files, const QString& fileName, int channel, SettingsFileCheck& out) {
  files.StripJunk(fileName, channel);
  Channel& ch = files.channel(channel);
  if (!ch.isOpen()) {
    if (ch.openFailedOnExistingFile()) {
      out.path = joinPath(files.folderFor(fileName, channel), fileName);
      out.cannotBeRead = ch.openErrorReason();
    }
    return false;
  }
  out.opened = true;
  out.path = ch.path();
  return true;
}

void damage(SettingsFileCheck& out, int whole, const QString& why) {
  out.damaged = true;
  out.whole = whole;
  out.why = why;
}
}  // namespace

bool SettingsFileCheck::holds(int n) const {
  return n <= whole && std::find(unreadable.begin(), unreadable.end(), n) == unreadable.end();
}

bool isIntegerSettingsField(int field) {
  return field == 4 || field == 40 || field == 41 || (field >= 44 && field <= kSettingsFieldCount);
}

QString settingsFieldName(int field) {
  QString what;
  switch (field) {
    case 4: what = QStringLiteral("reserved"); break;
    case 40: what = QStringLiteral("reserved"); break;
    case 41: what = QStringLiteral("docking"); break;
    case 44: what = QStringLiteral("metric units"); break;
    case 45: what = QStringLiteral("current aircraft"); break;
    case 46: what = QStringLiteral("suppress pressure altitude below 0"); break;
    case 47: what = QStringLiteral("CG in %MAC"); break;
    case 48: what = QStringLiteral("landing 80% rule"); break;
    case kFontAdjustField: what = QStringLiteral("font offset"); break;
    case kLastMsgIndexField: what = QStringLiteral("last message number"); break;
    case kWindowWidthField: what = QStringLiteral("window width"); break;
    case kWindowHeightField: what = QStringLiteral("window height"); break;
    default: break;
  }
  const QString n = QStringLiteral("field ") + QString::number(field);
  return what.isEmpty() ? n : n + QStringLiteral(" (") + what + u')';
}

namespace {
void addWhy(QString& why, const QString& more) { why += (why.isEmpty() ? QString() : QStringLiteral("; ")) + more; }


bool isFlagField(int field) { return field == 44 || (field >= 46 && field <= kSettingsFieldCount); }

QString windowSizeFallback(int field) {
  return field == kWindowWidthField ? QStringLiteral("550") : QStringLiteral("750");
}

// Why a field that holds what its kind reads holds none of the values the
// settings give it (a flag of 2, an aircraft of 40, a window 12 pixels
// wide); "" when it holds one of them, or when its kind reads it as unset
// (a font offset or window size that is no number, which start-up takes as
// 0, or as the design size).
QString settingsRangeFault(int field, const QString& item) {
  const QString holds = QStringLiteral("holds \"%1\"").arg(quotedEntry(item));
  if (isFlagField(field)) {
    const std::optional<double> v = fieldNumber(item);
    return v && (*v == 0 || *v == 1) ? QString() : holds + QStringLiteral(" where 0 or 1 belongs");
  }
  if (field == kCurrentACField) {
    const std::optional<double> v = fieldNumber(item);
    return v && *v >= 0 && *v <= kLastAircraftIndex && *v == std::floor(*v)
               ? QString()
               : holds + QStringLiteral(", no aircraft of the list (0 to %1)").arg(kLastAircraftIndex);
  }
  if (field == kFontAdjustField) {
    const bool beyond = fieldFault(item, true) == FieldFault::TooLarge;
    if (!beyond && resumeNext([&] { (void)fontAdjustFrom(item); }) == 0) return {};
    return holds + QStringLiteral(", no font offset from %1 to %2 points").arg(kMinFontAdjust).arg(kMaxFontAdjust);
  }
  if (field == kWindowWidthField || field == kWindowHeightField) {
    if (resumeNext([&] { (void)screenSizeText(item, windowSizeFallback(field)); }) == 0) return {};
    return holds + QStringLiteral(", no window size from %1 to %2 pixels").arg(kMinWindowPixels).arg(kMaxWindowPixels);
  }
  if (field == kLastMsgIndexField) {
    if (resumeNext([&] { (void)lastMsgIndexFrom(item); }) == 0) return {};
    return holds + QStringLiteral(", a message number beyond what it can hold");
  }
  return {};
}

// What field `n` starts as when the file's value is not used: the value of
// `startsAs` as start-up takes it.
QString settingsStartText(const SettingsRecord& startsAs, int n) {
  QString text;
  switch (n) {
    case 4: return QString::number(startsAs.reserved4);
    case 40: return QString::number(startsAs.reserved40);
    case 41: return QString::number(startsAs.dockingOn);
    case 44: return QString::number(startsAs.metricUnits);
    case kCurrentACField: return QString::number(startsAs.currentAC);
    case 46: return QString::number(startsAs.suppressNegPA);
    case 47: return QString::number(startsAs.cgInMAC);
    case 48: return QString::number(startsAs.landing80);
    case kFontAdjustField:
      resumeNext([&] { text = CStr(fontAdjustFrom(startsAs.fontAdjust)); });
      return text.isEmpty() ? QStringLiteral("0") : text;
    case kWindowWidthField:
    case kWindowHeightField: {
      text = windowSizeFallback(n);
      const QString& stored = n == kWindowWidthField ? startsAs.windowWidth : startsAs.windowHeight;
      resumeNext([&] { text = screenSizeText(stored, text); });
      return text;
    }
    case kLastMsgIndexField:
      resumeNext([&] { text = QString::number(lastMsgIndexFrom(startsAs.text(11))); });
      return text.isEmpty() ? QStringLiteral("0") : text;
    default: return {};
  }
}
}  // namespace

SettingsFileCheck checkSettingsFile(DataFiles& files, const QString& fileName, int channel,
                                    const SettingsRecord& startsAs) {
  SettingsFileCheck out;
  if (!openForCheck(files, fileName, channel, out)) return out;
  Channel& ch = files.channel(channel);
  QString item;
  // StripJunk took the first prefix field; a file of random bytes fails here,
  // as does a record cut after that field.
  if (ch.firstRecordCut() || !readWhole(ch, item) || item != kSecondPrefix) {
    damage(out, 0, ch.atEnd() && item.isEmpty() ? QStringLiteral("it holds no settings")
                                                : QStringLiteral("it does not begin with a settings record"));
    ch.close();
    return out;
  }
  QString why;
  for (int n = 1; n <= kSettingsFieldCount; ++n) {
    if (!readWhole(ch, item)) {
      addWhy(why, QStringLiteral("its record ends at field ") + QString::number(n) + QStringLiteral(" of ") +
                      QString::number(kSettingsFieldCount));
      damage(out, std::max(0, n - 2), why);
      ch.close();
      return out;
    }
    // A whole-number field holding no number (a hand edit gone wrong), or
    // a field holding none of the values the settings give it: that field
    // is not held, the record's others are, and it starts as `startsAs`
    // has it. The reserved field 4 is written empty in the shared copy, and
    // is only kept.
    const bool emptyReserved = n == 4 && item.trimmed().isEmpty();
    QString fault;
    if (isIntegerSettingsField(n) && !emptyReserved) {
      try {
        (void)integerField(item, settingsFieldName(n));
      } catch (const FieldError& e) {
        fault = e.why();
      }
    }
    if (fault.isEmpty()) {
      const QString range = settingsRangeFault(n, item);
      if (!range.isEmpty()) fault = QStringLiteral("its ") + settingsFieldName(n) + QLatin1Char(' ') + range;
    }
    if (!fault.isEmpty()) {
      out.unreadable.push_back(n);
      addWhy(why, fault + QStringLiteral(", and starts as ") + settingsStartText(startsAs, n));
    }
  }
  out.whole = kSettingsFieldCount;
  if (!ch.atEnd()) {
    addWhy(why, QStringLiteral("something follows its record"));
  } else if (endsWithoutLineEnd(ch)) {
    out.whole = kSettingsFieldCount - 1;
    addWhy(why, QStringLiteral("it breaks off in its last field"));
  }
  if (!why.isEmpty()) damage(out, out.whole, why);
  ch.close();
  return out;
}

SettingsFileCheck checkPasswordFile(DataFiles& files, const QString& fileName, int channel) {
  SettingsFileCheck out;
  if (!openForCheck(files, fileName, channel, out)) return out;
  Channel& ch = files.channel(channel);
  int records = 0;
  QString why;
  for (bool first = true; !ch.atEnd() || first; first = false) {
    QString prefix1 = kFirstPrefix, prefix2, number, value;
    const bool whole = !(first && ch.firstRecordCut()) && (first || readWhole(ch, prefix1)) &&
                       readWhole(ch, prefix2) && readWhole(ch, number) && readWhole(ch, value);
    if (!whole || prefix1 != kFirstPrefix || prefix2 != kSecondPrefix) {
      damage(out, records, records == 0 && ch.atEnd() && prefix2.isEmpty() ? QStringLiteral("it holds no record")
                                                                          : QStringLiteral("record ") + QString::number(records + 1) +
                                                                                QStringLiteral(" cannot be read"));
      ch.close();
      return out;
    }
    ++records;
    if (records > kPasswordRecordCount) {
      damage(out, kPasswordRecordCount, QStringLiteral("it holds more than six records"));
      ch.close();
      return out;
    }
    // The record's number is a number; the screen-fit factors (records 5
    // and 6) are numbers or empty (automatic).
    const QString record = QStringLiteral("record ") + QString::number(records);
    if (const FieldFault f = fieldFault(number); f != FieldFault::None) {
      out.unreadable.push_back(records);
      addWhy(why, record + QStringLiteral(": its number ") + fieldFaultText(f, number));
    } else if (records >= 5 && !value.isEmpty()) {
      if (const FieldFault v = fieldFault(value, true); v != FieldFault::None) {
        out.unreadable.push_back(records);
        addWhy(why, record + QStringLiteral(": its screen-fit factor ") + fieldFaultText(v, value));
      } else if (resumeNext([&] { (void)fitFactorFrom(value); }) != 0) {
        // A number, but no factor a layout can use: 0 (automatic) or one
        // from 0.1 to 10.
        out.unreadable.push_back(records);
        addWhy(why, record + QStringLiteral(": its screen-fit factor holds \"%1\", no factor from %2 to %3")
                                 .arg(quotedEntry(value))
                                 .arg(double(kMinFitFactor))
                                 .arg(double(kMaxFitFactor)));
      }
    }
  }
  out.whole = records;
  if (endsWithoutLineEnd(ch)) {
    out.whole = records - 1;
    addWhy(why, QStringLiteral("record ") + QString::number(records) + QStringLiteral(" breaks off in its last field"));
  } else if (records < kPasswordRecordCount) {
    // Cut at a record's end: the records after it are not there to be read.
    addWhy(why, QStringLiteral("it ends after record %1 of %2").arg(records).arg(kPasswordRecordCount));
  }
  if (!why.isEmpty()) damage(out, out.whole, why);
  ch.close();
  return out;
}

namespace {
// Field n of `r` taken from `d`.
void takeSettingsField(SettingsRecord& r, const SettingsRecord& d, int n) {
  if (n >= 10 && n <= 19) {
    r.acName5to14[std::size_t(n - 10)] = d.acName5to14[std::size_t(n - 10)];
  } else if (n >= 22 && n <= 24) {
    r.acName17to19[std::size_t(n - 22)] = d.acName17to19[std::size_t(n - 22)];
  } else if (n >= 27 && n <= 39) {
    r.settingsText[std::size_t(n - 27)] = d.settingsText[std::size_t(n - 27)];
  } else {
    switch (n) {
      case 1: r.name = d.name; break;
      case 2: r.reserved2 = d.reserved2; break;
      case 3: r.reserved3 = d.reserved3; break;
      case 4: r.reserved4 = d.reserved4; break;
      case 5: r.dataFolder = d.dataFolder; break;
      case 6: r.perACFolders = d.perACFolders; break;
      case 7: r.email = d.email; break;
      case 8: r.reserved8 = d.reserved8; break;
      case 9: r.reserved9 = d.reserved9; break;
      case 20: r.portalPassword = d.portalPassword; break;
      case 21: r.portalUser = d.portalUser; break;
      case 25: r.fontAdjust = d.fontAdjust; break;
      case 26: r.gridFontAdjust = d.gridFontAdjust; break;
      case 40: r.reserved40 = d.reserved40; break;
      case 41: r.dockingOn = d.dockingOn; break;
      case 42: r.windowWidth = d.windowWidth; break;
      case 43: r.windowHeight = d.windowHeight; break;
      case 44: r.metricUnits = d.metricUnits; break;
      case 45: r.currentAC = d.currentAC; break;
      case 46: r.suppressNegPA = d.suppressNegPA; break;
      case 47: r.cgInMAC = d.cgInMAC; break;
      case 48: r.landing80 = d.landing80; break;
      default: break;
    }
  }
}
}  // namespace

void keepWholeSettingsFields(SettingsRecord& r, const SettingsRecord& d, int whole) {
  for (int n = whole + 1; n <= kSettingsFieldCount; ++n) takeSettingsField(r, d, n);
}

void keepWholeSettingsFields(SettingsRecord& r, const SettingsRecord& d, const SettingsFileCheck& check) {
  for (int n = 1; n <= kSettingsFieldCount; ++n)
    if (!check.holds(n)) takeSettingsField(r, d, n);
}

}  // namespace xev
