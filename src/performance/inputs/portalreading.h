// What the page readers take out of the outside portal's main-menu page (the
// portal password, from a form field at a fixed place of the page) and out of
// the maker's version page (the published version), and the window captions
// they lead to.
#pragma once
#include <QString>
#include <optional>

namespace xev {

inline constexpr const char* kPortalMenuTitle = "Main Menu Page";  // part of the title
inline constexpr const char* kVersionPageTitle = "XEV-Pro Version";  // the whole title
// The form field holding the password lies within these characters of the
// menu page's body HTML (counted from 1).
inline constexpr int kPortalExcerptStart = 1150;
inline constexpr int kPortalExcerptLength = 100;
inline constexpr int kPortalWaitSeconds = 5;
// The version page is given this long; start-up goes on without it after
// that, and the crew is told no check was made.
inline constexpr int kVersionWaitSeconds = 5;
// The update notice alternates with the plain caption this often, a second apart.
inline constexpr int kUpdateNoticeBlinks = 10;
inline constexpr int kUpdateNoticeBlinkMs = 1000;

// The characters of the body HTML the password is read from.
QString portalExcerpt(const QString& bodyHtml);

// The password in an excerpt such as `type="hidden" value="pw" name="PASSWORD"`:
// the characters after "value" and its sign, up to the blank before the next
// attribute (name when the type attribute comes first, else type). Quotes
// around the value and character references the browser writes into its
// HTML are undone. Nothing when "value" or the attribute after it is missing,
// or when they stand in the wrong order: the stored password is then kept.
std::optional<QString> portalPasswordFrom(const QString& excerpt);

// What the crew is told when the version page gave no version in its time.
QString versionCheckGivenUpText();

// The version of this build, and the window captions.
QString buildVersion();
QString plainCaption();
QString updateNotice(const QString& publishedVersion);

}  // namespace xev
