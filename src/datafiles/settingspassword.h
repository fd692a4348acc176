// The settings password is never kept in clear: the settings-password file
// holds a salted PBKDF2 hash of it. A clear value left by an older file is
// still accepted, and replaced by a hash at the next save.
#pragma once
#include <QString>

namespace xev {

// A stored form of `password`: "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>",
// with a fresh random salt. An empty password is stored as an empty text.
QString hashSettingsPassword(const QString& password);

// A stored form that no typed text matches: the hash of a random secret
// forgotten at once. It stands for a settings password that could not be
// read (a damaged file), so that the set-up pages stay behind the prompt
// rather than open to anyone; saving keeps it until a new password is set.
QString unmatchableSettingsPassword();

// True when `stored` is a hash made by hashSettingsPassword.
bool isHashedSettingsPassword(const QString& stored);

// True when `typed` is the password that `stored` holds: compared with the
// hash, or exactly (letter case counts) with a legacy clear value. An empty
// `stored` means no password, matched only by an empty text.
bool settingsPasswordMatches(const QString& typed, const QString& stored);

// What the settings-password file keeps after a save. The password box never
// shows what is stored: it is typed into only to set a new password. So an
// empty box keeps the stored form (a legacy clear value is replaced by its
// hash, once); a typed text becomes a fresh hash; `remove` (the page's
// "Remove password" box) stores no password at all.
QString settingsPasswordToStore(const QString& boxText, const QString& stored, bool remove = false);

}  // namespace xev
