#include "comms/mailsettingsfile.h"

#include "datafiles/datafiles.h"
#include "datafiles/recordwriter.h"

namespace xev {

namespace {
// Both mail files are read on the mail-settings channel, one after the other.
int mailChannel(DataFiles& files) { return files.FileNumber(QStringLiteral("WBmail")); }
}  // namespace

bool loadMailSettingsFile(DataFiles& files, const QString& settingsFolder, MailSettings& settings, QString* damage) {
  if (const QString there = joinPath(settingsFolder, kMailSettingsFileName); !anythingAt(there)) {
    files.unreadable.forget(there);  // gone: nothing a save could lose
    return false;
  }
  const int fnum = mailChannel(files);
  const QString path = joinPath(files.folderFor(kMailSettingsFileName, fnum), kMailSettingsFileName);
  files.StripJunk(kMailSettingsFileName, fnum);
  Channel& ch = files.channel(fnum);
  // A file that is there but cannot be read is named as a damaged one is,
  // and nothing is taken from it; SaveMail leaves it as it is.
  if (const std::optional<QString> why = ch.isOpen() ? std::nullopt : files.unreadable.reason(path)) {
    if (damage)
      *damage = cannotBeReadMessage(QStringLiteral("mail settings file"), path, *why,
                                    QStringLiteral("Its settings are not used."), mailSettingsRereading());
    return true;
  }
  if (ch.isOpen()) files.unreadable.forget(path);
  // A damaged file is not used: the settings keep what they hold, and the
  // crew's next Save on the Email page writes the file whole again.
  const QString why = ch.isOpen() ? mailSettingsDamage(ch, settings) : QString();
  ch.close();
  if (!why.isEmpty() && damage)
    *damage = QStringLiteral("The mail settings file ") + path + QStringLiteral(" is damaged: ") + why +
              QStringLiteral(". Its settings are not used; Save on the Email page writes them anew.");
  return true;
}

std::optional<QString> loadMailServiceFile(DataFiles& files, MailService& service) {
  const int fnum = mailChannel(files);
  files.StripJunk(kMailServiceFileName, fnum);
  Channel& ch = files.channel(fnum);
  const QString path = ch.path();
  const bool whole = readMailService(ch, service);
  ch.close();
  if (whole) return std::nullopt;
  return QStringLiteral("The mail service file ") + path +
         QStringLiteral(" is damaged: it holds no server, account and sender that can be used. "
                        "Mail goes out as before it was read.");
}

std::optional<QString> loadMailState(DataFiles& files, const QString& settingsFolder, MailState& mail) {
  std::optional<QString> problem = loadMailServiceFile(files, mail.service);
  QString settingsDamage;
  loadMailSettingsFile(files, settingsFolder, mail.settings, &settingsDamage);
  if (settingsDamage.isEmpty()) return problem;
  return problem ? *problem + QStringLiteral("\n\n") + settingsDamage : settingsDamage;
}

Rereading mailSettingsRereading() {
  return {QStringLiteral("when it was last loaded"), QStringLiteral("open the Email page again")};
}

void writeMailSettingsFile(const QString& settingsFolder, const MailSettings& settings) {
  writeWholeFile(joinPath(settingsFolder, kMailSettingsFileName), mailSettingsLine(settings), /*ownerOnly=*/true);
}

}  // namespace xev
