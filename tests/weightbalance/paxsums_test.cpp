// Passenger weight, moment and count from the seat map, and the seat arms as
// read from their files.
#include "weightbalance/paxsums.h"
#include "weightbalance/seatpictures.h"
#include "platform/qstring_print.h"
#include "support/damagednumbers.h"
#include "wbfixture.h"

namespace xev {
namespace {

using wbtest::commented;
using wbtest::record;

// Standard weights shared by the sums below: male 190, female 170 and child 80; fields not set
// here keep their defaults.
SeasonWeights standardWeights() {
  SeasonWeights s;
  s.StdMaleWgt = 190;
  s.StdFemaleWgt = 170;
  s.StdChildWgt = 80;
  return s;
}

// One seat-map cell and what summing it must give: the passenger weight, moment and count, the
// standard-weight flag, and the weight and moment of a removed seat.
struct CellCase {
  const char* name;
  int row;
  const char* picture;
  const char* occupant;
  bool removableSeatFiles;
  float weight, moment;
  int count, flag;
  float removedWeight, removedMoment;
};

// One cell in column 2, arm 300, removable seat 30 lb at arm 310.
const CellCase kCells[] = {
    {"MaleAtStandardWeight", 3, "ASeat_male", "M", true, 190, 300 * 190, 1, 1, 0, 0},
    {"FemaleAtStandardWeight", 3, "FSeat_female", "F", true, 170, 300 * 170, 1, 1, 0, 0},
    {"ChildAtStandardWeight", 3, "LSeat_child", "C", true, 80, 300 * 80, 1, 1, 0, 0},
    {"EnteredWeight", 3, "ASeat_other", "230", true, 230, 300 * 230, 1, 0, 0, 0},
    {"EnteredDecimalWeight", 3, "ASeat_other", "230.5", true, 230.5f, 300 * 230.5f, 1, 0, 0, 0},
    {"EnteredTextCountsAtZero", 3, "ASeat_other", "abc", true, 0, 0, 1, 0, 0, 0},
    {"RemovedWithRemovableSeatFiles", 3, "ASeat_remove", "X", true, 0, 0, 0, 0, 30, 310 * 30},
    {"RemovedWithoutRemovableSeatFiles", 3, "ASeat_remove", "X", false, 0, 0, 0, 0, 0, 0},
    {"EmptySeat", 3, "ASeat_empty", "", true, 0, 0, 0, 0, 0, 0},
    {"SeatWithoutKind", 3, "ASeat", "m", true, 0, 0, 0, 0, 0, 0},
    {"Table", 3, "LTable", "", true, 0, 0, 0, 0, 0, 0},
    {"Divider", 3, "RDiv", "", true, 0, 0, 0, 0, 0, 0},
    {"Stretcher", 3, "Stretch_Fwd", "", true, 0, 0, 0, 0, 0, 0},
    {"Aisle", 3, "aisle", "M", true, 0, 0, 0, 0, 0, 0},
    {"PassengerInRow22", 22, "ASeat_male", "M", true, 190, 300 * 190, 1, 1, 0, 0},
    {"PassengerInRow25", 25, "BSeat_female", "F", true, 170, 300 * 170, 1, 1, 0, 0},
};

class OneCell : public ::testing::TestWithParam<CellCase> {};

// Places one picture and occupant at map column 2 and checks every sum against the row's
// expectations. For example, "ASeat_male" gives 190 lb at arm 300, so the moment is 57000;
// "ASeat_remove" with removable-seat data gives no passenger but 30 lb at arm 310, a moment of
// 9300.
TEST_P(OneCell, AddsWhatItsKindCarries) {
  const CellCase& c = GetParam();
  SeatMap map;
  map.SeatPicture(2, c.row) = c.picture;
  map.SeatAssign(2, c.row) = c.occupant;
  SeatArms arms;
  // Arm columns are one below map columns: SeatArm[1] serves map column 2, as SeatArm[0] serves
  // map column 1 in the next test.
  arms.SeatArm[1][std::size_t(c.row)] = 300;
  if (c.removableSeatFiles) {
    arms.RemovableSeatArm[1][std::size_t(c.row)] = 310;
    arms.RemovableSeatWgt[1][std::size_t(c.row)] = 30;
  }
  const PaxSums s = sumPassengers(map, arms, standardWeights());
  EXPECT_FLOAT_EQ(s.PaxWeight, c.weight);
  EXPECT_FLOAT_EQ(s.PaxMoment, c.moment);
  // The per-cell moment is stored under the map's column index (2), not the arm's (1).
  EXPECT_FLOAT_EQ(s.SeatMoment[2][std::size_t(c.row)], c.moment);
  EXPECT_EQ(s.PaxCount, c.count);
  EXPECT_EQ(s.StdWeightPaxFlag, c.flag);
  EXPECT_FLOAT_EQ(s.RemovedSeatWeight, c.removedWeight);
  EXPECT_FLOAT_EQ(s.RemovedSeatMoment, c.removedMoment);
}

INSTANTIATE_TEST_SUITE_P(Cells, OneCell, ::testing::ValuesIn(kCells),
                         [](const auto& info) { return std::string(info.param.name); });

// Male at map (1,0) with arm 150 and an entered 210 lb at map (4,25) with arm 650. The weight is
// 190 + 210 = 400 and the moment is 28500 + 136500 = 165000. The flag set by the standard-weight
// male is not cleared by the entered weight that comes after it.
TEST(PaxSums, StandardWeightFlagStaysOnWhenAnEnteredWeightFollows) {
  SeatMap map;
  map.SeatPicture(1, 0) = "ASeat_male";
  map.SeatPicture(4, 25) = "FSeat_other";
  map.SeatAssign(4, 25) = "210";
  SeatArms arms;
  arms.SeatArm[0][0] = 150;
  arms.SeatArm[3][25] = 650;
  const PaxSums s = sumPassengers(map, arms, standardWeights());
  EXPECT_EQ(s.PaxCount, 2);
  EXPECT_EQ(s.StdWeightPaxFlag, 1);
  EXPECT_FLOAT_EQ(s.PaxWeight, 400);
  EXPECT_FLOAT_EQ(s.PaxMoment, 150 * 190 + 650 * 210);
}

TEST(PaxSums, SumsAreSinglePrecisionRoundedAfterEveryAddition) {
  // 2^24 + 1 cannot be held in single precision: each addition of 1 to
  // 2^24 is lost, as it is in the single-precision sums of the load sheet.
  SeatMap map;
  map.SeatPicture(1, 0) = "ASeat_other";
  map.SeatAssign(1, 0) = "16777216";
  map.SeatPicture(1, 1) = "ASeat_other";
  map.SeatAssign(1, 1) = "1";
  map.SeatPicture(1, 2) = "ASeat_other";
  map.SeatAssign(1, 2) = "1";
  // All arms are zero, so only the weight and the count are checked.
  const PaxSums s = sumPassengers(map, SeatArms{}, standardWeights());
  // Exact equality: adding in double would give 16777218, which float can hold, so only float
  // rounding after each addition gives 16777216.
  EXPECT_EQ(s.PaxWeight, 16777216.0f);
  EXPECT_EQ(s.PaxCount, 3);
}

TEST(PaxCaptions, CountCaptionAndTooltip) {
  // The caption has two spaces after the plus sign, and zero is shown rather than left blank.
  EXPECT_EQ(paxCountCaption(0), "+  Pax Cnt = 0");
  EXPECT_EQ(paxCountCaption(12), "+  Pax Cnt = 12");
  EXPECT_EQ(paxCountTooltip(7), "Total pax count = 7");
}

// Reads the seat files for the N2 aircraft from the fixture's folder into arms and reports what
// was found. XEVSA holds the arms, XEVXA the removable-seat arms and XEVXW the removable-seat
// weights.
class SeatArmFiles : public wbtest::DataFolderTest {
 protected:
  SeatArmsRead load(SeatArms& arms) { return loadSeatArms(files, {"N2", 1, 1}, arms); }
};

// Each record holds a row, a label and four cabin-column arms. The row-22 record comes before row
// 0 and both are read. "215,5" reads as 215.5, an empty cell gives 0, and row 21, which has no
// record, stays 0. With no XEVXA file, there are no removable seats.
TEST_F(SeatArmFiles, DecimalCommaArmsAndAnyRecordOrder) {
  write("XEVSA_N2.qtz", commented(record({"22", "Row 22", "215,5", "0", "216.25", ""}) +
                                  record({"0", "Entry", "150", "150", "150", "150"})));
  SeatArms arms;
  const SeatArmsRead r = load(arms);
  EXPECT_TRUE(r.armFile);
  EXPECT_FALSE(r.removableSeats);
  EXPECT_TRUE(r.damage.isEmpty()) << r.damage.toStdString();
  EXPECT_FLOAT_EQ(arms.SeatArm[0][22], 215.5f);
  EXPECT_FLOAT_EQ(arms.SeatArm[2][22], 216.25f);
  EXPECT_FLOAT_EQ(arms.SeatArm[3][22], 0);  // an empty cell: no arm
  EXPECT_FLOAT_EQ(arms.SeatArm[0][0], 150);
  EXPECT_FLOAT_EQ(arms.SeatArm[0][21], 0);  // no record: arm 0
}

// A seat-arm file that does not read whole is damaged, wherever the damage
// lies: it is named, and no arm of it counts, not even those before it.
TEST_F(SeatArmFiles, AFileThatDoesNotReadWholeIsDamaged) {
  // A valid row-0 record placed before each kind of damage, so the test can show it is discarded
  // as well.
  const QByteArray entry = record({"0", "Entry", "150", "150", "150", "150"});
  const std::vector<std::pair<const char*, QByteArray>> cases = {
      {"it holds no row", commented("")},
      {"a row \"30\" is not 0 to 25", commented(entry + record({"30", "Far aft", "999", "999", "999", "999"}))},
      {"row 22, cabin column 4 holds \"aft\", no number",
       commented(entry + record({"22", "Row 22", "215,5", "0", "216.25", "aft"}))},
      {"a row is cut short", commented(entry) + "\"0x00000000\",\"0x0000\",\"1\",\"Club\",\"170"},
  };
  for (const auto& [why, bytes] : cases) {
    SCOPED_TRACE(why);
    write("XEVSA_N2.qtz", bytes);
    SeatArms arms;
    const SeatArmsRead r = load(arms);
    // The message names the file and ends with the reason from the case, followed by a full stop.
    EXPECT_EQ(r.damage, "The seat file XEVSA_N2.qtz is damaged: " + QString::fromLatin1(why) + ".");
    // The entry row's arm of 150 is not kept, so the whole file is dropped.
    EXPECT_FLOAT_EQ(arms.SeatArm[0][0], 0);
  }
}

// A seat of the layout the file gives no arm, or an arm no station has.
TEST(SeatWithoutArm, IsTheArmFilesDamage) {
  // A two-row layout. The empty seat at map (1,1) has arm 170 in SeatArm[0][1], and the aisle at
  // (2,1) needs no arm, so nothing is reported.
  SeatMap map;
  map.LayoutLoaded = true;
  map.SeatRowCount = 2;
  map.SeatPicture(1, 1) = "ASeat_empty";
  map.SeatPicture(2, 1) = "aisle";
  SeatArms arms;
  arms.SeatArm[0][1] = 170;
  EXPECT_FALSE(seatWithoutArm(map, arms, "XEVSA_N2.qtz").has_value());
  // A seat at map (3,2) reads SeatArm[2][2], which is still 0, so it is reported. The row and
  // cabin column in the message are the map's indices.
  map.SeatPicture(3, 2) = "FSeat_male";
  EXPECT_EQ(seatWithoutArm(map, arms, "XEVSA_N2.qtz").value_or(QString()),
            "The seat file XEVSA_N2.qtz is damaged: the seat in row 2, cabin column 3 has no arm.");
  // A nonzero arm still fails when it is outside 1 to 3000 in.
  arms.SeatArm[2][2] = 5000;
  EXPECT_EQ(seatWithoutArm(map, arms, "XEVSA_N2.qtz").value_or(QString()),
            "The seat file XEVSA_N2.qtz is damaged: the seat in row 2, cabin column 3 has an arm of 5000 in, outside "
            "1 to 3000.");
  // Rows past the layout's last are not the aircraft's.
  map.SeatRowCount = 1;
  EXPECT_FALSE(seatWithoutArm(map, arms, "XEVSA_N2.qtz").has_value());
}

// Removable-seat arms without the weights file: the arm of 232 is read, the weight stays 0 and the
// absent weights file is named.
TEST_F(SeatArmFiles, RemovableSeatWeightsMissingBesideTheirArmsAreNamed) {
  write("XEVSA_N2.qtz", commented(record({"4", "Row 4", "230", "230", "230", "230"})));
  write("XEVXA_N2.qtz", commented(record({"4", "Row 4", "0", "0", "0", "232"})));
  SeatArms arms;
  const SeatArmsRead r = load(arms);
  EXPECT_TRUE(r.removableSeats);
  EXPECT_EQ(r.missingRemovableWeightFile, "XEVXW_N2.qtz");
  EXPECT_FLOAT_EQ(arms.RemovableSeatArm[3][4], 232);
  EXPECT_FLOAT_EQ(arms.RemovableSeatWgt[3][4], 0);

  // Reloading into the same arms after the weights file is written gives weight 32 and no missing
  // file.
  write("XEVXW_N2.qtz", commented(record({"4", "Row 4", "0", "0", "0", "32"})));
  const SeatArmsRead again = load(arms);
  EXPECT_TRUE(again.missingRemovableWeightFile.isEmpty());
  EXPECT_FLOAT_EQ(arms.RemovableSeatWgt[3][4], 32);
}

// A value no Single holds in any of the three seat files is that file's
// damage: it is named, and no arm or removable-seat weight counts, not even
// those of the records before it.
struct SeatNumberCase {
  std::string name;
  const char* file;  // the file that holds the damaged value
  const char* text;
};

// One case for each damaged number in each of the three files. Each name starts with the file's
// first five characters, so names stay unique across files.
std::vector<SeatNumberCase> seatNumberCases() {
  std::vector<SeatNumberCase> out;
  for (const auto& n : testing::kDamagedNumbers)
    for (const char* file : {"XEVSA_N2.qtz", "XEVXA_N2.qtz", "XEVXW_N2.qtz"})
      out.push_back({std::string(file).substr(0, 5) + n.name, file, n.text});
  return out;
}

class SeatArmNumbers : public SeatArmFiles, public ::testing::WithParamInterface<SeatNumberCase> {};

// Writes all three files with rows 3 and 4. Only the file under test holds the damaged text, in
// row 4, cabin column 4; the other files hold 32 there.
TEST_P(SeatArmNumbers, MakeTheFileDamagedAndNothingCounts) {
  for (const char* file : {"XEVSA_N2.qtz", "XEVXA_N2.qtz", "XEVXW_N2.qtz"}) {
    const bool damaged = QString(file) == GetParam().file;
    write(file, commented(record({"3", "Row 3", "230", "230", "230", "230"}) +
                          record({"4", "Row 4", "231", "231", "231", damaged ? GetParam().text : "32"})));
  }
  SeatArms arms;
  const SeatArmsRead r = load(arms);
  EXPECT_TRUE(r.armFile);
  EXPECT_TRUE(r.damage.contains(GetParam().file)) << r.damage.toStdString();
  EXPECT_TRUE(r.damage.contains("row 4, cabin column 4")) << r.damage.toStdString();
  // Every cell of all three arrays must be zero, including row 3's 230 and the values from the
  // undamaged files.
  for (const auto* values : {&arms.SeatArm, &arms.RemovableSeatArm, &arms.RemovableSeatWgt})
    for (const auto& column : *values)
      for (Single v : column) EXPECT_EQ(v, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, SeatArmNumbers, ::testing::ValuesIn(seatNumberCases()),
                         [](const auto& info) { return info.param.name; });

// With no seat-arm file, the 150 set beforehand is cleared, so the load resets the arms before it
// reads.
TEST_F(SeatArmFiles, NoSeatArmFileReadsNothing) {
  SeatArms arms;
  arms.SeatArm[0][0] = 150;
  const SeatArmsRead r = load(arms);
  EXPECT_FALSE(r.armFile);
  EXPECT_FLOAT_EQ(arms.SeatArm[0][0], 0);
}

// ---- pictures of the grid ------------------------------------------------------

TEST(SeatCellPictures, OtherUsesTheEmptySeatOfItsFamilyWithTheWeight) {
  // An "_other" picture is drawn with its family's empty-seat bitmap plus the weight text, and the
  // weight text gets a trailing space.
  const auto other = seatCellPicture("LSeat_other");
  ASSERT_TRUE(other.has_value());
  EXPECT_EQ(other->file, "LSeat_empty.bmp");
  EXPECT_TRUE(other->weightText);
  EXPECT_EQ(seatWeightText("210"), "210 ");
  EXPECT_EQ(seatCellPicture("blank").value_or(SeatCellPicture{}).file, "blank.bmp");
  EXPECT_EQ(seatCellPicture("ASeat_male").value_or(SeatCellPicture{}).file, "ASeat_male.bmp");
  // The fallback has weightText true, so a false result can only come from the found picture.
  EXPECT_FALSE(seatCellPicture("ASeat_male").value_or(SeatCellPicture{"", true}).weightText);
  // Lookup is case-sensitive: "aseat_male" and "Aisle" have no picture, and neither do
  // "BSeat_male" or a kind-less "ASeat".
  for (const char* none : {"", "ASeat", "BSeat_male", "aseat_male", "Aisle"})
    EXPECT_FALSE(seatCellPicture(none).has_value()) << none;
}

TEST(SeatCellPictures, ThirtyThreeFilesEachNamedByAPicture) {
  const QStringList files = seatPictureFiles();
  EXPECT_EQ(files.size(), 33);
  // Converting to a set checks that the 33 file names are distinct.
  EXPECT_EQ(QSet<QString>(files.begin(), files.end()).size(), 33);
  for (const QString& f : files) {
    // chopped(4) drops the ".bmp", and each picture name must map back to its own file.
    const auto p = seatCellPicture(f.chopped(4));
    ASSERT_TRUE(p.has_value()) << f.toStdString();
    EXPECT_EQ(p->file, f);
  }
}

TEST(SeatGridColumns, WidthsShareTheGridLessItsBorders) {
  const SeatColumnWidths w = seatColumnWidths(2345);
  EXPECT_EQ(w.label, 1000);
  EXPECT_EQ(w.seat, 250);
  // Five more units give the label 2.5 and each seat 0.625. The half values are made whole as 1002
  // for the label and 251 for a seat.
  const SeatColumnWidths half = seatColumnWidths(2350);  // 1002.5 and 250.625
  EXPECT_EQ(half.label, 1002);
  EXPECT_EQ(half.seat, 251);
}

}  // namespace
}  // namespace xev
