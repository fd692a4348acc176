// The airport page and the page readers in the window: built with the other
// pages, once the airport box and list that start-up fills exist.
#include "app/designer.h"
#include "app/form1.h"
#include "performance/inputs/airportselectpage.h"
#include "performance/inputs/pagereaders.h"

namespace xev {

namespace {
// Where the page is designed: beside the head with the other pages.
constexpr int kDesignLeft = 8400, kDesignTop = 56000;  // twips
}  // namespace

void Form1::buildAirportSelect(Designer& d) {
  airportSelectPage = new AirportSelectPage(*this, d, kDesignLeft, kDesignTop);
  pageReaders = new PageReaders(*this, d);
  // The objects hold only pointers to the window's controls; they go with
  // the window's frame and label.
  AirportSelectPage* page = airportSelectPage;
  QObject::connect(page->AirportSelect, &QObject::destroyed, [page] { delete page; });
  PageReaders* readers = pageReaders;
  QObject::connect(readers->Label11, &QObject::destroyed, [readers] { delete readers; });
}

}  // namespace xev
