// The mail-settings page: its design, the two loaders, the saver and the
// change handlers. The settings themselves are plain data (mailsettings.h).
#include "comms/mailsetuppage.h"

#include <utility>

#include "ui/designer.h"
#include "ui/forecolor.h"
#include "comms/commspagecontext.h"
#include "comms/commsfeature.h"
#include "ui/navprofile.h"
#include "ui/recordtextvalidator.h"
#include "comms/mailaddresspage.h"
#include "comms/mailsettingsfile.h"
#include "datafiles/datafiles.h"
#include "platform/messagebox.h"
#include "platform/vberror.h"
#include "ui/shell.h"

namespace xev {

namespace {
constexpr int kPageWidth = 5625, kPageHeight = 3885;  // twips
constexpr int kBoxWidth = 3930, kBoxHeight = 420;
constexpr int kShortBoxWidth = 1020;
constexpr int kCaptionLeft = 90, kCcCaptionLeft = 105, kPortCaptionLeft = 3810;
constexpr int kCaptionWidth = 1440, kPortCaptionWidth = 700, kCaptionHeight = 300;
constexpr int kCaptionDrop = 60;  // a caption sits a little lower than its box
constexpr int kLastRowTop = 3375;
constexpr int kGmtLeft = 1650, kPortLeft = 4545;
constexpr double kFontPoints = 9.75;
constexpr VbColor kPageBack = RGB(0, 0, 0);
constexpr VbColor kCaptionFore = RGB(255, 255, 255);
constexpr int kEmailKey = 10;
const QString kBuiltInPortText = QStringLiteral("465");

struct BoxRow {
  const char* caption;
  int captionLeft;
  int boxLeft;
  int top;
};
// The six full-width rows, in box order.
constexpr BoxRow kRows[] = {
    {"Server", kCaptionLeft, 1665, 60},     {"User ID", kCaptionLeft, 1650, 612},
    {"Password", kCaptionLeft, 1650, 1164}, {"Sender", kCaptionLeft, 1635, 1716},
    {"To:", kCaptionLeft, 1620, 2268},      {"CC:", kCcCaptionLeft, 1605, 2820},
};
}  // namespace

MailSetupPage::MailSetupPage(Designer& d, CommsPages& pages, int left, int top) : pages_(pages) {
  WBMailSetup = d.frame(&pages.shell.mainWindow(), "WBMailSetup", "Email Setup", left, top, kPageWidth, kPageHeight);
  setBackColor(WBMailSetup, kPageBack);
  auto caption = [&](int i, const char* text, int captionLeft, int rowTop, int width) {
    QLabel* l = d.label(WBMailSetup, "MailCaption", i, text, captionLeft, rowTop + kCaptionDrop, width,
                        kCaptionHeight, kFontPoints);
    setForeColor(l, kCaptionFore);
    MailCaption[std::size_t(i)] = l;
  };
  // The design shows the built-in service's server, whatever the service
  // read since: the page is the same whenever it is built.
  const QString designTexts[] = {MailService().server, designUserIdText(), QStringLiteral("Email Password"),
                                 QStringLiteral("Sender"), designReceiverText(), QStringLiteral("CC Receiver")};
  const char* names[] = {"Server_Text", "EmailUserID", "EmailPW", "sender_text", "receiver_text", "CCreceiver_text"};
  QLineEdit** boxes[] = {&Server_Text, &EmailUserID, &EmailPW, &sender_text, &receiver_text, &CCreceiver_text};
  for (int i = 0; i < 6; ++i) {
    const BoxRow& r = kRows[i];
    caption(i, r.caption, r.captionLeft, r.top, kCaptionWidth);
    *boxes[i] = d.textBox(WBMailSetup, names[i], -1, designTexts[i], r.boxLeft, r.top, kBoxWidth, kBoxHeight,
                          kFontPoints);
  }
  caption(6, "GMT Diff", kCaptionLeft, kLastRowTop, kCaptionWidth);
  GMT_text = d.textBox(WBMailSetup, "GMT_text", -1, "GMT", kGmtLeft, kLastRowTop, kShortBoxWidth, kBoxHeight,
                       kFontPoints);
  caption(7, "Port", kPortCaptionLeft, kLastRowTop, kPortCaptionWidth);
  SMTP_port = d.textBox(WBMailSetup, "SMTP_port", -1, "Port", kPortLeft, kLastRowTop, kShortBoxWidth, kBoxHeight,
                        kFontPoints);
  // The password is never shown, not even while it is typed.
  EmailPW->setEchoMode(QLineEdit::Password);
  for (QLineEdit* box : {Server_Text, EmailUserID, EmailPW, sender_text, receiver_text, CCreceiver_text, GMT_text,
                         SMTP_port})
    refuseRecordBreakingText(box);
  connectEvents();
}

void MailSetupPage::connectEvents() {
  const std::pair<QLineEdit*, void (MailSetupPage::*)()> handlers[] = {
      {receiver_text, &MailSetupPage::receiver_text_Change}, {sender_text, &MailSetupPage::sender_text_Change},
      {Server_Text, &MailSetupPage::Server_Text_Change},     {SMTP_port, &MailSetupPage::SMTP_port_Change},
      {EmailUserID, &MailSetupPage::EmailUserID_Change},     {EmailPW, &MailSetupPage::EmailPW_Change},
      {CCreceiver_text, &MailSetupPage::CCreceiver_text_Change}, {GMT_text, &MailSetupPage::GMT_text_Change},
  };
  for (const auto& row : handlers) {
    const auto handler = row.second;
    QObject::connect(row.first, &QLineEdit::textChanged, WBMailSetup, [this, handler] { (this->*handler)(); });
  }
}

void MailSetupPage::lightSave() { pages_.shell.setKeyColour(kNavKeySave, kVbYellow); }
void MailSetupPage::receiver_text_Change() { lightSave(); }
void MailSetupPage::sender_text_Change() { lightSave(); }
void MailSetupPage::Server_Text_Change() { lightSave(); }
void MailSetupPage::SMTP_port_Change() { lightSave(); }
void MailSetupPage::EmailUserID_Change() { lightSave(); }
void MailSetupPage::EmailPW_Change() { lightSave(); }
void MailSetupPage::CCreceiver_text_Change() { lightSave(); }
void MailSetupPage::GMT_text_Change() { lightSave(); }

std::optional<QString> MailSetupPage::loadSettings() {
  return loadMailState(pages_.files, pages_.settingsFolder(), pages_.mail);
}

void MailSetupPage::fillAccountBoxes(const MailSettings& s, bool defaults) {
  Server_Text->setText(defaults ? pages_.mail.service.server : s.MailServer);
  EmailUserID->setText(defaults ? maskedMailValue() : s.MailUser);
  EmailPW->setText(defaults ? maskedMailValue() : s.MailPW);
  sender_text->setText(defaults ? maskedMailValue() : s.MailSender);
  SMTP_port->setText(defaults ? kBuiltInPortText : s.MailPort);
}

void MailSetupPage::TurnonEmail() {
  loadSettings();
  const MailSettings& s = pages_.mail.settings;
  fillAccountBoxes(s, standsForBuiltInAccount(s.MailUser) || s.MailUser.isEmpty());
  receiver_text->setText(s.MailReceiver);
  GMT_text->setText(s.MailGMT);
  pages_.feature.mailAddressPage->NewEmailAddress->setText(s.MailCC);
  const bool account = !Server_Text->text().isEmpty() && !EmailUserID->text().isEmpty() &&
                       !sender_text->text().isEmpty();
  const bool noReceiver = s.MailReceiver.isEmpty() || s.MailReceiver.toUpper() == designReceiverText().toUpper();
  // With a stored receiver the key keeps what the key profile gave it.
  if (account && noReceiver) pages_.shell.setKeyColour(kEmailKey, kVbYellow);
  pages_.shell.setKeyColour(kNavKeySave, kVbWindowText);
}

void MailSetupPage::MailSetup() {
  Shell& shell = pages_.shell;
  shell.Framesoff();
  shell.showAtPagePosition(WBMailSetup);
  shell.SetNavButton("A1");
  // The page shows the service's server: a damaged service file is named
  // here, where its garbage would otherwise stand in the Server box.
  if (const std::optional<QString> problem = loadSettings()) MsgBox(*problem);
  const MailSettings& s = pages_.mail.settings;
  fillAccountBoxes(s, standsForBuiltInAccount(s.MailUser) || s.MailServer.isEmpty());
  receiver_text->setText(s.MailReceiver);
  CCreceiver_text->setText(s.MailCC);
  GMT_text->setText(s.MailGMT);
  // Filling the boxes lit Save; only Main stays lit.
  shell.SetNavButton("A1");
}

bool MailSetupPage::SaveMail(SavedFrom from) {
  MailService& service = pages_.mail.service;
  loadMailServiceFile(pages_.files, service);
  MailSettings s;
  // The copy address the crew typed last: on the page being saved. The
  // address page's box holds the address stored before, filled whenever the
  // Email key may be needed, never one typed on the settings page.
  const QString typed = pages_.feature.mailAddressPage->NewEmailAddress->text();
  s.MailCC = from == SavedFrom::AddressPage && !typed.isEmpty() ? typed : CCreceiver_text->text();
  s.MailServer = Server_Text->text();
  s.MailUser = EmailUserID->text();
  s.MailPW = EmailPW->text();
  s.MailSender = sender_text->text();
  s.MailReceiver = receiver_text->text();
  s.MailGMT = GMT_text->text();
  s.MailPort = SMTP_port->text();
  if (const std::optional<QString> refusal = portRefusal(s.MailPort)) {
    MsgBox(*refusal);
    return false;
  }
  // An id of the built-in account's domain is the built-in account: kept
  // masked, so that its own password and sender are used. The password is
  // kept as typed.
  if (inBuiltInAccountDomain(s.MailUser, service)) {
    s.MailUser = maskedMailValue();
    s.MailSender = maskedMailValue();
    EmailPW->setText(maskedMailValue());
  }
  const QString folder = pages_.settingsFolder();
  // What a mail settings file that could not be read holds was never shown:
  // the boxes written over it would lose the crew's account.
  if (const QString path = joinPath(folder, kMailSettingsFileName); pages_.files.unreadable.holds(path)) {
    MsgBox(QStringLiteral("The mail settings were not saved. ") + heldBackMessage({path}, mailSettingsRereading()));
    return false;
  }
  try {
    writeMailSettingsFile(folder, s);
  } catch (const VbError& e) {
    MsgBox(QStringLiteral("The mail settings could not be saved to ") + joinPath(folder, kMailSettingsFileName) +
           QStringLiteral(": ") + e.description());
    return false;
  }
  pages_.mail.settings = s;
  // Both boxes show the copy address now stored.
  pages_.feature.mailAddressPage->NewEmailAddress->setText(s.MailCC);
  CCreceiver_text->setText(s.MailCC);
  pages_.shell.setKeyColour(kNavKeySave, kVbWindowText);
  // A port typed for the built-in account would otherwise be saved without
  // a word and never used.
  if (from == SavedFrom::SettingsPage)
    if (const std::optional<QString> note = builtInPortNote(s)) MsgBox(*note);
  return true;
}

}  // namespace xev
