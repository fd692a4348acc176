// The library menu and the link set-up page: the links of the current
// aircraft on the right-hand buttons, the set-up page behind the settings
// password, typing lighting Save, Save writing the file and Close bringing
// the library back with the new captions.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>

#include "ui/navprofile.h"
#include "app/shellfixture.h"
#include "comms/linksmenupage.h"
#include "comms/linkssetuppage.h"
#include "comms/webbrowserpane.h"
#include "platform/qstring_print.h"
#include "platform/webpane.h"
#include "support/testfiles.h"
#include "app/passwordpromptpage.h"

namespace xev::testing {
namespace {

constexpr int kFirstLinkButton = 7;

class LinksPages : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    form->files.folders.ACFolder = dir.path();
    layOut();
    toMainMenu();
    form->st.layout.NormalWidth = form->windowWidthTwips();
    menu = form->comms.websiteMenuPage;
    setup = form->comms.setupLinksPage;
  }
  QString linksPath() const { return dir.path() + "/Links.qtz"; }
  void writeLinks(const QString& folder, const QByteArray& records) {
    ASSERT_NO_FATAL_FAILURE(testsupport::writeBytes(folder + "/Links.qtz", records));
  }
  QStringList linkCaptions() const {
    QStringList out;
    for (int k = 0; k < 7; ++k) out << menu->Command14[std::size_t(kFirstLinkButton + k)]->text();
    return out;
  }
  QByteArray fileText() const { return testsupport::readBytes(linksPath()); }
  // The library, its first link captioned without an address and clicked:
  // the pane opens beside the window at once, and its blank page loads.
  void openLinkWithoutAddress() {
    form->AccessButton5_Click();
    menu->Command14[kFirstLinkButton]->setText("No address");
    setup->LinkLink[0]->setText("");
    WebPane* pane = form->comms.webBrowserPane->WebBrowser1;
    QSignalSpy complete(pane, &WebPane::DocumentComplete);
    menu->Command14[kFirstLinkButton]->click();
    EXPECT_FALSE(pane->isHidden());
    ASSERT_TRUE(complete.wait(60000));
  }

  WebsiteMenuPage* menu = nullptr;
  SetupLinksPage* setup = nullptr;
};

TEST_F(LinksPages, LibraryShowsTheAircraftsLinks) {
  writeLinks(dir.path(), "\"0x00000000\",\"0x0000\",0,\"Company\",\"https://ops.example.com\"\r\n"
                         "\"0x00000000\",\"0x0000\",2,\"Wx, local\",\"https://wx.example.com/a?b=1\"\r\n");
  form->AccessButton5_Click();
  EXPECT_FALSE(menu->WebsiteMenu->isHidden());
  EXPECT_TRUE(form->NewFirstFrame->isHidden());
  EXPECT_EQ(form->st.shell.NavCodeString, "A1");
  EXPECT_EQ(form->focusWidget(), form->Text14);
  // Slots the file does not name keep the blank they started with.
  EXPECT_EQ(linkCaptions(), (QStringList{"Company", " ", "Wx, local", " ", " ", " ", " "}));
  EXPECT_EQ(setup->LinkLabel[2]->text(), "Wx, local");
  EXPECT_EQ(setup->LinkLink[2]->text(), "https://wx.example.com/a?b=1");
  EXPECT_EQ(menu->Command14[0]->text(), "FARs");
  EXPECT_EQ(menu->Command14[5]->text(), "NAS Status ");
  EXPECT_EQ(menu->Command14[6]->text(), "Setup Links");
}

TEST_F(LinksPages, AnAircraftWithoutLinksKeepsTheCaptionsShown) {
  writeLinks(dir.path(), "\"0x00000000\",\"0x0000\",0,\"Company\",\"https://ops.example.com\"\r\n");
  form->AccessButton5_Click();
  QDir(dir.path()).mkdir("XT200");
  form->files.folders.ACFolder = dir.path() + "/XT200";
  form->AccessButton5_Click();
  EXPECT_EQ(linkCaptions().front(), "Company");
}

