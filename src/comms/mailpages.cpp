// The mail pages in the window: built with the other pages, beside the head.
#include "ui/designer.h"
#include "app/form1.h"
#include "comms/mailaddresspage.h"
#include "comms/mailsetuppage.h"

namespace xev {

namespace {
constexpr int kDesignLeft = 8400;  // twips, where pages are parked
constexpr int kSetupTop = 60000, kAddressTop = 64000;
}  // namespace

void buildMailPages(Designer& d, Form1& f) {
  f.mailSetupPage = new MailSetupPage(d, f, kDesignLeft, kSetupTop);
  ownedByFrame(f.mailSetupPage, f.mailSetupPage->WBMailSetup);
  f.mailAddressPage = new MailAddressPage(d, f, kDesignLeft, kAddressTop);
  ownedByFrame(f.mailAddressPage, f.mailAddressPage->EnterEmail);
}

}  // namespace xev
