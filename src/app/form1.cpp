#include "app/form1.h"
#include "app/companyinfopage.h"
#include "app/printerchoicepage.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <algorithm>
#include <functional>

#include "weightbalance/weightbalancefeature.h"
#include "platform/vberror.h"
#include "ui/teardown.h"

namespace xev {

namespace {
// The client area paints the window's picture behind the controls it holds.
class ClientAreaWidget : public QWidget {
 public:
  ClientAreaWidget(QWidget* parent, std::function<void(QPainter&)> paint)
      : QWidget(parent), paint_(std::move(paint)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    paint_(p);
  }

 private:
  std::function<void(QPainter&)> paint_;
};
}  // namespace

Form1::Form1(const QString& programFolder, const QString& xevproFolder_, QWidget* parent, PageBuilding building)
    : QWidget(parent), xevproFolder(xevproFolder_), late_(*this, building) {
  files.folders.programFolder = programFolder;
  files.currentAircraftType = [this]() {
    if (st.aircraft.CurrentAC < 0 || st.aircraft.CurrentAC >= kMaxAircraft)
      throw VbError(kErrSubscript, "Subscript out of range");
    return st.aircraft.ACType[std::size_t(st.aircraft.CurrentAC)];
  };
  setWindowTitle("XEV-Pro");
  // The window's menu bar lies above its client area, where the bezel is
  // drawn and every control is placed from its design place, as in the
  // design (whose coordinates begin below the menu).
  MenuBar = new QMenuBar(this);
  MenuBar->setObjectName("MenuBar");
  ClientArea = new ClientAreaWidget(this, [this](QPainter& p) { paintClientArea(p); });
  ClientArea->setObjectName("ClientArea");
  controls.inserted = [this](int position) { late_.controlInserted(position); };
  buildDesign();
  // The settings boxes' change handlers, once every page is built: a crew
  // box's change is copied into the load sheet, which the summary page makes
  // after the User Information page, and the design texts are no edits.
  companyInfoPage->connectEvents();
  printerPage->connectEvents();
  layOutMenuAndClient();
}

Form1::~Form1() {
  late_.close();
  // The window's own event filters (the fit arrows' release, the about box's
  // outside press, the key preview) and its watch on the focus would
  // otherwise still see the events of the window's teardown, on a window half
  // destroyed: they go first.
  for (QObject* filter : findChildren<QObject*>(kWindowFilterName, Qt::FindDirectChildrenOnly)) delete filter;
  // So do the pages' handlers, all at once: the state and the control list
  // they reach through the shell are destroyed before the widgets, whose
  // destruction still moves the focus out of the box being edited.
  closeHandlers(*this);
}

int Form1::menuBarHeight() const { return MenuBar->sizeHint().height(); }

void Form1::layOutMenuAndClient() {
  const int menu = menuBarHeight();
  MenuBar->setGeometry(0, 0, width(), menu);
  ClientArea->setGeometry(0, menu, width(), std::max(0, height() - menu));
}

void Form1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layOutMenuAndClient();
}

void Form1::closeEvent(QCloseEvent* event) {
  Form_Unload();
  event->accept();
}

}  // namespace xev
