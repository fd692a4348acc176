// The mail pages in the window: built with the other pages, beside the head.
#include "app/form1.h"
#include "comms/mailaddresspage.h"
#include "comms/mailsetuppage.h"

namespace xev {

namespace {
constexpr int kDesignLeft = 8400;  // twips, where pages are parked
constexpr int kSetupTop = 60000, kAddressTop = 64000;
}  // namespace

void Form1::buildMailPages(Designer& d) {
  mailSetupPage = new MailSetupPage(d, *this, kDesignLeft, kSetupTop);
  mailAddressPage = new MailAddressPage(d, *this, kDesignLeft, kAddressTop);
  // The page objects hold only pointers to their frames' controls; they go
  // with their frames.
  MailSetupPage* setup = mailSetupPage;
  QObject::connect(setup->WBMailSetup, &QObject::destroyed, [setup] { delete setup; });
  MailAddressPage* address = mailAddressPage;
  QObject::connect(address->EnterEmail, &QObject::destroyed, [address] { delete address; });
}

}  // namespace xev
