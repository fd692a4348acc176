// Counts the changes of a window's caption while it is installed as the
// window's event filter: how often an update notice blinked.
#pragma once
#include <QEvent>
#include <QObject>

namespace testsupport {

class CaptionChanges : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowTitleChange) ++count;
    return false;
  }
  int count = 0;
};

}  // namespace testsupport
