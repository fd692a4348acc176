// The library menu: its design, the reading of the links into it and the
// set-up page, and its buttons.
#include "comms/linksmenupage.h"

#include <QDateTime>
#include <QFileInfo>

#include "ui/designer.h"
#include "ui/forecolor.h"
#include "comms/commspagecontext.h"
#include "comms/commsfeature.h"
#include "comms/linksfile.h"
#include "comms/linkssetuppage.h"
#include "comms/webbrowserpane.h"
#include "comms/webreferences.h"
#include "datafiles/datafiles.h"
#include "platform/messagebox.h"
#include "ui/shell.h"

namespace xev {

namespace {
constexpr int kPageWidth = 5550, kPageHeight = 3855;  // twips, as the main menu
constexpr int kRowTop = 45, kRowStep = 540, kButtonHeight = 495;
constexpr int kLeftColumn = 60, kRightColumn = 2805, kButtonWidth = 2670;
constexpr int kRows = 7;
constexpr double kFontPoints = 9.75;
constexpr VbColor kScreenColor = RGB(14, 18, 26);  // the dark display of the menus
// PendingPage code of the link set-up page.
constexpr int kPendingLinksSetup = 20;

const char* const kLeftCaptions[kRows] = {
    "FARs", "Advisory Circulars", "AIM", "Current TFRs", "Icing Levels", "NAS Status ", "Setup Links",
};
// A user link's button before the links are read: one blank, which counts
// as a caption.
const char* const kUnreadLinkCaption = " ";
}  // namespace

WebsiteMenuPage::WebsiteMenuPage(CommsPages& pages, Designer& d, int left, int top) : pages_(pages) {
  WebsiteMenu = d.frame(&pages.shell.mainWindow(), "WebsiteMenu", "Library", left, top, kPageWidth, kPageHeight);
  setBackColor(WebsiteMenu, kScreenColor);
  for (int i = 0; i < 2 * kRows; ++i) {
    const bool leftColumn = i < kRows;
    const int row = leftColumn ? i : i - kRows;
    auto* b = d.button(WebsiteMenu, "Command14", i, leftColumn ? kLeftCaptions[row] : kUnreadLinkCaption,
                       leftColumn ? kLeftColumn : kRightColumn, kRowTop + kRowStep * row, kButtonWidth,
                       kButtonHeight, kFontPoints);
    QObject::connect(b, &QPushButton::clicked, b, [this, i] { Command14_Click(i); });
    Command14[std::size_t(i)] = b;
  }
}

void WebsiteMenuPage::AccessButton5_Click() {
  Shell& shell = pages_.shell;
  DataFiles& files = pages_.files;
  shell.placeAtPagePosition(WebsiteMenu);
  shell.Framesoff();
  const QString path = joinPath(files.folders.ACFolder, QString::fromLatin1(kLinksFileName));
  // A file that is there but cannot be read (no rights to it, a folder in
  // its place) gives no link, as a missing one, and is named once, as a
  // damaged one; Save leaves it as it is.
  Channel& ch = files.channel(files.FileNumber("Links"));
  const bool there = anythingAt(path);
  const LinksFileRead read = there ? readLinksFile(ch, path) : LinksFileRead{};
  if (there && !read.found && files.unreadable.noteOpen(path, ch)) {
    const QString why = *files.unreadable.reason(path);
    if (unreadableNamed_.value(path) != why) {
      unreadableNamed_.insert(path, why);
      MsgBox(cannotBeReadMessage(QStringLiteral("user links file"), path, why,
                                 QStringLiteral("The library buttons keep the links they had."), linksFileRereading()),
             kOkOnly, QStringLiteral("Library"));
    }
  }
  // Read, or gone: nothing a save could lose.
  if (read.found || !there) {
    files.unreadable.forget(path);
    unreadableNamed_.remove(path);
  }
  if (read.found) {
    SetupLinksPage& setup = *pages_.feature.setupLinksPage;
    for (int k = 0; k < kUserLinkCount; ++k) {
      const std::optional<UserLink>& link = read.links[std::size_t(k)];
      if (!link) continue;  // a slot the file does not name keeps its button
      setup.LinkLabel[std::size_t(k)]->setText(link->caption);
      Command14[std::size_t(kFirstUserLinkPage + k)]->setText(link->caption);
      setup.LinkLink[std::size_t(k)]->setText(link->address);
    }
    // The same damaged file is named once; a file changed since is named again.
    const QFileInfo file(path);
    const QString seen = path + read.damage + QString::number(file.size()) +
                         file.lastModified().toString(Qt::ISODateWithMs);
    if (!read.damage.isEmpty() && !damageNamed_.contains(seen)) {
      damageNamed_.insert(seen);
      MsgBox(QStringLiteral("The user links file ") + path + QStringLiteral(" is damaged: ") + read.damage +
                 QStringLiteral(". The links it could not give keep the buttons they had; Save on the Setup Links "
                                "page writes the file whole again."),
             kOkOnly, QStringLiteral("Library"));
    }
  }
  WebsiteMenu->show();
  shell.SetNavButton("A1");
  shell.focusKeyCapture();
}

void WebsiteMenuPage::Command14_Click(int Index) {
  if (Index == kSetupLinksButton) {
    Shell& shell = pages_.shell;
    shell.common().shell.PendingPage = kPendingLinksSetup;
    if (pages_.settingsGate.askPasswordFirst()) {
      WebsiteMenu->setEnabled(false);  // until the prompt is answered
      return;
    }
    // A reference page still open beside the library goes: it belongs to
    // the library, not to the set-up page.
    if (pages_.feature.webBrowserPane) pages_.feature.webBrowserPane->closePane();
    shell.showAtPagePosition(pages_.feature.setupLinksPage->SetupLinks);
    shell.SetNavButton("B6");
    return;
  }
  if (Index < 0 || Index >= int(Command14.size())) return;
  // A free link slot is a button without a caption: it does nothing.
  if (Command14[std::size_t(Index)]->text().isEmpty()) return;
  pages_.feature.webBrowserPane->websites(Index);
}

}  // namespace xev
