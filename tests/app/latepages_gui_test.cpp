// Pages built on first use: start-up builds none of them, and a page built
// late, after font changes, a screen fit and a change of screen density, is
// in every respect the page the window would have had if built with it: its
// place in the control list, the geometry, fonts and visibility of its
// controls, their design snapshot, the stacking of the pages and the order
// in which Tab moves through the boxes.
#include <QComboBox>
#include <QImage>
#include <QTest>

#include "app/screenfitpage.h"
#include "weightbalance/weightbalancefeature.h"
#include "ui/navprofile.h"
#include "app/companyinfopage.h"
#include "comms/mailsetuppage.h"
#include "datafiles/settingsfile.h"
#include "deicing/holdoverinputpage.h"
#include "risk/riskpage.h"
#include "startupfixture.h"
#include "weightbalance/fuelcalcpage.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/summarypage.h"
#include "weightbalance/tankeringpage.h"
#include "weightbalance/wbpagecontext.h"

namespace xev {
namespace {

using testing::StartupFixture;

// What one control of the window looks like, as far as the window sets it.
struct ControlLook {
  QString name;
  int index = -1;
  int kind = 0;
  QRect geometry;
  double points = 0;
  bool bold = false;
  bool hidden = false;
  bool explicitlyHidden = false;
  bool enabled = true;
  QString tag;
  Single designLeft = 0, designTop = 0, designWidth = 0, designHeight = 0;
  bool operator==(const ControlLook&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ControlLook& c) {
  return out << c.name.toStdString() << "(" << c.index << ") kind " << c.kind << " at " << c.geometry.x() << ","
             << c.geometry.y() << " " << c.geometry.width() << "x" << c.geometry.height() << " " << c.points << "pt"
             << (c.bold ? " bold" : "") << (c.hidden ? " hidden" : "") << (c.explicitlyHidden ? " (explicit)" : "")
             << (c.enabled ? "" : " disabled") << " tag " << c.tag.toStdString() << " design " << c.designLeft << ","
             << c.designTop << " " << c.designWidth << "x" << c.designHeight;
}

// A widget named by its path of object names from the client area, an
// unnamed one by its class and place among its like.
QString identity(const QWidget* w, const QWidget* client) {
  QStringList path;
  for (; w && w != client; w = w->parentWidget()) {
    QString name = w->objectName();
    if (name.isEmpty()) {
      int place = 0;
      if (const QObject* parent = w->parent())
        for (const QObject* sibling : parent->children()) {
          if (sibling == w) break;
          if (sibling->metaObject() == w->metaObject()) ++place;
        }
      name = QString::fromLatin1(w->metaObject()->className()) + "#" + QString::number(place);
    }
    path.prepend(name);
  }
  return path.join('/');
}

struct WindowLook {
  std::vector<ControlLook> controls;
  QStringList stacking;    // the client area's widgets, bottom first
  QStringList focusOrder;  // the widgets Tab moves through, in order
  int focusIndex = 0;
  QString focusIndexName;
};

WindowLook lookOf(Form1& f) {
  WindowLook look;
  const DesignGeometry& g = f.designGeometry;
  for (int i = 0; i < f.controls.count(); ++i) {
    const ControlEntry& e = f.controls.at(i);
    ControlLook c;
    c.name = e.name;
    c.index = e.arrayIndex;
    c.kind = int(e.kind);
    if (e.widget) {
      c.geometry = e.widget->geometry();
      c.points = e.widget->font().pointSizeF();
      c.bold = e.widget->font().bold();
      c.hidden = e.widget->isHidden();
      c.explicitlyHidden = c.hidden && e.widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
      c.enabled = e.widget->isEnabled();
      c.tag = e.widget->property("Tag").toString();
    }
    if (i < kDesignSlots) {
      c.designLeft = g.DesignLeft.get(i);
      c.designTop = g.DesignTop.get(i);
      c.designWidth = g.DesignWidth.get(i);
      c.designHeight = g.DesignHeight.get(i);
    }
    look.controls.push_back(c);
  }
  for (const QObject* o : f.ClientArea->children())
    if (const auto* w = qobject_cast<const QWidget*>(o)) look.stacking << identity(w, f.ClientArea);
  for (QWidget* w = f.nextInFocusChain(); w && w != &f; w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) look.focusOrder << identity(w, f.ClientArea);
  look.focusIndex = f.st.shell.FocusIndex;
  if (look.focusIndex >= 0 && look.focusIndex < f.controls.count())
    look.focusIndexName = f.controls.at(look.focusIndex).name;
  return look;
}

class LatePagesTest : public StartupFixture {
 protected:
  // A window on the whole demo, started; `building` says whether its pages
  // wait for their first use or are built with it.
  std::unique_ptr<Form1> startWindow(Form1::PageBuilding building) {
    auto w = std::make_unique<Form1>(program.path(), shared.path(), nullptr, building);
    w->endProgram = [] {};
    w->Form_Load();
    return w;
  }

