// The crew's hands on the main window: clicks on the bezel keys, the
// on-screen keypad and any button or box, keys typed to the window the way
// the platform sends them, and typing into a box that has been clicked.
// Nothing here calls a handler: every action goes in as a mouse or key event.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include "app/form1.h"

namespace xev::testing {

// A click on bezel key `index` (0..16).
inline void clickNavKey(Form1& f, int index) {
  QTest::mouseClick(f.NavButton[std::size_t(index)], Qt::LeftButton);
}

// A click in the middle of any control.
inline void clickOn(QWidget* w) {
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Digits and the point on the on-screen keypad.
inline void clickKeypad(Form1& f, const QString& text) {
  for (QChar c : text) {
    const int index = c == QLatin1Char('.') ? 10 : c.digitValue();
    ASSERT_GE(index, 0) << c.toLatin1();
    QTest::mouseClick(f.NumButton[std::size_t(index)], Qt::LeftButton);
  }
}

// A key of the keyboard sent to the window, as the platform sends it.
inline void pressWindowKey(Form1& f, Qt::Key key) { QTest::keyClick(f.windowHandle(), key); }

// A click into a box, its text selected with Ctrl+A, then the keys typed
// over it.
inline void typeInto(QLineEdit* box, const QString& keys) {
  ASSERT_NE(box, nullptr);
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, keys);
}

// The window made the active one, so that key events reach it.
inline void activate(Form1& f) {
  f.activateWindow();
  QApplication::setActiveWindow(&f);
}

}  // namespace xev::testing
