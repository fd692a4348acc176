// The central server as the window holds it: made on first use, with the
// server settings file looked up as the other settings files are (the
// settings folder when it holds one, else the program folder), and ended with
// the window. Every way out of the program closes the tunnel first.
#include "ui/forecolor.h"
#include <QFrame>
#include <QLabel>
#include <algorithm>
#include "app/form1.h"
#include "server/serverlink.h"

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

// Shows what the window waits for from a server on the line below the
// screen area; an empty text hides the line.
void Form1::showServerWork(const QString& doing) {
  QWidget* area = ClientArea ? ClientArea : this;
  if (!ServerWork) {
    ServerWork = new QLabel(area);
    ServerWork->setObjectName(QStringLiteral("ServerWork"));
    ServerWork->setAlignment(Qt::AlignCenter);
    ServerWork->setAutoFillBackground(true);
    setBackColor(ServerWork, RGB(0, 0, 0));
    setForeColor(ServerWork, kVbYellow);
  }
  if (doing.isEmpty()) {
    ServerWork->hide();
    return;
  }
  // In the strip of bezel between the screen area and the row of keys
  // below it, as wide as the screen: it covers no page, box or key, so the
  // crew can read and type while the window waits.
  const QRect screenArea = NewFirstFrame ? QRect(NewFirstFrame->mapTo(area, QPoint(0, 0)), NewFirstFrame->size())
                                         : area->rect();
  const int keysTop = NavButton[0] ? NavButton[0]->mapTo(area, QPoint(0, 0)).y() : screenArea.bottom() + 1;
  const int top = screenArea.bottom() + 1;
  const int height = std::max(keysTop - top, 1);
  ServerWork->setGeometry(screenArea.left(), top, screenArea.width(), height);
  ServerWork->setText(ServerWork->fontMetrics().elidedText(doing, Qt::ElideMiddle, screenArea.width()));
  ServerWork->setToolTip(doing);
  ServerWork->raise();
  ServerWork->show();
}

// Ends the database tunnel process when one runs; safe to call with none
// running.
void Form1::CloseTunnel() {
  if (server_) server_->CloseTunnel();
}

}  // namespace xev
