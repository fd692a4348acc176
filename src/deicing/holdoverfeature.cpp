#include "deicing/holdoverfeature.h"

#include <QFrame>
#include <QTimer>

#include "deicing/holdoverinputpage.h"
#include "deicing/holdoverpagecontext.h"
#include "deicing/holdoverresultpage.h"
#include "deicing/holdoverseasonpage.h"
#include "deicing/holdoverstate.h"
#include "ui/bezelkeys.h"
#include "ui/designer.h"
#include "ui/forecolor.h"
#include "ui/navprofile.h"
#include "ui/shell.h"

namespace xev {

namespace {
// Where the pages are designed: beside the head with the other pages.
constexpr int kDesignLeft = 8400, kInputTop = 48000, kResultTop = 52000, kSeasonTop = 56000;  // twips
constexpr int kBackKey = 7, kNextKey = 13;

// A page of the holdover times is the crew's: built, and its frame in front
// (a page shown over it takes the keys).
template <typename Page>
bool frameInFront(const LatePage<Page>& page) {
  const Page* built = page.ifBuilt();
  return built && isInFront(built->HOT);
}
}  // namespace

HoldoverFeature::HoldoverFeature(LatePages& late, Shell& shell, DataFiles& files, HoldoverState& keys)
    : inputPage(late), resultPage(late), seasonPage(late), shell_(shell), files_(files), keys_(keys) {}

HoldoverFeature::~HoldoverFeature() = default;

void HoldoverFeature::build(Designer& d) {
  pages_ = std::make_unique<HoldoverPages>(HoldoverPages{shell_, files_, keys_});
  HoldoverPages& pages = *pages_;
  pages.input = new HoldoverInputPage(pages, d, kDesignLeft, kInputTop);
  inputPage = ownedByFrame(pages.input, pages.input->HOT);
  pages.result = new HoldoverResultPage(pages, d, kDesignLeft, kResultTop);
  resultPage = ownedByFrame(pages.result, pages.result->HOT);
  pages.season = new HoldoverSeasonPage(pages, d, kDesignLeft, kSeasonTop);
  seasonPage = ownedByFrame(pages.season, pages.season->HOT);
}

void HoldoverFeature::HOTCalculate_Click() { seasonPage->HOTCalculate_Click(); }

bool HoldoverFeature::inputsInFront() const { return frameInFront(inputPage); }
bool HoldoverFeature::resultInFront() const { return frameInFront(resultPage); }
bool HoldoverFeature::seasonInFront() const { return frameInFront(seasonPage); }

bool HoldoverFeature::takesKey(int key) const {
  switch (key) {
    case kBackKey: return inputsInFront() || seasonInFront() || resultInFront();
    case kNavKeyHot: return true;
    case kNextKey: return inputsInFront();
    default: return false;
  }
}

void HoldoverFeature::NavKey(int key, KeySteps& step) {
  switch (key) {
    case kBackKey:
      if (inputsInFront() || seasonInFront()) {
        step.mainMenu();
        // While the holdover clock is on, the HOT key stays the way back to it.
        if (keys_.HOTClockOn == 0)
          step("HOT key inert", [&] { shell_.setKeyColour(kNavKeyHot, kVbWindowText); });
      } else if (resultInFront()) {
        step("stop the holdover clock", [&] { resultPage->BackToInputs(); });
      }
      break;
    case kNavKeyHot:
      // Over whatever page the crew is on, placed where every page goes.
      step("show HOT(1)", [&] { shell_.showAtPagePosition(resultPage->HOT); });
      step("SetNavButton", [&] { shell_.SetNavButton(resultPage->Timer1->isActive() ? "A1B1B5" : "A1B1"); });
      break;
    case kNextKey:
      if (inputsInFront()) step("DeiceCheck", [&] { inputPage->DeiceCheck(); });
      break;
    default: break;
  }
}

}  // namespace xev
