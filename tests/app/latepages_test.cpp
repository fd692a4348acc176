// The control list of a window whose pages are built on first use: whatever
// the order in which pages are first needed, and whichever page's build
// needs another, every control ends at the place the design gives it.
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <map>
#include <vector>

#include "ui/controls.h"
#include "ui/latepages.h"

namespace xev {
namespace {

QStringList namesOf(const ControlCollection& c) {
  QStringList names;
  for (int i = 0; i < c.count(); ++i) names << c.at(i).name;
  return names;
}

TEST(ControlInsertionTest, ControlsGoInAtThePlaceOneAfterTheOther) {
  ControlCollection c;
  for (const char* name : {"A", "B", "C"}) c.add(nullptr, ControlKind::Label, name);
  std::vector<int> told;
  c.inserted = [&](int position) { told.push_back(position); };
  c.beginInsert(1);
  EXPECT_EQ(c.add(nullptr, ControlKind::Label, "X"), 1);
  EXPECT_EQ(c.add(nullptr, ControlKind::Label, "Y"), 2);
  EXPECT_EQ(c.endInsert(), 3);
  EXPECT_EQ(namesOf(c), QStringList({"A", "X", "Y", "B", "C"}));
  EXPECT_EQ(told, std::vector<int>({1, 2}));
  // Without an insertion a control goes at the end, and moves nothing.
  c.add(nullptr, ControlKind::Label, "D");
  EXPECT_EQ(namesOf(c).last(), "D");
  EXPECT_EQ(told.size(), 2u);
}

TEST(ControlInsertionTest, AnInsertionBeforeAnOpenOneMovesItAlong) {
  ControlCollection c;
  for (const char* name : {"A", "B", "C"}) c.add(nullptr, ControlKind::Label, name);
  c.beginInsert(2);
  c.add(nullptr, ControlKind::Label, "P1");
  c.beginInsert(1);
  c.add(nullptr, ControlKind::Label, "Q");
  EXPECT_EQ(c.endInsert(), 2);
  c.add(nullptr, ControlKind::Label, "P2");
  EXPECT_EQ(c.endInsert(), 5);
  EXPECT_EQ(namesOf(c), QStringList({"A", "Q", "B", "P1", "P2", "C"}));
}

// A window in miniature: eager controls and three units of pages in design
// order, each unit two controls; a unit's build may need another unit.
class MiniWindow {
 public:
  MiniWindow() {
    controls.inserted = [this](int position) { pages.insertedAt(position); };
    add("Bezel");
    registerUnit();  // 1
    add("Menu");
    registerUnit();  // 2
    registerUnit();  // 3
    add("Popups");
  }
  void add(const QString& name) { controls.add(nullptr, ControlKind::Label, name); }
  void registerUnit() { numbers.push_back(pages.add(controls.count(), nullptr, {})); }
  void need(int n) { pages.need(numbers.at(std::size_t(n - 1))); }

  ControlCollection controls;
  std::map<int, std::vector<int>> needsWhileBuilt;  // unit -> units its build needs
  std::vector<int> built;                          // units in the order they were built
  LatePages pages{[this](int u) { build(u); }};
  std::vector<int> numbers;

 private:
  void build(int u) {
    const int n = u + 1;
    built.push_back(n);
    controls.beginInsert(pages.unit(u).anchor);
    controls.add(nullptr, ControlKind::Frame, QStringLiteral("Page%1").arg(n));
    for (int other : needsWhileBuilt[n]) need(other);
    controls.add(nullptr, ControlKind::Label, QStringLiteral("Box%1").arg(n));
    controls.endInsert();
  }
};

const QStringList kDesignOrder = {"Bezel", "Page1", "Box1", "Menu", "Page2", "Box2", "Page3", "Box3", "Popups"};

TEST(LatePageUnitsTest, EveryOrderOfFirstUseGivesTheDesignOrder) {
  std::vector<int> order = {1, 2, 3};
  do {
    MiniWindow w;
    for (int n : order) w.need(n);
    for (int n : order) w.need(n);  // a second need builds nothing
    EXPECT_EQ(namesOf(w.controls), kDesignOrder) << order[0] << order[1] << order[2];
    EXPECT_EQ(w.built, order);
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST(LatePageUnitsTest, APageNeededWhileAnotherIsBuiltIsBuiltWhenTheDesignHadIt) {
  struct Row {
    const char* name;
    int first;
    int needs;
    std::vector<int> built;  // after `first` is needed
  };
  const Row rows[] = {
      // An earlier page already exists when a later one is built: it is built first.
      {"EarlierPageIsBuiltInside", 3, 1, {3, 1}},
      // A later page did not exist yet: it stays unbuilt and is found empty.
      {"LaterPageStaysUnbuilt", 1, 3, {1}},
      // A page reaching itself while built finds itself as it then stands.
      {"ItselfIsNotBuiltAgain", 2, 2, {2}},
  };
  for (const Row& r : rows) {
    MiniWindow w;
    w.needsWhileBuilt[r.first] = {r.needs};
    w.need(r.first);
    EXPECT_EQ(w.built, r.built) << r.name;
    for (int n : {1, 2, 3}) w.need(n);
    EXPECT_EQ(namesOf(w.controls), kDesignOrder) << r.name;
  }
}

TEST(LatePageUnitsTest, NothingIsBuiltIntoAWindowBeingTakenDown) {
  MiniWindow w;
  w.pages.close();
  w.need(2);
  EXPECT_TRUE(w.built.empty());
  EXPECT_FALSE(w.pages.built(w.numbers[1]));
}

}  // namespace
}  // namespace xev
