#include "datafiles/settingsfile.h"

#include <algorithm>
#include <cmath>

#include "datafiles/recordwriter.h"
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

void readSettingsRecord(Channel& ch, SettingsRecord& rec) {
  // One Input statement: each field lands in its place as soon as it is read,
  // so a short record keeps the earlier values of the fields it lacks.
  (void)ch.readItem();  // second prefix field
  rec.name = ch.readItem();
  rec.reserved2 = ch.readItem();
  rec.reserved3 = ch.readItem();
  rec.reserved4 = ch.readInteger();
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
  rec.reserved40 = ch.readInteger();
  rec.dockingOn = ch.readInteger();
  rec.windowWidth = ch.readItem();
  rec.windowHeight = ch.readItem();
  rec.metricUnits = ch.readInteger();
  rec.currentAC = ch.readInteger();
  rec.suppressNegPA = ch.readInteger();
  rec.cgInMAC = ch.readInteger();
  rec.landing80 = ch.readInteger();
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

}  // namespace xev
