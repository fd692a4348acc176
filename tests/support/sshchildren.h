// The ssh processes a test program started: a tunnel that outlives what
// closes it shows here as a child still running.
#pragma once
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace testfixtures {

inline bool processExists(qint64 pid) { return pid > 0 && QDir(QStringLiteral("/proc/%1").arg(pid)).exists(); }

// ssh processes that are children of this test program (zombies not counted).
inline int sshChildrenOfThisProgram() {
  int n = 0;
  const QString self = QString::number(::getpid());
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    const QString text = QString::fromLatin1(stat.readAll());
    const qsizetype close = text.lastIndexOf(QLatin1Char(')'));
    const QStringList after = text.mid(close + 2).split(QLatin1Char(' '));
    if (text.contains(QLatin1String("(ssh)")) && after.size() > 1 && after[1] == self && after[0] != "Z") ++n;
  }
  return n;
}

}  // namespace testfixtures
