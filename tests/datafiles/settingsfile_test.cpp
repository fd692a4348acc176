// The two settings files: the 48-field company-settings record and the six
// records of the settings-password file, as written and read back through
// the data-file layer, and the start-up rules for single fields.
#include "datafiles/settingsfile.h"

#include <QFile>
#include <gtest/gtest.h>

#include <functional>

#include "datafiles/datafiles.h"
#include "datafiles/settingspassword.h"
#include "datafiles_fixture.h"
#include "platform/vberror.h"

using namespace xev;
using dftest::ScratchDir;

namespace {

constexpr const char* kComment = "\"# test settings, not for flight\"\r\n";

// A record with a different value in every field, texts with commas and
// blanks, numbers of every kind.
SettingsRecord everyFieldSet() {
  SettingsRecord r;
  r.name = "Jane Doe, Captain";
  r.reserved2 = "r2";
  r.reserved3 = "r3";
  r.reserved4 = 4;
  r.dataFolder = "/srv/xev data";
  r.perACFolders = "YES";
  r.email = "jane@example.com";
  r.reserved8 = "r8";
  r.reserved9 = "r9";
  for (int i = 0; i < 10; ++i) r.acName5to14[std::size_t(i)] = QString("AC%1").arg(5 + i);
  r.portalPassword = "p,w";
  r.portalUser = "user";
  for (int i = 0; i < 3; ++i) r.acName17to19[std::size_t(i)] = QString("AC%1").arg(17 + i);
  r.fontAdjust = "1.5";
  r.gridFontAdjust = "-0.5";
  for (int slot = 2; slot <= 14; ++slot) r.text(slot) = QString("slot %1").arg(slot);
  r.reserved40 = 1;
  r.dockingOn = 2;
  r.windowWidth = "600";
  r.windowHeight = "800";
  r.metricUnits = 1;
  r.currentAC = 2;
  r.suppressNegPA = 1;
  r.cgInMAC = 1;
  r.landing80 = 1;
  return r;
}

// Opens `name` in `dir` as start-up does: through StripJunk from the
// program folder, on the settings kinds' channels.
Channel& openSettings(DataFiles& files, const ScratchDir& dir, const QString& name, int channel) {
  files.folders.programFolder = dir.path();
  files.StripJunk(name, channel);
  return files.channel(channel);
}

TEST(SettingsRecordFile, EveryFieldSurvivesAWriteAndARead) {
  ScratchDir dir;
  const SettingsRecord written = everyFieldSet();
  dir.write("CIinfo.qtz", QByteArray(kComment) + settingsRecordLine(written).toLatin1());
  DataFiles files;
  SettingsRecord read;
  readSettingsRecord(openSettings(files, dir, "CIinfo.qtz", 1), read);
  EXPECT_EQ(read, written);
  EXPECT_TRUE(files.channel(1).atEnd());
}

TEST(SettingsRecordFile, AShortOlderRecordLeavesTheMissingFieldsAsTheyWere) {
  ScratchDir dir;
  // The first 30 fields only: the file ends in the middle of the settings texts.
  SettingsRecord full = everyFieldSet();
  full.name = "Jane Doe";
  full.portalPassword = "pw";  // no commas inside fields: the line splits into fields
  QStringList fields = settingsRecordLine(full).trimmed().split(',');
  dir.write("CIinfo.qtz", (fields.mid(0, 2 + 30).join(',') + "\r\n").toLatin1());
  SettingsRecord before;
  before.text(6) = "kept";
  before.currentAC = 7;
  before.windowWidth = "640";
  SettingsRecord read = before;
  DataFiles files;
  EXPECT_EQ(resumeNext([&] { readSettingsRecord(openSettings(files, dir, "CIinfo.qtz", 1), read); }), kErrPastEnd);
  EXPECT_EQ(read.name, "Jane Doe");
  EXPECT_EQ(read.text(5), "slot 5");  // field 30
  EXPECT_EQ(read.text(6), "kept");    // field 31 onwards: as before
  EXPECT_EQ(read.currentAC, 7);
  EXPECT_EQ(read.windowWidth, "640");
}

TEST(SettingsRecordFile, TheSharedCopyEmptiesTheUserFieldsAndCarriesAircraftNameFour) {
  ScratchDir dir;
  const SettingsRecord main = everyFieldSet();
  const QString line = sharedSettingsRecordLine(main, "AC4");
  EXPECT_TRUE(line.startsWith("\"0x00000000\",\"0x0000\",,,,,,,,,\"AC4\",\"AC5\",")) << line.toStdString();
  dir.write("CIinfo.qtz", line.toLatin1());
  DataFiles files;
  SettingsRecord read;
  readSettingsRecord(openSettings(files, dir, "CIinfo.qtz", 1), read);
  SettingsRecord expected = main;
  expected.name = expected.reserved2 = expected.reserved3 = "";
  expected.reserved4 = 0;
  expected.dataFolder = expected.perACFolders = expected.email = expected.reserved8 = "";
  expected.reserved9 = "AC4";
  EXPECT_EQ(read, expected);
}

struct FieldRule {
  const char* name;
  std::function<QString()> actual;
  QString expected;
};

class SettingsFieldRules : public ::testing::TestWithParam<FieldRule> {};

TEST_P(SettingsFieldRules, GiveTheStartUpValue) { EXPECT_EQ(GetParam().actual(), GetParam().expected); }

QString num(double v) { return QString::number(v); }

INSTANTIATE_TEST_SUITE_P(
    Rules, SettingsFieldRules,
    ::testing::Values(
        FieldRule{"FratNameStored", [] { return fratNameFrom("OPS-RISK"); }, "OPS-RISK"},
        FieldRule{"FratNameEmpty", [] { return fratNameFrom(""); }, "FRAT"},
        FieldRule{"FratNameAircraftPlaceholder", [] { return fratNameFrom("Aircraft risk"); }, "FRAT"},
        FieldRule{"FratNameSevenLettersOnly", [] { return fratNameFrom("Aircraf"); }, "Aircraf"},
        FieldRule{"FratNameLowerCaseAircraft", [] { return fratNameFrom("aircraft"); }, "aircraft"},
        FieldRule{"LogoTextAircraftIsUnset", [] { return num(isUnsetSettingText("Aircraft logo")); }, "1"},
        FieldRule{"LogoPathIsSet", [] { return num(isUnsetSettingText("/logos/a.png")); }, "0"},
        FieldRule{"WidthStored", [] { return screenSizeText("600", "550"); }, "600"},
        FieldRule{"WidthEmpty", [] { return screenSizeText("", "550"); }, "550"},
        FieldRule{"HeightZero", [] { return screenSizeText("0", "750"); }, "750"},
        FieldRule{"HeightNotANumber", [] { return screenSizeText("tall", "750"); }, "750"},
        FieldRule{"FontAdjustDecimalComma", [] { return num(fontAdjustFrom("1,5")); }, "1.5"},
        FieldRule{"FontAdjustPoint", [] { return num(fontAdjustFrom("-2.25")); }, "-2.25"},
        FieldRule{"FontAdjustNotANumber", [] { return num(fontAdjustFrom("big")); }, "0"},
        FieldRule{"GridFontAdjustNoCommaRule", [] { return num(gridFontAdjustFrom("1,5")); }, "0"},
        FieldRule{"GridFontAdjustPoint", [] { return num(gridFontAdjustFrom("0.5")); }, "0.5"},
        FieldRule{"LastMsgIndexNumber", [] { return num(lastMsgIndexFrom("1234")); }, "1234"},
        FieldRule{"LastMsgIndexText", [] { return num(lastMsgIndexFrom("none")); }, "0"},
        FieldRule{"HomeAirportFourLetters", [] { return homeAirportFrom("KXYZ"); }, "KXYZ"},
        FieldRule{"HomeAirportThreeLetters", [] { return homeAirportFrom("XYZ"); }, ""},
        FieldRule{"HomeAirportFiveLetters", [] { return homeAirportFrom("KXYZA"); }, ""},
        FieldRule{"FitFactorDecimalComma", [] { return num(fitFactorFrom("1,25")); }, "1.25"},
        FieldRule{"FitFactorEmpty", [] { return num(fitFactorFrom("")); }, "0"},
        FieldRule{"FitFactorWrittenWithPoint", [] { return fitFactorText(1.25f); }, "1.25"}),
    [](const auto& info) { return std::string(info.param.name); });

// A font offset is written as the next start-up takes it without complaint:
// within start-up's range (the grids' narrower one for the grid offset), at
// the nearest bound beyond it, 0 for no number a Single holds; writing it
// never fails the save.
TEST(SettingsRecordFile, FontOffsetsAreWrittenAsStartUpReadsThem) {
  const struct {
    const char* offset;
    const char* written;
    const char* gridWritten;
  } cases[] = {{"1.5", "1.5", "1.5"}, {"-8", "-8", "-4"},   {"40", "40", "5"},     {"41", "40", "5"},
               {"-12", "-8", "-4"},   {"1e39", "0", "0"},   {"-1e400", "0", "0"},  {"1.#INF", "0", "0"},
               {"NaN", "0", "0"},     {"2,5", "2.5", "2.5"}, {"5", "5", "5"},      {"-4", "-4", "-4"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    for (bool grid : {false, true}) {
      SettingsRecord rec;
      (grid ? rec.gridFontAdjust : rec.fontAdjust) = c.offset;
      QString line;
      ASSERT_EQ(resumeNext([&] { line = settingsRecordLine(rec); }), 0);
      const QStringList fields = line.trimmed().split(',');
      const QString written = fields[1 + (grid ? 26 : 25)];  // after the two prefix fields
      EXPECT_EQ(written, grid ? c.gridWritten : c.written);
      const Single back = grid ? gridFontAdjustFrom(written) : fontAdjustFrom(written);
      EXPECT_EQ(back, Val(written));
    }
  }
}

TEST(PasswordFile, SixRecordsReadBackInOrderAndTheSharedCopyKeepsNoPassword) {
  ScratchDir dir;
  const PasswordValues values = {"hash", "reserved two", "KXYZ", "reserved four", "1.25", "0.9"};
  dir.write("XEVPassword.qtz", QByteArray(kComment) + passwordFileText(values).toLatin1());
  dir.write("shared/XEVPassword.qtz", sharedPasswordFileText(values).toLatin1());

  DataFiles files;
  PasswordValues read;
  Channel& ch = openSettings(files, dir, "XEVPassword.qtz", 3);
  readFirstPasswordRecord(ch, read[0]);
  for (int i = 1; i < kPasswordRecordCount; ++i) readPasswordRecord(ch, read[std::size_t(i)]);
  EXPECT_EQ(read, values);

  files.folders.BaseFolder = dir.file("shared");
  files.StripJunk("XEVPassword.qtz", 3);
  PasswordValues shared;
  readFirstPasswordRecord(files.channel(3), shared[0]);
  for (int i = 1; i < kPasswordRecordCount; ++i) readPasswordRecord(files.channel(3), shared[std::size_t(i)]);
  EXPECT_EQ(shared, (PasswordValues{"", "", "KXYZ", "", "1.25", "0.9"}));
}

TEST(PasswordFile, AMissingRecordFailsWithPastEndAndKeepsTheValue) {
  ScratchDir dir;
  dir.write("XEVPassword.qtz", "\"0x00000000\",\"0x0000\",1,\"\"\r\n\"0x00000000\",\"0x0000\",2,\"x\"\r\n");
  DataFiles files;
  Channel& ch = openSettings(files, dir, "XEVPassword.qtz", 3);
  QString value = "before";
  readFirstPasswordRecord(ch, value);
  readPasswordRecord(ch, value);
  EXPECT_EQ(value, "x");
  EXPECT_EQ(resumeNext([&] { readPasswordRecord(ch, value); }), kErrPastEnd);
  EXPECT_EQ(value, "x");
}

TEST(SettingsFileWriter, WritesOwnerOnly) {
  ScratchDir dir;
  writeSettingsFile(dir.file("XEVPassword.qtz"), passwordFileText({}));
  const auto perms = QFile(dir.file("XEVPassword.qtz")).permissions();
  EXPECT_TRUE(perms & QFile::ReadOwner);
  EXPECT_TRUE(perms & QFile::WriteOwner);
  EXPECT_FALSE(perms & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther));
}

// ---- the settings password ---------------------------------------------------

TEST(SettingsPassword, IsStoredAsASaltedHashThatMatchesOnlyTheExactText) {
  const QString stored = hashSettingsPassword("Chief Pilot 7");
  EXPECT_TRUE(isHashedSettingsPassword(stored));
  EXPECT_FALSE(stored.contains("Chief"));
  EXPECT_NE(hashSettingsPassword("Chief Pilot 7"), stored);  // a fresh salt each time
  EXPECT_TRUE(settingsPasswordMatches("Chief Pilot 7", stored));
  EXPECT_FALSE(settingsPasswordMatches("chief pilot 7", stored));
  EXPECT_FALSE(settingsPasswordMatches("Chief Pilot 7 ", stored));
  EXPECT_FALSE(settingsPasswordMatches("", stored));
}

TEST(SettingsPassword, EmptyMeansNoPassword) {
  EXPECT_EQ(hashSettingsPassword(""), "");
  EXPECT_EQ(settingsPasswordToStore("", ""), "");
  EXPECT_TRUE(settingsPasswordMatches("", ""));
  EXPECT_FALSE(settingsPasswordMatches("x", ""));
}

// What a save stores from the password box, which never shows the stored
// form: an empty box keeps the password, a typed one replaces it, the
// "Remove password" box removes it.
struct StoreCase {
  const char* name;
  const char* box;
  const char* stored;  // "hash:x" for a hash of x, else a legacy clear value
  bool remove;
  const char* matches;  // the password that opens afterwards; nullptr: none stored
};

const StoreCase kStores[] = {
    {"EmptyBoxKeepsTheHash", "", "hash:Chief7", false, "Chief7"},
    {"TypedTextReplacesIt", "Copilot", "hash:Chief7", false, "Copilot"},
    {"RemoveBoxRemovesIt", "", "hash:Chief7", true, nullptr},
    {"RemoveWinsOverTypedText", "Copilot", "hash:Chief7", true, nullptr},
    {"EmptyBoxHashesALegacyClearValue", "", "Pilot", false, "Pilot"},
    {"TypedTextSetsAFirstPassword", "First1", "", false, "First1"},
    {"EmptyBoxWithoutPasswordStaysWithout", "", "", false, nullptr},
};

class PasswordStore : public ::testing::TestWithParam<StoreCase> {};

TEST_P(PasswordStore, ABoxThatNeverShowsTheStoredForm) {
  const StoreCase& c = GetParam();
  const QString stored = QString(c.stored).startsWith("hash:") ? hashSettingsPassword(QString(c.stored).mid(5))
                                                               : QString(c.stored);
  const QString after = settingsPasswordToStore(c.box, stored, c.remove);
  if (!c.matches) {
    EXPECT_EQ(after, "");
    return;
  }
  EXPECT_TRUE(isHashedSettingsPassword(after));
  EXPECT_TRUE(settingsPasswordMatches(c.matches, after));
  if (isHashedSettingsPassword(stored) && QString(c.box).isEmpty()) {
    EXPECT_EQ(after, stored);  // not hashed afresh
  }
}

INSTANTIATE_TEST_SUITE_P(Saves, PasswordStore, ::testing::ValuesIn(kStores),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsPassword, ALegacyClearValueIsAcceptedAndReplacedByAHashAtTheNextSave) {
  const QString legacy = "Pilot";
  EXPECT_FALSE(isHashedSettingsPassword(legacy));
  EXPECT_TRUE(settingsPasswordMatches("Pilot", legacy));
  EXPECT_FALSE(settingsPasswordMatches("PILOT", legacy));

  // Saved with the box left empty, the clear value becomes its hash.
  const QString saved = settingsPasswordToStore("", legacy);
  EXPECT_TRUE(isHashedSettingsPassword(saved));
  EXPECT_TRUE(settingsPasswordMatches("Pilot", saved));
  EXPECT_FALSE(saved.contains("Pilot"));
  // The next save with the box empty keeps that hash as it is.
  EXPECT_EQ(settingsPasswordToStore("", saved), saved);
}

TEST(SettingsPassword, ADamagedHashIsOnlyMatchedAsText) {
  const QString damaged = "pbkdf2-sha256$999999999$00$zz";
  EXPECT_FALSE(isHashedSettingsPassword(damaged));
  EXPECT_FALSE(settingsPasswordMatches("anything", damaged));
}

}  // namespace

