// The state every page may read: the fleet and the current aircraft, the
// company and user settings, the screen fit and fonts, and the window's
// navigation and alert flags. The window owns it (src/app composes it with
// each subsystem's own state); a page reaches it through its shell.
#pragma once
#include <QString>
#include <array>

#include "platform/vbtext.h"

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
  // The box the crew selected last, by its place in the window's control
  // list: the one record of it, which the keypads type into and Up and Down
  // step on from. Any text box counts, and a control that takes the
  // keypad's keys. Parked: no box is the crew's (none selected yet, or the
  // caret parked in the key-capture box): the keypads type nowhere, while
  // Up and Down still step on from the box recorded.
  int FocusIndex = 0;
  bool FocusParked = true;
  bool PortalSubmitted = false;
  QString StartURL;
  QString BrowserURL;  // the address last handed to a browser pane
  std::array<QString, 24> CycleFile;
};

struct CommonState {
  AircraftState aircraft;
  SettingsState settings;
  LayoutState layout;
  ShellState shell;
};

}  // namespace xev
