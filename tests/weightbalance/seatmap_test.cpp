// The seat map: picture names from layout and occupant codes, the seat files
// as read, and the assignment save and reload over every row.
#include "weightbalance/seatfiles.h"
#include "weightbalance/seatmap.h"
#include "platform/qstring_print.h"
#include "wbfixture.h"

namespace xev {
namespace {

using wbtest::commented;
using wbtest::record;

struct PictureCase {
  const char* name;
  const char* layout;
  const char* occupant;
  const char* picture;
};

const PictureCase kPictures[] = {
    {"Aisle", "aisle", "M", "aisle"},
    {"RightDivider", "RD", "", "RDiv"},
    {"LeftDivider", "LD", "", "LDiv"},
    {"LeftTable", "LT", "", "LTable"},
    {"RightTable", "RT", "M", "RTable"},
    {"StretcherAft", "SA", "", "Stretch_Aft"},
    {"StretcherForward", "SF", "", "Stretch_Fwd"},
    {"MaleInFamilyA", "A", "M", "ASeat_male"},
    {"FemaleInFamilyF", "F", "F", "FSeat_female"},
    {"ChildInFamilyL", "L", "C", "LSeat_child"},
    {"MaleInFamilyBWithoutPicture", "B", "M", "BSeat_male"},
    {"LowerCaseMHasNoSuffix", "A", "m", "ASeat"},
    {"ZeroHasNoSuffix", "A", "0", "ASeat"},
    {"NegativeHasNoSuffix", "A", "-5", "ASeat"},
    {"WeightIsOther", "A", "185", "ASeat_other"},
    {"EmptyCodeIsEmptySeat", "S", "", "SSeat_empty"},
    {"XIsRemoved", "R", "X", "RSeat_remove"},
    {"EmptyLayoutIsBlank", "", "M", "blank"},
    {"UnknownCodeIsBlank", "AB", "M", "blank"},
    {"AisleWithBlankIsBlank", "aisle ", "", "blank"},
};

class SeatPictureName : public ::testing::TestWithParam<PictureCase> {};

TEST_P(SeatPictureName, ComesFromLayoutAndOccupant) {
  const PictureCase& c = GetParam();
  EXPECT_EQ(seatPictureName(c.layout, c.occupant), c.picture);
}

INSTANTIATE_TEST_SUITE_P(Cells, SeatPictureName, ::testing::ValuesIn(kPictures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SeatFileNames, LayoutByNumberWithoutListAssignmentsAlwaysByName) {
  EXPECT_EQ(seatLayoutFileName("N202XT", 3, 0).value_or(""), "XEVSO_3.qtz");
  EXPECT_EQ(seatLayoutFileName("N202XT", 3, 1).value_or(""), "XEVSO_N202XT.qtz");
  EXPECT_EQ(seatArmFileName("N202XT", 3, 0).value_or(""), "XEVSA_3.qtz");
  EXPECT_EQ(seatAssignmentFileName("N202XT").value_or(""), "XEVSD_N202XT.qtz");
  EXPECT_EQ(removableSeatArmFileName("N202XT").value_or(""), "XEVXA_N202XT.qtz");
  EXPECT_EQ(removableSeatWeightFileName("N202XT").value_or(""), "XEVXW_N202XT.qtz");
  EXPECT_FALSE(seatAssignmentFileName("../N2").has_value());
  EXPECT_FALSE(seatAssignmentFileName("").has_value());
}

struct TripSeatMapCase {
  const char* name;
  bool inDataFolder;  // else in the aircraft folder
  const char* file;
  bool found;
};

const TripSeatMapCase kTripSeatMaps[] = {
    {"ByNameInTheDataFolder", true, "XEVSA_N202XT.qtz", true},
    {"ByNameInTheAircraftFolder", false, "XEVSA_N202XT.qtz", true},
    {"ByNumberInTheAircraftFolder", false, "XEVSA_3.qtz", true},
    {"ByNumberInTheDataFolderIsNotLookedFor", true, "XEVSA_3.qtz", false},
    {"AnotherAircraftsFileIsNot", false, "XEVSA_N1TJ.qtz", false},
};

class TripSeatMap : public ::testing::TestWithParam<TripSeatMapCase> {};

TEST_P(TripSeatMap, IsFoundWhereTheTripPagesLook) {
  const TripSeatMapCase& c = GetParam();
  QTemporaryDir data, aircraft;
  ASSERT_TRUE(data.isValid() && aircraft.isValid());
  wbtest::writeBytes(QDir((c.inDataFolder ? data : aircraft).path()).filePath(c.file), commented({}));
  EXPECT_EQ(hasTripSeatMap(data.path(), aircraft.path(), "N202XT", 3), c.found);
}

INSTANTIATE_TEST_SUITE_P(Folders, TripSeatMap, ::testing::ValuesIn(kTripSeatMaps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SeatRow, IsAWholeNumberZeroToTwentyFive) {
  EXPECT_EQ(seatRowNumber("0").value_or(-1), 0);
  EXPECT_EQ(seatRowNumber(" 25").value_or(-1), 25);
  EXPECT_EQ(seatRowNumber("3.0").value_or(-1), 3);
  EXPECT_FALSE(seatRowNumber("26").has_value());
  EXPECT_FALSE(seatRowNumber("30").has_value());
  EXPECT_FALSE(seatRowNumber("-1").has_value());
  EXPECT_FALSE(seatRowNumber("Row 3").has_value());
  EXPECT_FALSE(seatRowNumber("").has_value());
  EXPECT_FALSE(seatRowNumber("1E9").has_value());
}

class SeatFiles : public wbtest::DataFolderTest {
 protected:
  SeatFileRead read(const QString& name) { return readSeatFile(files, name, files.FileNumber("XEVSO")); }
};

TEST_F(SeatFiles, LastRecordGivesTheRowCountWhateverCameBefore) {
  write("XEVSO_N2.qtz", commented(record({"0", "Entry", "LD", "aisle", "RD", ""}) +
                                  record({"14", "Row 14", "F", "aisle", "F", ""}) +
                                  record({"11", "Row 11", "A", "aisle", "A", ""})));
  SeatMap map;
  applyLayout(map, read("XEVSO_N2.qtz").records);
  EXPECT_EQ(map.SeatRowCount, 11);
  EXPECT_EQ(map.SeatRowLabel[14], "Row 14");
  EXPECT_EQ(map.SeatCode(1, 11), "A");
}

TEST_F(SeatFiles, ARowOutsideTheCabinOrNotANumberIsReportedAndLeftOut) {
  write("XEVSO_N2.qtz", commented(record({"0", "Entry", "LD", "aisle", "RD", ""}) +
                                  record({"30", "Far aft", "F", "aisle", "F", ""}) +
                                  record({"two", "Row 2", "F", "aisle", "F", ""}) +
                                  record({"1", "Row 1", "F", "aisle", "F", ""})));
  const SeatFileRead r = read("XEVSO_N2.qtz");
  EXPECT_EQ(r.badRow.value_or(""), "30");
  ASSERT_EQ(r.records.size(), 2u);
  EXPECT_EQ(r.records[1].row, 1);
  EXPECT_FALSE(r.cutShort);
}

TEST_F(SeatFiles, ARecordCutShortEndsTheReading) {
  write("XEVSO_N2.qtz", commented(record({"0", "Entry", "LD", "aisle", "RD", ""})) +
                            R"("0x00000000","0x0000","1","Row 1","F","ais)");
  const SeatFileRead r = read("XEVSO_N2.qtz");
  EXPECT_TRUE(r.cutShort);
  EXPECT_EQ(r.records.size(), 1u);
}

TEST_F(SeatFiles, MissingFileIsNotOpened) {
  const SeatFileRead r = read("XEVSO_Nowhere.qtz");
  EXPECT_FALSE(r.opened);
  EXPECT_TRUE(r.records.empty());
}

// A 26-row cabin whose row 12 has no label and whose rows 20 to 25 are
// occupied: every row goes into the file and comes back.
SeatMap twentySixRows() {
  SeatMap map;
  std::vector<SeatRowRecord> layout;
  for (int r = 0; r < kSeatRows; ++r)
    layout.push_back({r, r == 12 ? QString() : QString("Row %1").arg(r), {"F", "aisle", "F", "A"}});
  applyLayout(map, layout);
  for (int r = 0; r < kSeatRows; ++r) {
    map.SeatAssign(1, r) = r % 3 == 0 ? "M" : "";
    map.SeatAssign(3, r) = r % 4 == 0 ? "F" : "X";
    map.SeatAssign(4, r) = QString::number(150 + r);
  }
  map.LayoutLoaded = true;
  return map;
}

TEST_F(SeatFiles, SavedAssignmentsOfEveryRowComeBack) {
  const SeatMap saved = twentySixRows();
  ASSERT_EQ(saved.SeatRowCount, 25);
  write("XEVSD_N2.qtz", seatAssignmentFileText(saved).toUtf8());

  SeatMap loaded;
  const SeatFileRead r = readSeatFile(files, "XEVSD_N2.qtz", files.FileNumber("XEVSD"));
  ASSERT_EQ(r.records.size(), std::size_t(kSeatRows));
  applyAssignments(loaded, r.records);
  for (int row = 0; row < kSeatRows; ++row)
    for (int c = kFirstCabinColumn; c <= kLastCabinColumn; ++c)
      EXPECT_EQ(loaded.SeatAssign(c, row), saved.SeatAssign(c, row)) << "row " << row << " column " << c;
}

TEST(SeatAssignmentFile, QuotesEveryFieldAndSavingTwiceGivesTheSameText) {
  const SeatMap map = twentySixRows();
  const QString text = seatAssignmentFileText(map);
  const QStringList lines = text.split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), kSeatRows);
  EXPECT_EQ(lines[0], R"("0x00000000","0x0000","0","Row 0","M","","F","150")");
  EXPECT_EQ(lines[12], R"("0x00000000","0x0000","12","","M","","F","162")");
  EXPECT_EQ(lines[25], R"("0x00000000","0x0000","25","Row 25","","","X","175")");
  EXPECT_EQ(seatAssignmentFileText(map), text);
}

TEST(SeatMapClearing, AnAircraftChangeClearsEveryRow) {
  SeatMap map = twentySixRows();
  rebuildPictures(map);
  clearForAircraftChange(map);
  for (int r = 0; r < kSeatRows; ++r) {
    EXPECT_TRUE(map.SeatRowLabel[std::size_t(r)].isEmpty()) << r;
    for (int c = 0; c < kSeatColumns; ++c) {
      EXPECT_TRUE(map.SeatCode(c, r).isEmpty()) << r;
      EXPECT_TRUE(map.SeatAssign(c, r).isEmpty()) << r;
      EXPECT_EQ(map.SeatPicture(c, r), "blank") << r;
    }
  }
  EXPECT_FALSE(map.LayoutLoaded);
}

TEST(SeatMapClearing, ClearEmptiesTheOccupantsOfEveryRowAndKeepsTheLayout) {
  SeatMap map = twentySixRows();
  clearAssignments(map);
  rebuildPictures(map);
  for (int r = 0; r < kSeatRows; ++r) {
    EXPECT_EQ(map.SeatPicture(1, r), "FSeat_empty") << r;
    EXPECT_EQ(map.SeatPicture(4, r), "ASeat_empty") << r;
  }
  EXPECT_EQ(map.SeatRowLabel[25], "Row 25");
}

TEST(SeatMapPictures, WithoutSavedAssignmentsAClearedCabinIsAllEmptySeats) {
  SeatMap map = twentySixRows();
  clearForAircraftChange(map);
  std::vector<SeatRowRecord> layout;
  for (int r = 0; r < kSeatRows; ++r) layout.push_back({r, "R", {"F", "aisle", "", "A"}});
  applyLayout(map, layout);
  rebuildPictures(map);
  EXPECT_EQ(map.SeatPicture(1, 22), "FSeat_empty");
  EXPECT_EQ(map.SeatPicture(2, 22), "aisle");
  EXPECT_EQ(map.SeatPicture(3, 22), "blank");
}

}  // namespace
}  // namespace xev
