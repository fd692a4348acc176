// The seat page's map: loaded from the aircraft's files, drawn cell by cell,
// saved when the crew moves on, cleared with CLR and with a change of
// aircraft, and turned into passenger sums; damaged files on the way.
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include "ui/navprofile.h"
#include "weightbalance/weightbalancefeature.h"
#include "weightbalance/wbcalcpage.h"
#include "weightbalance/seatpictures.h"
#include "wbwindow.h"
#include "wbfixture.h"

namespace xev::testing {
namespace {

using wbtest::commented;
using wbtest::record;

class SeatPage : public WbWindow {
 protected:
  SeatMap& map() { return form->st.wb.seats; }
  QString cellFile(int r, int c) { return pax().SeatsGrid->TextMatrix(r, c); }
  bool hasPicture(int r, int c) {
    QTableWidgetItem* it = pax().SeatsGrid->item(r, c);
    return it && it->data(Qt::DecorationRole).canConvert<QPixmap>();
  }
  QString assignmentFile() { return programFile("XEVSD_N202XT.qtz"); }
};

TEST_F(SeatPage, StartUpLeavesTheSeatPageHidden) {
  startOnCabin();
  EXPECT_TRUE(pax().Pax->isHidden());
}

TEST_F(SeatPage, TheDemoCabinDrawsAllTwentySixRowsWithEveryKindOfCell) {
  startOnCabin();
  showSeatPage();
  FlexGrid& g = *pax().SeatsGrid;
  ASSERT_EQ(map().SeatRowCount, 25);
  ASSERT_EQ(g.Rows(), 26);
  ASSERT_EQ(g.Cols(), 5);
  EXPECT_EQ(g.TextMatrix(0, 0), "Entry");
  EXPECT_EQ(g.TextMatrix(25, 0), "Aft Divider");
  QSet<QString> kinds;
  for (int r = 0; r < 26; ++r)
    for (int c = 1; c <= 4; ++c) {
      kinds << map().SeatPicture(c, r);
      // Every cell with a picture name of the set shows its picture.
      EXPECT_EQ(hasPicture(r, c), seatCellPicture(map().SeatPicture(c, r)).has_value()) << r << "," << c;
    }
  for (const char* kind : {"blank", "aisle", "LDiv", "RDiv", "LTable", "RTable", "Stretch_Aft", "Stretch_Fwd",
                           "ASeat_empty", "FSeat_empty", "LSeat_empty", "RSeat_empty", "SSeat_empty"})
    EXPECT_TRUE(kinds.contains(kind)) << kind;
  EXPECT_EQ(g.rowHeight(3), 40);  // 600 twips
  EXPECT_TRUE(pax().SeatNote->text().isEmpty()) << pax().SeatNote->text().toStdString();
}

TEST_F(SeatPage, AGridOfRowCountZeroHasOneRow) {
  startOnCabin();
  showSeatPage();
  map().SeatRowCount = 0;
  pax().CreateLayout();
  EXPECT_EQ(pax().SeatsGrid->Rows(), 1);
}

TEST_F(SeatPage, APassengerOfEnteredWeightShowsTheWeightOnTheEmptySeatOfItsFamily) {
  startOnCabin();
  showSeatPage();
  map().SeatPicture(3, 9) = "LSeat_other";
  map().SeatAssign(3, 9) = "210";
  map().SeatPicture(1, 3) = "FSeat_other";
  map().SeatAssign(1, 3) = "185";
  pax().CreateLayout();
  EXPECT_EQ(cellFile(9, 3), "210 ");
  EXPECT_TRUE(hasPicture(9, 3));
  const QPixmap shown = pax().SeatsGrid->item(9, 3)->data(Qt::DecorationRole).value<QPixmap>();
  EXPECT_EQ(shown.toImage(), QPixmap(programFile("bmp/LSeat_empty.bmp")).toImage());
  // Redrawn after the seat changed kind: its text goes.
  map().SeatPicture(1, 3) = "FSeat_male";
  pax().CreateLayout();
  EXPECT_EQ(cellFile(3, 1), "");
}

TEST_F(SeatPage, ColumnsShareTheGridWidth) {
  startOnCabin();
  showSeatPage();
  FlexGrid& g = *pax().SeatsGrid;
  const SeatColumnWidths w = seatColumnWidths(pixelsToTwips(g.width(), TwipsPerPixelX()));
  EXPECT_NEAR(g.ColWidth(0), w.label, 15);
  for (int c = 1; c <= 4; ++c) EXPECT_NEAR(g.ColWidth(c), w.seat, 15);
}

TEST_F(SeatPage, MissingPicturesLeaveTheirCellsEmptyAndAreNamedOnce) {
  copyDemoAircraft();
  QFile::remove(programFile("bmp/FSeat_empty.bmp"));
  QFile::remove(programFile("bmp/aisle.bmp"));
  start();
  selectAircraft(1);
  showSeatPage();
  EXPECT_FALSE(hasPicture(3, 1));  // forward-facing seat
  EXPECT_FALSE(hasPicture(3, 2));  // aisle
  EXPECT_TRUE(hasPicture(1, 1));   // aft-facing seat
  EXPECT_TRUE(hasPicture(25, 1));  // the drawing went on to the last row
  const QString note = pax().SeatNote->text();
  EXPECT_EQ(note.count("FSeat_empty.bmp"), 1) << note.toStdString();
  EXPECT_EQ(note.count("aisle.bmp"), 1) << note.toStdString();
  EXPECT_TRUE(messages.shown.empty());
  screenshot("seatmap-missing-pictures");
}

// ---- saving and loading the assignments -------------------------------------------

TEST_F(SeatPage, NextSavesEveryRowAndTheyComeBackAfterAnAircraftChange) {
  startOnCabin();
  // Row 12 has no label in this layout.
  QByteArray layout;
  for (int r = 0; r < 26; ++r) layout += record({QString::number(r), r == 12 ? "" : QString("Row %1").arg(r), "F", "aisle", "F", ""});
  write(programFile("XEVSO_N202XT.qtz"), commented(layout));
  showSeatPage();
  map().SeatAssign(1, 11) = "M";
  map().SeatAssign(1, 13) = "F";
  map().SeatAssign(3, 22) = "C";
  map().SeatAssign(1, 25) = "230";
  form->NavButton_Click(13);  // Next
  EXPECT_TRUE(read(assignmentFile()).contains(R"("25","Row 25","230","","","")"));

  selectAircraft(0);
  for (int r = 0; r < 26; ++r) EXPECT_TRUE(map().SeatAssign(1, r).isEmpty()) << r;
  selectAircraft(1);
  showSeatPage();
  EXPECT_EQ(map().SeatPicture(1, 11), "FSeat_male");
  EXPECT_EQ(map().SeatPicture(1, 13), "FSeat_female");
  EXPECT_EQ(map().SeatPicture(3, 22), "FSeat_child");
  EXPECT_EQ(map().SeatPicture(1, 25), "FSeat_other");
  EXPECT_EQ(cellFile(25, 1), "230 ");
}

TEST_F(SeatPage, NextLeavesTheSeatPageAsTheStationPagesExpect) {
  startOnCabin();
  showSeatPage();
  form->NavButton_Click(13);
  // The person stations of the trip are drawn in place of the seat map.
  EXPECT_TRUE(isShown(form->weightBalance->wbCalcPage->WBCalcFrame));
  EXPECT_FALSE(isShown(pax().Pax));
  EXPECT_EQ(form->weightBalance->wbCalcPage->lblStaName[1]->text(), "Pilot");
  EXPECT_EQ(form->st.wb.WBSetupMode, 0);
  EXPECT_EQ(form->st.wb.WBPage, 2);
  EXPECT_EQ(form->st.wb.WBPageLive, 1);
  EXPECT_EQ(form->st.shell.NavCodeString, "A1A3A4A5B1B6B7C1C3");
  EXPECT_EQ(foreColor(form->NavButton[2]), kVbWindowText);
  EXPECT_EQ(sideKeys(), std::vector<VbColor>(6, kVbWindowText));
  EXPECT_TRUE(FileExists(assignmentFile()));
}

TEST_F(SeatPage, AnAircraftChangeEmptiesEveryRowOfTheCabin) {
  // N303XJ without its cabin: nothing of the new aircraft fills the rows.
  copyDemoAircraft();
  QFile::remove(programFile("XEVSO_N303XJ.qtz"));
  QFile::remove(programFile("XEVSA_N303XJ.qtz"));
  start();
  selectAircraft(1);
  showSeatPage();
  for (int r = 0; r < 26; ++r) map().SeatAssign(1, r) = "M";
  selectAircraft(2);
  for (int r = 0; r < 26; ++r) {
    EXPECT_TRUE(map().SeatRowLabel[std::size_t(r)].isEmpty()) << r;
    for (int c = 1; c <= 4; ++c) {
      EXPECT_TRUE(map().SeatAssign(c, r).isEmpty()) << r;
      EXPECT_EQ(map().SeatPicture(c, r), "blank") << r;
    }
  }
}

TEST_F(SeatPage, ClearEmptiesEverySeatAndForgetsTheSavedAssignments) {
  startOnCabin();
  showSeatPage();
  map().SeatAssign(1, 24) = "M";
  map().SeatAssign(4, 25) = "F";
  form->NavButton_Click(13);  // Next saves them
  ASSERT_TRUE(FileExists(assignmentFile()));
  showSeatPage();
  form->NavButton_Click(16);  // CLR
  EXPECT_FALSE(FileExists(assignmentFile()));
  EXPECT_EQ(map().SeatPicture(1, 24), "FSeat_empty");
  EXPECT_TRUE(map().SeatAssign(4, 25).isEmpty());
  EXPECT_EQ(pax().SeatsGrid->Rows(), 26);
}

// ---- damaged and missing files ------------------------------------------------------

struct BadLayoutCase {
  const char* name;
  QByteArray layout;  // "" = no layout file
  const char* note;
};

const BadLayoutCase kBadLayouts[] = {
    {"Row30",
     commented(record({"0", "Entry", "LD", "aisle", "RD", ""}) + record({"30", "Far aft", "F", "aisle", "F", ""})),
     "The seat layout XEVSO_N202XT.qtz has a row \"30\" that is not 0 to 25: the seat map is empty."},
    {"RowNotANumber",
     commented(record({"0", "Entry", "LD", "aisle", "RD", ""}) + record({"Row 1", "Club", "A", "aisle", "A", ""})),
     "The seat layout XEVSO_N202XT.qtz has a row \"Row 1\" that is not 0 to 25: the seat map is empty."},
    {"CutShort", commented(record({"0", "Entry", "LD", "aisle", "RD", ""})) + R"("0x00000000","0x0000","1","Cl)",
     "The seat layout XEVSO_N202XT.qtz is damaged (a row is cut short): the seat map is empty."},
    {"NoRows", commented(""), "The seat layout XEVSO_N202XT.qtz has no rows: the seat map is empty."},
    {"Missing", "", "No seat layout XEVSO_N202XT.qtz was found: the seat map is empty."},
};

class BadLayout : public SeatPage, public ::testing::WithParamInterface<BadLayoutCase> {};

TEST_P(BadLayout, ShowsAnEmptyMapAClearNoteAndLosesNoSavedSeat) {
  const BadLayoutCase& c = GetParam();
  startOnCabin();
  const QByteArray saved = commented(record({"3", "Club 2", "M", "", "F", ""}));
  write(assignmentFile(), saved);
  if (c.layout.isEmpty())
    QFile::remove(programFile("XEVSO_N202XT.qtz"));
  else
    write(programFile("XEVSO_N202XT.qtz"), c.layout);
  showSeatPage();
  EXPECT_EQ(pax().SeatsGrid->Rows(), 0);
  EXPECT_EQ(pax().SeatNote->text(), c.note);
  screenshot(QString("seatmap-bad-layout-%1").arg(c.name));
  form->st.wb.pax.PaxCount = 99;
  form->NavButton_Click(13);  // Next: nothing to save over the saved seats
  EXPECT_EQ(read(assignmentFile()), saved);
  EXPECT_EQ(form->st.wb.pax.PaxCount, 0);  // nothing shown is counted
  EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Layouts, BadLayout, ::testing::ValuesIn(kBadLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// The program writes every row: a row it could not have written is damage,
// and no seat is taken from the file rather than some of its passengers.
TEST_F(SeatPage, DamagedAssignmentsAreNamedAndNoSeatIsTakenFromThem) {
  startOnCabin();
  write(assignmentFile(), commented(record({"3", "Club 2", "M", "", "F", ""}) + record({"40", "x", "M", "", "", ""})));
  showSeatPage();
  EXPECT_EQ(map().SeatPicture(1, 3), "FSeat_empty");
  EXPECT_EQ(pax().SeatNote->text(),
            "The seat assignments XEVSD_N202XT.qtz are damaged (a row \"40\" is not 0 to 25): no seat is taken from "
            "them. Leaving the seat map saves the seats as shown.");
}

// A seat holds what the seat map writes: M, F, C, X, nothing, or a weight
// the seat map would take from the crew (20 to 500 lb). Anything else in one
// seat (a word, a weight no passenger weighs, a number beyond any) makes the
// file damaged, named with what the seat holds, and no seat is taken from
// it: never a passenger of 5 or 99,999 lb, nor a seat read as empty.
TEST_F(SeatPage, ASeatHoldingNoOccupantIsNamedAndNoSeatIsTakenFromTheFile) {
  const struct {
    const char* cell;
    bool taken;
  } cases[] = {{"M", true},      {"X", true},       {"", true},        {"20", true},    {"500", true},
               {"185.5", true},  {"abc", false},    {"5", false},      {"19.9", false}, {"600", false},
               {"99999", false}, {"1e400", false},  {"-180", false},   {"m", false},    {"180 lb", false}};
  startOnCabin();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    write(assignmentFile(), commented(record({"3", "Club 2", "F", "", c.cell, ""})));
    showSeatPage();
    if (c.taken) {
      EXPECT_EQ(pax().SeatNote->text(), "");
      EXPECT_EQ(map().SeatAssign(3, 3), c.cell);
      EXPECT_EQ(map().SeatAssign(1, 3), "F");
    } else {
      EXPECT_EQ(pax().SeatNote->text(),
                QString("The seat assignments XEVSD_N202XT.qtz are damaged (a seat of row 3 holds \"%1\", no occupant "
                        "(M, F, C, X, empty, or a weight from 20 to 500 lb)): no seat is taken from them. Leaving the "
                        "seat map saves the seats as shown.")
                    .arg(c.cell));
      for (int col = 1; col <= 4; ++col) EXPECT_EQ(map().SeatAssign(col, 3), "") << col;
      EXPECT_EQ(map().SeatPicture(1, 3), "FSeat_empty");
    }
  }
}

// ---- passenger sums ------------------------------------------------------------------

TEST_F(SeatPage, AFullCabinOfMenOnTheDemoAircraftMatchesTheHandComputation) {
  startOnCabin();
  showSeatPage();
  for (int r = 0; r < 26; ++r)
    for (int c = 1; c <= 4; ++c) map().SeatAssign(c, r) = "M";
  rebuildPictures(map());
  form->Button1320_Click();  // the main menu's W&B key computes the sums
  // 38 seats of N202XT, winter male weight 205 lb. Their arms (row r at
  // 150 + 20 r inches, row 9 at 330.5) by row: 1: 2 x 170, 3: 2 x 210,
  // 4: 3 x 230, 5: 250, 6: 270, 7: 3 x 290, 8: 3 x 310, 9: 2 x 330.5,
  // 10: 3 x 350, 11: 3 x 370, 13: 410, 14: 430, 15..22: 450 + ... + 590,
  // 23: 2 x 610, 24: 3 x 630 -- together 14,701 inches.
  const PaxSums& s = form->st.wb.pax;
  EXPECT_EQ(s.PaxCount, 38);
  EXPECT_EQ(s.StdWeightPaxFlag, 1);
  EXPECT_FLOAT_EQ(s.PaxWeight, 38 * 205.0f);
  EXPECT_FLOAT_EQ(s.PaxMoment, 14701 * 205.0f);
  EXPECT_FLOAT_EQ(s.RemovedSeatWeight, 0);
  EXPECT_EQ(pax().SeatsGrid->toolTip(), "Total pax count = 38");
  EXPECT_EQ(form->NavButton[kNavKeyTest]->text(), "CLR");
}

TEST_F(SeatPage, RemovedSeatsOfTheDemoAircraftCountTheirWeightAndMoment) {
  startOnCabin();
  showSeatPage();
  map().SeatAssign(4, 4) = "X";
  map().SeatAssign(4, 24) = "X";
  rebuildPictures(map());
  pax().CalculatePaxMnt();
  const PaxSums& s = form->st.wb.pax;
  EXPECT_EQ(s.PaxCount, 0);
  EXPECT_FLOAT_EQ(s.RemovedSeatWeight, 32 + 28);
  EXPECT_FLOAT_EQ(s.RemovedSeatMoment, 230 * 32 + 630 * 28);
}

TEST_F(SeatPage, WithoutRemovableSeatWeightsRemovedSeatsCountZeroAndThePageSaysSo) {
  copyDemoAircraft();
  QFile::remove(programFile("XEVXW_N202XT.qtz"));
  start();
  selectAircraft(1);
  showSeatPage();
  map().SeatAssign(4, 4) = "X";
  rebuildPictures(map());
  pax().CalculatePaxMnt();
  EXPECT_FLOAT_EQ(form->st.wb.pax.RemovedSeatWeight, 0);
  EXPECT_EQ(pax().SeatNote->text(), "No removable-seat weights (XEVXW_N202XT.qtz): a seat taken out counts 0 lb.");
}

TEST_F(SeatPage, AnAircraftWithoutSeatArmsHasNobodyAboard) {
  copyDemoAircraft();
  QFile::remove(programFile("XEVSA_N101XJ.qtz"));
  start();  // N101XJ, its seat arms taken away: no seat map
  map().SeatPicture(1, 0) = "ASeat_male";  // whatever the map holds
  form->Button1320_Click();
  EXPECT_EQ(form->st.wb.pax.PaxCount, 0);
  EXPECT_FLOAT_EQ(form->st.wb.pax.PaxWeight, 0);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "No seat map for this aircraft: XEVSA_N101XJ.qtz is missing");
}

// An arm no number holds: the W&B key names the file and opens nothing, and
// the sums made on the seat page count nobody, with the page's note.
TEST_F(SeatPage, ADamagedSeatArmFileOpensNoWeightAndBalance) {
  copyDemoAircraft();
  QByteArray arms = read(programFile("XEVSA_N202XT.qtz"));
  arms += "\"0x00000000\",\"0x0000\",\"7\",\"Row 7\",\"1.#INF\",\"300\",\"300\",\"300\"\r\n";
  write(programFile("XEVSA_N202XT.qtz"), arms);
  start();
  selectAircraft(1);
  map().SeatPicture(1, 3) = "FSeat_male";
  map().SeatAssign(1, 3) = "M";
  messages.shown.clear();
  QTest::mouseClick(form->Button1320, Qt::LeftButton);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            "The seat file XEVSA_N202XT.qtz is damaged: row 7, cabin column 1 holds \"1.#INF\", a number no value "
            "can hold. "
            "The weight and balance cannot be computed.");
  EXPECT_TRUE(pax().Pax->isHidden());
  EXPECT_EQ(form->st.wb.pax.PaxCount, 0);
  EXPECT_FLOAT_EQ(form->st.wb.pax.PaxMoment, 0);
  EXPECT_TRUE(pax().SeatNote->text().startsWith("The seat file XEVSA_N202XT.qtz is damaged"));
}

