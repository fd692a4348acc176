// The load sheet window.
#include "weightbalance/loadsheet.h"

#include <QPixmap>

#include "app/designer.h"
#include "app/forecolor.h"
#include "platform/twips.h"
#include "weightbalance/plotpicture.h"

namespace xev {

namespace {
QRect twipsOf(const QWidget* w) {
  const int tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
  const QRect g = w->geometry();
  return {int(pixelsToTwips(g.left(), tx)), int(pixelsToTwips(g.top(), ty)), int(pixelsToTwips(g.width(), tx)),
          int(pixelsToTwips(g.height(), ty))};
}
}  // namespace

LoadSheet::LoadSheet(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName("Form2");
  setWindowTitle("Weight and Balance");
  Designer d(controls);
  c = buildSummaryControls(d, controls, this, SummaryForm::LoadSheet);
  c.WBFrame->show();
  for (int i = 0; i < int(Text1.size()); ++i) {
    Text1[std::size_t(i)] = d.textBox(this, "Text1", i, "", 0, 0, 0, 0);
    Text1[std::size_t(i)]->setReadOnly(true);  // the page's boxes are typed in, these follow them
  }
  placeCrewBoxes(c, Text1);
  Picture2 = d.image(c.WBFrame, "Picture2", -1, 0, 0, 0, 0);
}

void LoadSheet::loadLogo(const QString& path) {
  const QPixmap logo(path);
  Picture2->setPixmap(logo);
  Picture2->resize(logo.isNull() ? QSize(0, 0) : logo.size());
}

void LoadSheet::placeWindow(const SheetLayout& l) { setGeometry(toPixels(l.window)); }

void LoadSheet::applyLayout(const SheetLayout& l) {
  setAutoFillBackground(true);
  setBackColor(this, RGB(255, 255, 255));
  placeSummary(c, l);
}

void LoadSheet::placeLogo() {
  const QRect box = twipsOf(c.Frame1[3]);
  const QRect logo = twipsOf(Picture2);
  const QRect sheet = twipsOf(this);
  const int left = (box.left() + sheet.width()) / 2 - logo.width() / 2;
  const int top = (box.top() + box.height() + sheet.height()) / 2 - logo.height() / 2;
  Picture2->move(toPixels({left, top, 0, 0}).topLeft());
}

}  // namespace xev
