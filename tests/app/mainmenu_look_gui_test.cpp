// The main menu as the crew sees it, at the default window and at twice its
// size: every key caption fits its key, the menu's buttons neither overlap
// nor leave the screen area. With XEV_SCREENSHOT_DIR set, the window is also
// saved there as a PNG for a person to look at.
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>

#include "shellfixture.h"
#include "app/aircraftselectpage.h"
#include "app/companyinfopage.h"
#include "app/alertpopuppage.h"
#include "app/passwordpromptpage.h"

namespace xev {
namespace {

using testing::ShellFixture;

struct LookRow {
  const char* name;
  Single factor;
  const char* width;
  const char* height;
};

const LookRow kLooks[] = {
    {"Default550x750", 1, "550", "750"},
    {"Double1100x1500", 2, "1100", "1500"},
};

class MainMenuLookTest : public ShellFixture, public ::testing::WithParamInterface<LookRow> {};

// The caption's lines, as the label breaks them, fit inside the label.
void expectCaptionFits(const QLabel* key) {
  const QFontMetrics fm(key->font());
  const QRect text = fm.boundingRect(key->rect(), int(key->alignment()) | Qt::TextWordWrap, key->text());
  EXPECT_TRUE(key->rect().contains(text)) << key->objectName().toStdString() << " \""
                                          << key->text().toStdString() << "\"";
}

TEST_P(MainMenuLookTest, CaptionsFitAndNothingOverlaps) {
  const LookRow& row = GetParam();
  layOut(row.factor, row.factor, row.width, row.height);
  toMainMenu();
  form->SetNavButton("A1C3");
  EXPECT_EQ(form->frameGeometry().size(), QSize(QString(row.width).toInt(), QString(row.height).toInt()));

  for (auto* key : form->NavButton) expectCaptionFits(key);
  for (auto* key : form->LeftSide) expectCaptionFits(key);
  for (auto* tab : form->MsgBrd) expectCaptionFits(tab);
  expectCaptionFits(form->Warning);

  const auto buttons = form->NewFirstFrame->findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 16);
  const QRect menu = form->NewFirstFrame->rect();
  for (int i = 0; i < buttons.size(); ++i) {
    const QPushButton* b = buttons[i];
    EXPECT_TRUE(menu.contains(b->geometry())) << b->objectName().toStdString();
    EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()), b->width()) << b->text().toStdString();
    for (int j = i + 1; j < buttons.size(); ++j)
      EXPECT_FALSE(b->geometry().intersects(buttons[j]->geometry()))
          << b->objectName().toStdString() << " / " << buttons[j]->objectName().toStdString();
  }
  EXPECT_TRUE(form->ClientArea->rect().contains(form->NewFirstFrame->geometry()));

  testing::saveScreenshot(form.get(), QString("mainmenu-%1.png").arg(row.name));
}

INSTANTIATE_TEST_SUITE_P(Sizes, MainMenuLookTest, ::testing::ValuesIn(kLooks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xev

namespace xev {
namespace {

// The pop-ups over the main menu: the alert lines and the password prompt lie
// inside their frames, and the frames inside the screen area.
TEST_F(ShellFixture, PopUpsLieInsideTheScreenArea) {
  layOut();
  toMainMenu();
  form->Warning_Click();
  const QRect screen(form->NewFirstFrame->geometry());
  EXPECT_TRUE(screen.contains(form->alertPage->AlertFrame->geometry()));
  for (auto* line : form->alertPage->AlertMessage) EXPECT_TRUE(form->alertPage->AlertFrame->rect().contains(line->geometry()));
  testing::saveScreenshot(form.get(), "alert.png");
  form->Warning_Click();

  form->st.settings.settingsPasswordStored = "Secret";
  form->AccessButton0_Click();
  EXPECT_TRUE(screen.contains(form->passwordPage->PasswordFrame->geometry()));
  EXPECT_TRUE(form->passwordPage->PasswordFrame->rect().contains(form->passwordPage->Text4->geometry()));
  EXPECT_TRUE(form->passwordPage->PasswordFrame->rect().contains(form->passwordPage->Command3->geometry()));
  testing::saveScreenshot(form.get(), "password.png");
}

}  // namespace
}  // namespace xev

namespace xev {
namespace {

// The aircraft page shows every line of a full fleet without cutting a line.
TEST_F(ShellFixture, AircraftPageShowsWholeLines) {
  layOut();
  toMainMenu();
  for (int i = 0; i < 31; ++i)
    form->aircraftSelectPage->List2->addItem(QString("N%1XT\t\t( XT200 )").arg(i + 1, 3, 10, QLatin1Char('0')));
  form->Button4450_Click();
  const QFontMetrics fm(form->aircraftSelectPage->List2->font());
  EXPECT_LT(fm.horizontalAdvance("WWWWWWWWWWW\t( WWWWWWWW )"), form->aircraftSelectPage->List2->viewport()->width());
  testing::saveScreenshot(form.get(), "aircraft.png");
}

}  // namespace
}  // namespace xev

namespace xev {
namespace {

// Pixels of `image` within `area` that differ from `background`: the text
// drawn there.
int inkIn(const QImage& image, const QRect& area, const QColor& background) {
  int ink = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixelColor(x, y) != background) ++ink;
  return ink;
}

// Frames with a design caption show it as their title; the splash shows the
// product name in its middle for its five seconds, not an empty box.
struct CaptionRow {
  const char* name;
  QFrame* (*frame)(Form1&);
  const char* caption;
  QRect titleArea;  // where the title's text lies in the frame (pixels)
};

const CaptionRow kCaptions[] = {
    {"UserInformation", [](Form1& f) -> QFrame* { return f.companyInfoPage->CompanyInfo; }, "User Information",
     QRect(8, 0, 100, 11)},
    {"PasswordPrompt", [](Form1& f) -> QFrame* { return f.passwordPage->PasswordFrame; }, "Password Required",
     QRect(8, 0, 100, 11)},
    {"Splash", [](Form1& f) -> QFrame* { return f.BlankFrame; }, "XEV-Pro", QRect(120, 100, 130, 50)},
};

class FrameCaption : public ShellFixture, public ::testing::WithParamInterface<CaptionRow> {};

TEST_P(FrameCaption, ShowsItAsTheTitle) {
  const CaptionRow& row = GetParam();
  layOut();
  QFrame* frame = row.frame(*form);
  EXPECT_EQ(frame->accessibleName(), row.caption);
  form->showAtPagePosition(frame);
  const QImage image = frame->grab().toImage();
  const QColor background = frame->palette().color(QPalette::Window);
  EXPECT_GT(inkIn(image, row.titleArea, background), 20) << "no caption drawn";
  testing::saveScreenshot(form.get(), QString("caption-%1.png").arg(row.name));
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameCaption, ::testing::ValuesIn(kCaptions),
                         [](const auto& info) { return std::string(info.param.name); });

// The main menu's caption is the product name, but its first row of buttons
// lies over the corner where the title would stand: no clipped line of text
// shows above them.
TEST_F(ShellFixture, TheMainMenusButtonsCoverItsCaption) {
  layOut();
  toMainMenu();
  EXPECT_EQ(form->NewFirstFrame->accessibleName(), "XEV-Pro");
  const QImage image = form->NewFirstFrame->grab().toImage();
  const QColor background = form->NewFirstFrame->palette().color(QPalette::Window);
  EXPECT_EQ(inkIn(image, QRect(8, 0, 100, 3), background), 0);
}

}  // namespace
}  // namespace xev
