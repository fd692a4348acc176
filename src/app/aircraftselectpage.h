// The aircraft-selection page (frame "AircraftSelect"): the fleet list,
// opened by the main menu's Select Aircraft key; Save on it makes the chosen
// aircraft the current one.
#pragma once
#include <QFrame>
#include <QListWidget>
#include <functional>

namespace xev {

class DataFiles;
class Designer;
class Shell;

// The aircraft index of the list's row: the index it carries (a list that
// leaves out records that are no aircraft has fewer rows than indexes), or
// the row itself for a row added without one; -1 for no row.
int aircraftIndexOf(const QListWidget* list, int row);
// The list's row of the aircraft `index`; -1 when none shows it.
int rowOfAircraft(const QListWidget* list, int index);

class AircraftSelectPage {
 public:
  // What the page asks of the window beyond the shell.
  struct Hands {
    // Writes the settings files; false (with the crew told, `afterMessage`
    // added to that message) when one could not be written.
    std::function<bool(const QString& afterMessage)> writeCompanySettings;
    // The chosen aircraft (`row` of the list) has been stored as the current
    // one: the window empties the previous aircraft's trip and loads the new
    // one's data.
    std::function<void(int row)> aircraftChanged;
  };
  AircraftSelectPage(Designer& d, Shell& shell, DataFiles& files, QWidget* window, Hands hands);

  // ---- controls -------------------------------------------------------------
  QFrame* AircraftSelect = nullptr;
  QListWidget* List2 = nullptr;  // aircraft list

  // ---- event handlers ---------------------------------------------------------
  // Save on this page: the chosen aircraft becomes the current one.
  void ACSelection();
  // Selects the current aircraft in the list (none when its index is outside).
  void selectCurrent();

 private:
  Shell& shell_;
  DataFiles& files_;
  Hands hands_;
};

}  // namespace xev