// Set-up, typing, Save, Close: the library comes back with the new captions.
TEST_F(LinksPages, SetUpSaveAndBackToTheLibrary) {
  form->AccessButton5_Click();
  menu->Command14[6]->click();
  EXPECT_FALSE(setup->SetupLinks->isHidden());
  EXPECT_EQ(form->st.shell.NavCodeString, "B6");
  EXPECT_EQ(keyColour(kNavKeyClose), kVbYellow);
  EXPECT_EQ(keyColour(kNavKeySave), kVbWindowText);

  QTest::keyClicks(setup->LinkLabel[0], "Ops \"Desk\"");
  EXPECT_EQ(setup->LinkLabel[0]->text(), "Ops Desk");  // a double quote would break the record
  EXPECT_EQ(keyColour(kNavKeySave), kVbYellow);
  QTest::keyClicks(setup->LinkLink[0], "https://ops.example.com/desk");
  QTest::keyClicks(setup->LinkLabel[1], "No address");

  form->NavButton_Click(kNavKeySave);
  EXPECT_EQ(keyColour(kNavKeySave), kVbWindowText);
  const QList<QByteArray> lines = fileText().split('\n');
  ASSERT_EQ(lines.size(), 8);
  EXPECT_EQ(lines[0].trimmed(), R"("0x00000000","0x0000",0,"Ops Desk","https://ops.example.com/desk")");
  EXPECT_EQ(lines[1].trimmed(), R"("0x00000000","0x0000",1,"No address","")");
  EXPECT_EQ(lines[6].trimmed(), R"("0x00000000","0x0000",6,"","")");
  // Saving does not relabel the library's buttons.
  EXPECT_EQ(linkCaptions().front(), " ");

  form->NavButton_Click(kNavKeyClose);
  EXPECT_FALSE(menu->WebsiteMenu->isHidden());
  EXPECT_TRUE(setup->SetupLinks->isHidden());
  EXPECT_EQ(linkCaptions(), (QStringList{"Ops Desk", "No address", "", "", "", "", ""}));

  // An empty caption is a free slot: its button does nothing.
  const Single width = form->windowWidthTwips();
  menu->Command14[kFirstLinkButton + 2]->click();
  EXPECT_TRUE(form->comms.webBrowserPane->WebBrowser1->isHidden());
  EXPECT_EQ(form->windowWidthTwips(), width);
}

TEST_F(LinksPages, CaptionWithoutAnAddressOpensABlankPage) {
  ASSERT_NO_FATAL_FAILURE(openLinkWithoutAddress());
  WebPane* pane = form->comms.webBrowserPane->WebBrowser1;
  EXPECT_EQ(pane->LocationURL(), QUrl("about:blank"));
  EXPECT_GT(form->windowWidthTwips(), form->st.layout.NormalWidth);
  EXPECT_TRUE(messages.shown.empty());
}

// Setup Links opened while a page of the library is open beside the window:
// the page goes with the window's normal width, and the set-up page stands
// alone, its headings clear of its caption.
TEST_F(LinksPages, SetupLinksClosesThePaneBesideTheLibraryAndKeepsItsHeadingsClear) {
  ASSERT_NO_FATAL_FAILURE(openLinkWithoutAddress());
  WebPane* pane = form->comms.webBrowserPane->WebBrowser1;
  ASSERT_GT(form->windowWidthTwips(), form->st.layout.NormalWidth);

  menu->Command14[6]->click();
  EXPECT_FALSE(setup->SetupLinks->isHidden());
  EXPECT_TRUE(pane->isHidden()) << "the library's page stayed beside the set-up page";
  EXPECT_EQ(form->windowWidthTwips(), form->st.layout.NormalWidth);
  EXPECT_EQ(form->st.shell.NavCodeString, "B6");
  for (QPushButton* b : {form->AccessButton3, form->Button2400, form->Button2572}) EXPECT_TRUE(b->isEnabled());

  // The caption runs along the page's top edge in its 8.25-point font; the
  // headings start below it.
  QFont captionFont(QStringLiteral("Liberation Sans"));
  captionFont.setPointSizeF(8.25);
  const int captionBottom = QFontMetrics(captionFont).height();
  for (QLabel* heading : setup->LinkHeading) {
    EXPECT_GE(heading->y(), captionBottom) << heading->text().toStdString();
    EXPECT_LT(heading->geometry().bottom(), setup->LinkLabel[0]->y()) << "a heading over its boxes";
  }
  EXPECT_LE(setup->LinkLink[6]->geometry().bottom(), setup->SetupLinks->height()) << "the last row on the page";
  saveScreenshot(form.get(), "links_setup_after_a_page.png");
}

TEST_F(LinksPages, LinkThatIsNoWebAddressIsRefused) {
  form->AccessButton5_Click();
  menu->Command14[kFirstLinkButton]->setText("Files");
  setup->LinkLink[0]->setText("file:///etc/passwd");
  menu->Command14[kFirstLinkButton]->click();
  EXPECT_EQ(messages.texts(),
            QStringList{"The link \"Files\" cannot be opened: a link must be a web address (https://...)."});
  EXPECT_TRUE(form->comms.webBrowserPane->WebBrowser1->isHidden());
}

TEST_F(LinksPages, SetUpWaitsForTheSettingsPassword) {
  form->st.settings.settingsPasswordStored = "Secret1";
  form->st.shell.SettingsOK = 0;
  form->AccessButton5_Click();
  menu->Command14_Click(6);
  EXPECT_EQ(form->st.shell.PendingPage, 20);
  EXPECT_FALSE(form->passwordPage->PasswordFrame->isHidden());
  EXPECT_FALSE(menu->WebsiteMenu->isEnabled());
  EXPECT_TRUE(setup->SetupLinks->isHidden());

  form->passwordPage->Text4->setText("Secret1");
  form->passwordPage->Command3_Click();
  EXPECT_TRUE(form->passwordPage->PasswordFrame->isHidden());
  EXPECT_TRUE(menu->WebsiteMenu->isEnabled());
  EXPECT_FALSE(setup->SetupLinks->isHidden());
  EXPECT_EQ(form->st.shell.NavCodeString, "B6");
}

TEST_F(LinksPages, WrongPasswordOpensNothing) {
  form->st.settings.settingsPasswordStored = "Secret1";
  form->AccessButton5_Click();
  menu->Command14_Click(6);
  form->passwordPage->Text4->setText("guess");
  form->passwordPage->Command3_Click();
  EXPECT_TRUE(setup->SetupLinks->isHidden());
  EXPECT_TRUE(menu->WebsiteMenu->isEnabled());
}

TEST_F(LinksPages, FailedSaveIsReportedAndSaveStaysLit) {
  form->AccessButton5_Click();
  menu->Command14_Click(6);
  QTest::keyClicks(setup->LinkLabel[0], "Ops");
  form->files.folders.ACFolder = dir.path() + "/missing";
  form->NavButton_Click(kNavKeySave);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown.front().text.startsWith("The links could not be saved to " + dir.path() +
                                                     "/missing/Links.qtz"));
  EXPECT_EQ(keyColour(kNavKeySave), kVbYellow);
}

