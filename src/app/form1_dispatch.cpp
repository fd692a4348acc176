// The bezel keys' dispatch: for the pressed key, find which page is on screen
// (in a fixed order per key) and have its owner answer. The routes are one
// table of rows (key, page shown, further condition, action), tried in
// order: the window's own pages and keys, and for each feature one row per
// key that asks it whether a page of its own on top takes the key (each
// feature finds its pages itself). Every press of an active key first resets
// the bezel's side keys and arrows and stops the message poll; an inert key
// does nothing at all. A failing step is passed over and the next one runs,
// so one missing file never leaves the crew with a dead key.
#include <QPushButton>
#include <QTimer>

#include "ui/bezelkeys.h"
#include "ui/forecolor.h"
#include "app/form1.h"
#include "ui/navprofile.h"
#include "app/aircraftselectpage.h"
#include "app/printerchoicepage.h"
#include "server/serverlink.h"
#include "performance/inputs/performancefeature.h"
#include "performance/inputs/weatherpage.h"
#include "platform/vberror.h"
#include "weightbalance/weightbalancefeature.h"

namespace xev {

namespace {
enum Key {
  kMain = 0, kRwy, kCrew, kFuel, kBags, kNos, kSave, kBack, kCalc, kPrint, kEmail, kHot, kClose, kNext,
  kEnter, kMakeDefault, kTestClr,
};

// The steps of one key press: each is told by name to the window's step
// recorder (tests follow the road a key took by it), then runs with its
// error passed over.
class Steps : public KeySteps {
 public:
  explicit Steps(Form1& f) : f_(f) {}
  template <typename F>
  void operator()(const char* name, F&& statement) {
    if (f_.dispatchRecorder) f_.dispatchRecorder(name);
    resumeNext(std::forward<F>(statement));
  }
  // The same for a feature answering a key of its page.
  void operator()(const char* name, const std::function<void()>& statement) override {
    if (f_.dispatchRecorder) f_.dispatchRecorder(name);
    resumeNext(statement);
  }
  void mainMenu() override;

 private:
  Form1& f_;
};

// The page of the window's own a row tests: a frame in front, or either of
// two. No name: the row tests no page. A page another lies over takes no key.
struct PageShown {
  const char* name = nullptr;
  const char* orName = nullptr;

