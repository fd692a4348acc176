// The address page: its design and its two buttons.
#include "comms/mailaddresspage.h"

#include "ui/boxfocus.h"
#include "ui/designer.h"
#include "ui/forecolor.h"
#include "ui/navprofile.h"
#include "comms/commspagecontext.h"
#include "comms/commsfeature.h"
#include "ui/pagesonscreen.h"
#include "ui/recordtextvalidator.h"
#include "comms/mailsetuppage.h"
#include "comms/resultmailer.h"
#include "server/serverlink.h"
#include "platform/vberror.h"
#include "ui/shell.h"

namespace xev {

namespace {
constexpr int kPageWidth = 5565, kPageHeight = 3825;  // twips
constexpr int kContentLeft = 165, kContentWidth = 5145;
constexpr int kTitleTop = 300, kTitleHeight = 420;
constexpr int kPromptTop = 960, kPromptHeight = 300;
constexpr double kTitlePoints = 12;
constexpr double kFontPoints = 9.75;
constexpr VbColor kPageBack = RGB(0, 0, 0);
constexpr VbColor kCaptionFore = RGB(255, 255, 255);
constexpr int kSend = 0;
}  // namespace

MailAddressPage::MailAddressPage(Designer& d, CommsPages& pages, int left, int top) : pages_(pages) {
  EnterEmail = d.frame(&pages.shell.mainWindow(), "EnterEmail", "Enter Email", left, top, kPageWidth, kPageHeight);
  setBackColor(EnterEmail, kPageBack);
  Label27[0] = d.label(EnterEmail, "Label27", 0, "Enter Email Address", kContentLeft, kPromptTop, kContentWidth,
                       kPromptHeight, kFontPoints);
  Label27[1] = d.label(EnterEmail, "Label27", 1, designTitle(), kContentLeft, kTitleTop, kContentWidth,
                       kTitleHeight, kTitlePoints);
  for (QLabel* l : Label27) {
    setForeColor(l, kCaptionFore);
    l->setAlignment(Qt::AlignCenter);
  }
  NewEmailAddress = d.textBox(EnterEmail, "NewEmailAddress", -1, "", kContentLeft, 1350, kContentWidth, 375,
                              kFontPoints);
  refuseRecordBreakingText(NewEmailAddress);
  Command9[0] = d.button(EnterEmail, "Command9", 0, "Send", 270, 2850, 1470, 525, kFontPoints);
  Command9[1] = d.button(EnterEmail, "Command9", 1, "Exit", 3720, 2850, 1470, 525, kFontPoints);
  for (int i = 0; i < 2; ++i)
    QObject::connect(Command9[std::size_t(i)], &QPushButton::clicked, EnterEmail, [this, i] { Command9_Click(i); });
}

void MailAddressPage::showForEmailKey() {
  const bool weightBalance = pages_.screen.weightBalanceShown();
  // No address is asked for a card that would not go.
  if (!weightBalance && !performanceCardMayGo(pages_, CardRoad::Email)) return;
  Label27[1]->setText(weightBalance ? weightBalanceTitle() : performanceTitle());
  // The page lies over the page the crew was on, whose keys would act on
  // it from behind: Main only while the address is asked, the keys of the
  // page beneath back when Send or Exit closes it.
  if (!isInFront(EnterEmail)) {
    Shell& shell = pages_.shell;
    keysBeneath_.profile = shell.common().shell.NavCodeString;
    for (int key = 0; key < kNavKeys; ++key) keysBeneath_.colours[std::size_t(key)] = shell.keyColour(key);
    keysBeneath_.kept = true;
  }
  pages_.shell.showAtPagePosition(EnterEmail);
  pages_.shell.SetNavButton(QStringLiteral("A1"));
  NewEmailAddress->setFocus();
  // The keypads type the address, also before the window is the active one.
  pages_.focus.recordFocus(NewEmailAddress);
}

void MailAddressPage::closePage() {
  const bool inFront = isInFront(EnterEmail);
  EnterEmail->hide();
  if (!inFront || !keysBeneath_.kept) return;
  keysBeneath_.kept = false;
  Shell& shell = pages_.shell;
  shell.SetNavButton(keysBeneath_.profile);
  // Keys the page beneath lit by themselves come back too; the HOT key
  // follows the holdover clock as SetNavButton lit it.
  for (int key = 0; key < kNavKeys; ++key)
    if (key != kNavKeyHot) shell.setKeyColour(key, keysBeneath_.colours[std::size_t(key)]);
}

void MailAddressPage::Command9_Click(int Index) {
  // The mail of the last Send is still being waited for: a second one would
  // be refused, and the page stays until the crew has heard how it went.
  if (pages_.server().busy()) return;
  if (Index == kSend) {
    // Runs from a button: an error must end here, not in the event loop.
    resumeNext([&] {
      if (!pages_.feature.mailSetupPage->SaveMail(MailSetupPage::SavedFrom::AddressPage)) return;
      const bool weightBalance = pages_.screen.weightBalanceShown();
      if (!weightBalance && !performanceCardMayGo(pages_, CardRoad::Email)) return;
      MakeMessage(pages_, weightBalance ? kWeightBalanceDocument : kPerformanceDocument);
    });
  }
  closePage();
}

}  // namespace xev
