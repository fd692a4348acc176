// The mail pages in the window: built when first needed, beside the head.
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
  auto* setup = new MailSetupPage(d, f, kDesignLeft, kSetupTop);
  f.mailSetupPage = ownedByFrame(setup, setup->WBMailSetup);
  auto* address = new MailAddressPage(d, f, kDesignLeft, kAddressTop);
  f.mailAddressPage = ownedByFrame(address, address->EnterEmail);
}

}  // namespace xev
