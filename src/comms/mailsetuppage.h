// The mail-settings page (frame "WBMailSetup"): the crew's SMTP account, its
// sender and default receiver and copy addresses, the GMT difference and the
// port, saved to WBmail.qtz by the Save key. Also the loader TurnonEmail,
// which fills these boxes and the address page whenever the Email key may be
// needed. The password box never shows its text.
#pragma once
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <optional>

namespace xev {

class Designer;
struct CommsPages;
struct MailSettings;

class MailSetupPage {
 public:
  // Builds the page at its design place on the window, adding every control
  // to the window's control collection.
  MailSetupPage(Designer& d, CommsPages& pages, int left, int top);

  // ---- controls -------------------------------------------------------------
  QFrame* WBMailSetup = nullptr;
  QLineEdit* Server_Text = nullptr;
  QLineEdit* EmailUserID = nullptr;
  QLineEdit* EmailPW = nullptr;
  QLineEdit* sender_text = nullptr;
  QLineEdit* receiver_text = nullptr;
  QLineEdit* CCreceiver_text = nullptr;
  QLineEdit* GMT_text = nullptr;
  QLineEdit* SMTP_port = nullptr;
  std::array<QLabel*, 8> MailCaption{};  // "Server" ... "Port", in box order

  // ---- procedures -----------------------------------------------------------
  // Loads the settings and fills the boxes for the Email key; lights it when
  // an account is set and no receiver is stored; Save goes out.
  void TurnonEmail();
  // Shows the page filled from the settings, with only the Main key lit.
  void MailSetup();
  // Where the Save came from, which decides the copy address saved: the
  // settings page's Save key saves its CC box; the address page's Send saves
  // the address typed there, or the CC box when none is typed.
  enum class SavedFrom { SettingsPage, AddressPage };
  // Writes WBmail.qtz from the boxes. False, with a message, when the port
  // is no whole number or the file cannot be written; Save then stays lit.
  bool SaveMail(SavedFrom from);

  // ---- event handlers: every box lights the Save key ---------------------------
  void receiver_text_Change();
  void sender_text_Change();
  void Server_Text_Change();
  void SMTP_port_Change();
  void EmailUserID_Change();
  void EmailPW_Change();
  void CCreceiver_text_Change();
  void GMT_text_Change();

 private:
  // Server, user id, password, sender and port from the stored settings, or
  // the built-in account's defaults.
  void fillAccountBoxes(const MailSettings& s, bool defaults);
  std::optional<QString> loadSettings();  // the message of a damaged service file
  void lightSave();
  void connectEvents();
  CommsPages& pages_;
};

}  // namespace xev
