// What the communication pages are built with: the shell they are shown in,
// the data files, the mail state they read and write, the company server
// link (made on first use, so it is reached through a function), the values
// of other parts they read, and the services they call in other parts. The
// pages find one another through their feature: some are built only when
// first needed, and the feature builds them then.
#pragma once
#include <QString>
#include <functional>

namespace xev {

class DataFiles;
class Shell;
class ServerLink;
struct MailState;
struct PerfState;
struct PerfComputation;
struct WeightBalanceState;
class MainMenu;
class SettingsGate;
class UserInformation;
class AirportEntry;
class HiddenPageReader;
class LoadSheetWindow;
class PagesOnScreen;
class BoxFocus;
class CommsFeature;

// What the window hands the communications.
struct CommsHand {
  Shell& shell;
  DataFiles& files;
  MailState& mail;
  // Read only: the performance state, the last computation (what the card
  // and its mail print), and the weight and balance with its loading (what
  // the load sheet's mail prints). The risk summary's mail is handed its
  // figures and recipient as a value.
  const PerfState& perf;
  const PerfComputation& computation;
  const WeightBalanceState& wb;

  std::function<ServerLink&()> server;
  // Ends the database tunnel when one runs, without making the link for it.
  std::function<void()> closeTunnel;
  // The folder the settings files (the mail settings among them) live in.
  std::function<QString()> settingsFolder;
  // Why the kept computation's figures no longer answer for the aircraft,
  // its loading or the inputs, as the results page says it; empty while
  // they do.
  std::function<QString()> performanceNotCurrent;

  // ---- the services of other parts ------------------------------------------
  // The main menu's portal keys, kept off while the portal pane is open.
  MainMenu& mainMenu;
  // The settings password asked before the mail and links set-up pages.
  SettingsGate& settingsGate;
  // The crew's entries (the load sheet's mail prints their names), and the
  // user information settings the last message read is kept in.
  UserInformation& userInformation;
  // The airport the airport charts are opened for.
  const AirportEntry& airport;
  // What the portal and version browsers loaded, read once they have.
  HiddenPageReader& pageReader;
  // The load sheet, hidden before a pane opens over the window.
  LoadSheetWindow& loadSheet;
  // Whether the weight and balance or the departure page is shown.
  const PagesOnScreen& screen;
  // The focus order's record of the message box.
  BoxFocus& focus;
};

// What every communication page holds: the hand, and its feature, through
// which it reaches the other communication pages.
struct CommsPages : CommsHand {
  CommsFeature& feature;
};

}  // namespace xev
