// The window's services handed to the performance feature.
#include "app/windowservices_perf.h"

#include <QPushButton>

#include "app/companyinfopage.h"
#include "app/form1.h"

namespace xev {

void PerfWindowServices::show() {
  window_.MainMenuAppear();
  window_.ResetMainButtons();
}

void PerfWindowServices::hide() { window_.NewFirstFrame->hide(); }

void PerfWindowServices::setPortalKeysEnabled(bool enabled) {
  for (QPushButton* key : {window_.AccessButton3, window_.Button2400, window_.Button2572}) key->setEnabled(enabled);
}

QString PerfWindowServices::entry(int index) const {
  const auto& boxes = window_.companyInfoPage->Text1;
  if (index < 0 || index >= int(boxes.size())) return {};
  const QLineEdit* box = boxes[std::size_t(index)];
  return box ? box->text() : QString();
}

bool PerfWindowServices::save() { return window_.CompanyInfoSave(); }

bool PerfWindowServices::saveCompanySettings() { return window_.SaveCompany(); }

void PerfWindowServices::giveFocusBack() {
  const int i = window_.st.shell.FocusIndex;
  if (i >= 0 && i < window_.controls.count() && window_.controls.at(i).widget)
    window_.controls.at(i).widget->setFocus();
}

}  // namespace xev
