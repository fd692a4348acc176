// The main window laid out and on its main menu, with keys sent the way the
// platform sends them (to the window, before the focused control), and the
// program's end counted instead of leaving the test.
#pragma once
#include <QApplication>
#include <QTest>
#include <QWindow>

#include "ui/forecolor.h"
#include "shellfixture.h"

namespace xev::testing {

class KeysFixture : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    form->endProgram = [this] { ++programEnds; };
    layOut();
    toMainMenu();
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
  }

  void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(form->windowHandle(), key, mods);
  }

  // The User Information page as the main menu's launcher opens it.
  void openUserInformation() { form->AccessButton0_Click(); }

  QLineEdit* focusedBox() const { return qobject_cast<QLineEdit*>(form->focusWidget()); }

  // Position of a control in the window's control list.
  int positionOf(const QWidget* w) const { return form->controls.indexOf(w); }

  int programEnds = 0;
};

}  // namespace xev::testing
