// The window's teardown closes every handler attached to it: the focus
// leaving the box being edited, the lists and boxes emptied as the widgets
// go, the application telling of the focus change, a filter a page
// installed itself. Without the close, each of them runs on a window half
// destroyed (the window here counts them instead of crashing).
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "ui/focusevents.h"
#include "ui/teardown.h"

namespace xev::teardown {
namespace {

// A page's own filter on a box: counts the focus leaving it.
class CountingFilter : public QObject {
 public:
  CountingFilter(QObject* parent, int& count) : QObject(parent), count_(count) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusOut || event->type() == QEvent::FocusIn) ++count_;
    return false;
  }

 private:
  int& count_;
};

// Builds a window with one handler of each kind and the focus in a box; the
// handlers count into `ran` (each names itself in `which`).
std::unique_ptr<QWidget> windowWithHandlers(int& ran, QStringList& which) {
  auto window = std::make_unique<QWidget>();
  window->resize(300, 200);
  auto* page = new QWidget(window.get());
  auto* box = new QLineEdit(page);
  auto* next = new QLineEdit(page);
  next->move(0, 40);
  auto* list = new QListWidget(page);
  list->move(0, 80);
  list->addItems({"KTEB", "KBOS"});
  list->setCurrentRow(1);
  auto count = [&ran, &which](const char* name) {
    return [&ran, &which, name] {
      ++ran;
      which << name;
    };
  };
  onFocusOut(box, count("focus out"));
  onFocusIn(next, count("focus in"));
  box->installEventFilter(new CountingFilter(box, ran));
  QObject::connect(box, &QLineEdit::textChanged, page, count("text changed"));
  QObject::connect(box, &QLineEdit::editingFinished, page, count("editing finished"));
  QObject::connect(list, &QListWidget::currentRowChanged, page, count("row changed"));
  QObject::connect(qApp, &QApplication::focusChanged, page, count("application focus"));
  auto* timer = new QTimer(page);
  QObject::connect(timer, &QTimer::timeout, page, count("timer"));
  window->show();
  window->activateWindow();
  QApplication::setActiveWindow(window.get());
  EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  box->setFocus();
  EXPECT_EQ(QApplication::focusWidget(), box);
  box->setText("abc");
  ran = 0;
  which.clear();
  return window;
}

TEST(WindowTeardown, RunsNoHandlerOnceTheHandlersAreClosed) {
  int ran = 0;
  QStringList which;
  std::unique_ptr<QWidget> window = windowWithHandlers(ran, which);
  closeHandlers(*window);
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
  // What the window's own destruction does, and what a late timer would.
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) box->clear();
  for (QListWidget* list : window->findChildren<QListWidget*>()) list->clear();
  for (QTimer* timer : window->findChildren<QTimer*>()) timer->start(0);
  QApplication::processEvents();
  window.reset();
  EXPECT_EQ(ran, 0) << which.join(", ").toStdString();
}

// The same window taken down without the close: its handlers run, which is
// what the close stops.
TEST(WindowTeardown, WithoutTheCloseTheHandlersRunInTheTeardown) {
  int ran = 0;
  QStringList which;
  std::unique_ptr<QWidget> window = windowWithHandlers(ran, which);
  window.reset();
  EXPECT_GT(ran, 0);
  EXPECT_TRUE(which.contains("focus out")) << which.join(", ").toStdString();
}

}  // namespace
}  // namespace xev::teardown
