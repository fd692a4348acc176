// XEV-Pro: an electronic flight bag for the crews of business and charter
// aircraft. Starts the main window on the data in the program's folder.
#include <QApplication>
#include <QDir>

#include "app/programrun.h"
#include "platform/browsersandbox.h"

int main(int argc, char** argv) {
  // Before anything can start the browser engine: as root the engine ends
  // the program unless its sandbox is off.
  xev::turnOffBrowserSandboxWhenRoot();
  // The browser panes' engine and the OpenGL context it shares are loaded
  // when a pane first shows a page (platform/webpane.cpp), not here.
  QApplication app(argc, argv);
  QApplication::setApplicationName("XEV-Pro");
  return xev::runProgram(QCoreApplication::applicationDirPath(), QDir::home().filePath("XEVPRO"));
}
