// The window's services handed to the performance feature: the main menu
// (its frame and its portal keys), the User Information page (its boxes and
// its saves) and the focus the window recorded last.
#pragma once
#include "ui/recordedfocus.h"
#include "ui/services.h"

namespace xev {

class Form1;

class PerfWindowServices final : public MainMenu, public UserInformation, public RecordedFocus {
 public:
  explicit PerfWindowServices(Form1& window) : window_(window) {}

  // MainMenu
  void show() override;
  void hide() override;
  void setPortalKeysEnabled(bool enabled) override;
  // UserInformation
  QString entry(int index) const override;
  bool save() override;
  bool saveCompanySettings() override;
  // RecordedFocus
  void giveFocusBack() override;

 private:
  Form1& window_;
};

}  // namespace xev
