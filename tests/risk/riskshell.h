// The main window on a temporary folder that is its data and aircraft
// folder, laid out as start-up lays it out, with the risk pages at hand: the
// trip page filled, Next pressed, the FRAT page built. With
// XEV_SCREENSHOT_DIR set, `saveShot` keeps a picture of the window there.
#pragma once
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include "ui/navprofile.h"
#include "app/shellfixture.h"
#include "risk/fratpage.h"
#include "risk/riskpage.h"
#include "risk/riskreportspage.h"
#include "riskfiles.h"

namespace xev::testing {

inline constexpr int kNextKey = 13;

class RiskShell : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    form->files.folders.DataFolder = dir.path();
    form->files.folders.ACFolder = dir.path();
    layOut();
    toMainMenu();
    form->isOnline = [this] { return online; };
  }

  RiskPage& trip() { return *form->risk.tripPage; }
  FRATPage& frat() { return *form->risk.fratPage; }
  FlexGrid& grid() { return *frat().FRATGrid; }
  RiskLine& line(int n) { return form->st.risk.lines[n]; }

  void enterTrip(const QString& tripNo, const QString& leg, const QString& dep = {}, const QString& dest = {},
                 const QString& alt = {}) {
    const QString texts[] = {tripNo, leg, dep, dest, alt};
    for (int i = 0; i < kTripFieldCount; ++i) trip().Text9[std::size_t(i)]->setText(texts[i]);
  }
  // Risk Assess on the main menu, the trip typed, then Next.
  void buildLeg(const QString& tripNo, const QString& leg, const QString& dep = {}, const QString& dest = {},
                const QString& alt = {}) {
    form->RiskButton_Click();
    enterTrip(tripNo, leg, dep, dest, alt);
    form->NavButton_Click(kNextKey);
  }
  void writeQuestionnaire(const std::vector<DefLine>& lines, const QString& name = "FRAT") {
    testing::writeQuestionnaire(dir.path(), name, lines);
  }
  // The approval table and the range table of group 1.
  void writeApprovals(const QString& name = "FRAT") {
    writeDataFile(dir.path(), name + "Result.qtz",
                  {approvalRecord("0", "9.99", "Go", "ops@example.com"),
                   approvalRecord("10", "999", "Call the duty manager", "duty@example.com")});
    writeDataFile(dir.path(), "C1.qtz", {rangeRecord("-99", "0", "10"), rangeRecord("1", "2", "5")});
  }
  // The web settings file in the settings folder, naming the portal.
  void setPortal(const QString& server, const QString& defaultPassword = "1") {
    form->files.folders.BaseFolder = dir.path();
    QFile ini(dir.filePath("XEVWeb.ini"));
    if (!ini.open(QIODevice::WriteOnly)) return;
    ini.write(("[Web]\nPortalServer=" + server + "\nPortalDefaultPassword=" + defaultPassword + "\n").toUtf8());
  }
  bool keyLit(int i) const { return keyColour(i) == kVbYellow; }
  std::vector<int> litKeys() const {
    std::vector<int> lit;
    for (int i = 0; i < 17; ++i)
      if (keyLit(i)) lit.push_back(i);
    return lit;
  }
  QString message(std::size_t i = 0) const { return i < messages.shown.size() ? messages.shown[i].text : QString(); }

  void saveShot(const QString& name) {
    const QString folder = qEnvironmentVariable("XEV_SCREENSHOT_DIR");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    form->grab().save(QDir(folder).filePath(name));
  }

  bool online = false;
};

}  // namespace xev::testing
