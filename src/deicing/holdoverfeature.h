// The deicing holdover times as one part of the program: the three holdover
// pages (HOT(0) the inputs, HOT(1) the result with its clock, HOT(2) the
// season), built the first time anything reaches them, the main menu's
// "Hold Over Time" that opens them, and the bezel keys for them. It needs
// nothing of another part: the shell it is shown in, the data files its
// tables come from and the holdover keys it keeps.
#pragma once
#include <memory>

#include "ui/bezelkeys.h"
#include "ui/latepages.h"

namespace xev {

class DataFiles;
class Designer;
class Shell;
struct HoldoverState;
struct HoldoverPages;
class HoldoverInputPage;
class HoldoverResultPage;
class HoldoverSeasonPage;

class HoldoverFeature : public BezelKeys {
 public:
  // `late` builds the pages on first use (the window registers `build` at
  // its place in the design).
  HoldoverFeature(LatePages& late, Shell& shell, DataFiles& files, HoldoverState& keys);
  ~HoldoverFeature() override;
  HoldoverFeature(const HoldoverFeature&) = delete;
  HoldoverFeature& operator=(const HoldoverFeature&) = delete;

  // Makes the three pages at their design places.
  void build(Designer& d);
  LatePage<HoldoverInputPage> inputPage;    // HOT(0)
  LatePage<HoldoverResultPage> resultPage;  // HOT(1)
  LatePage<HoldoverSeasonPage> seasonPage;  // HOT(2)

  // The main menu's "Hold Over Time": the season page, once its file reads.
  void HOTCalculate_Click();

  // The bezel: true when a page of the holdover times on screen takes `key`
  // (the HOT key is always theirs); NavKey then answers it.
  bool takesKey(int key) const override;
  void NavKey(int key, KeySteps& step) override;

 private:
  bool inputsInFront() const, resultInFront() const, seasonInFront() const;

  Shell& shell_;
  DataFiles& files_;
  HoldoverState& keys_;
  std::unique_ptr<HoldoverPages> pages_;  // what the three share, made with them
};

}  // namespace xev
