// The program's shared state, grouped by the part of the program that writes
// it. Form1 owns one AppState; pages and procedures read and write it through
// Form1. Model code receives the pieces it needs as arguments.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "comms/mailsettings.h"
#include "deicing/holdoverstate.h"
#include "performance/engine/perfstate.h"
#include "platform/vbtext.h"
#include "risk/risklines.h"
#include "weightbalance/envelope.h"
#include "weightbalance/envelopeplot.h"
#include "weightbalance/paxsums.h"
#include "weightbalance/season.h"
#include "weightbalance/seatmap.h"
#include "weightbalance/stationtable.h"
#include "weightbalance/fuelstationlink.h"
#include "weightbalance/tripcg.h"
#include "weightbalance/wbtotals.h"

namespace xev {

constexpr int kMaxAircraft = 31;

// The fleet and the current aircraft.
struct AircraftState {
  std::array<QString, kMaxAircraft> ACName;
  std::array<QString, kMaxAircraft> ACType;
  std::array<QString, kMaxAircraft> ACFlap;
  std::array<QString, kMaxAircraft> ListText;
  int CurrentAC = 0;
  int HaveACInfo = 0;
  int PerfInitDone = 0;
  // CurrentAC when it indexes the tables, else 0: a stored index outside the
  // list never reaches an array.
  int safeIndex() const { return (CurrentAC >= 0 && CurrentAC < kMaxAircraft) ? CurrentAC : 0; }
  QString currentName() const { return ACName[std::size_t(safeIndex())]; }
  QString currentType() const { return ACType[std::size_t(safeIndex())]; }
};

// Company and user settings held between start-up and shut-down.
struct SettingsState {
  QString PerACFolders = "No";
  QString FRATName = "FRAT";
  long LastMsgIndex = 0;
  QString MailLogoURL;
  QString LogoPicture;
  QString FuelType;
  QString PrinterName;
  QString PortalUser;
  QString PortalPW;
  int MetricUnits = 0;
  int SuppressNegPA = 0;
  int CGinMAC = 0;
  int Landing80 = 0;
  int DockingOn = 0;
  // Reserved fields, kept as read and written back.
  QString reserved2, reserved3, reserved8, reserved9;
  int reserved4 = 0;
  int reserved40 = 1;
  std::array<QString, 31> SettingsText;
  // Settings-password file: reserved records 2 and 4.
  QString pwReserved2, pwReserved4;
  // The stored settings password (a salted hash, or a legacy clear text
  // until the next save replaces it).
  QString settingsPasswordStored;
};

// Screen fit and fonts.
struct LayoutState {
  Single FitFactorX = 0, FitFactorY = 0;
  Single ScaleX = 1, ScaleY = 1;
  Single NormalWidth = 0;
  Single FontAdjust = 0, GridFontAdjust = 0;
  long ScreenPixX = 0, ScreenPixY = 0;
};

// Navigation and alerts.
struct ShellState {
  QString NavCodeString;
  int PendingPage = 0;
  int SettingsOK = 0;
  std::array<int, 6> WBAlert{};
  int PerfAlert = 0;
  int FocusIndex = 0;
  bool PortalSubmitted = false;
  QString StartURL;
  QString BrowserURL;  // the address last handed to a browser pane
  std::array<QString, 24> CycleFile;
};

// The departure-procedure runway file, kept open on its channel for the
// whole run, and the byte position where its records start.
struct DepartureFileState {
  int DPFNum = 0;
  std::int64_t DPStart = 0;
};

// Weight and balance: the current aircraft's station table (read by the
// performance pages and the engine too), the season's standard passenger
// weights, the cabin seat map with its arms and passenger sums, and the
// state of its pages.
struct WeightBalanceState {
  StationTable stations;
  SeasonWeights season;
  SeatMap seats;
  SeatArms arms;
  PaxSums pax;
  WBTotals totals;        // station and seat-map weights and moments
  EnvelopeLoad envelope;  // the current aircraft's CG envelope, read by every summary
  PlotMapping plot;       // where the envelope pictures put a CG point
  CGMarkers markers;      // the last CG marker of each kind, for the program's life
  TripResults trip;       // zero-fuel and takeoff points of the last trip path
  // Why the current aircraft's definition cannot be used for a trip's
  // weights and CG (missing, damaged), naming its file; empty when it can.
  QString definitionProblem;
  int WBSetupMode = 0;
  int WBBasePage = 0;
  int WBPage = 1;
  int WBPageLive = 0;
};

// Fuel planning: the fuel loading page's way into the weight and balance's
// station table and weight sums, installed by the weight and balance.
struct FuelState {
  FuelStationLink stations;
};

struct AppState {
  AircraftState aircraft;
  SettingsState settings;
  LayoutState layout;
  ShellState shell;
  DepartureFileState departure;
  PerfState perf;  // the performance engine's slots, rows, path and environment
  RiskState risk;  // the risk assessment's line table and mail recipient
  WeightBalanceState wb;
  MailState mail;  // the mail account settings and the operator's mail service
  HoldoverState deicing;  // holdover key parts and the countdown clock
  FuelState fuel;  // fuel planning's link to the station table
};

}  // namespace xev
