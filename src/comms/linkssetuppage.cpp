// The link set-up page: its design, its boxes lighting Save, and the save.
#include "comms/linkssetuppage.h"

#include "ui/designer.h"
#include "ui/forecolor.h"
#include "comms/commspagecontext.h"
#include "datafiles/datafiles.h"
#include "ui/shell.h"
#include "ui/navprofile.h"
#include "ui/recordtextvalidator.h"
#include "platform/messagebox.h"
#include "platform/vberror.h"

namespace xev {

namespace {
constexpr int kPageWidth = 5550, kPageHeight = 3780;  // twips
// The headings sit below the page's caption ("Setup Links" along its top
// edge), which would otherwise overprint the "Label" heading; the rows
// close up a little to keep all seven on the page.
constexpr int kHeadingTop = 255, kHeadingHeight = 285;
constexpr int kFirstRowTop = 555, kRowStep = 450, kBoxHeight = 405;
constexpr int kLabelLeft = 120, kLabelWidth = 1680;
constexpr int kLinkLeft = 1920, kLinkWidth = 3510;
constexpr double kFontPoints = 9.75;
}  // namespace

SetupLinksPage::SetupLinksPage(CommsPages& pages, Designer& d, int left, int top) : pages_(pages) {
  SetupLinks = d.frame(&pages.shell.mainWindow(), "SetupLinks", "Setup Links", left, top, kPageWidth, kPageHeight);
  LinkHeading[0] = d.label(SetupLinks, "LinkHeading", 0, "Label", kLabelLeft, kHeadingTop, kLabelWidth,
                           kHeadingHeight, kFontPoints);
  LinkHeading[1] = d.label(SetupLinks, "LinkHeading", 1, "Link", kLinkLeft, kHeadingTop, kLinkWidth,
                           kHeadingHeight, kFontPoints);
  for (int k = 0; k < kUserLinkCount; ++k) {
    const int rowTop = kFirstRowTop + kRowStep * k;
    QLineEdit* label = d.textBox(SetupLinks, "LinkLabel", k, "", kLabelLeft, rowTop, kLabelWidth, kBoxHeight,
                                 kFontPoints);
    QLineEdit* link = d.textBox(SetupLinks, "LinkLink", k, "", kLinkLeft, rowTop, kLinkWidth, kBoxHeight,
                                kFontPoints);
    // A double quote or a line break would break the link's record.
    refuseRecordBreakingText(label);
    refuseRecordBreakingText(link);
    QObject::connect(label, &QLineEdit::textChanged, label, [this, k] { LinkLabel_Change(k); });
    QObject::connect(link, &QLineEdit::textChanged, link, [this, k] { LinkLink_Change(k); });
    LinkLabel[std::size_t(k)] = label;
    LinkLink[std::size_t(k)] = link;
  }
}

void SetupLinksPage::LinkLabel_Change(int) { pages_.shell.setKeyColour(kNavKeySave, kVbYellow); }

void SetupLinksPage::LinkLink_Change(int) { pages_.shell.setKeyColour(kNavKeySave, kVbYellow); }

UserLinks SetupLinksPage::links() const {
  UserLinks out;
  for (int k = 0; k < kUserLinkCount; ++k)
    out[std::size_t(k)] = UserLink{LinkLabel[std::size_t(k)]->text(), LinkLink[std::size_t(k)]->text()};
  return out;
}

void SetupLinksPage::SaveLinks() {
  DataFiles& files = pages_.files;
  const QString path = joinPath(files.folders.ACFolder, QString::fromLatin1(kLinksFileName));
  files.channel(files.FileNumber("Links")).close();
  // What a links file the library could not read holds was never shown:
  // seven boxes written over it would lose it.
  if (files.unreadable.holds(path)) {
    MsgBox(QStringLiteral("The links were not saved. ") + heldBackMessage({path}, linksFileRereading()));
    return;
  }
  try {
    writeLinksFile(path, links());
  } catch (const VbError& e) {
    MsgBox(QStringLiteral("The links could not be saved to ") + path + QStringLiteral(": ") + e.description());
    return;
  }
  pages_.shell.setKeyColour(kNavKeySave, kVbWindowText);
}

}  // namespace xev
