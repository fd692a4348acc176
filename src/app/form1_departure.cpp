// The departure climb-gradient page in the window: built with the other
// pages, and shown by the Departure key of the main menu and the key dispatch.
#include "app/departurepage.h"
#include "ui/designer.h"
#include "app/form1.h"
#include "ui/navprofile.h"
#include "performance/inputs/airportselectpage.h"

namespace xev {

namespace {
// Where the page is designed: beside the head with the other pages.
constexpr int kDesignLeft = 8400, kDesignTop = 33000;  // twips
constexpr int kAirportIdLength = 4;
}  // namespace

void buildDeparturePage(Designer& d, Form1& f) {
  f.departurePage = new DeparturePage(d, f.controls, &f, kDesignLeft, kDesignTop);
  ownedByFrame(f.departurePage, f.departurePage->Departure);
}

void Form1::ShowDP() {
  NavButton[kNavKeyEnter]->setText("Enter");
  const bool airport = airportSelectPage && airportSelectPage->AirportID->text().size() == kAirportIdLength;
  SetNavButton(airport ? "A1A6B1B7C1C3" : "A1B1B7C1C3");
  Framesoff();
  showAtPagePosition(departurePage->Departure);
  departurePage->FtNMGradient->setFocus();
}

}  // namespace xev
