// The library menu (frame "WebsiteMenu"): the fixed reference pages in the
// left column, "Setup Links" below them, and the operator's seven links in
// the right column, captioned from the links file of the current aircraft.
#pragma once
#include <QFrame>
#include <QHash>
#include <QPushButton>
#include <QSet>
#include <QString>
#include <array>

namespace xev {

class Designer;
struct CommsPages;

class WebsiteMenuPage {
 public:
  WebsiteMenuPage(CommsPages& pages, Designer& d, int left, int top);

  // ---- controls -------------------------------------------------------------
  QFrame* WebsiteMenu = nullptr;
  // 0..5 the reference pages, 6 "Setup Links", 7..13 the user links 0..6.
  std::array<QPushButton*, 14> Command14{};

  // ---- procedures and event handlers --------------------------------------------
  // The main menu's "Library": the menu with the links read afresh. A
  // damaged links file is named once; its good lines still give links. One
  // that is there but cannot be read is named once too, and gives none.
  void AccessButton5_Click();
  void Command14_Click(int Index);

  static constexpr int kSetupLinksButton = 6;

 private:
  CommsPages& pages_;
  QSet<QString> damageNamed_;  // the damaged links files already named (path, damage, size, time)
  // The links files named as not to be read, with why, until one is read.
  QHash<QString, QString> unreadableNamed_;
};

}  // namespace xev
