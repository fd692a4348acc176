// The two corner hot spots of the bezel (the screen-fit page, docking) and the
// OFF key.
#include "app/form1.h"
#include "app/companyinfopage.h"
#include "app/screenfitpage.h"
#include "ui/forecolor.h"
#include "ui/labelmouse.h"
#include "ui/navprofile.h"

namespace xev {

void Form1::connectBezelHotSpots() {
  onLabelMouse(Image1, {nullptr, nullptr, [this] { Image1_Click(); }});
  onLabelMouse(Image4, {nullptr, nullptr, [this] { Image4_Click(); }});
  onLabelMouse(ExitProgram, {nullptr, nullptr, [this] { ExitProgram_Click(); }});
  for (int i : {0, 5})
    onLabelMouse(RightSide[std::size_t(i)], {nullptr, nullptr, [this, i] { RightSide_Click(i); }});
}

void Form1::Image1_Click() {
  QFrame* MoveControls = screenFitPage->MoveControls;
  if (!MoveControls->isHidden()) {
    MoveControls->hide();
    RightSide[0]->hide();
    RightSide[5]->hide();
    Text14->setFocus();
    return;
  }
  // Shown where the layout put it, over whatever page is up.
  MoveControls->raise();
  MoveControls->show();
  // Only on a page in front: under another page they would size nothing the
  // crew sees.
  if (isInFront(controls.widget("PerformGrid")) || isInFront(NewFirstFrame)) {
    RightSide[0]->show();
    RightSide[5]->show();
  }
}

void Form1::Image4_Click() {
  int& docking = st.settings.DockingOn;
  if (docking != 0) {
    docking = 0;
    Image4->setToolTip("Docking Off");
  } else {
    docking = 1;
    Image4->setToolTip("Docking On");
  }
  // The flag belongs to the company settings: Save stores it.
  if (!companyInfoPage->CompanyInfo->isHidden()) setForeColor(NavButton[kNavKeySave], kVbYellow);
}

}  // namespace xev
