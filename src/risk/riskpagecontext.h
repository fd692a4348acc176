// What the three risk pages (trip entry, FRAT, risk reports) are built with:
// the shell they are shown in, the data files their questionnaires and leg
// files come from, the risk state they share, the ways out of the risk
// assessment (the company server, the number of aircraft listed, the summary
// mail), and one another (the risk feature fills in the pages as it builds
// them).
#pragma once
#include <functional>

#include "ui/shell.h"

namespace xev {

class DataFiles;
class ServerLink;
struct RiskState;
class RiskSummaryMail;
class RiskPage;
class FRATPage;
class RiskReportsPage;

struct RiskPages {
  Shell& shell;
  DataFiles& files;
  RiskState& risk;
  // The link to the company server the central risk table lies on.
  std::function<ServerLink&()> server;
  // How many aircraft the aircraft list holds: the report by aircraft heads
  // its columns with their types.
  std::function<int()> listedAircraft;
  // Mails the summary of a leg once its rows are stored on the server.
  RiskSummaryMail& mail;
  RiskPage* trip = nullptr;
  FRATPage* frat = nullptr;
  RiskReportsPage* reports = nullptr;

  CommonState& common() const { return shell.common(); }
  // The central server may be reached (a shell without an online test is
  // offline).
  bool online() const { return shell.online(); }
};

}  // namespace xev
