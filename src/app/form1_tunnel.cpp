// The central server as the window holds it: made on first use, with the
// server settings file looked up as the other settings files are (the
// settings folder when it holds one, else the program folder), and ended with
// the window. Every way out of the program closes the tunnel first.
#include "app/form1.h"
#include "comms/serverlink.h"

namespace xev {

ServerLink& Form1::server() {
  if (!server_) {
    server_ = new ServerLink(this);
    server_->settingsSource = [this] {
      const QString base = files.folders.BaseFolder;
      QString path = joinPath(base, kServerSettingsFile);
      if (base.isEmpty() || !FileExists(path)) path = joinPath(files.folders.programFolder, kServerSettingsFile);
      return readServerSettings(path);
    };
  }
  return *server_;
}

void Form1::CloseTunnel() {
  if (server_) server_->CloseTunnel();
}

}  // namespace xev
