/*
 * Units are kept in registration order. need builds a waiting unit through the window's callback
 * and keeps a stack of the units being built. insertedAt shifts the anchors of later units while a
 * build adds controls.
 */
#include "ui/latepages.h"

namespace xev {

int LatePages::add(int anchor, QWidget* slot, std::function<void(Designer&)> build) {
  Unit u;
  u.build = std::move(build);
  u.anchor = anchor;
  u.slot = slot;
  units_.push_back(std::move(u));
  return count() - 1;
}

int LatePages::addBuilt() {
  const int u = add(0, nullptr, {});
  units_.back().state = Unit::State::Built;
  return u;
}

void LatePages::need(int u) {
  Unit& unit = units_.at(std::size_t(u));
  if (unit.state != Unit::State::Waiting || closed_) return;
  // A unit later than the innermost one being built waits. For example, while unit 2 builds,
  // need(5) returns at once but need(1) builds.
  if (!building_.empty() && u > building_.back()) return;
  unit.state = Unit::State::Building;
  building_.push_back(u);
  // A unit whose build failed half way is not built a second time over
  // what it left.
  struct Done {
    LatePages& pages;
    int u;
    ~Done() {
      pages.units_.at(std::size_t(u)).state = Unit::State::Built;
      pages.building_.pop_back();
    }
  } done{*this, u};
  buildUnit_(u);
}

void LatePages::insertedAt(int position) {
  if (building_.empty()) return;
  // Only units after the innermost one being built move: an anchor of 40, with an insert at 40,
  // becomes 41.
  for (std::size_t k = std::size_t(building_.back()) + 1; k < units_.size(); ++k)
    if (units_[k].anchor >= position) ++units_[k].anchor;
}

}  // namespace xev
