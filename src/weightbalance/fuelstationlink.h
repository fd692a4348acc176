// How the fuel loading page reaches the weight and balance: the station
// table's tank, basic-weight and maximum-weight slots, the write of a tank's
// planned fuel weight, and the weight sums. The weight and balance installs
// the functions; until it does, the page sees an empty station table.
// Weights in pounds.
#pragma once
#include <QString>
#include <functional>

#include "platform/vbtext.h"

namespace xev {

// The totals the fuel page reads (all single precision, pounds).
struct FuelWeightSums {
  Single PaxWeight = 0;
  Single BagsWgt = 0;
  Single PersonStationWeight = 0;
  Single RemovedSeatWeight = 0;
  // Why the passengers could not be counted (a damaged seat file); the sums
  // then plan no fuel. Empty when they hold.
  QString unknown = {};
};

struct FuelStationLink {
  // StaName / StaWgt / StaArm of a station slot (0..71), as texts.
  std::function<QString(int slot)> stationName;
  std::function<QString(int slot)> stationWeight;
  std::function<QString(int slot)> stationArm;
  // StaWgt(slot) = text: a tank's planned fuel weight, slots 11..13.
  std::function<void(int slot, const QString& text)> setStationWeight;
  // fCalculatedWgt: brings the weight totals up to date with the table.
  std::function<void()> fCalculatedWgt;
  // The passenger sums of the seat map as it stands, then fCalculatedWgt:
  // the totals of what is aboard now, whether or not the weight and
  // balance pages were ever opened.
  std::function<void()> totalsOfTheLoading;
  // The totals as the last fCalculatedWgt (and the passenger sums) left them.
  std::function<FuelWeightSums()> weightSums;

  QString StaName(int slot) const { return stationName ? stationName(slot) : QString(); }
  QString StaWgt(int slot) const { return stationWeight ? stationWeight(slot) : QString(); }
  QString StaArm(int slot) const { return stationArm ? stationArm(slot) : QString(); }
  void setStaWgt(int slot, const QString& text) const {
    if (setStationWeight) setStationWeight(slot, text);
  }
  void recalculateWeights() const {
    if (fCalculatedWgt) fCalculatedWgt();
  }
  void recalculateLoading() const {
    if (totalsOfTheLoading) totalsOfTheLoading();
  }
  FuelWeightSums sums() const { return weightSums ? weightSums() : FuelWeightSums{}; }
  // Without the totals the fuel left to load cannot be known: the person
  // stations, passengers and bags would count as nothing.
  bool hasWeightSums() const { return bool(weightSums); }
};

}  // namespace xev
