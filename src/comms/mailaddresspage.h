// The address page (frame "EnterEmail"): before a result goes out by the
// Email key the crew types the address it goes to. Send stores the address
// as the copy address with the mail settings and mails the result of the
// page underneath: the weight and balance while its stations page is shown,
// the performance results otherwise.
#pragma once
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "platform/colors.h"

namespace xev {

class Designer;
struct CommsPages;

class MailAddressPage {
 public:
  MailAddressPage(Designer& d, CommsPages& pages, int left, int top);

  // ---- controls -------------------------------------------------------------
  QFrame* EnterEmail = nullptr;
  std::array<QLabel*, 2> Label27{};  // 0 "Enter Email Address", 1 the title
  QLineEdit* NewEmailAddress = nullptr;
  std::array<QPushButton*, 2> Command9{};  // 0 "Send", 1 "Exit"

  // The Email key: the title names what is sent, and the page comes up over
  // the page the crew is on.
  void showForEmailKey();
  void Command9_Click(int Index);

  static QString designTitle() { return QStringLiteral("Send Results"); }
  static QString weightBalanceTitle() { return QStringLiteral("Send Weight and Balance"); }
  static QString performanceTitle() { return QStringLiteral("Send TOLD card"); }

 private:
  // Hides the page; the keys of the page beneath come back with it.
  void closePage();
  static constexpr int kNavKeys = 17;
  struct KeysBeneath {
    bool kept = false;
    QString profile;
    std::array<VbColor, kNavKeys> colours{};
  } keysBeneath_;
  CommsPages& pages_;
};

}  // namespace xev
