// The User Information page (frame "CompanyInfo"): name, e-mail, settings
// password, the outside portal's password and user, and the four unit
// options. Edits do not take effect one by one: a change only lights the Save
// key, and Save (the window's SaveCompany) takes the boxes as they then stand.
#pragma once
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <array>
#include <functional>

namespace xev {

class Designer;
class Shell;

class CompanyInfoPage {
 public:
  // Builds the page at its design place (`left`, `top`, twips) on `window`.
  // The members of Text1 that belong to other pages (the crew and flight
  // boxes of the weight-and-balance summary) are made here too, out of sight
  // on the window, until those pages place them.
  CompanyInfoPage(Designer& d, Shell& shell, QWidget* window, int left, int top);

  // ---- controls -------------------------------------------------------------
  QFrame* CompanyInfo = nullptr;    // User Information
  std::array<QLineEdit*, 18> Text1{};
  std::array<QCheckBox*, 4> Check1{};
  QCheckBox* RemovePassword = nullptr;  // removes the settings password at Save

  // ---- event handlers ---------------------------------------------------------
  void Text1_Change(int Index);
  void Text1_DblClick(int Index);
  void Check1_Click(int Index);
  // The password box empty, its hint and "Remove password" as the stored
  // settings password stands.
  void showSettingsPasswordState();
  // Connects the boxes' change handlers: once every page is built, since a
  // change of a crew box is copied into the load sheet, which is made later,
  // and the design texts set while building are no edits.
  void connectEvents();

  // Told each edit of a crew or flight box (Text1 0 to 5), which the load
  // sheet mirrors.
  std::function<void(int Index, const QString& text)> crewBoxEdited;

 private:
  Shell& shell_;
};

}  // namespace xev
