// The settings password prompt: its design and its handlers.
#include "app/passwordpromptpage.h"

#include "ui/designer.h"
#include "ui/forecolor.h"
#include "ui/shell.h"
#include "datafiles/settingspassword.h"
#include "ui/focusevents.h"

namespace xev {

namespace {
constexpr VbColor kPasswordFrameColor = 0x0080FF;
constexpr double kPromptFontPoints = 9.75;
constexpr int kPageParkLeft = 8400, kPageParkTop = 28000;  // beside the head, out of sight
}  // namespace

PasswordPromptPage::PasswordPromptPage(Designer& d, Shell& shell, QWidget* window, QWidget* mainMenu)
    : shell_(shell), mainMenu_(mainMenu) {
  PasswordFrame = d.frame(window, "PasswordFrame", "Password Required", kPageParkLeft, kPageParkTop, 3330, 1905);
  setBackColor(PasswordFrame, kPasswordFrameColor);
  markPopUp(PasswordFrame);  // over the main menu, which keeps its keys
  Text4 = d.textBox(PasswordFrame, "Text4", -1, "", 300, 465, 2790, 540, kPromptFontPoints);
  Text4->setEchoMode(QLineEdit::Password);
  Command3 = d.button(PasswordFrame, "Command3", -1, "Submit", 345, 1260, 2745, 525, kPromptFontPoints);
  // Put away by Submit, Main or any page shown over it.
  onEvent(PasswordFrame, QEvent::Hide, [this] { enablePagesUnder(); });
}

void PasswordPromptPage::enablePagesUnder() {
  for (const QPointer<QWidget>& page : disabled_)
    if (page) page->setEnabled(true);
  disabled_.clear();
}

bool PasswordPromptPage::showIfNeeded() {
  const CommonState& st = shell_.common();
  if (st.settings.settingsPasswordStored.isEmpty() || st.shell.SettingsOK == 1) return false;
  PasswordFrame->move(mainMenu_->x() + (mainMenu_->width() - PasswordFrame->width()) / 2,
                      mainMenu_->y() + (mainMenu_->height() - PasswordFrame->height()) / 2);
  PasswordFrame->raise();
  PasswordFrame->show();
  Text4->setFocus();
  mainMenu_->setEnabled(false);
  // The page behind the prompt takes no pointer either, as the main menu
  // does not: a report chosen behind it would change before the password
  // is given. Its own state is given back when the prompt goes.
  for (QWidget* page : pagesUnder(PasswordFrame)) {
    if (!page->isEnabled()) continue;
    page->setEnabled(false);
    disabled_.emplace_back(page);
  }
  return true;
}

void PasswordPromptPage::Command3_Click() {
  CommonState& st = shell_.common();
  const QString& stored = st.settings.settingsPasswordStored;
  st.shell.SettingsOK = settingsPasswordMatches(Text4->text(), stored) ? 1 : 0;
  // The typed password is not left in the box for the next prompt.
  Text4->clear();
  mainMenu_->setEnabled(true);
  if (enableLibrary) enableLibrary();
  PasswordFrame->hide();
  // The caret goes to the key-capture box, not to whatever box follows the
  // prompt's: a keypad press must not land in a box of the page now opening.
  shell_.focusKeyCapture();
  if (!stored.isEmpty() && st.shell.SettingsOK != 1) {
    if (refused) refused();
    return;
  }
  if (openPendingPage) openPendingPage();
}

}  // namespace xev
