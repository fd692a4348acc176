// The aircraft definition file: key rules, old caption rows, file names, the
// save/load round trip and damaged files.
#include <QRandomGenerator>

#include "weightbalance/wbdefinition.h"
#include "platform/qstring_print.h"
#include "wbfixture.h"

namespace xev {
namespace {

using wbtest::commented;
using wbtest::record;

// ---- keys ---------------------------------------------------------------------

struct KeyCase {
  const char* name;
  const char* key;
  int slot;  // -1: the record names no station and is skipped
};

// Each key is a letter and a number, and the letter picks a block of slots: P 1 to 10, F 11 to 15,
// B from 16, W 21 to 25, C 26 to 35, V 36 to 40. A number outside its letter's block gives no slot
// rather than spilling into the next one, so P12 is not F2. A lower-case letter, a missing number
// or a number too large gives no slot either. The number is read as a leading number, rounded half
// to even (P2.5 is slot 2), and text after it is ignored (W1 basic is slot 21).
const KeyCase kKeys[] = {
    {"P1", "P1", 1},          {"P10", "P10", 10},      {"F1", "F1", 11},         {"F5", "F5", 15},
    {"B1", "B1", 16},         {"W5", "W5", 25},        {"C1", "C1", 26},         {"C10", "C10", 35},
    {"V1", "V1", 36},         {"V5", "V5", 40},        {"LowerCase_p1", "p1", -1},
    {"P12_NotTankF2", "P12", -1}, {"C0_NotMaxLanding", "C0", -1}, {"V6", "V6", -1},
    {"Empty", "", -1},        {"UnknownLetter", "X3", -1}, {"LetterOnly", "P", -1},
    {"HalfRoundsToEven", "P2.5", 2}, {"TrailingText", "W1 basic", 21},
    {"TooLargeForInteger", "P99999", -1},
};

class StationKey : public ::testing::TestWithParam<KeyCase> {};

// For a key that names a slot, value_or(-1) turns a refused key into -1, so it fails against the
// expected slot instead of throwing.
TEST_P(StationKey, NamesItsSlotOrNone) {
  const KeyCase& c = GetParam();
  const auto slot = stationSlotForKey(c.key);
  if (c.slot < 0)
    EXPECT_FALSE(slot.has_value());
  else
    EXPECT_EQ(slot.value_or(-1), c.slot);
}

INSTANTIATE_TEST_SUITE_P(Keys, StationKey, ::testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

// stationKeyForSlot is the inverse of stationSlotForKey over slots 1 to kDefinitionSlots. Slots 0
// and 41 have no key, so they give an empty text.
TEST(StationKeys, EverySlotOfTheFileHasTheKeyThatNamesIt) {
  for (int slot = 1; slot <= kDefinitionSlots; ++slot)
    EXPECT_EQ(stationSlotForKey(stationKeyForSlot(slot)).value_or(-1), slot) << slot;
  EXPECT_EQ(stationKeyForSlot(35), "C10");
  EXPECT_EQ(stationKeyForSlot(40), "V5");
  EXPECT_EQ(stationKeyForSlot(0), "");
  EXPECT_EQ(stationKeyForSlot(41), "");
}

// A refused record returns false and writes nothing. P12 and p1 must not touch slot 12 or slot 1.
// Only F2's slot 12 ends up named, out of all kStationSlots.
TEST(StationKeys, ASkippedRecordLeavesEveryOtherSlotAlone) {
  StationTable t;
  EXPECT_TRUE(placeStationRecord(t, {"F2", "Aux", "900", "310"}));
  EXPECT_FALSE(placeStationRecord(t, {"P12", "Pilot", "190", "130"}));
  EXPECT_FALSE(placeStationRecord(t, {"p1", "Copilot", "180", "130"}));
  EXPECT_EQ(t.StaName[12], "Aux");
  EXPECT_EQ(t.StaWgt[12], "900");
  for (int slot = 0; slot < kStationSlots; ++slot)
    EXPECT_EQ(t.StaName[std::size_t(slot)].isEmpty(), slot != 12) << slot;
}

// ---- old caption rows ---------------------------------------------------------

struct DefinitionCaptionCase {
  const char* name;
  const char* key;
  const char* readName;
  int slot;
  const char* storedName;
  const char* storedWeight;
};

// Old caption names are rewritten only in condition slots C1 to C6, and only when the name matches
// exactly. C1 "Left" becomes name Dry Runway with weight Ice Off. C2 "Mid Right" keeps the weight
// Ice On with an empty name. The other captions are cleared. A different case, a trailing blank,
// slot C7 or a person station keep the row as read, shown here by the weight "w" surviving.
const DefinitionCaptionCase kDefinitionCaptions[] = {
    {"C1Left", "C1", "Left", 26, "Dry Runway", "Ice Off"},
    {"C2MidRight", "C2", "Mid Right", 27, "", "Ice On"},
    {"C3Right", "C3", "Right", 28, "", ""},
    {"C2FarLeft", "C2", "Far Left", 27, "", ""},
    {"C6Right", "C6", "Right", 31, "", ""},
    {"C7RightIsNotACaptionRow", "C7", "Right", 32, "Right", "w"},
    {"C1DryRunwayKept", "C1", "Dry Runway", 26, "Dry Runway", "w"},
    {"LowerCaseLeftKept", "C1", "left", 26, "left", "w"},
    {"TrailingBlankKept", "C2", "Mid Right ", 27, "Mid Right ", "w"},
    {"PersonStationNamedLeftKept", "P1", "Left", 1, "Left", "w"},
};

class OldCaptionRow : public ::testing::TestWithParam<DefinitionCaptionCase> {};

// Every record is placed with weight "w" and arm "arm". A stored weight of "w" therefore means the
// row was left as read.
TEST_P(OldCaptionRow, IsConvertedOnlyInTheConditionRows) {
  const DefinitionCaptionCase& c = GetParam();
  StationTable t;
  ASSERT_TRUE(placeStationRecord(t, {c.key, c.readName, "w", "arm"}));
  EXPECT_EQ(t.StaName[std::size_t(c.slot)], c.storedName);
  EXPECT_EQ(t.StaWgt[std::size_t(c.slot)], c.storedWeight);
  EXPECT_EQ(t.StaArm[std::size_t(c.slot)], "arm");  // never touched
}

INSTANTIATE_TEST_SUITE_P(Captions, OldCaptionRow, ::testing::ValuesIn(kDefinitionCaptions),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- file names ---------------------------------------------------------------

struct NameCase {
  const char* name;
  const char* acName;
  int currentAC;
  int haveACInfo;
  const char* file;  // "" = refused
};

// With an aircraft list, the file is named after the aircraft. Without one, it is named after the
// aircraft's number, and aircraft 0 gives an empty part. A name that climbs out with "..", holds a
// slash or backslash, or is empty while a list exists gives no file name.
const NameCase kNames[] = {
    {"ByAircraftName", "N101XJ", 0, 1, "XEV_AC_N101XJ.qtz"},
    {"ByNumberWithoutList", "N101XJ", 3, 0, "XEV_AC_3.qtz"},
    {"AircraftZeroWithoutList", "", 0, 0, "XEV_AC_.qtz"},
    {"BlanksDashesDots", "N 1-2_3.4", 0, 1, "XEV_AC_N 1-2_3.4.qtz"},
    {"ClimbingOutRefused", "../N1", 0, 1, ""},
    {"SeparatorRefused", "N1/x", 0, 1, ""},
    {"BackslashRefused", "N1\\x", 0, 1, ""},
    {"EmptyNameRefused", "", 2, 1, ""},
};

class DefinitionName : public ::testing::TestWithParam<NameCase> {};

TEST_P(DefinitionName, FollowsTheFileNameRule) {
  const NameCase& c = GetParam();
  // A refused name becomes "" through value_or, which matches the cases marked "" = refused.
  EXPECT_EQ(definitionFileName(c.acName, c.currentAC, c.haveACInfo).value_or(""), c.file);
}

INSTANTIATE_TEST_SUITE_P(Names, DefinitionName, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- round trip and loading -----------------------------------------------------

class DefinitionFile : public wbtest::DataFolderTest {
 protected:
  // Loads from the fixture's data folder, using XEV_AC_N1.qtz unless another name is given.
  DefinitionLoad load(StationTable& t, const QString& name = "XEV_AC_N1.qtz") {
    return loadDefinition(files, name, t);
  }
};

// The names hold a comma and the arms a leading blank, so the round trip shows both survive the
// quoting. Slots 0 and 41 are filled but must come back empty, because only slots 1 to
// kDefinitionSlots are written.
TEST_F(DefinitionFile, SavedAndLoadedGivesSlotsOneToFortyBack) {
  StationTable saved;
  for (int slot = 1; slot <= kDefinitionSlots; ++slot) {
    const auto i = std::size_t(slot);
    saved.StaName[i] = QString("Station %1, aft").arg(slot);
    // Slots 7, 14, 21, 28 and 35 get an empty weight. The others get slot × 111.5, for example 223
    // for slot 2.
    saved.StaWgt[i] = slot % 7 == 0 ? QString() : QString::number(slot * 111.5);
    saved.StaArm[i] = QString(" %1.25").arg(slot + 100);
  }
  // Slot 26 is C1. Its name here is not the caption "Left", so the condition word in its weight is
  // kept on reload.
  saved.StaWgt[26] = "Ice Off";
  saved.StaName[0] = "never written";
  saved.StaName[41] = "never written";
  write("XEV_AC_N1.qtz", definitionFileText(saved).toUtf8());

  StationTable loaded;
  const DefinitionLoad r = load(loaded);
  EXPECT_TRUE(r.opened);
  EXPECT_FALSE(r.damaged);
  EXPECT_EQ(r.placed, kDefinitionSlots);
  for (int slot = 1; slot <= kDefinitionSlots; ++slot) {
    const auto i = std::size_t(slot);
    EXPECT_EQ(loaded.StaName[i], saved.StaName[i]) << slot;
    EXPECT_EQ(loaded.StaWgt[i], saved.StaWgt[i]) << slot;
    EXPECT_EQ(loaded.StaArm[i], saved.StaArm[i]) << slot;
  }
  EXPECT_TRUE(loaded.StaName[0].isEmpty());
  EXPECT_TRUE(loaded.StaName[41].isEmpty());
}

TEST_F(DefinitionFile, IsFortyQuotedRecordsInKeyOrder) {
  StationTable t;
  t.StaName[35] = "C ten";
  t.StaWgt[40] = "5";
  const QStringList lines = definitionFileText(t).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), kDefinitionSlots);
  EXPECT_EQ(lines[0], R"("0x00000000","0x0000","P1","","","")");
  EXPECT_EQ(lines[10], R"("0x00000000","0x0000","F1","","","")");
  EXPECT_EQ(lines[34], R"("0x00000000","0x0000","C10","C ten","","")");
  EXPECT_EQ(lines[39], R"("0x00000000","0x0000","V5","","5","")");
}

// Loading clears the whole table first, including slot 50 beyond the file's range, so nothing from
// the aircraft shown before leaks into this one.
TEST_F(DefinitionFile, EveryLoadStartsFromAnEmptyTable) {
  StationTable t;
  t.StaWgt[21] = "10450";  // the previous aircraft's basic weight
  t.StaArm[33] = "78.4";
  t.StaName[50] = "irregular";
  write("XEV_AC_N1.qtz", commented(record({"P1", "Pilot", "190", "131"})));
  load(t);
  EXPECT_EQ(t.StaWgt[1], "190");
  EXPECT_TRUE(t.StaWgt[21].isEmpty());
  EXPECT_TRUE(t.StaArm[33].isEmpty());
  EXPECT_TRUE(t.StaName[50].isEmpty());
}

// Even when the file cannot be opened, the table is cleared.
TEST_F(DefinitionFile, MissingFileLeavesTheTableEmpty) {
  StationTable t;
  t.StaWgt[22] = "16500";
  const DefinitionLoad r = load(t, "XEV_AC_Nowhere.qtz");
  EXPECT_FALSE(r.opened);
  EXPECT_TRUE(t.StaWgt[22].isEmpty());
}

// placed counts every record that landed, both W1 records included, and skipped counts Q1 and P12.
// The second W1 overwrites the first in slot 21.
TEST_F(DefinitionFile, LaterRecordForASlotWinsAndUnknownKeysAreSkipped) {
  write("XEV_AC_N1.qtz", commented(record({"W1", "Basic", "10000", "280"}) + record({"Q1", "junk", "1", "1"}) +
                                   record({"W1", "Basic", "10450", "287.4"}) + record({"P12", "Pilot", "190", "1"})));
  StationTable t;
  const DefinitionLoad r = load(t);
  EXPECT_EQ(r.placed, 2);
  EXPECT_EQ(r.skipped, 2);
  EXPECT_EQ(t.StaWgt[21], "10450");
  EXPECT_EQ(t.StaArm[21], "287.4");
  EXPECT_TRUE(t.StaWgt[12].isEmpty());
}

// ---- damaged files ------------------------------------------------------------

struct CutCase {
  const char* name;
  const char* tail;  // what follows two whole records
  bool lastRecordKept;
};

// A record cut inside a field marks the load damaged and is dropped. A whole record that merely
// lacks its line end is kept, and the load is not damaged.
const CutCase kCuts[] = {
    {"CutAfterKey", R"("0x00000000","0x0000","W2")", false},
    {"CutInsideWeight", R"("0x00000000","0x0000","W2","Max Takeoff","165)", false},
    {"CutInsideArm", R"("0x00000000","0x0000","W2","Max Takeoff","16500","12)", false},
    {"WholeRecordWithoutLineEnd", R"("0x00000000","0x0000","W2","Max Takeoff","16500","")", true},
};

class CutDefinition : public wbtest::DataFolderTest, public ::testing::WithParamInterface<CutCase> {};

// The two whole records before the cut load in every case, so damage costs only the broken tail.
TEST_P(CutDefinition, LoadsTheWholeRecordsBeforeTheCut) {
  write("XEV_AC_N1.qtz",
        commented(record({"P1", "Pilot", "190", "131"}) + record({"W1", "Basic", "10450", "287.4"}) + GetParam().tail));
  StationTable t;
  const DefinitionLoad r = loadDefinition(files, "XEV_AC_N1.qtz", t);
  EXPECT_EQ(t.StaWgt[1], "190");
  EXPECT_EQ(t.StaWgt[21], "10450");
  EXPECT_EQ(r.damaged, !GetParam().lastRecordKept);
  EXPECT_EQ(t.StaWgt[22], GetParam().lastRecordKept ? "16500" : "");
}

INSTANTIATE_TEST_SUITE_P(Cuts, CutDefinition, ::testing::ValuesIn(kCuts),
                         [](const auto& info) { return std::string(info.param.name); });

// Slot = i % 40 + 1, so i = 0 to 39 fill slots 1 to 40 once, and i = 40 to 59 refill slots 1 to
// 20. Slot 1 ends at pass 40 and slot 20 at pass 59. Slot 21 keeps pass 20 and slot 40 keeps pass
// 39. placed counts all 60 records.
TEST_F(DefinitionFile, SixtyRecordsLoadWithTheLastOfEachSlotWinning) {
  QByteArray text;
  for (int i = 0; i < 60; ++i) {
    const int slot = i % kDefinitionSlots + 1;
    text += record({stationKeyForSlot(slot), QString("pass %1").arg(i), QString::number(i), ""});
  }
  write("XEV_AC_N1.qtz", commented(text));
  StationTable t;
  const DefinitionLoad r = load(t);
  EXPECT_EQ(r.placed, 60);
  EXPECT_EQ(t.StaName[1], "pass 40");
  EXPECT_EQ(t.StaName[20], "pass 59");
  EXPECT_EQ(t.StaName[21], "pass 20");
  EXPECT_EQ(t.StaName[40], "pass 39");
}

// The fixed seed makes the 20 rounds repeat exactly, with sizes 2000, 2037 and so on. Odd rounds
// start with a whole W2 record, which must reach slot 22 whatever bytes follow. No round may name
// a slot above 40.
TEST_F(DefinitionFile, ArbitraryBytesLoadWithoutHangingAndFillOnlyNamedSlots) {
  QRandomGenerator random(1101);
  for (int round = 0; round < 20; ++round) {
    QByteArray bytes(2000 + round * 37, '\0');
    for (char& b : bytes) b = char(random.bounded(256));
    if (round % 2) bytes.prepend(record({"W2", "Max Takeoff", "16500", ""}));
    write("XEV_AC_N1.qtz", bytes);
    StationTable t;
    const DefinitionLoad r = load(t);
    EXPECT_TRUE(r.opened);
    if (round % 2) {
      EXPECT_EQ(t.StaWgt[22], "16500") << round;
    }
    for (int slot = kDefinitionSlots + 1; slot < kStationSlots; ++slot)
      EXPECT_TRUE(t.StaName[std::size_t(slot)].isEmpty()) << round;
  }
}

// Only the aircraft values from slot 37 on are rewritten to their leading number: 12.50 kt becomes
// 12.5 and an empty value becomes 0. V1 in slot 36 keeps its text. 1E999 cannot be read as a
// number and is left as written.
TEST(AircraftValues, AreKeptAsTheirLeadingNumbers) {
  StationTable t;
  t.StaWgt[36] = "2 engines";
  t.StaWgt[37] = "12.50 kt";
  t.StaWgt[38] = "";
  t.StaWgt[39] = "1E999";
  keepAircraftValuesAsNumbers(t);
  EXPECT_EQ(t.StaWgt[36], "2 engines");  // V1 is not one of them
  EXPECT_EQ(t.StaWgt[37], "12.5");
  EXPECT_EQ(t.StaWgt[38], "0");
  EXPECT_EQ(t.StaWgt[39], "1E999");  // too large to read: kept as it stands
}

}  // namespace
}  // namespace xev
