// Where each field of the company settings record comes from on the window:
// the boxes of the User Information, Default Printer and screen-fit pages and
// the shared state. Saving writes this record; start-up reads into it, so a
// short file leaves the fields it lacks as they stand.
#pragma once
#include <QString>

#include "datafiles/settingsfile.h"

namespace xev {

class Form1;

// The full company-settings record as the pages and state now stand.
SettingsRecord settingsRecordFromPages(const Form1& f);

// The folder the settings files are read from and written to: BaseFolder,
// or the program folder before start-up has set it.
QString settingsFolder(const Form1& f);

// True when per-aircraft folders are on ("YES" in any letter case).
bool perAircraftFolders(const Form1& f);

}  // namespace xev
