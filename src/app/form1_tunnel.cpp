// The central server as the window holds it: made on first use, with the
// server settings file looked up as the other settings files are (the
// settings folder when it holds one, else the program folder), and ended with
// the window. Every way out of the program closes the tunnel first.
#include "ui/forecolor.h"
#include <QFrame>
#include <QLabel>
#include "app/form1.h"
#include "comms/serverlink.h"

namespace xev {

// The central server: the tunnel and the two database connections, with
// the server settings read from the settings folder.
ServerLink& Form1::server() {
  if (!server_) {
    server_ = new ServerLink(this);
    server_->settingsSource = [this] {
      const QString base = files.folders.BaseFolder;
      QString path = joinPath(base, kServerSettingsFile);
      if (base.isEmpty() || !FileExists(path)) path = joinPath(files.folders.programFolder, kServerSettingsFile);
      return readServerSettings(path);
    };
    server_->busyDisplay = [this](const QString& doing) { showServerWork(doing); };
  }
  return *server_;
}

// Shows what the window waits for from the company server on the line at
// the foot of the screen area; an empty text hides the line.
void Form1::showServerWork(const QString& doing) {
  if (!ServerWork) {
    ServerWork = new QLabel(ClientArea ? ClientArea : this);
    ServerWork->setObjectName(QStringLiteral("ServerWork"));
    ServerWork->setAlignment(Qt::AlignCenter);
    ServerWork->setWordWrap(true);
    ServerWork->setAutoFillBackground(true);
    setBackColor(ServerWork, RGB(0, 0, 0));
    setForeColor(ServerWork, kVbYellow);
  }
  if (doing.isEmpty()) {
    ServerWork->hide();
    return;
  }
  // Across the foot of the screen area, over whatever page shows there.
  const QRect screenArea = NewFirstFrame ? NewFirstFrame->geometry() : rect();
  const int height = 2 * ServerWork->fontMetrics().height();
  ServerWork->setGeometry(screenArea.left(), screenArea.bottom() - height, screenArea.width(), height);
  ServerWork->setText(doing);
  ServerWork->raise();
  ServerWork->show();
}

// Ends the database tunnel process when one runs; safe to call with none
// running.
void Form1::CloseTunnel() {
  if (server_) server_->CloseTunnel();
}

}  // namespace xev