  bool holds(Form1& f) const {
    if (!name) return true;
    return isInFront(f.controls.widget(name)) || (orName && isInFront(f.controls.widget(orName)));
  }
};

using Condition = bool (*)(Form1&);
using Action = void (*)(Form1&, Steps&);

// One route: for `key`, when `shown` and `condition` (none: always) hold,
// `action` runs.
struct Route {
  Key key;
  PageShown shown;
  Condition condition;
  Action action;
};

// Most keys act on the first route that holds; these try every route of the
// key in order, each test made after the actions before it.
bool triesEveryRoute(int key) { return key == kMain || key == kSave; }

void mainMenu(Form1& f, Steps& step) {
  step("MainMenuAppear", [&] { f.MainMenuAppear(); });
  step("ResetMainButtons", [&] { f.ResetMainButtons(); });
}

void Steps::mainMenu() { xev::mainMenu(f_, *this); }

// The feature a member of the window holds, whether held by value or owned
// through a pointer.
BezelKeys& featureOf(BezelKeys& feature) { return feature; }
template <typename T>
BezelKeys& featureOf(const std::unique_ptr<T>& feature) {
  return *feature;
}

// Asks `feature` for `key`: when a page of its own on screen takes the key, it
// answers it, and the answer is true.
bool ask(BezelKeys& feature, Key key, Steps& step) {
  if (!feature.takesKey(key)) return false;
  feature.NavKey(key, step);
  return true;
}

// A feature's route: the feature says whether a page of its own on screen
// takes the key, and answers it.
template <auto Feature, Key K>
constexpr Route askFeature() {
  return {K, {}, [](Form1& f) { return featureOf(f.*Feature).takesKey(K); },
          [](Form1& f, Steps& step) { featureOf(f.*Feature).NavKey(K, step); }};
}

// Close with the window widened or the browser pane shown: back to the
// normal width with the pane closed (beside the head or over it, it would
// otherwise cover the next page that widens the window), the keys of the
// page underneath, and the portal buttons enabled again.
void closeWide(Form1& f, Steps& step) {
  step("NormalWidth", [&] { f.setWindowWidthTwips(f.st.layout.NormalWidth); });
  step("close the browser pane", [&] { f.closeBrowserPane(); });
  if (f.controls.shown("NewFirstFrame")) {
    // The main menu with its own keys: its Test key stays the lamp test.
    step("ResetMainButtons", [&] { f.ResetMainButtons(); });
  } else if (f.performance->departureShown()) {
    step("SetNavButton", [&] { f.SetNavButton("A1A6B1B7C1C3"); });
  } else if (f.comms.linkPagesShown()) {
    step("AccessButton5_Click", [&] { f.AccessButton5_Click(); });
  } else {
    f.performance->closeOverAirportPage(step);
  }
  for (QPushButton* portal : {f.Button2572, f.AccessButton3, f.Button2400})
    step("enable portal button", [&] { portal->setEnabled(true); });
}

// ENTER: the entry on the page first (the runway picked on the airport list
// is accepted, else the focus moves to the next box); online, the message
// typed on the board is posted; the risk page's leg is saved and sent
// (offline it is saved and the crew told it was not sent), but not while the
// board lies over the risk page (ENTER is then the board's SEND), nor while
// its grid holds a report.
void enterKey(Form1& f, Steps& step) {
  if (!ask(*f.performance, kEnter, step)) step("EnterButton(0)", [&] { f.EnterButton(0); });
  if (!ask(f.comms, kEnter, step)) ask(f.risk, kEnter, step);
}

// The routes, key by key, each key's in the order its tests are made.
const Route kRoutes[] = {
    // Main from the field conditions or the departure page: a box changed
    // there makes the figures not current, on the lamp at once. A check
    // before the key's own steps, not one of them: the road stays the main
    // menu's.
    {kMain, {},
     [](Form1& f) {
       return (f.performance->weatherPage && isShown(f.performance->weatherPage->FirstFrame)) ||
              f.performance->departureShown();
     },
     [](Form1& f, Steps&) { resumeNext([&] { f.performance->fieldConditionsLeft(); }); }},
    // Main: the main menu (hiding the pages leaves the message board, which
    // closes its tunnel and gives its roles back).
    {kMain, {}, nullptr, mainMenu},

    askFeature<&Form1::performance, kRwy>(),

    // Lit only by the weight-and-balance pages.
    askFeature<&Form1::weightBalance, kCrew>(),
    askFeature<&Form1::weightBalance, kFuel>(),
    askFeature<&Form1::weightBalance, kBags>(),

    askFeature<&Form1::comms, kNos>(),

    // Save: every set-up page shown is saved.
    // The printer choice lies over the User Information page it belongs to.
    {kSave, {"CompanyInfo", "SetPrinterFrame"}, nullptr,
     [](Form1& f, Steps& step) { step("SaveCompany", [&] { f.SaveCompany(); }); }},
    {kSave, {"AircraftSelect"}, nullptr,
     [](Form1& f, Steps& step) { step("ACSelection", [&] { f.aircraftSelectPage->ACSelection(); }); }},
    askFeature<&Form1::weightBalance, kSave>(),
    askFeature<&Form1::comms, kSave>(),
    askFeature<&Form1::risk, kSave>(),

    // The departure, configuration, inputs and results pages.
    askFeature<&Form1::performance, kBack>(),
    // The station pages, the tankering table and the fuel loading page.
    askFeature<&Form1::weightBalance, kBack>(),
    {kBack, {"CompanyInfo", "AircraftSelect"}, nullptr, mainMenu},
    askFeature<&Form1::holdover, kBack>(),
    askFeature<&Form1::comms, kBack>(),

    askFeature<&Form1::weightBalance, kCalc>(),

    // Print: the load sheet printed, then the summary mailed.
    askFeature<&Form1::weightBalance, kPrint>(),
    {kPrint, {"CompanyInfo", "SetPrinterFrame"}, nullptr,
     [](Form1& f, Steps& step) { step("SetPrinter", [&] { f.printerPage->SetPrinter(); }); }},
    askFeature<&Form1::risk, kPrint>(),
    // Otherwise the takeoff/landing card, then its mail, whether the card
    // printed or not; neither from figures that are no longer current.
    askFeature<&Form1::comms, kPrint>(),

    askFeature<&Form1::comms, kEmail>(),

    askFeature<&Form1::holdover, kHot>(),

    {kClose, {},
     [](Form1& f) { return f.windowWidthTwips() > f.st.layout.NormalWidth || f.comms.browserShown(); },
     closeWide},
    askFeature<&Form1::performance, kClose>(),
    // The link set-up page lights Close: it returns to the library even when
    // no browser pane was opened in this run.
    askFeature<&Form1::comms, kClose>(),

    // The weather, departure, configuration and inputs pages (the inputs
    // page's Next computes, or shows the results again while they match).
    askFeature<&Form1::performance, kNext>(),
    askFeature<&Form1::weightBalance, kNext>(),
    askFeature<&Form1::holdover, kNext>(),
    askFeature<&Form1::risk, kNext>(),
    // Last the browser.
    askFeature<&Form1::comms, kNext>(),

    {kEnter, {}, nullptr, enterKey},

    askFeature<&Form1::risk, kMakeDefault>(),
    askFeature<&Form1::performance, kMakeDefault>(),

    // CLR: the boxes of the page shown emptied. Otherwise nothing: the main
    // menu's Test key works through its press and release (the lamp test).
    // The airport, weather, departure and inputs pages.
    askFeature<&Form1::performance, kTestClr>(),
    askFeature<&Form1::weightBalance, kTestClr>(),
};
}  // namespace

void Form1::NavButton_Click(int Index) {
  if (Index < 0 || Index >= int(NavButton.size())) return;
  if (foreColor(NavButton[std::size_t(Index)]) == kVbWindowText) return;  // inert
  // While the window waits for the company server (the line at the foot of
  // the screen says for what) the keys do nothing: a second Send or Next
  // would start the same work again, and another page would leave the one
  // the answer belongs to. Typing into boxes goes on.
  if (server_ && server_->busy()) return;

  // The common steps, the same for every key: not told to the recorder.
  for (QLabel* side : LeftSide) resumeNext([&] { setForeColor(side, kVbWindowText); });
  resumeNext([&] { FlashBtn(RightSide[0], "N"); });
  resumeNext([&] { FlashBtn(RightSide[5], "N"); });
  if (ControlEntry* weather = controls.find("FirstFrame"); weather && weather->widget)
    resumeNext([&] { weather->widget->setEnabled(true); });
  resumeNext([&] { Timer3->stop(); });

  Steps step(*this);
  const bool every = triesEveryRoute(Index);
  for (const Route& route : kRoutes) {
    if (route.key != Index || !route.shown.holds(*this)) continue;
    if (route.condition && !route.condition(*this)) continue;
    route.action(*this, step);
    if (!every) break;
  }
  // A key that brought a page over the message board (HOT) has left it.
  resumeNext([&] { comms.leaveBoardIfGone(); });
}

}  // namespace xev