namespace {

// A settings record without commas inside its texts, so that its line splits
// into its fields; texts beyond ASCII where a hand edit puts them.
SettingsRecord plainRecord() {
  SettingsRecord r = everyFieldSet();
  r.name = QString::fromUtf8("Zo\xC3\xAB Operator");
  r.dataFolder = QString::fromUtf8("/home/crew/Fl\xC3\xBCge");
  r.portalPassword = "pw";
  r.text(14) = QString::fromUtf8("B\xC3\xBCro printer");  // field 39
  return r;
}

// The record's line with field `field` (1 to 48) holding `text` as written.
QByteArray withField(const SettingsRecord& r, int field, const QString& text) {
  QStringList fields = settingsRecordLine(r).trimmed().split(',');
  fields[1 + field] = text;
  return (fields.join(',') + "\r\n").toUtf8();
}

SettingsFileCheck checkOf(const ScratchDir& dir, const QByteArray& bytes) {
  dir.write("CIinfo.qtz", QByteArray(kComment) + bytes);
  DataFiles files;
  files.folders.programFolder = dir.path();
  return checkSettingsFile(files, "CIinfo.qtz", 1);
}

}  // namespace

// Every whole-number field holding no number, one at a time: the file is
// named damaged with that field, the field alone starts as a new
// installation has it, and every other field of the record is held. Text
// fields and the font offsets ("when numeric, else 0") are never damage,
// unless they hold a number beyond the range start-up takes (below).
TEST(SettingsFileCheckTest, AWholeNumberFieldThatHoldsNoNumberIsNamedAndStartsAsNew) {
  ScratchDir dir;
  const SettingsRecord whole = plainRecord();
  const SettingsFileCheck sound = checkOf(dir, settingsRecordLine(whole).toUtf8());
  EXPECT_FALSE(sound.damaged) << sound.why.toStdString();
  EXPECT_EQ(sound.whole, kSettingsFieldCount);

  int integerFields = 0;
  for (int field = 1; field <= kSettingsFieldCount; ++field) {
    for (const char* bad : {"abc", "1e400", "", "E0", "1,5", "-x", "99999"}) {
      SCOPED_TRACE("field " + std::to_string(field) + " holding \"" + bad + "\"");
      // Quoted, so that "1,5" stays one field.
      const SettingsFileCheck check = checkOf(dir, withField(whole, field, "\"" + QString(bad) + "\""));
      const bool optional = field == 4 && QByteArray(bad).isEmpty();  // written empty in the shared copy
      // A number beyond what the font offset or a window size can be (a
      // window size is its leading number: "1,5" is a window 1 pixel wide).
      const QByteArray b(bad);
      const bool outOfRange = ((field == 25 || field == 42 || field == 43) && (b == "1e400" || b == "99999")) ||
                              ((field == 42 || field == 43) && b == "1,5");
      if ((!isIntegerSettingsField(field) && !outOfRange) || optional) {
        EXPECT_FALSE(check.damaged) << check.why.toStdString();
        continue;
      }
      ASSERT_TRUE(check.damaged);
      EXPECT_TRUE(check.why.startsWith("its " + settingsFieldName(field))) << check.why.toStdString();
      for (int n = 1; n <= kSettingsFieldCount; ++n) EXPECT_EQ(check.holds(n), n != field) << n;
      SettingsRecord read = whole, defaults;
      DataFiles files;
      readSettingsRecord(openSettings(files, dir, "CIinfo.qtz", 1), read);
      keepWholeSettingsFields(read, defaults, check);
      SettingsRecord expected = whole;
      keepWholeSettingsFields(expected, defaults, field - 1);  // ...field and after from the defaults
      SettingsRecord after = whole;
      keepWholeSettingsFields(expected, after, field);         // ...then after it the file's again
      EXPECT_EQ(read, expected);
    }
    if (isIntegerSettingsField(field)) ++integerFields;
  }
  EXPECT_EQ(integerFields, 8);
  EXPECT_EQ(settingsFieldName(44), "field 44 (metric units)");
  EXPECT_EQ(settingsFieldName(47), "field 47 (CG in %MAC)");
}

