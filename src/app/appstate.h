// The program's shared state: the state every page may read (fleet,
// settings, fit, navigation) and each subsystem's own, composed. Form1 owns
// one AppState and hands each page the parts it reads and writes. Model code
// receives the pieces it needs as arguments.
#pragma once
#include <cstdint>

#include "comms/mailsettings.h"
#include "deicing/holdoverstate.h"
#include "performance/engine/perfstate.h"
#include "risk/risklines.h"
#include "ui/commonstate.h"
#include "weightbalance/wbstate.h"

namespace xev {

// The departure-procedure runway file, kept open on its channel for the
// whole run, and the byte position where its records start.
struct DepartureFileState {
  int DPFNum = 0;
  std::int64_t DPStart = 0;
};

struct AppState : CommonState {
  DepartureFileState departure;
  PerfState perf;  // the performance engine's slots, rows, path and environment
  RiskState risk;  // the risk assessment's line table and mail recipient
  WeightBalanceState wb;
  MailState mail;  // the mail account settings and the operator's mail service
  HoldoverState deicing;  // holdover key parts and the countdown clock
  FuelState fuel;  // fuel planning's link to the station table
};

}  // namespace xev
