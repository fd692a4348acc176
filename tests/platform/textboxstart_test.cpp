// A right-aligned box too narrow for its text, as a large font makes the
// weather page's boxes: it shows the text from its first character however
// the text came (set by a page, typed, typed over a selection), and typing
// still adds to the end of the text.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "platform/qstring_print.h"
#include "platform/textboxstart.h"

namespace xev {
namespace {

struct BoxOnAWindow {
  QWidget window;
  QLineEdit* box = nullptr;
  QLineEdit* other = nullptr;

  BoxOnAWindow() {
    window.resize(300, 120);
    box = new QLineEdit(&window);
    box->setGeometry(10, 10, 64, 27);  // the weather page's box at the design scale
    box->setAlignment(Qt::AlignRight);
    QFont f = box->font();
    f.setFamily("Liberation Sans");
    f.setPointSizeF(20.75);  // 9.75 points and 11 more
    box->setFont(f);
    showTextFromStartWhenCut(box);
    other = new QLineEdit(&window);
    other->setGeometry(10, 60, 64, 27);
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
  }
  void focusByCode() {
    box->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(box->hasFocus());
  }
  // The caret, which the box keeps in view, at the first character: the
  // text shows from there.
  bool showsFromStart() const { return box->cursorPosition() == 0 && box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < 8; }
};

struct StartCase {
  const char* title;
  std::function<void(BoxOnAWindow&)> steps;
  const char* text;
  bool fromStart;
};

const StartCase kStartCases[] = {
    {"SetByThePage", [](BoxOnAWindow& b) { b.box->setText("29.92"); }, "29.92", true},
    {"SetWhileItHasTheFocus",
     [](BoxOnAWindow& b) {
       b.focusByCode();
       b.box->setText("6000");
     },
     "6000", true},
    {"TypedDigitGoesToTheEnd",
     [](BoxOnAWindow& b) {
       b.box->setText("29.9");
       b.focusByCode();
       QTest::keyClick(b.box, Qt::Key_2);
     },
     "29.92", true},
    {"BackspaceTakesTheLastDigit",
     [](BoxOnAWindow& b) {
       b.box->setText("60000");
       b.focusByCode();
       QTest::keyClick(b.box, Qt::Key_Backspace);
     },
     "6000", true},
    {"WholeTextSelectedIsTypedOver",
     [](BoxOnAWindow& b) {
       b.box->setText("60000");
       b.focusByCode();
       b.box->selectAll();
       EXPECT_TRUE(b.box->hasSelectedText());
       QTest::keyClicks(b.box, "1");
     },
     "1", false},
    {"CaretPlacedByAClickIsFollowed",
     [](BoxOnAWindow& b) {
       b.box->setText("29.92");
       QTest::mouseClick(b.box, Qt::LeftButton, {}, QPoint(4, 13));
       QTest::keyClick(b.box, Qt::Key_End);
       QTest::keyClick(b.box, Qt::Key_Backspace);
       EXPECT_EQ(b.box->cursorPosition(), 4);
     },
     "29.9", false},
    {"LeavingTheBoxShowsItsStartAgain",
     [](BoxOnAWindow& b) {
       b.box->setText("29.92");
       QTest::mouseClick(b.box, Qt::LeftButton, {}, QPoint(4, 13));
       QTest::keyClick(b.box, Qt::Key_End);
       b.other->setFocus(Qt::TabFocusReason);
     },
     "29.92", true},
    {"FontGrownOverAFittingText",
     [](BoxOnAWindow& b) {
       QFont small = b.box->font();
       small.setPointSizeF(9.75);
       b.box->setFont(small);
       b.box->setText("6000");
       EXPECT_EQ(b.box->cursorPosition(), 4);  // it fits: nothing moved
       QFont large = small;
       large.setPointSizeF(29.75);
       b.box->setFont(large);
     },
     "6000", true},
    {"BoxNarrowedUnderItsText",
     [](BoxOnAWindow& b) {
       b.box->resize(200, 27);
       b.box->setText("6000");
       EXPECT_EQ(b.box->cursorPosition(), 4);
       b.box->resize(30, 27);
     },
     "6000", true},
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.title; }

class CutTextShowsFromItsStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(CutTextShowsFromItsStart, HoweverTheTextCame) {
  BoxOnAWindow b;
  GetParam().steps(b);
  EXPECT_EQ(b.box->text(), GetParam().text);
  EXPECT_EQ(b.showsFromStart(), GetParam().fromStart) << b.box->cursorPosition();
}

INSTANTIATE_TEST_SUITE_P(Box, CutTextShowsFromItsStart, ::testing::ValuesIn(kStartCases),
                         [](const auto& info) { return std::string(info.param.title); });

TEST(CutTextShowsFromItsStart, TextThatFitsKeepsItsCaretAtTheEnd) {
  BoxOnAWindow b;
  b.box->setText("7");
  EXPECT_FALSE(textCutInBox(b.box));
  EXPECT_EQ(b.box->cursorPosition(), 1);
  b.box->setText("29.92");
  EXPECT_TRUE(textCutInBox(b.box));
  b.focusByCode();
  QTest::keyClick(b.box, Qt::Key_Backspace);
  QTest::keyClick(b.box, Qt::Key_Backspace);
  QTest::keyClick(b.box, Qt::Key_Backspace);
  EXPECT_EQ(b.box->text(), "29");
  EXPECT_EQ(b.box->cursorPosition(), 2);  // the whole text shows: the caret is back at its end
  QTest::keyClick(b.box, Qt::Key_5);
  EXPECT_EQ(b.box->text(), "295");
}

}  // namespace
}  // namespace xev