// A damaged links file (empty, cut in half, random bytes, junk records) is
// named once, when the library opens; a link it cuts short is not taken
// (its address would open another page), the whole ones still are.
TEST_F(LinksPages, ADamagedLinksFileIsNamedOnceAndGivesNoCutLink) {
  const QByteArray whole = "\"# demo links, not for flight\"\r\n"
                           "\"0x00000000\",\"0x0000\",0,\"Company\",\"https://ops.example.com/desk\"\r\n"
                           "\"0x00000000\",\"0x0000\",1,\"Handling\",\"https://fbo.example.com/arrivals\"\r\n";
  struct Case {
    const char* name;
    QByteArray bytes;
    QString why;
    QStringList captions;  // the first two buttons afterwards
  };
  QByteArray random;
  for (int i = 0; i < 300; ++i) random += char((i * 7919 + 13) % 251);
  const std::vector<Case> cases = {
      {"empty", "", "it holds no link", {" ", " "}},
      {"cut in half", whole.left(whole.indexOf("fbo.example") + 3), "a link is cut short", {"Company", " "}},
      {"random bytes", random, "", {" ", " "}},
      {"junk records", whole + "\"0x00000000\",\"0x0000\",\"junk\",17,\"x\",\"y\"\r\n", "1 of its lines are no link",
       {"Company", "Handling"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int k = 0; k < 7; ++k) menu->Command14[std::size_t(kFirstLinkButton + k)]->setText(" ");
    writeLinks(dir.path(), c.bytes);
    messages.shown.clear();
    form->AccessButton5_Click();
    ASSERT_EQ(messages.shown.size(), 1u) << messages.texts().join(" | ").toStdString();
    const QString m = messages.shown[0].text;
    EXPECT_TRUE(m.startsWith("The user links file " + linksPath() + " is damaged: " + c.why)) << m.toStdString();
    EXPECT_EQ(linkCaptions().mid(0, 2), c.captions);
    EXPECT_FALSE(menu->WebsiteMenu->isHidden());
    // Named once: opened again, the library says nothing more.
    messages.shown.clear();
    form->AccessButton5_Click();
    EXPECT_TRUE(messages.shown.empty());
  }
}

// Pictures of the pages for a person to look at, when asked for with
// XEV_SCREENSHOT_DIR.
TEST_F(LinksPages, Screenshots) {
  if (screenshotFolder().isEmpty()) GTEST_SKIP() << "set XEV_SCREENSHOT_DIR to save the pictures";
  writeLinks(dir.path(), "\"0x00000000\",\"0x0000\",0,\"Company Ops\",\"https://ops.example.com\"\r\n"
                         "\"0x00000000\",\"0x0000\",1,\"Handling\",\"https://fbo.example.com\"\r\n"
                         "\"0x00000000\",\"0x0000\",2,\"\",\"\"\r\n");
  form->AccessButton5_Click();
  saveScreenshot(form.get(), "library_menu.png");
  menu->Command14_Click(6);
  saveScreenshot(form.get(), "links_setup.png");
}

}  // namespace
}  // namespace xev::testing
