// The User Information page: name, e-mail, settings password, the outside
// portal's password and user, and the four unit options. Edits do not take
// effect one by one: a change only lights the Save key, and Save
// (SaveCompany) takes the boxes as they then stand.
#include <QEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <vector>

#include "app/companyinfopage.h"

#include "ui/designer.h"
#include "ui/forecolor.h"
#include "ui/recordtextvalidator.h"
#include "ui/shell.h"
#include "platform/clock.h"
#include "platform/vbtext.h"

namespace xev {

namespace {
constexpr int kSaveKey = 6;
constexpr int kFlightDateBox = 4;
constexpr int kPortalPasswordBox = 6;
constexpr int kSettingsPasswordBox = 17;
constexpr int kBoxHeight = 315;    // twips
constexpr int kCheckHeight = 255;  // twips

struct BoxDesign {
  int index, left, top, width;
};
// Boxes of this page, at their design places (twips).
constexpr BoxDesign kPageBoxes[] = {
    {12, 2550, 90, 2880},   // Name
    {8, 2550, 495, 2880},   // Email
    {17, 4044, 2112, 1395}, // Password to Settings
    {6, 2550, 2520, 1140},  // portal password
    {7, 3768, 2520, 1680},  // portal user
};

// Beside the password box, between its label and the box (twips).
constexpr BoxDesign kRemovePassword{-1, 2250, 2142, 1700};

struct CheckDesign {
  const char* caption;
  int left, top, width;
};
constexpr CheckDesign kOptions[4] = {
    {"Suppress Pressure Altitude <0", 165, 3015, 3000},
    {"Meters", 3660, 3000, 1500},
    {"Landing 80% Rule", 180, 3360, 2400},
    {"CG in %MAC", 3660, 3360, 1700},
};

const BoxDesign* pageBox(int index) {
  for (const auto& b : kPageBoxes)
    if (b.index == index) return &b;
  return nullptr;
}

// Raises a box's double-click handler (a line edit has no signal for it).
class DoubleClickFilter : public QObject {
 public:
  DoubleClickFilter(QObject* parent, std::function<void()> onDoubleClick)
      : QObject(parent), onDoubleClick_(std::move(onDoubleClick)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick) onDoubleClick_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> onDoubleClick_;
};
}  // namespace

CompanyInfoPage::CompanyInfoPage(Designer& d, Shell& shell, QWidget* window, int left, int top) : shell_(shell) {
  CompanyInfo = d.frame(window, "CompanyInfo", "User Information", left, top, 5550, 3780);
  d.label(CompanyInfo, "UserInfoLabel", 0, "Name", 120, 135, 2300, 255);
  d.label(CompanyInfo, "UserInfoLabel", 1, "Email", 120, 540, 2300, 255);
  QLabel* pwLabel = d.label(CompanyInfo, "UserInfoLabel", 2, "Password to Settings", 1200, 2100, 930, 420);
  pwLabel->setWordWrap(true);
  d.label(CompanyInfo, "UserInfoLabel", 3, "Flight Planning Portal", 120, 2535, 2300, 255);

  // The page's boxes come first in the control list, in the order the Up
  // and Down keys step through them (7, 6, 12, 17, 8); the other members after.
  std::vector<int> order = {7, 6, 12, 17, 8};
  for (int i = 0; i < int(Text1.size()); ++i)
    if (std::find(order.begin(), order.end(), i) == order.end()) order.push_back(i);
  for (const int i : order) {
    QLineEdit*& box = Text1[std::size_t(i)];
    if (const BoxDesign* b = pageBox(i)) {
      box = d.textBox(CompanyInfo, "Text1", i, "", b->left, b->top, b->width, kBoxHeight);
    } else {
      // Crew and flight boxes of the weight-and-balance summary and other
      // pages' members of the array: kept out of sight until those pages
      // place them.
      box = d.textBox(window, "Text1", i, "", 0, 0, 0, 0);
      box->hide();
    }
    if (i != kSettingsPasswordBox) refuseRecordBreakingText(box);  // the password is stored hashed
  }
  Text1[12]->setText("Enter Name");
  Text1[kSettingsPasswordBox]->setEchoMode(QLineEdit::Password);
  Text1[kPortalPasswordBox]->setEchoMode(QLineEdit::Password);
  Text1[kFlightDateBox]->installEventFilter(
      new DoubleClickFilter(Text1[kFlightDateBox], [this] { Text1_DblClick(kFlightDateBox); }));

  for (int i = 0; i < 4; ++i) {
    const auto& c = kOptions[i];
    Check1[std::size_t(i)] = d.checkBox(CompanyInfo, "Check1", i, c.caption, c.left, c.top, c.width, kCheckHeight);
    QObject::connect(Check1[std::size_t(i)], &QCheckBox::toggled, CompanyInfo, [this, i] { Check1_Click(i); });
  }
  // The settings password box never shows what is stored (it would show the
  // hash, and a key pressed into it would store a password nobody knows): it
  // is typed into only to set a new one, and this box removes it.
  RemovePassword = d.checkBox(CompanyInfo, "RemovePassword", -1, "Remove password", kRemovePassword.left,
                              kRemovePassword.top, kRemovePassword.width, kCheckHeight);
  QObject::connect(RemovePassword, &QCheckBox::toggled, CompanyInfo,
                   [this] { shell_.setKeyColour(kSaveKey, kVbYellow); });
  showSettingsPasswordState();
}

void CompanyInfoPage::showSettingsPasswordState() {
  QLineEdit* box = Text1[kSettingsPasswordBox];
  const bool stored = !shell_.common().settings.settingsPasswordStored.isEmpty();
  {
    // Emptying the box after a save or at start-up is no edit.
    const QSignalBlocker quiet(box);
    box->clear();
  }
  box->setPlaceholderText(stored ? QStringLiteral("(password set)") : QStringLiteral("(none)"));
  box->setToolTip(stored ? QStringLiteral("Type a new password to replace the one set; leave the box empty to keep it.")
                         : QStringLiteral("Type a password to protect the settings pages."));
  const QSignalBlocker quiet(RemovePassword);
  RemovePassword->setChecked(false);
  RemovePassword->setVisible(stored);
}

void CompanyInfoPage::connectEvents() {
  for (int i = 0; i < int(Text1.size()); ++i)
    QObject::connect(Text1[std::size_t(i)], &QLineEdit::textChanged, CompanyInfo, [this, i] { Text1_Change(i); });
}

void CompanyInfoPage::Text1_Change(int Index) {
  shell_.setKeyColour(kSaveKey, kVbYellow);
  // The crew and flight boxes 0 to 5 are mirrored into the load sheet's.
  if (crewBoxEdited) crewBoxEdited(Index, Text1[std::size_t(Index)]->text());
}

void CompanyInfoPage::Text1_DblClick(int Index) {
  if (Index != kFlightDateBox) return;
  Text1[kFlightDateBox]->setText(DateText(clock().localNow().date()));
}

void CompanyInfoPage::Check1_Click(int) { shell_.setKeyColour(kSaveKey, kVbYellow); }

}  // namespace xev
