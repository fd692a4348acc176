#include "app/programrun.h"

#include <QApplication>
#include <QTimer>

#include "app/form1.h"
#include "app/startupreport.h"
#include "server/isonline.h"

namespace xev {

int runProgram(const QString& programFolder, const QString& xevproFolder,
               const std::function<void(Form1&)>& afterStartup) {
  Form1 window(programFolder, xevproFolder);
  window.isOnline = IsOnline;
  window.Form_Load();
  reportStartupEnd(window);
  if (afterStartup) QTimer::singleShot(0, &window, [&window, &afterStartup] { afterStartup(window); });
  return QApplication::exec();
  // The window is taken down here, after the loop, as the program ends.
}

}  // namespace xev
