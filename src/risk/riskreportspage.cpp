#include "risk/riskreportspage.h"

#include "app/designer.h"
#include "app/forecolor.h"
#include "app/form1.h"

namespace xev {

namespace {
constexpr int kPageWidth = 5550, kPageHeight = 3855;  // twips, the standard page
constexpr VbColor kPageBack = RGB(0, 0, 0);
}  // namespace

RiskReportsPage::RiskReportsPage(Designer& d, Form1& form, int left, int top) {
  RiskReports = d.frame(&form, "RiskReports", "Risk Reports", left, top, kPageWidth, kPageHeight);
  setBackColor(RiskReports, kPageBack);
}

void RiskReportsPage::FRATreports() {}

}  // namespace xev
