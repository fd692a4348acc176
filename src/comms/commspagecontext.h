// What the communication pages are built with: the shell they are shown in,
// the data files, the mail state they read and write, the company server
// link (made on first use, so it is reached through a function), the values
// of other parts they read, and one function for every call they make
// outside their own pages. The pages find one another through this hand
// too: some are built only when first needed, so each is reached through a
// function that builds it then.
#pragma once
#include <QString>
#include <functional>

namespace xev {

class DataFiles;
class Shell;
class ServerLink;
class WeatherPage;
class ConfigurationPage;
struct MailState;
struct PerfState;
struct PerfComputation;
struct WeightBalanceState;
class MailSetupPage;
class MailAddressPage;
class WebBrowserPane;
class WebsiteMenuPage;
class SetupLinksPage;

struct CommsPages {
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

  // ---- the window ----------------------------------------------------------
  std::function<ServerLink&()> server;
  // The folder the settings files (the mail settings among them) live in.
  std::function<QString()> settingsFolder;
  // The settings password prompt, shown when a password is stored and not
  // yet given; true when it was (the page then waits for it).
  std::function<bool()> showPasswordPromptIfNeeded;
  // Writes the user information settings (the last message read among them).
  std::function<bool()> companyInfoSave;
  // The text of the User Information box `index` (the crew names first).
  std::function<QString(int index)> userInformationText;
  // Enables or disables the main menu's portal keys (Wx Reports,
  // Flight Planning, Airport/FBO) while the portal pane is open.
  std::function<void(bool enabled)> enablePortalKeys;

  // ---- the performance and weight-and-balance pages ------------------------
  // Why the kept computation's figures no longer answer for the aircraft,
  // its loading or the inputs, as the results page says it; empty while
  // they do.
  std::function<QString()> performanceNotCurrent;
  // The field-conditions and configuration pages; null before they exist.
  std::function<const WeatherPage*()> weatherPage;
  std::function<const ConfigurationPage*()> configurationPage;
  // The airport identifier as the airport page holds it.
  std::function<QString()> airportId;
  // Reads the page a hidden browser completed (1 the portal, 2 the version).
  std::function<void(int mode)> readPage;
  // Hides the load sheet's own window, which would cover a pane over the
  // window.
  std::function<void()> hideLoadSheet;

  // ---- the communication pages --------------------------------------------
  std::function<MailSetupPage&()> mailSetup;
  std::function<MailAddressPage&()> mailAddress;
  std::function<WebBrowserPane&()> browser;
  std::function<WebsiteMenuPage&()> websiteMenu;
  std::function<SetupLinksPage&()> setupLinks;
};

}  // namespace xev
