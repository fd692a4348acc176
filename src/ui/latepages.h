// Pages the window builds the first time something needs them. Building a
// page costs as much as the rest of start-up together for the larger ones,
// and most runs open few pages: so they wait until a launcher, a key, a
// timer or another page first reaches them. A page built late takes the
// place in the control list, the stacking and the focus order it has in the
// design, and goes through the window-wide steps it missed (the window
// does that), so that it looks and behaves as if built with the window.
#pragma once
#include <functional>
#include <vector>

class QWidget;

namespace xev {

class Designer;

class LatePages {
 public:
  // Builds one registered unit of pages: the window puts the unit's
  // controls in at its place and brings them up to date.
  explicit LatePages(std::function<void(int unit)> buildUnit) : buildUnit_(std::move(buildUnit)) {}

  struct Unit {
    std::function<void(Designer&)> build;  // makes the unit's pages
    int anchor = 0;           // where its controls go in the control list
    QWidget* slot = nullptr;  // holds its place among the window's widgets until it is built
    enum class State { Waiting, Building, Built } state = State::Waiting;
  };

  // Registers a unit whose controls go in at `anchor`; returns its number.
  // Units are registered in design order.
  int add(int anchor, QWidget* slot, std::function<void(Designer&)> build);
  // Registers a unit that its caller builds at once, in design order.
  int addBuilt();
  Unit& unit(int u) { return units_.at(std::size_t(u)); }
  int count() const { return int(units_.size()); }
  bool built(int u) const { return units_.at(std::size_t(u)).state == Unit::State::Built; }

  // Builds `u` when it is needed now: it is waiting, and no unit before it
  // in design order is being built (a page that the design builds later
  // does not exist yet while an earlier one is built).
  void need(int u);
  // A control went in at `position` (ControlCollection::inserted): the
  // units after the one being built move along.
  void insertedAt(int position);
  // The window is being taken down: nothing is built into it any more.
  void close() { closed_ = true; }

 private:
  std::function<void(int)> buildUnit_;
  std::vector<Unit> units_;
  std::vector<int> building_;  // the units being built, innermost last
  bool closed_ = false;
};

// The window's hold on a page that is built on first use: reaching the page
// through it (->, *, or as a pointer) builds it, so no code finds it null
// where it would have found it built with the window.
template <typename Page>
class LatePage {
 public:
  explicit LatePage(LatePages& pages) : pages_(&pages) {}
  LatePage(const LatePage&) = delete;
  LatePage& operator=(const LatePage&) = delete;

  // The unit that builds the page; its build function stores the page here.
  void builtBy(int unit) { unit_ = unit; }
  LatePage& operator=(Page* page) {
    page_ = page;
    return *this;
  }

  Page* get() const {
    if (unit_ >= 0) pages_->need(unit_);
    return page_;
  }
  Page* operator->() const { return get(); }
  Page& operator*() const { return *get(); }
  operator Page*() const { return get(); }
  // The page if it has been built, without building it.
  Page* ifBuilt() const { return page_; }

 private:
  LatePages* pages_;
  int unit_ = -1;
  Page* page_ = nullptr;
};

}  // namespace xev
