// The option captions the configuration page reads from the current
// aircraft's station table: runway conditions in the names, ice-protection
// options in the weights of slots 26 upward.
#pragma once
#include <QString>

namespace xev {

class Form1;

// StaName(slot) and StaWgt(slot); empty outside slots 0..71.
QString stationName(const Form1& f, int slot);
QString stationWeight(const Form1& f, int slot);

}  // namespace xev
