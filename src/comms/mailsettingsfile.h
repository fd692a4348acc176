// The mail settings on disk: WBmail.qtz and MailService.qtz read through the
// data-file layer from the settings folder (or the program folder until the
// settings folder holds its own copy), and WBmail.qtz written whole,
// owner-only, as it holds the account password.
#pragma once
#include <QString>
#include <optional>

#include "comms/mailsettings.h"
#include "datafiles/unreadablefiles.h"

namespace xev {

class DataFiles;

// When `settingsFolder`/WBmail.qtz exists: reads its record into `settings`
// and returns true. Otherwise `settings` keeps what it holds; so does a
// damaged file, or one that is there but cannot be read (no rights to it, a
// folder in its place), whose message naming it goes to `damage`.
bool loadMailSettingsFile(DataFiles& files, const QString& settingsFolder, MailSettings& settings,
                          QString* damage = nullptr);

// Reads MailService.qtz over the values `service` holds, when there is one.
// A damaged file changes nothing and gives the message naming it.
std::optional<QString> loadMailServiceFile(DataFiles& files, MailService& service);

// Both of the above: the operator's service, then the crew's settings; the
// messages of a damaged service or settings file.
std::optional<QString> loadMailState(DataFiles& files, const QString& settingsFolder, MailState& mail);

// WBmail.qtz is read whenever the mail settings are needed: one that could
// not be read is kept from saves until it has been.
Rereading mailSettingsRereading();

// Writes `settingsFolder`/WBmail.qtz whole and owner-only. Throws VbError
// when it cannot be written; the old file then stays as it was.
void writeMailSettingsFile(const QString& settingsFolder, const MailSettings& settings);

}  // namespace xev