  // What a crew may do before a page is first needed: a larger font, a
  // screen fit nudged wider and taller on a denser screen, a box of the
  // station page focused.
  static void adjustTheWindow(Form1& w) {
    w.RightSide_Click(0);  // main menu: the font one point larger
    setTwipsPerPixel(12, 12);
    w.Image1_Click();
    w.screenFitPage->Nudge_Resolution(2);
    w.screenFitPage->Nudge_Resolution(3);
    w.Image1_Click();
    w.RightSide_Click(0);
    setTwipsPerPixel(15, 15);
    w.focusArrayMember("txtStaWgt", 2);
  }
};

TEST_F(LatePagesTest, StartUpAndTheMainMenuBuildNoneOfThem) {
  startOnWholeDemo();
  EXPECT_EQ(form->latePagesBuilt(), 0);
  EXPECT_FALSE(form->everyPageBuilt());
  for (const char* frame : {"PerfFrame", "Chart4Frame", "Risk", "RiskReports", "FRATFrame", "WBMailSetup", "EnterEmail",
                            "HOT", "Tankering", "FuelCalc", "WBFrame", "WebsiteMenu", "SetupLinks"})
    EXPECT_EQ(form->controls.find(frame, QString(frame) == "HOT" ? 0 : -1), nullptr) << frame;
  // The crew's first moves on the main menu: the lamp test, Main, a larger
  // font, the screen-fit page.
  form->NavButton_MouseDown(kNavKeyTest);
  form->NavButton_MouseUp(kNavKeyTest);
  form->NavButton_Click(kNavKeyTest);
  form->RightSide_Click(0);
  form->Image1_Click();
  form->Image1_Click();
  EXPECT_EQ(form->latePagesBuilt(), 0);
  EXPECT_EQ(madeLoadSheet(*form->weightBalance->wbPages), nullptr) << "the load sheet waits too";
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LatePagesTest, APageIsBuiltWhenItsLauncherFirstReachesIt) {
  startOnWholeDemo();
  form->Button1946_Click();  // Tankering
  EXPECT_EQ(form->latePagesBuilt(), 1);
  ASSERT_NE(form->weightBalance->tankeringPage.ifBuilt(), nullptr);
  EXPECT_TRUE(isShown(form->weightBalance->tankeringPage->Tankering));
  EXPECT_EQ(form->weightBalance->tankeringPage->Tankering->pos(), form->NewFirstFrame->pos()) << "at the page position";
  EXPECT_EQ(form->controls.find("Tankering")->widget, form->weightBalance->tankeringPage->Tankering);
  EXPECT_EQ(form->weightBalance->fuelCalcPage.ifBuilt(), nullptr) << "the fuel loading page still waits";
}

TEST_F(LatePagesTest, APageBuiltLateIsThePageBuiltWithTheWindow) {
  copyWholeDemo();
  auto eager = startWindow(Form1::PageBuilding::WithTheWindow);
  adjustTheWindow(*eager);
  auto late = startWindow(Form1::PageBuilding::OnFirstUse);
  adjustTheWindow(*late);
  EXPECT_EQ(late->latePagesBuilt(), 0);
  late->buildEveryPage();
  ASSERT_TRUE(late->everyPageBuilt());

  const WindowLook a = lookOf(*eager), b = lookOf(*late);
  ASSERT_EQ(a.controls.size(), b.controls.size());
  for (std::size_t i = 0; i < a.controls.size(); ++i) EXPECT_EQ(a.controls[i], b.controls[i]) << "control " << i;
  EXPECT_EQ(a.stacking, b.stacking);
  EXPECT_EQ(a.focusOrder, b.focusOrder);
  EXPECT_EQ(a.focusIndex, b.focusIndex);
  EXPECT_EQ(a.focusIndexName, "txtStaWgt");
  EXPECT_EQ(b.focusIndexName, "txtStaWgt");
  // The font change reached the boxes of a page built after it.
  EXPECT_FLOAT_EQ(Single(late->weightBalance->tankeringPage->MTOW->font().pointSizeF()),
                  displayFontSize(Single(8.25), late->st.layout.FontAdjust, 12));
}

// The summary page and its load sheet, a window of its own, are made the
// first time something reaches them: start-up's logo and the crew boxes
// typed into before then are on the sheet as on one made with the window,
// and taking the window down makes neither.
TEST_F(LatePagesTest, TheLoadSheetMadeLateHoldsWhatReachedItBefore) {
  copyWholeDemo();
  const QString logoFile = programFile("operator logo.png");
  QImage logo(24, 16, QImage::Format_RGB32);
  logo.fill(Qt::darkBlue);
  ASSERT_TRUE(logo.save(logoFile));
  SettingsRecord rec;
  {
    DataFiles files;
    files.folders.programFolder = program.path();
    files.StripJunk("CIinfo.qtz", 1);
    readSettingsRecord(files.channel(1), rec);
  }
  rec.text(13) = logoFile;
  write(programFile("CIinfo.qtz"), "\"# test data, not for flight\"\r\n" + settingsRecordLine(rec).toLatin1());

  auto crewDay = [](Form1& w, bool sheetFirst) {
    if (sheetFirst) {
      ASSERT_NE(w.weightBalance->summaryPage->Form2.get(), nullptr);
    }
    w.Form_Load();
    QTest::keyClicks(w.companyInfoPage->Text1[0], "j. pilot");
    QTest::keyClicks(w.companyInfoPage->Text1[3], "xv 101");
    w.companyInfoPage->Text1[3]->setText("XV 102");
    QTest::keyClicks(w.companyInfoPage->Text1[12], "crew name");  // not a crew box of the sheet
  };
  auto eager = std::make_unique<Form1>(program.path(), shared.path());
  eager->endProgram = [] {};
  crewDay(*eager, true);
  auto late = std::make_unique<Form1>(program.path(), shared.path());
  late->endProgram = [] {};
  crewDay(*late, false);
  ASSERT_EQ(late->weightBalance->summaryPage.ifBuilt(), nullptr);
  ASSERT_EQ(madeLoadSheet(*late->weightBalance->wbPages), nullptr);

  LoadSheet& a = *eager->weightBalance->summaryPage->Form2;
  LoadSheet& b = *late->weightBalance->summaryPage->Form2;
  for (std::size_t i = 0; i < b.Text1.size(); ++i) {
    EXPECT_EQ(b.Text1[i]->text(), a.Text1[i]->text()) << "crew box " << i;
    EXPECT_EQ(b.Text1[i]->text(), late->companyInfoPage->Text1[i]->text()) << "crew box " << i;
  }
  EXPECT_EQ(b.Text1[3]->text(), "XV 102");
  EXPECT_EQ(b.Picture2->size(), QSize(24, 16));
  EXPECT_EQ(b.Picture2->size(), a.Picture2->size());
  EXPECT_EQ(b.Picture2->pixmap().toImage(), a.Picture2->pixmap().toImage());
  EXPECT_TRUE(b.isHidden());

  auto unloaded = std::make_unique<Form1>(program.path(), shared.path());
  unloaded->endProgram = [] {};
  unloaded->Form_Load();
  unloaded->Form_Unload();
  EXPECT_EQ(unloaded->weightBalance->summaryPage.ifBuilt(), nullptr);
  EXPECT_EQ(madeLoadSheet(*unloaded->weightBalance->wbPages), nullptr);
  EXPECT_TRUE(messages.shown.empty());
}

// The same after every page has been opened once through the keys: what
// each page's own code did to it then is the same either way.
TEST_F(LatePagesTest, PagesOpenedByTheCrewLookTheSameBuiltEitherWay) {
  copyWholeDemo();
  auto open = [](Form1& w) {
    adjustTheWindow(w);
    w.Button1946_Click();  // Tankering
    w.NavButton_Click(kNavKeyMain);
    w.HOTCalculate_Click();
    w.NavButton_Click(kNavKeyMain);
    w.RiskButton_Click();
    w.NavButton_Click(kNavKeyMain);
    w.AccessButton6_Click();  // Email settings
    w.NavButton_Click(kNavKeyMain);
  };
  auto eager = startWindow(Form1::PageBuilding::WithTheWindow);
  open(*eager);
  auto late = startWindow(Form1::PageBuilding::OnFirstUse);
  open(*late);
  late->buildEveryPage();
  const WindowLook a = lookOf(*eager), b = lookOf(*late);
  ASSERT_EQ(a.controls.size(), b.controls.size());
  for (std::size_t i = 0; i < a.controls.size(); ++i) EXPECT_EQ(a.controls[i], b.controls[i]) << "control " << i;
  EXPECT_EQ(a.stacking, b.stacking);
  EXPECT_EQ(a.focusOrder, b.focusOrder);
}

}  // namespace
}  // namespace xev
