// How the window builds each subsystem's pages into itself: each build
// function makes the subsystem's pages at their design places, hands each
// page the shell, the data files, the state it reads and writes and the
// functions through which it reaches other subsystems, and wires the main
// menu's keys that open them. One file per subsystem (form1_<subsystem>.cpp).
#pragma once

namespace xev {

class Designer;
class Form1;
class LatePages;
struct PerfInputs;

// Performance (form1_performance.cpp): the feature, made before its pages,
// with the window's services; then the departure page, the weather and
// configuration pages, the results page, the inputs page, and the airport
// page with the page readers, each called at its place in the design order.
void makePerformanceFeature(Form1& f, LatePages& late);
void buildDeparturePage(Designer& d, Form1& f);
void buildWeatherPages(Designer& d, Form1& f);
void buildPerfResultsPage(Designer& d, Form1& f);
void buildPerfInputsPage(Designer& d, Form1& f);
// Lets the side arrows page the inputs page (Form1::ShowParameters), built
// when they first do.
void connectPerfInputsPage(Form1& f);
void buildAirportSelect(Designer& d, Form1& f);
// What the performance engine reads from the window's pages and state.
PerfInputs perfInputs(const Form1& f);

// Communications (form1_comms.cpp): the mail settings and address pages
// (built when first needed); the message board's role frame and board; the
// browser pane; the library pages (built when first needed); the portal and
// version browsers, once the page readers exist, with the main menu's web
// keys and the start-up version check.
void buildMailPages(Designer& d, Form1& f);
void buildMsgBoardPages(Designer& d, Form1& f);
void buildWebBrowserPane(Designer& d, Form1& f);
void buildLinkPages(Designer& d, Form1& f);
void buildPortalAndVersionBrowsers(Designer& d, Form1& f);

// Weight and balance and fuel planning (form1_weightbalance.cpp): the seat
// page "Pax" makes the feature (Form1::weightBalance), whose summary,
// tankering and fuel loading pages wait in `late` until first needed; the
// station pages "WBCalcFrame" with the totals come later in the design.
void buildSeatPage(Designer& d, Form1& f, LatePages& late);
void buildStationPages(Designer& d, Form1& f);

}  // namespace xev
