// The pages that widen the window (the risk questionnaire, the risk report
// grid) after a browser pane has been open beside the head: whichever way the
// crew left the pane, nothing covers the page shown, and the keys that send
// or print its leg are lit only while it is on screen. And after a report the
// questionnaire's items read from the left again.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>

#include "comms/linksmenupage.h"
#include "comms/webbrowserpane.h"
#include "centralriskshell.h"
#include "support/fixtures.h"

namespace xev::widepages {
namespace {

constexpr int kMainKey = 0, kCloseKey = 12;
constexpr int kSaveKey = 6, kPrintKey = 9, kEnterKey = 14;

class WidePages : public testing::CentralRiskShell {
 protected:
  void SetUp() override {
    CentralRiskShell::SetUp();
    if (!testfixtures::haveCentralServer()) GTEST_SKIP() << "needs the mariadb and sshd fixtures: run through ctest";
    const int web = testfixtures::port("http");
    if (web == 0) GTEST_SKIP() << "needs the http fixture: run through ctest";
    setUpCentralTable("Wide");
    writeQuestionnaire({{"1", "G", "Crew"},
                        {"2", "Q", "Night arrival", "2", "0"},
                        {"3", "Q", "Mountainous airport", "3", "0"}},
                       table);
    writeApprovals(table);
    // The reference pages and the portal on the test web server.
    form->files.folders.BaseFolder = dir.path();
    QFile ini(dir.filePath("XEVWeb.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    const QString site = QStringLiteral("http://127.0.0.1:%1").arg(web);
    ini.write(("[Web]\nRegulationsServer=" + site + "\nPortalServer=" + site + "/portal\n").toUtf8());
  }

  QWidget* pane() { return form->comms.webBrowserPane->WebBrowser1; }

  // The shown widgets of the window's client area stacked above `page` that
  // cover part of it.
  QStringList covering(QWidget* page) {
    QStringList over;
    const QRect area = page->geometry() & form->ClientArea->rect();
    bool above = false;
    for (QObject* o : form->ClientArea->children()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (!w) continue;
      if (w == page) {
        above = true;
        continue;
      }
      if (above && !w->isHidden() && w->geometry().intersects(area)) over << w->objectName();
    }
    return over;
  }
};

struct PaneLeft {
  const char* name;
  std::function<void(Form1&)> openAndLeave;  // from the main menu back to it, the pane opened and left
};

struct WidePage {
  const char* name;
  std::function<void(Form1&, testing::CentralRiskShell&)> show;  // from the main menu
  bool sendsTheLeg;                                             // Save, Print and Send lit on it
};

void libraryPaneClosed(Form1& f) {
  f.AccessButton5->click();
  f.comms.websiteMenuPage->Command14_Click(0);  // "FARs": the pane opens beside the head
  ASSERT_TRUE(isShown(f.comms.webBrowserPane->WebBrowser1));
  f.NavButton_Click(kCloseKey);
  f.NavButton_Click(kMainKey);
}

const PaneLeft kWaysOut[] = {
    {"LibraryPageThenClose", libraryPaneClosed},
    // The portal opens from the main menu, which stays usable beside it.
    {"PortalThenAnotherMainMenuKey",
     [](Form1& f) {
       f.AccessButton3->click();
       ASSERT_TRUE(isShown(f.comms.webBrowserPane->WebBrowser1));
     }},
};

TEST_F(WidePages, NothingCoversAPageThatWidensTheWindowAfterTheBrowserPane) {
  const WidePage pages[] = {
      {"questionnaire",
       [](Form1& f, testing::CentralRiskShell&) {
         f.RiskButton->click();
         f.risk.tripPage->Text9[0]->setText("C100");
         f.risk.tripPage->Text9[1]->setText("1");
         f.risk.tripPage->Text9[2]->setText("KTEB");
         f.risk.tripPage->Text9[3]->setText("KBOS");
         f.NavButton_Click(testing::kNextKey);
       },
       true},
      {"report grid",
       [](Form1& f, testing::CentralRiskShell&) {
         f.RiskReport();
         f.risk.reportsPage->Option2[0]->setChecked(true);
         f.NavButton_Click(testing::kNextKey);
       },
       false},
  };
  for (const PaneLeft& way : kWaysOut) {
    for (const WidePage& page : pages) {
      SCOPED_TRACE(std::string(way.name) + ", " + page.name);
      form->NavButton_Click(kMainKey);
      way.openAndLeave(*form);
      page.show(*form, *this);
      ASSERT_TRUE(isShown(frat().FRATFrame));
      EXPECT_GT(form->windowWidthTwips(), form->st.layout.NormalWidth);
      EXPECT_EQ(covering(frat().FRATFrame), QStringList());
      EXPECT_FALSE(isShown(pane()));
      EXPECT_FALSE(isShown(form->comms.webBrowserPane->Command7));
      // The portal can be opened again.
      EXPECT_TRUE(form->AccessButton3->isEnabled());
      // What sends or prints the leg is lit with the leg on screen, and only then.
      for (int key : {kSaveKey, kPrintKey, kEnterKey}) EXPECT_EQ(keyLit(key), page.sendsTheLeg) << key;
      if (std::string(way.name) == "LibraryPageThenClose") saveShot(QStringLiteral("after-pane-%1.png").arg(page.name).replace(' ', '-'));
    }
  }
}

// The report's centring stays with the report: built again, the
// questionnaire's items read from the left, its heading row and answers
// centred as before.
TEST_F(WidePages, TheQuestionnaireReadsFromTheLeftAfterAReport) {
  // A cell never aligned shows its text from the left, as the grid's own.
  auto itemAlignment = [this](int row) -> Qt::Alignment {
    grid().setRow(row);
    grid().setCol(0);
    const Qt::Alignment a = grid().CellAlignment() & Qt::AlignHorizontal_Mask;
    return a ? a : Qt::AlignLeft;
  };
  auto answerAlignment = [this](int row) {
    grid().setRow(row);
    grid().setCol(1);
    return grid().CellAlignment() & Qt::AlignHorizontal_Mask;
  };
  buildLeg("C100", "1", "KTEB", "KBOS");
  for (int row : {1, 2, 3}) EXPECT_EQ(itemAlignment(row), Qt::AlignLeft) << row;
  form->NavButton_Click(kMainKey);
  form->RiskReport();
  form->NavButton_Click(testing::kNextKey);
  ASSERT_TRUE(frat().holdsReport());
  form->NavButton_Click(kMainKey);
  buildLeg("C100", "1", "KTEB", "KBOS");
  ASSERT_FALSE(frat().holdsReport());
  for (int row : {1, 2, 3}) EXPECT_EQ(itemAlignment(row), Qt::AlignLeft) << row;
  for (int row : {2, 3}) EXPECT_EQ(answerAlignment(row), Qt::AlignHCenter) << row;
  grid().setRow(0);
  grid().setCol(0);
  EXPECT_EQ(grid().CellAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

}  // namespace
}  // namespace xev::widepages
