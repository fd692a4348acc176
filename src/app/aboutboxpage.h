// The about box (picture box "AboutAppBox"), opened from the window's one
// menu item "Update Info": the program's text, Exit, and Update, which hands
// over to the update script of the program folder and ends the program.
#pragma once
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <functional>

class QMenuBar;

namespace xev {

class DataFiles;
class Designer;
class Shell;

class AboutBoxPage {
 public:
  // What the box asks of the window beyond the shell.
  struct Hands {
    // Shows the settings password prompt when a password is stored and not
    // yet given; true when it did.
    std::function<bool()> showPasswordPromptIfNeeded;
    std::function<void()> closeTunnel;
    // Ends the program at once, without the unload steps.
    std::function<void()> endAtOnce;
  };
  // The box is built on `window`, its menu item on `menuBar`.
  AboutBoxPage(Designer& d, Shell& shell, const DataFiles& files, QWidget* window, QMenuBar* menuBar, Hands hands);

  // ---- controls -------------------------------------------------------------
  QFrame* AboutAppBox = nullptr;  // holds the about box
  QFrame* AboutApp = nullptr;
  QLabel* AboutText = nullptr;
  std::array<QPushButton*, 2> ExitXEV{};  // Update, Exit
  QAction* AboutXEV = nullptr;            // the window's "Update Info" item

  // ---- event handlers ---------------------------------------------------------
  void AboutXEV_Click();
  void AboutAppBox_LostFocus();
  void ExitXEV_Click(int Index);

 private:
  Shell& shell_;
  const DataFiles& files_;
  Hands hands_;
};

}  // namespace xev
