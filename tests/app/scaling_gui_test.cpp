// The layout pass: every kind of control moved and sized from its design
// geometry with the fit factors, fonts kept at their design pixel size with
// the two offsets, and the pass's error rule.
#include <QComboBox>
#include <QImage>
#include <QTableWidget>
#include <algorithm>

#include "ui/designer.h"
#include "platform/twips.h"
#include "shellfixture.h"
#include "app/screenfitpage.h"

namespace xev {
namespace {

using testing::ShellFixture;

// Design place of every test control, in twips (multiples of 15).
constexpr int kL = 1500, kT = 3000, kW = 1200, kH = 600;
constexpr double kDesignFont = 10;

struct KindRow {
  const char* name;
  ControlKind kind;
  const char* controlName;
  double expectedFont;  // after the pass at 120 dpi, FontAdjust 2, GridFontAdjust 1
  bool keepsHeight = false;
};

// At 120 dpi (12 twips per pixel) a font keeps its pixel height at 12/15 of
// its design points: 10 -> 8; text boxes and buttons add FontAdjust first
// ((10 + 2) x 0.8), the two named grids add GridFontAdjust ((10 + 1) x 0.8).
const KindRow kKinds[] = {
    {"Label", ControlKind::Label, "TestLabel", 8.0},
    {"CheckBox", ControlKind::CheckBox, "TestCheck", 8.0},
    {"TextBox", ControlKind::TextBox, "TestText", 9.6},
    {"CommandButton", ControlKind::CommandButton, "TestButton", 9.6},
    {"PerformGrid", ControlKind::Grid, "PerformGrid", 8.8},
    {"SeatsGrid", ControlKind::Grid, "SeatsGrid", 8.8},
    {"OtherGridKeepsFont", ControlKind::Grid, "RiskGrid", kDesignFont},
    {"ListBoxKeepsFont", ControlKind::ListBox, "TestList", kDesignFont},
    {"FrameKeepsFont", ControlKind::Frame, "TestFrame", kDesignFont},
    {"ComboKeepsHeight", ControlKind::ComboBox, "TestCombo", kDesignFont, true},
};

QWidget* makeControl(Form1& form, const KindRow& row) {
  QWidget* w = nullptr;
  switch (row.kind) {
    case ControlKind::Grid: w = new QTableWidget(&form); break;
    case ControlKind::ComboBox: w = new QComboBox(&form); break;
    default: w = new QWidget(&form); break;
  }
  QFont f("Liberation Sans");
  f.setPointSizeF(kDesignFont);
  f.setBold(true);
  w->setFont(f);
  w->setGeometry(Designer::designRect(kL, kT, kW, kH));
  form.controls.add(w, row.kind, row.controlName);
  return w;
}

class LayoutKindTest : public ShellFixture, public ::testing::WithParamInterface<KindRow> {};

TEST_P(LayoutKindTest, MovedByTheFactorsFontKeptAtItsPixelSize) {
  const KindRow& row = GetParam();
  QWidget* w = makeControl(*form, row);
  const int designHeight = w->height();
  setTwipsPerPixel(12, 12);
  form->st.layout.FontAdjust = 2;
  form->st.layout.GridFontAdjust = 1;
  form->takeDesignSnapshot();
  form->Resize_For_Resolution(1.2f, 1.5f);

  // f x L x 12 / 15 twips = f x L / 15 pixels.
  EXPECT_EQ(w->x(), 120);
  EXPECT_EQ(w->y(), 300);
  EXPECT_EQ(w->width(), 96);
  EXPECT_EQ(w->height(), row.keepsHeight ? designHeight : 60);
  EXPECT_FLOAT_EQ(Single(w->font().pointSizeF()), Single(row.expectedFont));  // a Single font size
  const bool boldCleared = row.kind == ControlKind::TextBox || row.kind == ControlKind::CommandButton ||
                           row.expectedFont == 8.8;
  EXPECT_EQ(w->font().bold(), !boldCleared);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(form->st.layout.ScaleX, 1.2f);
  EXPECT_EQ(form->st.layout.ScaleY, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LayoutKindTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellFixture, LinesScaleByTheirEndPoints) {
  auto* line = new QWidget(form.get());
  const int i = form->controls.add(line, ControlKind::Line, "Line1");
  auto& e = form->controls.at(i);
  e.x1 = 1500, e.y1 = 3000, e.x2 = 4500, e.y2 = 3000;
  form->takeDesignSnapshot();
  form->Resize_For_Resolution(2, 0.5f);
  EXPECT_FLOAT_EQ(e.x1, 3000);
  EXPECT_FLOAT_EQ(e.x2, 9000);
  EXPECT_FLOAT_EQ(e.y1, 1500);
  EXPECT_EQ(line->geometry(), QRect(200, 100, 400, 1));
}

TEST_F(ShellFixture, ControlsBeyondIndex700KeepTheirDesignButGetTheirFont) {
  while (form->controls.count() <= kDesignSlots) form->controls.add(nullptr, ControlKind::Timer, "Padding");
  auto* late = new QLabel("late", form.get());
  QFont f("Liberation Sans");
  f.setPointSizeF(10);
  late->setFont(f);
  late->setGeometry(Designer::designRect(kL, kT, kW, kH));
  ASSERT_GT(form->controls.add(late, ControlKind::Label, "Late"), 700);
  setTwipsPerPixel(12, 12);
  form->takeDesignSnapshot();
  form->Resize_For_Resolution(2, 2);
  EXPECT_EQ(late->geometry(), Designer::designRect(kL, kT, kW, kH));
  EXPECT_DOUBLE_EQ(late->font().pointSizeF(), 8.0);
  EXPECT_TRUE(messages.shown.empty()) << "a bad index is skipped silently";
}

TEST_F(ShellFixture, FactorOneAt96DpiPutsEveryControlBackOnItsDesign) {
  std::vector<QRect> design;
  for (int i = 0; i < form->controls.count(); ++i)
    design.push_back(form->controls.at(i).widget ? form->controls.at(i).widget->geometry() : QRect());
  layOut(1, 1);
  for (int i = 0; i < form->controls.count(); ++i) {
    const auto& e = form->controls.at(i);
    if (e.widget && e.kind != ControlKind::ComboBox) {
      EXPECT_EQ(e.widget->geometry(), design[std::size_t(i)]) << e.widget->objectName().toStdString();
    }
  }
  EXPECT_DOUBLE_EQ(form->NavButton[0]->font().pointSizeF(), 8.25);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ShellFixture, NegativeFactorsAreRejectedSilently) {
  layOut(1, 1);
  const QRect before = form->NavButton[3]->geometry();
  form->Resize_For_Resolution(-1, -1);
  EXPECT_EQ(form->NavButton[3]->geometry(), before) << "a negative size fails the whole move";
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ShellFixture, OtherErrorsAreReportedAndThePassGoesOn) {
  form->controls.add(nullptr, ControlKind::Label, "Missing");
  auto* after = new QLabel(form.get());
  after->setGeometry(Designer::designRect(kL, kT, kW, kH));
  form->controls.add(after, ControlKind::Label, "After");
  form->takeDesignSnapshot();
  form->Resize_For_Resolution(2, 2);
  ASSERT_FALSE(messages.shown.empty());
  for (const auto& m : messages.shown) {
    EXPECT_EQ(m.text, QString("Resize_Err :Object variable or With block variable not set"));
    EXPECT_TRUE(m.title.isEmpty());
    EXPECT_EQ(m.buttons, kOkOnly);
  }
  EXPECT_EQ(after->geometry(), QRect(200, 400, 160, 80));
}

TEST_F(ShellFixture, DecimalCommaFontTagReadsAsItsWholePart) {
  form->takeDesignSnapshot();
  EXPECT_EQ(form->NavButton[0]->property("Tag").toString(), QString("8.25"));
  form->NavButton[0]->setProperty("Tag", "8,25");
  form->Resize_For_Resolution(1, 1);
  EXPECT_DOUBLE_EQ(form->NavButton[0]->font().pointSizeF(), 8.0);
}

struct WindowRow {
  const char* name;
  int twipsPerPixel;
  const char* width;
  const char* height;
};

const WindowRow kWindows[] = {
    {"DefaultAt96Dpi", 15, "550", "750"},
    {"DefaultAt120Dpi", 12, "550", "750"},
    {"LargerAt96Dpi", 15, "800", "950"},
};

class AdjustScreenTest : public ShellFixture, public ::testing::WithParamInterface<WindowRow> {
 protected:
  void TearDown() override {
    setScreenArea(std::nullopt);
    ShellFixture::TearDown();
  }
};

TEST_P(AdjustScreenTest, WindowSizeFromTheBoxesInDevicePixels) {
  const WindowRow& row = GetParam();
  setTwipsPerPixel(row.twipsPerPixel, row.twipsPerPixel);
  setScreenArea(ScreenArea{QSize(1280, 1024), QRect(0, 0, 1280, 984)});
  form->takeDesignSnapshot();
  form->screenFitPage->Text5[0]->setText(row.width);
  form->screenFitPage->Text5[1]->setText(row.height);
  Single fx = 1.25f, fy = 0;  // a stored factor and an automatic one
  form->Adjust_Screen_To_Resolution(fx, fy);
  const int w = QString(row.width).toInt(), h = QString(row.height).toInt();
  // The outer size, frame and menu included (offscreen there is no frame).
  EXPECT_EQ(form->frameGeometry().size(), QSize(w, h));
  const QSize frame = form->frameGeometry().size() - form->size();
  EXPECT_EQ(form->ClientArea->size(), QSize(w, h) - frame - QSize(0, form->menuBarHeight()));
  EXPECT_FLOAT_EQ(form->st.layout.NormalWidth, Single(w * row.twipsPerPixel));
  EXPECT_FLOAT_EQ(fx, 1.25f);
  EXPECT_EQ(form->st.layout.ScreenPixY, qRound(1024.0 * row.twipsPerPixel / 15));
  // 0 asks for the automatic factor: the screen's, as far as the picture
  // stretched over the window goes.
  EXPECT_FLOAT_EQ(fy, Single(std::min(form->st.layout.ScreenPixY / 742.0, form->bezelStretch().height())));
  EXPECT_EQ(form->st.layout.ScaleX, fx);
  EXPECT_EQ(form->st.layout.ScaleY, fy);
}

// The bezel picture is stretched over the whole client area: at the design
// window it lies exactly under the controls laid out at fit 1.0; in a window
// twice as large it is stretched twice, whatever the fit factors.
TEST_F(ShellFixture, TheBezelIsStretchedOverTheWholeClientArea) {
  layOut(1, 1, "550", "750");
  EXPECT_EQ(form->bezelStretch(), QSizeF(1, 1));
  layOut(1, 1, "1100", "1500");
  // What the outer size holds beyond the client area: frame and menu bar.
  const QSize extra = form->frameGeometry().size() - form->ClientArea->size();
  const QSizeF stretch = form->bezelStretch();
  EXPECT_NEAR(stretch.width(), (1100.0 - extra.width()) / (550 - extra.width()), 1e-9);
  EXPECT_NEAR(stretch.height(), (1500.0 - extra.height()) / (750 - extra.height()), 1e-9);
  // The middle of the screen glass, where the stretched picture puts it.
  const QImage art = form->ClientArea->grab().toImage();
  const QPointF glass((1185 + 5550 / 2) / 15.0 * stretch.width(), (780 + 3855 / 2) / 15.0 * stretch.height());
  EXPECT_LT(art.pixelColor(glass.toPoint()).lightness(), 20);
}

// The right-hand arrow keys stand at their design places and sizes.
TEST_F(ShellFixture, TheArrowImagesStandAtTheirDesignPlaces) {
  layOut();
  EXPECT_EQ(form->RightSide[0]->geometry(), Designer::designRect(7236, 1248, 456, 348));
  EXPECT_EQ(form->RightSide[5]->geometry(), Designer::designRect(7236, 4056, 456, 348));
}

INSTANTIATE_TEST_SUITE_P(Windows, AdjustScreenTest, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xev
