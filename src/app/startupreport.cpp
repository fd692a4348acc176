#include "app/startupreport.h"

#include <QFile>
#include <QStringList>
#include <QFrame>

#include "ui/controls.h"
#include "app/form1.h"

namespace xev {

QString startupReportText(const Form1& window) {
  if (isShown(&window) && isShown(window.NewFirstFrame)) return kMainMenuReport;
  QStringList shown;
  for (int i = 0; i < window.controls.count(); ++i) {
    const ControlEntry& e = window.controls.at(i);
    if (e.kind == ControlKind::Frame && e.widget && isShown(e.widget)) shown << e.name;
  }
  return QStringLiteral("not on the main menu; shown: ") + shown.join(QLatin1Char(' '));
}

void reportStartupEnd(const Form1& window) {
  const QString path = qEnvironmentVariable(kStartupReportVariable);
  if (path.isEmpty()) return;
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(startupReportText(window).toUtf8() + '\n');
}

}  // namespace xev
