// A main window started on a program folder holding the demo data set (the
// three demo aircraft, their weight-and-balance definitions, their cabins
// and the seat pictures), with the clock on 14 December (winter).
#pragma once
#include <QDirIterator>

#include "ui/forecolor.h"
#include "weightbalance/weightbalancefeature.h"
#include "app/startupfixture.h"
#include "weightbalance/paxpage.h"
#include "app/aircraftselectpage.h"

namespace xev::testing {

// The bezel keys the weight-and-balance pages light.
inline constexpr int kCrew = 2, kFuel = 3, kBags = 4, kSave = 6, kBack = 7, kNext = 13;

class WbWindow : public StartupFixture {
 protected:
  // Copies every file of the demo data whose name starts with one of the
  // prefixes, keeping sub-folders.
  void copyDemoFiles(const QStringList& prefixes) {
    const QString demo = testpaths::demoDir();
    QDirIterator it(demo, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      const QString rel = QDir(demo).relativeFilePath(path);
      for (const QString& p : prefixes)
        if (rel.startsWith(p)) write(programFile(rel), read(path));
    }
  }
  void copyDemoAircraft() {
    copyAllDemo();
    copyDemoFiles({"XEV_AC_", "XEVS", "XEVX", "bmp/"});
  }
  // Makes aircraft `row` of the list the current one, as the Save key on the
  // aircraft page does.
  void selectAircraft(int row) {
    form->aircraftSelectPage->List2->setCurrentRow(row);
    form->aircraftSelectPage->ACSelection();
  }
  // The demo data set with N202XT (XT200, its 26-row cabin) as current
  // aircraft, and no message of the start left over.
  void startOnCabin() {
    copyDemoAircraft();
    start();
    selectAircraft(1);
    messages.shown.clear();
  }
  // The demo data set with the envelopes and moment tables, aircraft `row`
  // current, on a landscape screen the summary fits.
  void startOnDemoWithEnvelopes(int row) {
    copyDemoAircraft();
    copyDemoFiles({"XT200_CG", "XJ100_CG", "XJ100_Mnt"});
    start();
    selectAircraft(row);
    form->st.layout.ScreenPixX = 1920;
    form->st.layout.ScreenPixY = 1080;
  }
  PaxPage& pax() { return *form->weightBalance->paxPage; }
  // The seat page on screen as the station pages show it (60 twips left of
  // and above the standard page place), its side keys set for male.
  void showSeatPage() {
    form->Framesoff();
    form->showAtPagePosition(pax().Pax);
    const int step = twipsToPixels(60, TwipsPerPixelX());
    pax().Pax->move(pax().Pax->pos() - QPoint(step, step));
    form->SetNavButton("A1B6B7C3");
    pax().SetLeftButton(1);
    pax().SeatsStartup();
  }
  // Saves a picture of the window when XEV_SCREENSHOT_DIR names a folder.
  void screenshot(const QString& name) { saveScreenshot(form.get(), name + ".png"); }
  // Side-key text colours, keys 0..5.
  std::vector<VbColor> sideKeys() const {
    std::vector<VbColor> out;
    for (QLabel* key : form->LeftSide) out.push_back(foreColor(key));
    return out;
  }
  StationTable& stations() { return form->st.wb.stations; }
};

}  // namespace xev::testing
