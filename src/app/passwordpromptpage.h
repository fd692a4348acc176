// The settings password prompt (frame "PasswordFrame"): while a settings
// password is stored and has not been given in this run, the protected pages
// open only through it. It is centred over the main menu, which it disables
// until Submit, as it disables every page it lies over (the risk reports
// behind their prompt) until it is put away.
#pragma once
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <vector>

namespace xev {

class Designer;
class Shell;

class PasswordPromptPage {
 public:
  // `mainMenu` is the page the prompt is centred over and disables.
  PasswordPromptPage(Designer& d, Shell& shell, QWidget* window, QWidget* mainMenu);

  // ---- controls -------------------------------------------------------------
  QFrame* PasswordFrame = nullptr;  // Password Required
  QLineEdit* Text4 = nullptr;       // password entry
  QPushButton* Command3 = nullptr;  // Submit

  // ---- event handlers ---------------------------------------------------------
  void Command3_Click();
  // Shows the prompt when a settings password is stored and not yet given;
  // true when it did (the launcher then stops).
  bool showIfNeeded();

  // Opens the page the crew asked for (PendingPage) once the password given
  // is right, or when none is stored.
  std::function<void()> openPendingPage;
  // A wrong password: the crew is told and the main menu is back with its
  // own keys.
  std::function<void()> refused;
  // Enables the library page again with the main menu (the window finds it
  // in its control list: it may not be built yet).
  std::function<void()> enableLibrary;

 private:
  // Gives back the pointer to the pages the prompt lay over.
  void enablePagesUnder();
  Shell& shell_;
  QWidget* mainMenu_;
  std::vector<QPointer<QWidget>> disabled_;  // the pages the prompt took the pointer from
};

}  // namespace xev
