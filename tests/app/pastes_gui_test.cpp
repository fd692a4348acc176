// A paste the box cannot take whole says so, in every text box as on the
// message board: a text of many lines refused by a box that cannot hold a
// line break (User Information, the risk trip, the mail settings, the links
// and logo boxes), and a text longer than a box holds, cut to its length.
// The crew pastes with the keyboard (Ctrl+V) into the box in front.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "app/companyinfopage.h"
#include "app/printerchoicepage.h"
#include "comms/linkssetuppage.h"
#include "comms/mailsetuppage.h"
#include "risk/riskpage.h"
#include "startupfixture.h"

namespace xev::testing {
namespace {

class Pastes : public StartupFixture {
 protected:
  // Pastes `text` into `box` as the crew does, and lets the window settle.
  void paste(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    box->end(false);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
  }
};

struct PastedBox {
  const char* name;
  std::function<void(Form1&)> open;
  std::function<QLineEdit*(Form1&)> box;
};

std::vector<PastedBox> pastedBoxes() {
  auto userInformation = [](Form1& f) { f.AccessButton0_Click(); };
  auto riskTrip = [](Form1& f) { f.RiskButton_Click(); };
  auto mailSettings = [](Form1& f) { f.AccessButton6_Click(); };
  return {
      {"UserName", userInformation, [](Form1& f) { return f.companyInfoPage->Text1[12]; }},
      {"UserEmail", userInformation, [](Form1& f) { return f.companyInfoPage->Text1[8]; }},
      {"PortalUser", userInformation, [](Form1& f) { return f.companyInfoPage->Text1[7]; }},
      {"RiskTrip", riskTrip, [](Form1& f) { return f.risk.tripPage->Text9[0]; }},
      {"RiskLeg", riskTrip, [](Form1& f) { return f.risk.tripPage->Text9[1]; }},
      {"MailServer", mailSettings, [](Form1& f) { return f.comms.mailSetupPage->Server_Text; }},
      {"MailSender", mailSettings, [](Form1& f) { return f.comms.mailSetupPage->sender_text; }},
  };
}

// Fifty lines are refused whole, with the reason; the box keeps its text.
TEST_F(Pastes, ManyLinesAreRefusedAndSaidSo) {
  startOnWholeDemo();
  QString lines;
  for (int i = 1; i <= 50; ++i) lines += QString("line %1\n").arg(i);
  for (const PastedBox& b : pastedBoxes()) {
    SCOPED_TRACE(b.name);
    b.open(*form);
    QLineEdit* box = b.box(*form);
    ASSERT_TRUE(isShown(box));
    box->setText("kept");
    messages.shown.clear();
    paste(box, lines);
    EXPECT_EQ(box->text(), "kept");
    ASSERT_EQ(messages.shown.size(), 1u) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(messages.shown[0].text,
              "The pasted text holds a line break, which this box cannot hold: paste it as one line.\n"
              "The box keeps what it held.");
  }
}

// A paste longer than the box holds is cut to it, and said so: 40,000
// characters, 32,767 taken; a paste that fills the box to the last
// character is no cut, nor a key typed into a full box.
TEST_F(Pastes, ALongPasteIsCutAndSaidSo) {
  startOnWholeDemo();
  for (const PastedBox& b : pastedBoxes()) {
    SCOPED_TRACE(b.name);
    b.open(*form);
    QLineEdit* box = b.box(*form);
    ASSERT_TRUE(isShown(box));
    const int most = box->maxLength();
    box->setText("ab");
    messages.shown.clear();
    paste(box, QString(40000, 'x'));
    EXPECT_EQ(box->text().size(), most);
    ASSERT_EQ(messages.shown.size(), 1u) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(messages.shown[0].text,
              QString("The pasted text is longer than the %1 characters this box holds: only its first %2 characters "
                      "were taken.")
                  .arg(QLocale(QLocale::English).toString(most), QLocale(QLocale::English).toString(most - 2)));

    box->setText("ab");
    messages.shown.clear();
    paste(box, QString(most - 2, 'y'));
    EXPECT_EQ(box->text().size(), most);
    QTest::keyClick(box, Qt::Key_Z);
    QCoreApplication::processEvents();
    EXPECT_EQ(box->text().size(), most);
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  }
}

// A double quote typed alone is refused as before, without a box; pasted,
// it is said.
TEST_F(Pastes, AQuoteTypedIsRefusedQuietlyAndPastedIsSaid) {
  startOnWholeDemo();
  form->AccessButton0_Click();
  QLineEdit* name = form->companyInfoPage->Text1[12];
  name->setText("Demo");
  name->setFocus();
  name->end(false);
  messages.shown.clear();
  QTest::keyClicks(name, "\"");
  QCoreApplication::processEvents();
  EXPECT_EQ(name->text(), "Demo");
  EXPECT_TRUE(messages.shown.empty());
  paste(name, " \"Ops\"");
  EXPECT_EQ(name->text(), "Demo");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            "The pasted text holds a double quote, which this box cannot hold: use ' instead.\n"
            "The box keeps what it held.");
}

}  // namespace
}  // namespace xev::testing
