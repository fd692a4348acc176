// Wires the shell's controls to their handlers: the bezel keys' presses (the
// lamp test) and clicks (the dispatch), the WARNING lamp and its pop-up, the
// main menu's buttons and the password prompt.
#include "app/form1.h"
#include "app/alertpopuppage.h"
#include "app/passwordpromptpage.h"
#include "ui/labelmouse.h"

namespace xev {

void Form1::connectShellEvents() {
  for (int i = 0; i < int(NavButton.size()); ++i)
    onLabelMouse(NavButton[std::size_t(i)], {[this, i] { NavButton_MouseDown(i); },
                                             [this, i] { NavButton_MouseUp(i); },
                                             [this, i] { NavButton_Click(i); }});
  onLabelMouse(Warning, {nullptr, nullptr, [this] { Warning_Click(); }});
  onLabelMouse(alertPage->AlertFrame, {nullptr, nullptr, [this] { alertPage->AlertFrame_Click(); }});
  // A press on one of the pop-up's lines reaches the frame: labels pass mouse
  // presses on to their parent.

  const std::pair<QPushButton*, void (Form1::*)()> launchers[] = {
      {AccessButton0, &Form1::AccessButton0_Click},   {AccessButton1, &Form1::AccessButton1_Click},
      {AccessButton2, &Form1::AccessButton2_Click},   {AccessButton6, &Form1::AccessButton6_Click},
      {AccessButton10, &Form1::AccessButton10_Click}, {AccessButton11, &Form1::AccessButton11_Click},
      {AccessButton12, &Form1::AccessButton12_Click}, {Button1320, &Form1::Button1320_Click},
      {Button1946, &Form1::Button1946_Click},         {Button4450, &Form1::Button4450_Click},
      {HOTCalculate, &Form1::HOTCalculate_Click},     {RiskButton, &Form1::RiskButton_Click},
  };
  for (const auto& [button, handler] : launchers) connectLauncher(button, handler);
  PasswordPromptPage* prompt = passwordPage;
  connect(prompt->Command3, &QPushButton::clicked, this, [prompt] { prompt->Command3_Click(); });
  // Return in the password box submits it, as a click on Submit does.
  connect(prompt->Text4, &QLineEdit::returnPressed, this, [prompt] { prompt->Command3_Click(); });
}

}  // namespace xev
