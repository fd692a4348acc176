// The risk pages in the window: the trip-entry page and its keys, the FRAT
// page Next builds (grid, pictures, layout beside the window or docked,
// keys, score), the report page behind the settings password, and the
// errors a crew meets with missing or misnamed questionnaires.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "datafiles/settingspassword.h"
#include "platform/twips.h"
#include "risk/answerpictures.h"
#include "riskshell.h"
#include "app/passwordpromptpage.h"

namespace xev {
namespace {

using testing::DefLine;

// RiskPages adds nothing to RiskShell; it serves as the common base that the parameterised suites
// below derive from.
class RiskPages : public testing::RiskShell {};

// The DefLine fields run in this order: number, code, text, yes points, no points, radio marker,
// typed flag, formula, help. The set covers a heading, a tick line, a typed line ("Y"), two radio
// lines of the same group, a computed line with formula "3:3", and a "T" line with no typed flag.
const std::vector<DefLine> kEightLines = {
    {"1", "G", "Crew"},
    {"2", "Q", "Captain new in type", "5", "0", "", "", "", "Fewer than 100 hours."},
    {"3", "T", "Duty hours", "16", "0", "", "Y"},
    {"4", "R1", "VFR", "0", "0", "R"},
    {"5", "R1", "IFR", "4", "0", "R"},
    {"6", "C1", "Duty left", "0", "0", "", "", "3:3"},
    {"7", "Q", "Night", "2", "0"},
    {"8", "T", "Untyped value line", "1", "0"},
};

TEST_F(RiskPages, RiskAssessOpensTheTripPageWithMainAndNext) {
  // According to the test name, the trip page comes up with only keys 0 and 13 lit (Main and
  // Next). Key 15 is captioned "Make Default" for the default questionnaire name.
  form->RiskButton_Click();
  EXPECT_TRUE(isShown(trip().Risk));
  EXPECT_FALSE(isShown(form->NewFirstFrame));
  EXPECT_EQ(litKeys(), (std::vector<int>{0, 13}));
  EXPECT_EQ(form->NavButton[15]->text(), "Make Default");
  EXPECT_EQ(frat().Command12[kFratPrint]->text(), "Print");
  for (int i = 0; i < kTripFieldCount; ++i) EXPECT_TRUE(isShown(trip().Text9[std::size_t(i)])) << i;
}

struct NameCase {
  // fratName is the questionnaire name that gets set; the two flags are what that name is expected
  // to give.
  const char* name;
  QString fratName;
  bool reportKey;      // the Risk Report key is offered on the trip page
  bool centralReload;  // a leg's central answers would be merged
};

class QuestionnaireName : public RiskPages, public ::testing::WithParamInterface<NameCase> {};

// The key test ignores case, the central reload does not.
TEST_P(QuestionnaireName, DecidesTheReportKeyAndTheCentralReload) {
  // From the cases: the report key takes case-insensitive "FRAT" as the default, so only
  // "AcmeFRAT" lights it. The central reload compares exactly, so only "FRAT" turns it off.
  form->st.settings.FRATName = GetParam().fratName;
  online = true;
  form->RiskButton_Click();
  EXPECT_EQ(keyLit(15), GetParam().reportKey);
  EXPECT_EQ(form->NavButton[15]->text() == "Risk Report", GetParam().reportKey);
  enterTrip("T1", "1");
  EXPECT_EQ(frat().wantsCentralAnswers(), GetParam().centralReload);
}

INSTANTIATE_TEST_SUITE_P(Names, QuestionnaireName,
                         ::testing::Values(NameCase{"Default", "FRAT", false, false},
                                           NameCase{"LowerCase", "frat", false, true},
                                           NameCase{"MixedCase", "Frat", false, true},
                                           NameCase{"Company", "AcmeFRAT", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The reload needs all three: a company questionnaire, the network (online), and a non-empty leg
// number. Dropping any one of them turns it off.
TEST_F(RiskPages, CentralReloadNeedsTripLegAndTheNetwork) {
  form->st.settings.FRATName = "AcmeFRAT";
  form->RiskButton_Click();
  enterTrip("T1", "1");
  online = false;
  EXPECT_FALSE(frat().wantsCentralAnswers());
  online = true;
  EXPECT_TRUE(frat().wantsCentralAnswers());
  enterTrip("T1", "");
  EXPECT_FALSE(frat().wantsCentralAnswers());
}

// Only a..z are upper-cased; digits, "-" and "/" stay as typed, and so does "ä".
TEST_F(RiskPages, LettersTypedIntoTheTripBoxesAreUpperCased) {
  form->RiskButton_Click();
  QLineEdit* box = trip().Text9[kDeparture];
  box->setFocus();
  QTest::keyClicks(box, "kden-1/");
  // The key is sent together with its text so that the box receives "ä" as typed input.
  QTest::sendKeyEvent(QTest::Press, box, Qt::Key_Adiaeresis, QString::fromUtf8("ä"), Qt::NoModifier);
  EXPECT_EQ(box->text(), QString::fromUtf8("KDEN-1/ä"));  // a..z only
}

// A control character typed or pasted into a trip box is refused there:
// the leg's file name and its rows on the server never hold one.
struct TripEntryCase {
  // pasted is the clipboard text; kept is the expected box text after pasting into "T1".
  const char* name;
  QString pasted;
  QString kept;  // the box's text after the paste into "T1"
};
class TripEntry : public RiskPages, public ::testing::WithParamInterface<TripEntryCase> {};

// The check runs for every trip box. Any pasted control character (NUL, tab, ESC, line break)
// refuses the whole paste, so the box keeps "T1" rather than a cleaned copy. Text without control
// characters is appended: "T1" plus "2-X" gives "T12-X".
TEST_P(TripEntry, PastedTextWithAControlCharacterIsRefused) {
  form->RiskButton_Click();
  for (QLineEdit* box : trip().Text9) {
    box->setText("T1");
    box->setFocus();
    // Puts the cursor at the end without selecting anything, so the paste appends instead of
    // replacing "T1".
    box->end(false);
    QApplication::clipboard()->setText(GetParam().pasted);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), GetParam().kept) << box->objectName().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TripEntry,
    ::testing::Values(TripEntryCase{"Nul", QStringLiteral("2") + QChar(0) + QStringLiteral("X"), "T1"},
                      TripEntryCase{"Tab", "2\tX", "T1"}, TripEntryCase{"Escape", "2\x1b", "T1"},
                      TripEntryCase{"LineBreak", "2\nX", "T1"}, TripEntryCase{"Plain", "2-X", "T12-X"},
                      TripEntryCase{"Quote", "2'X", "T12'X"}),
    [](const auto& info) { return std::string(info.param.name); });

// Building the FRAT page lights Save and Send, and the page's own Save and Send buttons are
// enabled as well.
TEST_F(RiskPages, NextBuildsTheFratPageBesideTheTripPage) {
  writeQuestionnaire(kEightLines);
  writeApprovals();
  buildLeg("T1", "2");
  EXPECT_TRUE(isShown(frat().FRATFrame));
  EXPECT_TRUE(isShown(trip().Risk));  // beside it, not instead of it
  EXPECT_TRUE(messages.shown.empty()) << message().toStdString();
  EXPECT_EQ(litKeys(), (std::vector<int>{0, 6, 9, 14}));  // Main, Save, Print, Send
  EXPECT_EQ(form->NavButton[14]->text(), "Send");
  EXPECT_TRUE(frat().Command12[kFratSave]->isEnabled());
  EXPECT_TRUE(frat().Command12[kFratSend]->isEnabled());
}

// With no leg number there is nothing to file under, so Save and Send are off both on the keys and
// on the page, while key 14 keeps its "Send" caption.
TEST_F(RiskPages, WithoutALegNumberOnlyMainAndPrintAreLit) {
  writeQuestionnaire(kEightLines);
  writeApprovals();
  buildLeg("T1", "");
  EXPECT_EQ(litKeys(), (std::vector<int>{0, 9}));
  EXPECT_EQ(form->NavButton[14]->text(), "Send");
  EXPECT_FALSE(frat().Command12[kFratSave]->isEnabled());
  EXPECT_FALSE(frat().Command12[kFratSend]->isEnabled());
}

// The grid has 15 rows: the fixed header plus rows 1 to 14. Rows 9 to 14 are beyond the eight
// lines and have neither text nor a picture in either column.
TEST_F(RiskPages, AnEightLineQuestionnaireLeavesTheLaterRowsBlank) {
  writeQuestionnaire(kEightLines);
  writeApprovals();
  buildLeg("T1", "2");
  FlexGrid& g = grid();
  ASSERT_EQ(g.Rows(), 15);
  ASSERT_EQ(g.Cols(), 2);
  EXPECT_EQ(g.FixedRows(), 1);
  EXPECT_EQ(g.TextMatrix(0, 0), "F.R.A.T.");
  EXPECT_EQ(g.TextMatrix(0, 1), "Check if true");
  EXPECT_EQ(g.TextMatrix(2, 0), "Captain new in type");
  for (int r = 9; r <= 14; ++r) {
    g.setRow(r);
    for (int c = 0; c < 2; ++c) {
      g.setCol(c);
      EXPECT_TRUE(g.TextMatrix(r, c).isEmpty()) << r << "," << c;
      EXPECT_TRUE(g.CellPicture().isNull()) << r << "," << c;
    }
  }
}

// A heading row ("G") is drawn in kVbActiveBorder with black text. Headings and computed lines
// have no answer text and no picture.
TEST_F(RiskPages, HeadingsAndComputedLinesHaveNoAnswerCell) {
  writeQuestionnaire(kEightLines);
  writeApprovals();
  buildLeg("T1", "2");
  FlexGrid& g = grid();
  g.setRow(1);
  g.setCol(0);
  EXPECT_EQ(g.TextMatrix(1, 0), "Crew");
  EXPECT_EQ(g.CellBackColor(), kVbActiveBorder);
  EXPECT_EQ(g.CellForeColor(), RGB(0, 0, 0));
  for (int r : {1, 6}) {
    g.setRow(r);
    g.setCol(1);
    EXPECT_TRUE(g.TextMatrix(r, 1).isEmpty()) << r;
    EXPECT_TRUE(g.CellPicture().isNull()) << r;
  }
  EXPECT_TRUE(g.TextMatrix(6, 0).isEmpty());  // a computed line shows nothing at all
}

// "Q" lines and the "T" line without a typed flag show the unchecked tick picture. Both "R1" lines
// show the empty radio picture. The typed line has no picture, and its centred cell holds the
// value.
TEST_F(RiskPages, AnswerCellsShowTickRadioOrTypedValueCentred) {
  writeQuestionnaire(kEightLines);
  writeApprovals();
  buildLeg("T1", "2");
  FlexGrid& g = grid();
  const QPixmap unchecked = answerPictureImage(dir.path(), AnswerPicture::UnChecked);
  const QPixmap unradio = answerPictureImage(dir.path(), AnswerPicture::UnRadio);
  struct Expect {
    int row;
    const QPixmap* picture;
  };
  for (Expect e : {Expect{2, &unchecked}, Expect{4, &unradio}, Expect{5, &unradio}, Expect{8, &unchecked}}) {
    g.setRow(e.row);
    g.setCol(1);
    EXPECT_EQ(g.CellPicture().toImage(), e.picture->toImage()) << e.row;
    EXPECT_EQ(g.CellPictureAlignment(), Qt::AlignCenter);
  }
  g.setRow(3);  // typed: its value, no picture
  EXPECT_TRUE(g.CellPicture().isNull());
  EXPECT_EQ(g.CellAlignment(), Qt::AlignCenter);
}

TEST_F(RiskPages, LinesBeyondTheGridAddRowsThatStay) {
  writeQuestionnaire({{"1", "Q", "first"}, {"18", "Q", "eighteenth"}, {"17", "Q", "seventeenth"}});
  writeApprovals();
  buildLeg("T1", "2");
  EXPECT_EQ(grid().Rows(), 19);
  EXPECT_EQ(grid().TextMatrix(18, 0), "eighteenth");
  writeQuestionnaire({{"1", "Q", "first"}});
  form->RiskButton_Click();
  form->NavButton_Click(testing::kNextKey);
  EXPECT_EQ(grid().Rows(), 19);  // rows are never removed
  EXPECT_TRUE(grid().TextMatrix(18, 0).isEmpty());
}

// Pixels are turned into twips at 15 per pixel. For example, a 360-pixel-high grid is 5400 twips,
// so each row is 450 twips. The columns split the width less 340 twips as 82% and 18%. The
// tolerance of 15 twips is one pixel.
TEST_F(RiskPages, RowsFillATwelfthOfTheGridAndColumnsItsWidth) {
  writeQuestionnaire(kEightLines);
  writeApprovals();
  buildLeg("T1", "2");
  FlexGrid& g = grid();
  const double heightTwips = g.height() * 15.0, widthTwips = g.width() * 15.0;
  EXPECT_NEAR(g.RowHeight(0), heightTwips / 12, 15);
  EXPECT_NEAR(g.RowHeight(5), heightTwips / 12, 15);
  EXPECT_NEAR(g.ColWidth(0), (widthTwips - 340) * 0.82, 15);
  EXPECT_NEAR(g.ColWidth(1), (widthTwips - 340) * 0.18, 15);
}

// Not docked, the window takes the full 1400 pixels. The page starts 100 twips to the right of
// NormalWidth and fills the rest of the screen width. The grid takes half the page, the score sits
// 100 twips to its right, and the page buttons are hidden.
TEST_F(RiskPages, ThePageStandsBesideTheNormalWindow) {
  form->st.layout.ScreenPixX = 1400;
  writeQuestionnaire(kEightLines);
  writeApprovals();
  buildLeg("T1", "2");
  const Single normal = form->st.layout.NormalWidth;
  EXPECT_EQ(form->width(), 1400);
  QFrame* page = frat().FRATFrame;
  EXPECT_EQ(page->x(), twipsToPixels(normal + 100, 15));
  EXPECT_EQ(page->y(), 0);
  EXPECT_EQ(page->width(), twipsToPixels(1400 * 15 - normal - 100, 15));
  EXPECT_EQ(page->height(), form->ClientArea->height());  // below the menu bar
  EXPECT_NEAR(grid().width(), page->width() / 2, 1);
  EXPECT_NEAR(frat().RiskScore->x(), grid().x() + grid().width() + twipsToPixels(100, 15), 1);
  for (QPushButton* b : frat().Command12) EXPECT_TRUE(b->isHidden());
  saveShot("frat_beside.png");
}

// Docked, the page starts at x 0 and spans the screen less 100 twips. Its own buttons are shown 50
// twips below the grid: button 0 is "Save" and button 3 is "Close".
TEST_F(RiskPages, DockedThePageCoversTheWindowWithItsOwnButtons) {
  form->st.layout.ScreenPixX = 1024;
  form->st.settings.DockingOn = 1;
  writeQuestionnaire(kEightLines);
  writeApprovals();
  buildLeg("T1", "2");
  QFrame* page = frat().FRATFrame;
  EXPECT_EQ(page->x(), 0);
  EXPECT_EQ(page->width(), twipsToPixels(1024 * 15 - 100, 15));
  for (QPushButton* b : frat().Command12) {
    EXPECT_FALSE(b->isHidden());
    EXPECT_EQ(b->y(), grid().y() + grid().height() + twipsToPixels(50, 15));
  }
  EXPECT_EQ(frat().Command12[0]->text(), "Save");
  EXPECT_EQ(frat().Command12[3]->text(), "Close");
  saveShot("frat_docked.png");
}

// Every label is white and sits above its box. The trip and leg boxes share one row, which lies
// above the departure box.
TEST_F(RiskPages, TheTripPageLooksRight) {
  form->RiskButton_Click();
  enterTrip("T1044", "2", "KDEN", "KASE", "KGJT");
  saveShot("trip_entry.png");
  for (int i = 0; i < kTripFieldCount; ++i) {
    EXPECT_EQ(foreColor(trip().TripLabel[std::size_t(i)]), RGB(255, 255, 255));
    EXPECT_LT(trip().TripLabel[std::size_t(i)]->y(), trip().Text9[std::size_t(i)]->y());
  }
  EXPECT_EQ(trip().TripLabel[kTripNumber]->text(), "Trip Number");
  EXPECT_EQ(trip().TripLabel[kAlternate]->text(), "Alternate");
  EXPECT_EQ(trip().Text9[kTripNumber]->y(), trip().Text9[kLegNumber]->y());
  EXPECT_LT(trip().Text9[kTripNumber]->y(), trip().Text9[kDeparture]->y());
}

// Changing a trip box after the build hides the FRAT page, restores the normal width and brings
// the trip page's keys back.
TEST_F(RiskPages, EditingATripFieldTakesTheFratPageAway) {
  writeQuestionnaire(kEightLines);
  writeApprovals();
  buildLeg("T1", "2");
  ASSERT_TRUE(isShown(frat().FRATFrame));
  line(2).FRATAnswer = "1";
  trip().Text9[kLegNumber]->setText("3");
  EXPECT_FALSE(isShown(frat().FRATFrame));
  EXPECT_TRUE(isShown(trip().Risk));
  EXPECT_EQ(form->windowWidthTwips(), form->st.layout.NormalWidth);
  EXPECT_EQ(litKeys(), (std::vector<int>{0, 13}));
  EXPECT_EQ(line(2).FRATAnswer, "1");  // kept until the next build clears it
  // With the page away, editing changes nothing more.
  form->SetNavButton("A1");
  trip().Text9[kLegNumber]->setText("4");
  EXPECT_EQ(litKeys(), (std::vector<int>{0}));
}

TEST_F(RiskPages, TheScoreAndItsApprovalStandSideBySide) {
  writeQuestionnaire(kEightLines);
  writeApprovals();
  buildLeg("T1", "2");
  EXPECT_EQ(frat().RiskScore->text(), "Pending");  // the duty hours not yet typed
  line(3).FRATAnswer = "8";
  frat().RiskCalc();
  EXPECT_EQ(frat().RiskScore->text(), "10");  // no duty hours left: 10 points
  EXPECT_EQ(frat().RiskApproval->text(), "Call the duty manager");
  EXPECT_EQ(form->st.risk.RiskMailTo, "duty@example.com");
  EXPECT_EQ(frat().RiskApproval->x(), frat().RiskScore->x() + frat().RiskScore->width());
  EXPECT_TRUE(frat().RiskScore->isReadOnly());
}

// The first build scores 12, since the lone line gives 12 points whether it is answered or not.
// The rebuild without the file must show one message, titled "Risk Assessment", that names the
// file without a path, and must reset the score to Pending instead of showing the 12.
TEST_F(RiskPages, AMissingQuestionnaireSaysSoAndShowsNoEarlierScore) {
  writeQuestionnaire({{"1", "Q", "a", "12", "12"}});
  writeApprovals();
  buildLeg("T1", "1");
  ASSERT_EQ(frat().RiskScore->text(), "12");
  ASSERT_EQ(frat().RiskApproval->text(), "Call the duty manager");
  QFile::remove(dir.filePath("FRAT.qtz"));
  form->RiskButton_Click();
  form->NavButton_Click(testing::kNextKey);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(message(),
            "The risk questionnaire \"FRAT.qtz\" could not be read from the data folder. The leg cannot be assessed.");
  EXPECT_EQ(messages.shown[0].title, "Risk Assessment");
  EXPECT_EQ(frat().RiskScore->text(), "Pending");
  EXPECT_EQ(frat().RiskApproval->text(), "Pending");
  EXPECT_TRUE(form->st.risk.RiskMailTo.isEmpty());
  // A click or a key on the empty grid scores no leg of no line: never a
  // total of 0, approved.
  for (int col : {0, 1}) {
    grid().setRow(1);
    grid().setCol(col);
    frat().FRATGrid_Click();
    frat().FRATGrid_KeyPress('1');
    EXPECT_EQ(frat().RiskScore->text(), "Pending") << col;
    EXPECT_EQ(frat().RiskApproval->text(), "Pending") << col;
    EXPECT_TRUE(form->st.risk.RiskMailTo.isEmpty()) << col;
  }
}

TEST_F(RiskPages, ADamagedQuestionnaireKeepsItsFirstLinesAndSaysWhere) {
  testing::writeDataFile(dir.path(), "FRAT.qtz",
                         {testing::recordLine({"1", "Q", "first", "3", "1"}), R"("0x00000000","0x0000",2,"Q")"});
  writeApprovals();
  buildLeg("T1", "1");
  EXPECT_EQ(grid().TextMatrix(1, 0), "first");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(message(), "The risk questionnaire \"" + dir.path() + "/FRAT.qtz\" is damaged: the lines after line 1 are "
                                                                  "missing. No score is given: the assessment stays "
                                                                  "Pending.");
  // The lines that read are answered, but no total is made of them.
  EXPECT_EQ(frat().RiskScore->text(), "Pending");
  EXPECT_EQ(frat().RiskApproval->text(), "Pending");
}

// A name that climbs out of the folder is refused with a message before any page is shown.
TEST_F(RiskPages, AQuestionnaireNameThatIsNoFileNameIsRefused) {
  form->st.settings.FRATName = "../FRAT";
  writeQuestionnaire(kEightLines);
  buildLeg("T1", "1");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(message().startsWith("The risk questionnaire name \"../FRAT\" cannot name a file")) << message().toStdString();
  EXPECT_FALSE(isShown(frat().FRATFrame));
}

// The missing "C4" table is reported once per build: repeated RiskCalc calls add no message, and
// only a new build through Next reports it again, making two messages.
TEST_F(RiskPages, AMissingTableIsReportedOncePerBuild) {
  writeQuestionnaire({{"1", "C4", "computed", "0", "0", "", "", "2:3"}, {"2", "T", "typed", "9", "0", "", "Y"}});
  writeApprovals();
  buildLeg("T1", "1");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(message(), "The risk table \"C4.qtz\" is missing or damaged in the data folder: no score is given and the "
                       "assessment stays Pending.");
  frat().RiskCalc();
  frat().RiskCalc();
  EXPECT_EQ(messages.shown.size(), 1u);
  form->RiskButton_Click();
  form->NavButton_Click(testing::kNextKey);
  EXPECT_EQ(messages.shown.size(), 2u);
}

// The only range is 0 to 4. Unanswered, the score is 0 and gives "Go". Answered, the line's 5
// points fall in no range, so the approval becomes Pending and no recipient is set.
TEST_F(RiskPages, AScoreInNoRangeIsPendingWithNoRecipient) {
  writeQuestionnaire({{"1", "Q", "a", "5", "0"}});
  testing::writeDataFile(dir.path(), "FRATResult.qtz", {testing::approvalRecord("0", "4", "Go", "ops@example.com")});
  buildLeg("T1", "1");
  EXPECT_EQ(frat().RiskApproval->text(), "Go");
  line(1).FRATAnswer = "1";
  frat().RiskCalc();
  EXPECT_EQ(frat().RiskScore->text(), "5");
  EXPECT_EQ(frat().RiskApproval->text(), "Pending");
  EXPECT_TRUE(form->st.risk.RiskMailTo.isEmpty());
}

struct WeatherCase {
  const char* name;
  QString dep, dest, alt;
  bool online;
};

class RouteWeatherHidden : public RiskPages, public ::testing::WithParamInterface<WeatherCase> {};

// Without a departure or destination, or when offline, the weather browser stays hidden and no
// weather pane is created.
TEST_P(RouteWeatherHidden, WithoutARouteOrOffline) {
  writeQuestionnaire(kEightLines);
  writeApprovals();
  online = GetParam().online;
  buildLeg("T1", "1", GetParam().dep, GetParam().dest, GetParam().alt);
  EXPECT_TRUE(frat().WebBrowser5->isHidden());
  EXPECT_EQ(frat().weatherPane(), nullptr);  // no browser made for nothing
}

INSTANTIATE_TEST_SUITE_P(Routes, RouteWeatherHidden,
                         ::testing::Values(WeatherCase{"OnlyAnAlternate", "", "", "KGJT", true},
                                           WeatherCase{"NoAirports", "", "", "", true},
                                           WeatherCase{"Offline", "KDEN", "KASE", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// No portal is set up here, so even a route while online shows no weather.
TEST_F(RiskPages, WithoutAConfiguredPortalThereIsNoWeather) {
  writeQuestionnaire(kEightLines);
  online = true;
  buildLeg("T1", "1", "KDEN", "KASE");
  EXPECT_TRUE(frat().WebBrowser5->isHidden());
  EXPECT_EQ(frat().weatherPane(), nullptr);
}

// Asking for weather fills the portal account with its defaults (user "PILOT") even though the
// "ftp" address is refused and no browser is made.
TEST_F(RiskPages, ThePortalAccountTakesItsDefaultsWhenTheWeatherIsAsked) {
  writeQuestionnaire(kEightLines);
  setPortal("ftp://nowhere", "7");  // refused: no browser is made
  online = true;
  buildLeg("T1", "1", "KDEN");
  EXPECT_EQ(form->st.settings.PortalUser, "PILOT");
  EXPECT_EQ(form->st.settings.PortalPW, "7");
  EXPECT_TRUE(frat().WebBrowser5->isHidden());
}

// Once the page is built, Next is no longer lit.
TEST_F(RiskPages, NextIsInertOnceThePageIsBuilt) {
  writeQuestionnaire(kEightLines);
  writeApprovals();
  buildLeg("T1", "1");
  EXPECT_FALSE(keyLit(testing::kNextKey));
}

// Close is one of the page's own buttons, so docking is turned on to show it. Closing also
// restores the normal window width.
TEST_F(RiskPages, CloseReturnsToTheMainMenu) {
  form->st.settings.DockingOn = 1;
  writeQuestionnaire(kEightLines);
  writeApprovals();
  buildLeg("T1", "1");
  frat().Command12[kFratClose]->click();
  EXPECT_TRUE(isShown(form->NewFirstFrame));
  EXPECT_FALSE(isShown(frat().FRATFrame));
  EXPECT_EQ(form->windowWidthTwips(), form->st.layout.NormalWidth);
}

// ---- the report page --------------------------------------------------------------

TEST_F(RiskPages, RiskReportOpensTheReportPageAndTheThirdButtonExports) {
  // Key 15 opens the reports only with a company questionnaire name. While the reports page is up,
  // PendingPage is 21, key 15 reads "Make Default" and the print button reads "Export". Returning
  // to the trip page turns the button back to "Print".
  form->st.settings.FRATName = "AcmeFRAT";
  form->RiskButton_Click();
  form->NavButton_Click(15);  // captioned "Risk Report"
  EXPECT_TRUE(isShown(form->risk.reportsPage->RiskReports));
  EXPECT_FALSE(isShown(trip().Risk));
  EXPECT_EQ(form->st.shell.PendingPage, 21);
  EXPECT_EQ(form->NavButton[15]->text(), "Make Default");
  EXPECT_EQ(litKeys(), (std::vector<int>{0, 13}));
  EXPECT_EQ(frat().Command12[kFratPrint]->text(), "Export");
  form->RiskButton_Click();  // the trip page again: the button prints
  EXPECT_EQ(frat().Command12[kFratPrint]->text(), "Print");
}

TEST_F(RiskPages, RiskReportWaitsForTheSettingsPassword) {
  // With a stored password hash, RiskReport first shows the password page, disables the main frame
  // and leaves only key 0 lit. The print button becomes "Export" only after the right password.
  form->st.settings.settingsPasswordStored = hashSettingsPassword("chief");
  form->RiskReport();
  EXPECT_TRUE(isShown(form->passwordPage->PasswordFrame));
  EXPECT_FALSE(form->NewFirstFrame->isEnabled());
  EXPECT_EQ(litKeys(), (std::vector<int>{0}));
  EXPECT_EQ(frat().Command12[kFratPrint]->text(), "Print");
  form->passwordPage->Text4->setText("chief");
  form->passwordPage->Command3_Click();
  EXPECT_TRUE(isShown(form->risk.reportsPage->RiskReports));
  EXPECT_FALSE(isShown(form->passwordPage->PasswordFrame));
  EXPECT_EQ(litKeys(), (std::vector<int>{0, 13}));
  EXPECT_EQ(frat().Command12[kFratPrint]->text(), "Export");
}

// A wrong password says so and puts the reports page away: the main menu is
// back with its own keys.
TEST_F(RiskPages, AWrongPasswordKeepsTheReportsClosed) {
  // After a wrong password a single message says so, the main menu comes back with only key 16
  // lit, and the print button keeps "Print".
  form->st.settings.settingsPasswordStored = hashSettingsPassword("chief");
  form->RiskReport();
  form->passwordPage->Text4->setText("guess");
  form->passwordPage->Command3_Click();
  EXPECT_EQ(frat().Command12[kFratPrint]->text(), "Print");
  EXPECT_FALSE(isShown(form->risk.reportsPage->RiskReports));
  EXPECT_TRUE(isShown(form->NewFirstFrame));
  EXPECT_EQ(litKeys(), (std::vector<int>{16}));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "The settings password is not correct: the page was not opened.");
}

}  // namespace
}  // namespace xev
