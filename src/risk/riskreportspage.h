// The risk report page (frame "RiskReports"), opened by the Risk Report key
// behind the settings password. The report kinds it offers and the reports
// drawn from the central risk table are not built yet: the page is empty.
#pragma once
#include <QFrame>

namespace xev {

class Designer;
class Form1;

class RiskReportsPage {
 public:
  RiskReportsPage(Designer& d, Form1& form, int left, int top);

  QFrame* RiskReports = nullptr;

  // Draws the chosen report into the FRAT page's grid from the central
  // risk table; nothing until the risk reports are built.
  void FRATreports();
};

}  // namespace xev
