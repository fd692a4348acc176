/*
 * Builds the season page HOT(2), which shows the holdover data's region, winter period, an expiry
 * mark and a responsibility line above Agree and Do Not Agree keys. The menu's Hold Over Time key
 * reaches HOTCalculate_Click, which checks the season file exists, fills the labels through
 * LoadDeiceVersion and only then shows the page. Agree goes to ShowHOT, which returns to a running
 * countdown on the result page or otherwise opens the input page. Do Not Agree hides the page and
 * hands control to the main menu key. The three pages reach each other and the shared keys through
 * the HoldoverPages context.
 */
#include "deicing/holdoverseasonpage.h"

#include "ui/designer.h"
#include "ui/forecolor.h"
#include "datafiles/datafiles.h"
#include "deicing/holdoverpagecontext.h"
#include "deicing/holdoverstate.h"
#include "ui/shell.h"
#include "ui/navprofile.h"
#include "deicing/holdoverdesign.h"
#include "deicing/holdoverfiles.h"
#include "deicing/holdoverinputpage.h"
#include "deicing/holdoverlookup.h"
#include "deicing/holdoverresultpage.h"
#include "platform/clock.h"
#include "platform/messagebox.h"

namespace xev {

namespace {
constexpr int kPageWidth = 5550, kPageHeight = 3855;  // twips
constexpr VbColor kPageColour = RGB(14, 18, 26);      // the dark display
constexpr VbColor kCaptionColour = 0xFFFFFF;
constexpr VbColor kExpiredColour = RGB(255, 0, 0);
const QString kHoldoverTitle = QStringLiteral("Hold Over Time");
const QString kRegionPrompt = QStringLiteral("Region");
const QString kPeriodPrompt = QStringLiteral("Period");
}  // namespace

HoldoverSeasonPage::HoldoverSeasonPage(HoldoverPages& pages, Designer& d, int left, int top) : pages_(pages) {
  HOT = holdoverPageFrame(pages_.shell.pageControls(), pages_.shell.pageParent(), 2, left, top, kPageWidth, kPageHeight);
  setBackColor(HOT, kPageColour);
  // Each line spans the page at a fixed left of 120 and width 5310 twips, centred and wrapped, so
  // long region names or notes stay on the page.
  auto line = [&](const char* name, int index, const QString& text, int t, int h, double points) {
    QLabel* l = d.label(HOT, name, index, text, 120, t, 5310, h, points);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    setCaptionColour(l, kCaptionColour);
    return l;
  };
  Label8[6] = line("Label8", 6, kHoldoverTitle, 150, 480, 14);
  // The bold font is copied from the title and reused for the Expired mark.
  QFont bold = Label8[6]->font();
  bold.setBold(true);
  Label8[6]->setFont(bold);
  Label24[0] = line("Label24", 0, kRegionPrompt, 780, 360, 12);
  Label24[1] = line("Label24", 1, kPeriodPrompt, 1200, 360, 12);
  Label24[2] = line("Label24", 2, QStringLiteral("Expired"), 1620, 360, 12);
  Label24[2]->setFont(bold);
  setCaptionColour(Label24[2], kExpiredColour);
  Label8[4] = line("Label8", 4, QStringLiteral("The responsibility for the application of this data remains with the user."),
                   2100, 600, 9.75);
  Command1[0] = d.button(HOT, "Command1", 0, QStringLiteral("Agree"), 600, 2940, 1950, 600, 9.75);
  Command1[1] = d.button(HOT, "Command1", 1, QStringLiteral("Do Not Agree"), 3000, 2940, 1950, 600, 9.75);
  for (int i = 0; i < 2; ++i)
    QObject::connect(Command1[std::size_t(i)], &QPushButton::clicked, HOT,
                     [this, i] { runHandler([&] { Command1_Click(i); }); });
}

void HoldoverSeasonPage::HOTCalculate_Click() {
  const QString fileName = kHoldoverSeasonFile + QStringLiteral(".qtz");
  const QString folder = pages_.files.folderFor(fileName, kHoldoverChannel);
  // The file is checked first so that the message can name both the file and the folder chosen for
  // the holdover channel.
  if (!FileExists(joinPath(folder, fileName))) {
    MsgBox(missingHoldoverFileMessage(fileName, folder), kOkOnly, kHoldoverTitle);
    return;
  }
  if (!LoadDeiceVersion(kHoldoverSeasonFile)) return;
  pages_.shell.SetNavButton(QStringLiteral("A1B1"));
  pages_.shell.showAtPagePosition(HOT);
}

bool HoldoverSeasonPage::LoadDeiceVersion(const QString& filename) {
  // The captions are reset first, so a failed or empty read never leaves the previous season's
  // region or period on the page.
  Label24[0]->setText(kRegionPrompt);
  Label24[1]->setText(kPeriodPrompt);
  Label24[2]->setText(QStringLiteral("Expired"));
  const HoldoverFileRead<HoldoverSeasonRecord> read = readHoldoverSeason(pages_.files, filename);
  if (!read.found) {
    MsgBox(missingHoldoverFileMessage(read), kOkOnly, kHoldoverTitle);
    return false;
  }
  // Without a season the crew cannot tell whether the data is still valid;
  // nor when a record could not be read, which may be the one that decides
  // (named with the field at fault).
  if (read.skipped > 0) {
    MsgBox(damagedHoldoverFileMessage(read), kOkOnly, kHoldoverTitle);
    return false;
  }
  if (read.records.empty()) {
    MsgBox(QStringLiteral("The holdover data file %1 in %2 holds no readable season.").arg(read.fileName, read.folder),
           kOkOnly, kHoldoverTitle);
    return false;
  }
  const QDate today = clock().localNow().date();
  // Each record overwrites the same labels, so the page shows the last record read and its expiry
  // state.
  for (const HoldoverSeasonRecord& season : read.records) {
    Label24[0]->setText(season.region);
    Label24[1]->setText(seasonPeriodText(season));
    // For a season whose second year is 2027, it counts as expired from 1 October 2027. The Exit
    // caption then replaces Do Not Agree, and the else branch restores both captions in case an
    // earlier load set Exit.
    if (seasonExpired(today, season.secondYear)) {
      Command1[1]->setText(QStringLiteral("Exit"));
      Label24[2]->show();
    } else {
      Label24[2]->hide();
      Command1[0]->setText(QStringLiteral("Agree"));
      Command1[1]->setText(QStringLiteral("Do Not Agree"));
    }
  }
  return true;
}

void HoldoverSeasonPage::Command1_Click(int Index) {
  // Only indexes 0 and 1 act; any other index does nothing.
  if (Index == 0) ShowHOT();
  if (Index == 1) {
    HOT->hide();
    // The main menu beneath comes back with its own keys: Back, lit for the
    // season page, would act on nothing there.
    pages_.shell.NavButton_Click(kNavKeyMain);
  }
}

void HoldoverSeasonPage::ShowHOT() {
  HoldoverResultPage& result = *pages_.result;
  HoldoverInputPage& input = *pages_.input;
  // While the countdown runs, Agree brings back the result page instead of the inputs, so the
  // clock and its start time are kept.
  if (result.Timer1->isActive()) {
    pages_.shell.showAtPagePosition(result.HOT);
    HOT->hide();
    return;
  }
  // The keys are set and the other frames cleared before the input page is shown, and its lists
  // are filled after it is on screen.
  input.DeiceEnable(0);
  pages_.shell.setKeyCaption(kNavKeyEnter, QStringLiteral("Enter"));
  pages_.shell.SetNavButton(QStringLiteral("A1B1"));
  pages_.shell.Framesoff();
  pages_.shell.showAtPagePosition(input.HOT);
  input.fillLists();
}

}  // namespace xev
