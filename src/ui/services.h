// The calls one part of the program makes into the window or into another
// part, each a small service named by what it does. The window implements
// them and hands each feature the ones it needs; a feature never holds the
// window or another feature's pages. They are declared here, below every
// subsystem, because the parts that call them (the weight and balance, the
// performance) lie below the parts that answer them (the mail, the window).
#pragma once
#include <QString>

namespace xev {

// The main menu: a page leaves it for its own screen, or comes back to it.
class MainMenu {
 public:
  virtual ~MainMenu() = default;
  // Shows the main menu as its key does, with its bezel profile.
  virtual void show() = 0;
  // Hides the main menu's frame only (the page opening takes the screen).
  virtual void hide() = 0;
  // Lights or darkens the portal's menu keys (Wx Reports, Flight Planning,
  // Airport/FBO), which work only once the portal's page has been read.
  virtual void setPortalKeysEnabled(bool enabled) = 0;
};

// The set-up pages behind the settings password.
class SettingsGate {
 public:
  virtual ~SettingsGate() = default;
  // True when the prompt was shown because a password is stored and not yet
  // given: the caller stops, and the prompt opens the page the pending page
  // names once the password is given.
  virtual bool askPasswordFirst() = 0;
  // The main menu's "Setup" (the aircraft's weight and balance) and
  // "Defaults" (the station defaults), each behind the password.
  virtual void openAircraftSetup() = 0;
  virtual void openDefaults() = 0;
};

// The User Information page: the crew's entries and the company settings.
class UserInformation {
 public:
  virtual ~UserInformation() = default;
  // The entry of box `index` (the crew names first), as the crew typed it.
  virtual QString entry(int index) const = 0;
  // Writes the user information settings; false when a file could not be
  // written (the crew has been told which).
  virtual bool save() = 0;
  // Writes the company settings and reloads what they set (units, paths);
  // false when a file could not be written.
  virtual bool saveCompanySettings() = 0;
};

// The web browser pane that opens over the right half of the window.
class BrowserPane {
 public:
  virtual ~BrowserPane() = default;
  // Hides the pane and its bar, so that nothing lies over the page shown,
  // and lights the portal keys again, as the pane's Close does.
  virtual void close() = 0;
};

// Mail of the results the crew has on screen.
class ResultMail {
 public:
  virtual ~ResultMail() = default;
  // Lights the mail keys once the mail settings allow sending.
  virtual void lightMailKeys() = 0;
  // Mails the weight-and-balance summary, as the summary's Email does.
  virtual void mailWeightBalance() = 0;
};

}  // namespace xev
