// The program's shared state: the state every page may read (fleet,
// settings, fit, navigation) and each subsystem's own, composed. Form1 owns
// one AppState and hands each page the parts it reads and writes. Model code
// receives the pieces it needs as arguments.
#pragma once
#include "comms/mailsettings.h"
#include "deicing/holdoverstate.h"
#include "performance/engine/perfcomputation.h"
#include "performance/engine/perfstate.h"
#include "performance/inputs/airportrunways.h"
#include "risk/risklines.h"
#include "ui/commonstate.h"
#include "weightbalance/wbstate.h"

namespace xev {

struct AppState : CommonState {
  DepartureFileState departure;  // the departure-procedure runway file
  PerfState perf;  // the performance engine's slots, rows, path and environment
  // The last performance computation: what it was made from and what it gave.
  PerfComputation perfComputation;
  RiskState risk;  // the risk assessment's line table and mail recipient
  WeightBalanceState wb;
  MailState mail;  // the mail account settings and the operator's mail service
  HoldoverState deicing;  // holdover key parts and the countdown clock
  FuelState fuel;  // fuel planning's link to the station table
};

}  // namespace xev