TEST_F(SeatPage, AClickOnASeatColumnHandsTheCellToTheSeatChange) {
  startOnCabin();
  showSeatPage();
  // Male is ticked: the seat clicked takes a man, the row label nothing.
  FlexGrid& g = *pax().SeatsGrid;
  g.setTopRow(0);
  const QRect seat = g.visualItemRect(g.item(3, 3));
  QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, seat.center());
  const QRect label = g.visualItemRect(g.item(3, 0));
  QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, label.center());
  EXPECT_EQ(map().SeatPicture(3, 3), "FSeat_male");
  EXPECT_EQ(map().SeatAssign(3, 3), "M");
  EXPECT_EQ(map().SeatRowLabel[3], "Club 2");
  EXPECT_EQ(form->st.wb.pax.PaxCount, 1);
}

// ---- the look of the page ---------------------------------------------------------

TEST_F(SeatPage, ScreenshotWithEveryKindOfCellAndTheSideKeysLit) {
  startOnCabin();
  const char* occupants[] = {"M", "F", "C", "X", "185", ""};
  for (int r = 0; r < 26; ++r)
    for (int c = 1; c <= 4; ++c) map().SeatAssign(c, r) = occupants[(r + c) % 6];
  write(assignmentFile(), seatAssignmentFileText(map()).toUtf8());
  showSeatPage();
  pax().SetLeftButton(5);
  QTest::keyClicks(pax().ActualWgt, "185");
  pax().SeatsGrid->setTopRow(0);
  const QRect page = pax().Pax->geometry();
  EXPECT_TRUE(form->rect().contains(page));
  for (QWidget* w : std::initializer_list<QWidget*>{pax().SeatsGrid, pax().MalePax, pax().OtherPax, pax().ActualWgt,
                                                    pax().Summer, pax().SeatNote})
    EXPECT_TRUE(pax().Pax->rect().contains(w->geometry())) << w->objectName().toStdString();
  screenshot("seatmap");
  pax().SeatsGrid->setTopRow(14);
  screenshot("seatmap-aft");
}

}  // namespace
}  // namespace xev::testing
