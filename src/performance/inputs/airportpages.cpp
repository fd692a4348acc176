// The airport page and the page readers in the window: built with the other
// pages, once the airport box and list that start-up fills exist.
#include "ui/designer.h"
#include "app/form1.h"
#include "performance/inputs/airportselectpage.h"
#include "performance/inputs/pagereaders.h"

namespace xev {

namespace {
// Where the page is designed: beside the head with the other pages.
constexpr int kDesignLeft = 8400, kDesignTop = 56000;  // twips
}  // namespace

void buildAirportSelect(Designer& d, Form1& f) {
  f.airportSelectPage = new AirportSelectPage(f, d, kDesignLeft, kDesignTop);
  ownedByFrame(f.airportSelectPage, f.airportSelectPage->AirportSelect);
  f.pageReaders = new PageReaders(f, d);
  ownedByFrame(f.pageReaders, f.pageReaders->Label11);
}

}  // namespace xev
