// The link set-up page (frame "SetupLinks"): the caption ("Label") and the
// address ("Link") of each of the operator's seven links, saved to the links
// file of the current aircraft by the Save key.
#pragma once
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <array>

#include "comms/linksfile.h"

namespace xev {

class Designer;
struct CommsPages;

class SetupLinksPage {
 public:
  SetupLinksPage(CommsPages& pages, Designer& d, int left, int top);

  // ---- controls -------------------------------------------------------------
  QFrame* SetupLinks = nullptr;
  std::array<QLabel*, 2> LinkHeading{};  // "Label", "Link"
  std::array<QLineEdit*, kUserLinkCount> LinkLabel{};
  std::array<QLineEdit*, kUserLinkCount> LinkLink{};

  // ---- procedures and event handlers --------------------------------------------
  void LinkLabel_Change(int Index);
  void LinkLink_Change(int Index);
  // Writes the links file from the boxes; a file that cannot be written is
  // reported and the Save key stays lit.
  void SaveLinks();

  // The links as the boxes hold them.
  UserLinks links() const;

 private:
  CommsPages& pages_;
};

}  // namespace xev
