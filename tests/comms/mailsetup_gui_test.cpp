// The mail-settings page and the address page in the window: what the two
// loaders show for each stored state, the Email key they light, the saver's
// file (masking, the typed copy address, owner-only, a refused port), Save
// lit by every box, and the Email key's address page.
#include <QFile>
#include <QSignalBlocker>

#include "ui/designer.h"
#include "app/keysfixture.h"
#include "ui/navprofile.h"
#include "comms/mailaddresspage.h"
#include "comms/mailsettingsfile.h"
#include "comms/mailsetuppage.h"
#include "platform/qstring_print.h"
#include "support/crewinputs.h"
#include "support/screenshot.h"

namespace xev {
namespace {

// The index of the Email key among the navigation keys, as keyColour and NavButton_Click take it.
constexpr int kEmailKey = 10;

// The boxes as the crew sees them.
struct Shown {
  // The eight boxes in the order the loaders fill them. The defaulted == lets EXPECT_EQ compare
  // whole pages.
  QString server, user, password, sender, port, receiver, gmt, cc;
  bool operator==(const Shown&) const = default;
};
// gtest finds this overload by argument-dependent lookup and uses it to print a Shown when a
// comparison fails.
void PrintTo(const Shown& s, std::ostream* os) {
  *os << "{" << s.server.toStdString() << ", " << s.user.toStdString() << ", " << s.password.toStdString() << ", "
      << s.sender.toStdString() << ", " << s.port.toStdString() << ", " << s.receiver.toStdString() << ", "
      << s.gmt.toStdString() << ", " << s.cc.toStdString() << "}";
}

// A default service; its server is what the loaders show when they fall back to the built-in
// account.
const MailService kService;
// The text that the user, password and sender boxes show for the built-in account.
const QString kMask = maskedMailValue();

class MailPages : public testing::KeysFixture {
 protected:
  MailSetupPage& setup() { return *form->comms.mailSetupPage; }
  MailAddressPage& address() { return *form->comms.mailAddressPage; }