// A field holding a value its setting does not take (a flag of 2, an
// aircraft of 40, a window 12 pixels wide, a font offset of 99) is named
// with what it holds and what it starts as: a new installation's value,
// the design window size for a size. What the fields take stays whole, and
// an empty or text window size or font offset is unset, not damage.
TEST(SettingsFileCheckTest, AValueTheSettingDoesNotTakeIsNamedWithWhatItStartsAs) {
  ScratchDir dir;
  const SettingsRecord whole = plainRecord();
  struct Case {
    int field;
    const char* text;
    const char* why;  // "" when the value is taken
  };
  const Case cases[] = {
      {44, "2", "its field 44 (metric units) holds \"2\" where 0 or 1 belongs, and starts as 0"},
      {44, "-1", "its field 44 (metric units) holds \"-1\" where 0 or 1 belongs, and starts as 0"},
      {44, "12", "its field 44 (metric units) holds \"12\" where 0 or 1 belongs, and starts as 0"},
      {44, "32767", "its field 44 (metric units) holds \"32767\" where 0 or 1 belongs, and starts as 0"},
      {46, "2", "its field 46 (suppress pressure altitude below 0) holds \"2\" where 0 or 1 belongs, and starts as 0"},
      {47, "2", "its field 47 (CG in %MAC) holds \"2\" where 0 or 1 belongs, and starts as 0"},
      {48, "-1", "its field 48 (landing 80% rule) holds \"-1\" where 0 or 1 belongs, and starts as 0"},
      {44, "0", ""},
      {48, "1", ""},
      {45, "40", "its field 45 (current aircraft) holds \"40\", no aircraft of the list (0 to 30), and starts as 0"},
      {45, "-1", "its field 45 (current aircraft) holds \"-1\", no aircraft of the list (0 to 30), and starts as 0"},
      {45, "30", ""},
      {25, "99", "its field 25 (font offset) holds \"99\", no font offset from -8 to 40 points, and starts as 0"},
      {25, "-9", "its field 25 (font offset) holds \"-9\", no font offset from -8 to 40 points, and starts as 0"},
      {25, "1e400", "its field 25 (font offset) holds \"1e400\", no font offset from -8 to 40 points, and starts as 0"},
      {25, "40", ""},
      {25, "\"2,5\"", ""},
      {25, "abc", ""},
      {42, "1", "its field 42 (window width) holds \"1\", no window size from 200 to 10000 pixels, and starts as 550"},
      {42, "12", "its field 42 (window width) holds \"12\", no window size from 200 to 10000 pixels, and starts as 550"},
      {43, "32767",
       "its field 43 (window height) holds \"32767\", no window size from 200 to 10000 pixels, and starts as 750"},
      {43, "1e400",
       "its field 43 (window height) holds \"1e400\", no window size from 200 to 10000 pixels, and starts as 750"},
      {42, "200", ""},
      {43, "10000", ""},
      {42, "", ""},
      {43, "abc", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("field " + std::to_string(c.field) + " holding \"" + c.text + "\"");
    const SettingsFileCheck check = checkOf(dir, withField(whole, c.field, c.text));
    EXPECT_EQ(check.why, QString::fromLatin1(c.why));
    EXPECT_EQ(check.damaged, *c.why != 0);
    for (int n = 1; n <= kSettingsFieldCount; ++n) EXPECT_EQ(check.holds(n), n != c.field || *c.why == 0) << n;
  }
  // What a field starts as is the value it is given to start from: the
  // program folder's copy, for a shared copy read after it.
  SettingsRecord firstReading;
  firstReading.metricUnits = 1;
  firstReading.windowWidth = "900";
  dir.write("CIinfo.qtz", QByteArray(kComment) + withField(whole, 44, "2"));
  DataFiles files;
  files.folders.programFolder = dir.path();
  EXPECT_EQ(checkSettingsFile(files, "CIinfo.qtz", 1, firstReading).why,
            "its field 44 (metric units) holds \"2\" where 0 or 1 belongs, and starts as 1");
  dir.write("CIinfo.qtz", QByteArray(kComment) + withField(whole, 42, "12"));
  EXPECT_EQ(checkSettingsFile(files, "CIinfo.qtz", 1, firstReading).why,
            "its field 42 (window width) holds \"12\", no window size from 200 to 10000 pixels, and starts as 900");
}

// A file cut anywhere inside its record, even inside its last field ("750"
// cut to "75", "1" cut to nothing) or right after it before its line end,
// is damaged: the field it broke off in is not held.
TEST(SettingsFileCheckTest, AFileCutInsideItsRecordIsDamaged) {
  ScratchDir dir;
  const QByteArray line = settingsRecordLine(plainRecord()).toUtf8();
  ASSERT_TRUE(line.endsWith("\r\n"));
  for (qsizetype n = 1; n < line.size() - 2; ++n) {
    const SettingsFileCheck check = checkOf(dir, line.left(n));
    ASSERT_TRUE(check.damaged) << n << ": " << line.left(n).toStdString();
    ASSERT_FALSE(check.holds(kSettingsFieldCount)) << n;
  }
  // Cut right after the record's last field: its last field may be cut.
  const SettingsFileCheck noLineEnd = checkOf(dir, line.chopped(2));
  EXPECT_TRUE(noLineEnd.damaged);
  EXPECT_EQ(noLineEnd.whole, kSettingsFieldCount - 1);
  EXPECT_EQ(noLineEnd.why, "it breaks off in its last field");
  // A lone CR or LF ends the record as well as CR LF.
  EXPECT_FALSE(checkOf(dir, line.chopped(1)).damaged);
  EXPECT_FALSE(checkOf(dir, line.chopped(2) + "\n").damaged);
}

// A UTF-8 file cut inside a character of a later field is read as UTF-8 all
// the same: the fields before the cut keep their characters (not "Zo\u00c3\u00ab"
// of a Latin-1 reading), and the field the cut fell in is not held.
TEST(SettingsFileCheckTest, AFileCutInsideACharacterKeepsTheFieldsBeforeItAsWritten) {
  ScratchDir dir;
  const QByteArray line = settingsRecordLine(plainRecord()).toUtf8();
  const qsizetype printer = line.indexOf("B\xC3\xBC");
  ASSERT_GT(printer, 0);
  const QByteArray cut = line.left(printer + 2);  // "B" and the first byte of the "u" with diaeresis
  const SettingsFileCheck check = checkOf(dir, cut);
  ASSERT_TRUE(check.damaged);
  EXPECT_EQ(check.whole, 37);  // broke off in field 39, the printer
  DataFiles files;
  Channel& ch = openSettings(files, dir, "CIinfo.qtz", 1);
  EXPECT_TRUE(ch.endsInsideCharacter());
  SettingsRecord read;
  (void)resumeNext([&] { readSettingsRecord(ch, read); });
  EXPECT_EQ(read.name, QString::fromUtf8("Zo\xC3\xAB Operator"));
  EXPECT_EQ(read.dataFolder, QString::fromUtf8("/home/crew/Fl\xC3\xBCge"));
}

// The settings-password file: a record number that is no number, or a
// screen-fit factor that is none (empty is automatic), is damage of that
// record alone; a file that breaks off after its last record's value too.
TEST(SettingsFileCheckTest, PasswordRecordsThatHoldNoNumberAreNamed) {
  ScratchDir dir;
  PasswordValues values{"", "", "KXYZ", "", "1.25", "0,8"};
  const QByteArray whole = passwordFileText(values).toUtf8();
  auto check = [&](const QByteArray& bytes) {
    dir.write("XEVPassword.qtz", QByteArray(kComment) + bytes);
    DataFiles files;
    files.folders.programFolder = dir.path();
    return checkPasswordFile(files, "XEVPassword.qtz", 3);
  };
  EXPECT_FALSE(check(whole).damaged);
  struct Case {
    const char* name;
    int record;
    QByteArray from, to;
    const char* why;
  };
  const Case cases[] = {
      {"record number", 2, ",2,", ",abc,", "record 2: its number holds \"abc\" where a number belongs"},
      {"empty record number", 3, ",3,", ",,", "record 3: its number is empty where a number belongs"},
      {"fit factor", 5, "\"1.25\"", "\"abc\"", "record 5: its screen-fit factor holds \"abc\" where a number belongs"},
      {"fit factor too large", 6, "\"0,8\"", "\"1e400\"",
       "record 6: its screen-fit factor holds \"1e400\", a number beyond what it can hold"},
      {"fit factor no layout takes", 5, "\"1.25\"", "\"99\"",
       "record 5: its screen-fit factor holds \"99\", no factor from 0.1 to 10"},
      {"negative fit factor", 6, "\"0,8\"", "\"-1\"", "record 6: its screen-fit factor holds \"-1\", no factor from 0.1 to 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QByteArray bytes = whole;
    bytes.replace(bytes.indexOf(c.from), c.from.size(), c.to);
    const SettingsFileCheck r = check(bytes);
    EXPECT_TRUE(r.damaged);
    EXPECT_EQ(r.why, c.why);
    for (int n = 1; n <= kPasswordRecordCount; ++n) EXPECT_EQ(r.holds(n), n != c.record) << n;
  }
  const SettingsFileCheck cut = check(whole.chopped(2));
  EXPECT_TRUE(cut.damaged);
  EXPECT_FALSE(cut.holds(6));
  EXPECT_TRUE(cut.holds(5));
  // An empty factor is automatic, no damage.
  EXPECT_FALSE(check(passwordFileText({"", "", "KXYZ", "", "", ""}).toUtf8()).damaged);
  // Cut at the end of a record: the records after it are not there, and
  // start as a new installation has them.
  const QList<QByteArray> lines = whole.split('\n');
  for (int records = 1; records < kPasswordRecordCount; ++records) {
    SCOPED_TRACE(records);
    const SettingsFileCheck r = check(lines.mid(0, records).join('\n') + '\n');
    EXPECT_TRUE(r.damaged);
    EXPECT_EQ(r.why, QString("it ends after record %1 of 6").arg(records));
    for (int n = 1; n <= kPasswordRecordCount; ++n) EXPECT_EQ(r.holds(n), n <= records) << n;
  }
  // The first record cut after its first field: no record is read in its place.
  const SettingsFileCheck firstCut = check("\"0x00000000\"\r\n" + whole);
  EXPECT_TRUE(firstCut.damaged);
  EXPECT_EQ(firstCut.why, "record 1 cannot be read");
  EXPECT_FALSE(firstCut.holds(1));
}