  // Writes the settings file directly, without going through the page's saver, so a test can set
  // the stored state first.
  void store(const MailSettings& s) { writeMailSettingsFile(dir.path(), s); }
  // Reads the file back with the program's loader; with no file the result is a default
  // MailSettings.
  MailSettings stored() {
    MailSettings s;
    loadMailSettingsFile(form->files, dir.path(), s);
    return s;
  }
  // What TurnonEmail left: the account boxes, and the address page's box as
  // the copy address.
  Shown afterTurnonEmail() {
    // TurnonEmail fills the address page's box instead of the copy box, so the eighth value is
    // read from there.
    setup().TurnonEmail();
    const MailSetupPage& p = setup();
    return {p.Server_Text->text(), p.EmailUserID->text(), p.EmailPW->text(), p.sender_text->text(),
            p.SMTP_port->text(),   p.receiver_text->text(), p.GMT_text->text(), address().NewEmailAddress->text()};
  }
  Shown afterMailSetup() {
    setup().MailSetup();
    const MailSetupPage& p = setup();
    return {p.Server_Text->text(), p.EmailUserID->text(), p.EmailPW->text(), p.sender_text->text(),
            p.SMTP_port->text(),   p.receiver_text->text(), p.GMT_text->text(), p.CCreceiver_text->text()};
  }
  // A frame of another part, by its name, shown over the main menu.
  // A page of another part: the window's own when it has one, else a frame
  // of that name.
  QFrame* fakePage(const char* name) {
    // A frame the window already has under that name is shown as it is. Only when there is none is
    // a bare frame of that name built in design units and shown at the page position.
    if (auto* own = qobject_cast<QFrame*>(form->controls.widget(name))) {
      form->showAtPagePosition(own);
      return own;
    }
    Designer d(form->controls);
    QFrame* page = d.frame(form.get(), name, name, 8400, 70000, 5550, 3780);
    form->showAtPagePosition(page);
    return page;
  }
};

struct LoaderCase {
  const char* name;
  std::optional<MailSettings> file;  // none: no settings file
  Shown byTurnonEmail;
  Shown byMailSetup;
};

class MailLoaders : public MailPages, public ::testing::WithParamInterface<LoaderCase> {};

TEST_P(MailLoaders, ShowTheStoredAccountOrTheBuiltInDefaults) {
  if (GetParam().file) store(*GetParam().file);
  EXPECT_EQ(afterTurnonEmail(), GetParam().byTurnonEmail);
  EXPECT_EQ(afterMailSetup(), GetParam().byMailSetup);
  // Loading never changes the file.
  if (GetParam().file) {
    // Both loaders only read, so afterwards the file still equals what was stored.
    EXPECT_EQ(stored(), *GetParam().file);
  }
}

const MailSettings kStoredAccount{"smtp.crew.example", "pilot@crew.example", "pw", "pilot@crew.example",
                                  "ops@crew.example",  "chief@crew.example", "-5", "587"};

// s is taken by value, so the constant passed in stays unchanged; two nested calls set two fields.
MailSettings with(MailSettings s, QString MailSettings::*field, const QString& value) {
  s.*field = value;
  return s;
}

// The loaders' fallback: the service's server, the masked value in user, password and sender, and
// port 465. The receiver, GMT offset and copy address still come from the file.
Shown defaultsWith(const QString& receiver, const QString& gmt, const QString& cc) {
  return {kService.server, kMask, kMask, kMask, "465", receiver, gmt, cc};
}
Shown storedShown(const MailSettings& s) {
  return {s.MailServer, s.MailUser, s.MailPW, s.MailSender, s.MailPort, s.MailReceiver, s.MailGMT, s.MailCC};
}

// A masked user, or one ending in '*', shows the built-in account but keeps the file's addresses.
// An empty user makes TurnonEmail fall back, while an empty server makes MailSetup fall back.
INSTANTIATE_TEST_SUITE_P(
    Cases, MailLoaders,
    ::testing::Values(
        LoaderCase{"NoFile", std::nullopt, defaultsWith("", "", ""), defaultsWith("", "", "")},
        LoaderCase{"StoredAccount", kStoredAccount, storedShown(kStoredAccount), storedShown(kStoredAccount)},
        LoaderCase{"MaskedUser", with(kStoredAccount, &MailSettings::MailUser, kMask),
                   defaultsWith("ops@crew.example", "-5", "chief@crew.example"),
                   defaultsWith("ops@crew.example", "-5", "chief@crew.example")},
        LoaderCase{"UserEndingInAStar", with(kStoredAccount, &MailSettings::MailUser, "pilot*"),
                   defaultsWith("ops@crew.example", "-5", "chief@crew.example"),
                   defaultsWith("ops@crew.example", "-5", "chief@crew.example")},
        // The two loaders test different fields.
        LoaderCase{"EmptyUserWithServer", with(kStoredAccount, &MailSettings::MailUser, ""),
                   defaultsWith("ops@crew.example", "-5", "chief@crew.example"),
                   storedShown(with(kStoredAccount, &MailSettings::MailUser, ""))},
        LoaderCase{"EmptyServerWithUser", with(kStoredAccount, &MailSettings::MailServer, ""),
                   storedShown(with(kStoredAccount, &MailSettings::MailServer, "")),
                   defaultsWith("ops@crew.example", "-5", "chief@crew.example")}),
    [](const auto& info) { return std::string(info.param.name); });

struct EmailKeyCase {
  const char* name;
  MailSettings file;
  bool lit;
};

class EmailKeyByTurnonEmail : public MailPages, public ::testing::WithParamInterface<EmailKeyCase> {};

TEST_P(EmailKeyByTurnonEmail, LightsOnlyWithAnAccountAndNoReceiver) {
  store(GetParam().file);
  form->SetNavButton("A1");
  // Save is lit first so the test can see TurnonEmail turn it off.
  setForeColor(form->NavButton[kNavKeySave], kVbYellow);
  setup().TurnonEmail();
  // The Email key lights only with an account and a sender and with a receiver that is empty or
  // the word "Receiver" in any case. A stored receiver, or a missing sender, leaves it dark.
  EXPECT_EQ(keyColour(kEmailKey), GetParam().lit ? kVbYellow : kVbWindowText);
  EXPECT_EQ(keyColour(kNavKeySave), kVbWindowText);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EmailKeyByTurnonEmail,
    ::testing::Values(
        EmailKeyCase{"NoReceiver", with(kStoredAccount, &MailSettings::MailReceiver, ""), true},
        EmailKeyCase{"PlaceholderReceiver", with(kStoredAccount, &MailSettings::MailReceiver, "Receiver"), true},
        EmailKeyCase{"PlaceholderReceiverInCapitals", with(kStoredAccount, &MailSettings::MailReceiver, "RECEIVER"),
                     true},
        EmailKeyCase{"StoredReceiver", kStoredAccount, false},
        EmailKeyCase{"BuiltInAccountNoReceiver",
                     with(with(kStoredAccount, &MailSettings::MailUser, kMask), &MailSettings::MailReceiver, ""),
                     true},
        EmailKeyCase{"NoSender",
                     with(with(kStoredAccount, &MailSettings::MailSender, ""), &MailSettings::MailReceiver, ""),
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MailPages, APrintProfileLightsTheEmailKeyWhenNoReceiverIsStored) {
  store(with(kStoredAccount, &MailSettings::MailReceiver, ""));
  // This profile's code lights Print, and because no receiver is stored it lights the Email key as
  // well.
  form->SetNavButton("A1B1B3B6");
  EXPECT_EQ(keyColour(kNavKeyPrint), kVbYellow);
  EXPECT_EQ(keyColour(kEmailKey), kVbYellow);
  // Not on the user-information page, whose Print chooses the printer.
  openUserInformation();
  EXPECT_EQ(keyColour(kEmailKey), kVbWindowText);
}

TEST_F(MailPages, TheEmailLauncherShowsTheFilledPageWithOnlyMainLit) {
  store(kStoredAccount);
  // The main menu's Email launcher opens the filled settings page in place of the first page. The
  // nav code is A1 and only Main of the 17 keys is lit.
  form->AccessButton6_Click();
  EXPECT_TRUE(isShown(setup().WBMailSetup));
  EXPECT_FALSE(isShown(form->NewFirstFrame));
  EXPECT_EQ(form->st.shell.NavCodeString, "A1");
  for (int key = 0; key < 17; ++key)
    EXPECT_EQ(keyColour(key), key == kNavKeyMain ? kVbYellow : kVbWindowText) << "key " << key;
  EXPECT_EQ(setup().Server_Text->text(), "smtp.crew.example");
  // The password box hides what is typed.
  EXPECT_EQ(setup().EmailPW->echoMode(), QLineEdit::Password);
}

TEST_F(MailPages, EveryBoxLightsSave) {
  // MailSetup fills the boxes first, so each key press below is a change.
  setup().MailSetup();
  for (QLineEdit* box : {setup().Server_Text, setup().EmailUserID, setup().EmailPW, setup().sender_text,
                         setup().receiver_text, setup().CCreceiver_text, setup().GMT_text, setup().SMTP_port}) {
    form->SetNavButton("A1");
    // Typing one character into a box is enough to light Save.
    QTest::keyClick(box, Qt::Key_1);
    EXPECT_EQ(keyColour(kNavKeySave), kVbYellow) << box->objectName().toStdString();
  }
}

TEST_F(MailPages, SaveWritesTheBoxesOwnerOnlyAndPutsSaveOut) {
  setup().MailSetup();
  setup().Server_Text->setText("smtp.crew.example");
  setup().EmailUserID->setText("pilot@crew.example");
  setup().EmailPW->setText("pw");
  setup().sender_text->setText("pilot@crew.example");
  setup().receiver_text->setText("ops@crew.example");
  setup().CCreceiver_text->setText("chief@crew.example");
  setup().GMT_text->setText("-5");
  setup().SMTP_port->setText("587");
  // Saves through the Save key, as the crew does, rather than through SaveMail.
  form->NavButton_Click(kNavKeySave);
  // The file and the settings the window holds both equal the typed boxes.
  EXPECT_EQ(stored(), kStoredAccount);
  EXPECT_EQ(form->st.mail.settings, kStoredAccount);
  // The password is in the file, so neither the group nor other users may read it.
  EXPECT_EQ(QFile::permissions(dir.filePath("WBmail.qtz")) & (QFile::ReadOther | QFile::ReadGroup), 0);
  EXPECT_EQ(keyColour(kNavKeySave), kVbWindowText);
  EXPECT_TRUE(messages.shown.empty());
}

struct MaskCase {
  const char* name;
  const char* user;
  bool masked;
};

class SaveMasking : public MailPages, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(SaveMasking, StoresAnIdOfTheBuiltInDomainMaskedWithTheSenderAndThePasswordAsTyped) {
  setup().MailSetup();
  setup().EmailUserID->setText(GetParam().user);
  setup().EmailPW->setText("typed-pw");
  setup().sender_text->setText("me@somewhere.example");
  // SaveMail returns true once the file is written.
  ASSERT_TRUE(setup().SaveMail(MailSetupPage::SavedFrom::SettingsPage));
  const MailSettings s = stored();
  // A user in the built-in domain, in any letter case, is stored masked together with the sender;
  // any other user is stored as typed.
  EXPECT_EQ(s.MailUser, GetParam().masked ? kMask : QString(GetParam().user));
  EXPECT_EQ(s.MailSender, GetParam().masked ? kMask : QString("me@somewhere.example"));
  // The password is stored as typed in every case. For the built-in domain only the box is masked
  // afterwards.
  EXPECT_EQ(s.MailPW, "typed-pw");
  EXPECT_EQ(setup().EmailPW->text(), GetParam().masked ? kMask : QString("typed-pw"));
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveMasking,
                         ::testing::Values(MaskCase{"BuiltInDomain", "pilot@xevpro.example", true},
                                           MaskCase{"BuiltInDomainOtherCase", "PILOT@XevPro.Example", true},
                                           MaskCase{"OwnDomain", "pilot@crew.example", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MailPages, TheAddressPagesSendTakesTheTypedAddressAsTheCopyAddressAndOtherwiseTheCopyBox) {
  setup().MailSetup();
  setup().CCreceiver_text->setText("chief@crew.example");
  address().NewEmailAddress->setText("");
  // When saving from the address page, an empty typed address leaves the copy box's address as the
  // one stored.
  ASSERT_TRUE(setup().SaveMail(MailSetupPage::SavedFrom::AddressPage));
  EXPECT_EQ(stored().MailCC, "chief@crew.example");
  address().NewEmailAddress->setText("fbo@airport.example");
  // A typed address replaces it.
  ASSERT_TRUE(setup().SaveMail(MailSetupPage::SavedFrom::AddressPage));
  EXPECT_EQ(stored().MailCC, "fbo@airport.example");
}

// The copy address changed on the settings page and saved there is the one
// stored, although the Email key's page still holds the one stored before
// (a page lighting Print, such as the results page, filled it).
TEST_F(MailPages, ACopyAddressChangedOnTheSettingsPageIsTheOneSaved) {
  store(kStoredAccount);
  // These keys fill the address page's box from the stored copy address.
  form->SetNavButton("A1B1B2B3B6");  // the results page's keys
  ASSERT_EQ(address().NewEmailAddress->text(), "chief@crew.example");
  QTest::mouseClick(form->NavButton[kNavKeyMain], Qt::LeftButton);
  QTest::mouseClick(form->AccessButton6, Qt::LeftButton);  // the main menu's Email
  ASSERT_TRUE(isShown(setup().WBMailSetup));
  ASSERT_EQ(setup().CCreceiver_text->text(), "chief@crew.example");
  QTest::mouseClick(setup().CCreceiver_text, Qt::LeftButton);
  // Ctrl+A selects the old text so the typing replaces it.
  QTest::keyClick(setup().CCreceiver_text, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(setup().CCreceiver_text, "dispatch@crew.example");
  QTest::mouseClick(form->NavButton[kNavKeySave], Qt::LeftButton);
  // On failure, texts() joined with " | " shows every message.
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  EXPECT_EQ(stored().MailCC, "dispatch@crew.example");
  EXPECT_EQ(form->st.mail.settings.MailCC, "dispatch@crew.example");
  // Saving also carries the new copy address to the Email key's page, so the older address held
  // there is not offered again.
  EXPECT_EQ(address().NewEmailAddress->text(), "dispatch@crew.example") << "the Email key's page offers it";
  EXPECT_EQ(keyColour(kNavKeySave), kVbWindowText);
}

// The built-in account always sends on 465: a port typed for it is saved,
// and the crew is told on the page that it is not used until an account of
// its own is entered; with an account of its own, or with 465, nothing is said.
struct PortNoteCase {
  const char* name;
  const char* user;
  const char* port;
  const char* note;  // empty: nothing said
};

class BuiltInPortNote : public MailPages, public ::testing::WithParamInterface<PortNoteCase> {};

TEST_P(BuiltInPortNote, IsSaidOnlyForAPortTheBuiltInAccountDoesNotUse) {
  setup().MailSetup();
  setup().EmailUserID->setText(GetParam().user);
  setup().SMTP_port->setText(GetParam().port);
  setup().GMT_text->setText("-5");  // a change, whatever the port box held
  form->NavButton_Click(kNavKeySave);
  // The note is a single message. It is shown only for the built-in account (an ID ending in '*',
  // an ID of the built-in domain, or no ID) with a port that is neither 465 nor empty. For
  // example, '*********' with 587 names 587, while 465 or an empty port gives no note.
  EXPECT_EQ(messages.texts(), *GetParam().note ? QStringList{GetParam().note} : QStringList{});
  EXPECT_EQ(stored().MailPort, GetParam().port) << "the port is kept as typed";
  EXPECT_EQ(keyColour(kNavKeySave), kVbWindowText);
}

INSTANTIATE_TEST_SUITE_P(
    Ports, BuiltInPortNote,
    ::testing::Values(
        PortNoteCase{"BuiltInAccountOn587", "*********", "587",
                     "The built-in mail account always sends on port 465: the port 587 is kept, and used once an "
                     "account of the crew's own is entered."},
        PortNoteCase{"IdOfTheBuiltInDomainOn2525", "pilot@xevpro.example", "2525",
                     "The built-in mail account always sends on port 465: the port 2525 is kept, and used once an "
                     "account of the crew's own is entered."},
        PortNoteCase{"NoUserIdOn587", "", "587",
                     "The built-in mail account always sends on port 465: the port 587 is kept, and used once an "
                     "account of the crew's own is entered."},
        PortNoteCase{"BuiltInAccountOn465", "*********", "465", ""},
        PortNoteCase{"BuiltInAccountWithoutPort", "*********", "", ""},
        PortNoteCase{"OwnAccountOn587", "pilot@crew.example", "587", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MailPages, APortThatIsNoWholeNumberIsRefusedAndNothingIsWritten) {
  store(kStoredAccount);
  setup().MailSetup();
  // Blanks around a port are accepted, but a blank inside "58 7" makes it no whole number.
  setup().SMTP_port->setText("58 7");
  form->NavButton_Click(kNavKeySave);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            "The mail port \"58 7\" is not a whole number from 0 to 65535. The mail settings were not saved.");
  // A refused port writes nothing, so the stored account is unchanged.
  EXPECT_EQ(stored(), kStoredAccount);
  // Save stays lit, so the crew can correct the port and save again.
  EXPECT_EQ(keyColour(kNavKeySave), kVbYellow);
}

TEST_F(MailPages, ASettingsFileThatCannotBeWrittenIsReportedAndSaveStaysLit) {
  setup().MailSetup();
  setup().GMT_text->setText("+1");
  form->files.folders.BaseFolder = dir.filePath("gone");  // a settings folder that is not there
  // SaveMail reports the failure by returning false and showing one message that names the folder.
  EXPECT_FALSE(setup().SaveMail(MailSetupPage::SavedFrom::SettingsPage));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].text.startsWith("The mail settings could not be saved to " + dir.filePath("gone")))
      << messages.shown[0].text.toStdString();
  EXPECT_EQ(keyColour(kNavKeySave), kVbYellow);
}

TEST_F(MailPages, TheEmailKeyNamesWhatIsSentAndShowsTheAddressPageOverThePage) {
  // Figures computed and still current: a card to mail.
  form->st.perfComputation.held = true;
  // With the basis taken now, the held figures count as current, so the Email key offers the TOLD
  // card.
  form->st.perfComputation.basis = form->performance->perfBasisNow();
  form->SetNavButton("B4");
  form->NavButton_Click(kEmailKey);
  EXPECT_TRUE(isShown(address().EnterEmail));
  // The address page opens over the current page, and that page stays shown.
  EXPECT_TRUE(isShown(form->NewFirstFrame));  // the page underneath stays
  EXPECT_EQ(address().Label27[1]->text(), "Send TOLD card");
  // Index 1 is the page's exit, and it closes the address page.
  address().Command9_Click(1);
  EXPECT_FALSE(isShown(address().EnterEmail));

  // With the weight-and-balance frame shown, the same key names that document instead.
  fakePage("WBCalcFrame");
  form->SetNavButton("B4");
  form->NavButton_Click(kEmailKey);
  EXPECT_EQ(address().Label27[1]->text(), "Send Weight and Balance");
  // Exit saves nothing.
  address().Command9_Click(1);
  EXPECT_FALSE(QFile::exists(dir.filePath("WBmail.qtz")));
}

TEST_F(MailPages, SaveOnTheDispatchWorksOnlyWhileTheSettingsPageIsShown) {
  setup().MailSetup();
  setup().GMT_text->setText("+2");
  // The main menu hides the settings page, so Save under A7 must not reach the mail saver.
  form->MainMenuAppear();
  form->SetNavButton("A7");
  form->NavButton_Click(kNavKeySave);
  EXPECT_FALSE(QFile::exists(dir.filePath("WBmail.qtz")));
}

TEST_F(MailPages, PagesLookAsDesigned) {
  store(kStoredAccount);
  form->AccessButton6_Click();
  // Each size or geometry is checked against Designer::designRect applied to its design values.
  EXPECT_EQ(setup().WBMailSetup->size(), Designer::designRect(0, 0, 5625, 3885).size());
  EXPECT_EQ(setup().SMTP_port->geometry(), Designer::designRect(4545, 3375, 1020, 420));
  EXPECT_EQ(setup().Server_Text->size(), Designer::designRect(0, 0, 3930, 420).size());
  // The screenshots are only saved, not compared.
  testing::saveScreenshot(form.get(), "mail-setup.png");
  testing::saveScreenshot(setup().WBMailSetup, "mail-setup-page.png");

  form->MainMenuAppear();
  form->SetNavButton("B4");
  form->NavButton_Click(kEmailKey);
  address().NewEmailAddress->setText("fbo@airport.example");
  EXPECT_EQ(address().EnterEmail->size(), Designer::designRect(0, 0, 5565, 3825).size());
  EXPECT_EQ(address().NewEmailAddress->geometry(), Designer::designRect(165, 1350, 5145, 375));
  EXPECT_EQ(address().Command9[1]->geometry(), Designer::designRect(3720, 2850, 1470, 525));
  testing::saveScreenshot(form.get(), "mail-address.png");
}

// A service file that cannot be read whole (empty, cut in half, random
// bytes, junk) is named when the settings page opens, and its garbage never
// stands in the Server box.
TEST_F(MailPages, ADamagedServiceFileIsNamedAndItsGarbageIsNeverShown) {
  // The folder of the service file is looked up through folderFor, as the program finds it.
  const QString path = joinPath(form->files.folderFor(kMailServiceFileName, 15), kMailServiceFileName);
  const QByteArray noise = testing::randomBytes(31, 300);
  const QByteArray whole =
      "\"# operator's mail service\"\r\n\"0x00000000\",\"0x0000\",\"smtp.operator.example\",\"crew@operator.example\","
      "\"pw\",\"results@operator.example\",\"\"\r\n";
  // The junk record has every item quoted, yet it still counts as damaged, like the empty, cut and
  // random files.
  const std::pair<const char*, QByteArray> damaged[] = {
      {"empty", ""},
      {"cut in half", whole.left(whole.size() / 2)},
      {"random bytes", noise},
      {"junk record", "\"0x00000000\",\"0x0000\",\"not a server!\",\"x\",\"y\",\"z\",\"\"\r\n"},
  };
  // The default server, which must stay in place whenever the file is damaged.
  const QString defaultServer = MailService{}.server;
  for (const auto& [name, bytes] : damaged) {
    SCOPED_TRACE(name);
    // The service is reset each round, so a value read in an earlier round cannot pass for the
    // default.
    form->st.mail.service = MailService{};
    QFile f(path);
    // Truncate ensures that shorter content keeps no bytes from the previous round.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    // Cleared so the count checks only this round's message.
    messages.shown.clear();
    // Opening the settings page is what reads the service file.
    setup().MailSetup();
    // Each damaged file gives exactly one message, and that message names its path.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.startsWith("The mail service file " + path + " is damaged: "))
        << messages.shown[0].text.toStdString();
    // Both the box and the held service keep the default server.
    EXPECT_EQ(setup().Server_Text->text(), defaultServer);
    EXPECT_EQ(form->st.mail.service.server, defaultServer);
  }
  // A whole file is read without a word.
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(whole);
  f.close();
  messages.shown.clear();
  // A whole file is read without any message, and its server is shown.
  setup().MailSetup();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(setup().Server_Text->text(), "smtp.operator.example");
}

}  // namespace
}  // namespace xev
