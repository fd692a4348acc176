// The load sheet window.
#include "weightbalance/loadsheet.h"

#include <QFontInfo>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "ui/designer.h"
#include "ui/forecolor.h"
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

void LoadSheet::showLogo(const QPixmap& logo) {
  Picture2->setPixmap(logo);
  Picture2->resize(logo.isNull() ? QSize(0, 0) : logo.size());
}

void LoadSheet::placeWindow(const SheetLayout& l) { setGeometry(toPixels(l.window)); }

void LoadSheet::applyLayout(const SheetLayout& l) {
  setAutoFillBackground(true);
  setBackColor(this, RGB(255, 255, 255));
  placeSummary(c, l);
}

namespace {
// Draws a form's shown controls one by one, so that every caption, value
// and box text reaches the printer as text (a grabbed picture of the form
// would print as one image); the envelope picture goes as its drawing.
void paintControls(QPainter& p, const QWidget* w, QPoint at) {
  const QRect r(at, w->size());
  if (const auto* picture = dynamic_cast<const PlotPicture*>(w)) {
    p.drawImage(r, picture->image());
    p.drawRect(r.adjusted(0, 0, -1, -1));
    return;
  }
  // In pixels, as on the screen: the painter's scale fits the form to the page.
  QFont font = w->font();
  font.setPixelSize(std::max(1, QFontInfo(w->font()).pixelSize()));
  p.setFont(font);
  p.setPen(w->palette().color(QPalette::WindowText));
  if (const auto* label = qobject_cast<const QLabel*>(w)) {
    p.drawText(r, int(label->alignment()), label->text());
  } else if (const auto* box = qobject_cast<const QLineEdit*>(w)) {
    p.setPen(box->palette().color(QPalette::Text));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.drawText(r.adjusted(3, 0, -3, 0), int(box->alignment() | Qt::AlignVCenter), box->text());
  } else if (const auto* frame = qobject_cast<const QFrame*>(w)) {
    if (frame->frameShape() == QFrame::Box) p.drawRect(r.adjusted(0, 0, -1, -1));
    // A frame's caption is its name for the crew, drawn at its top left.
    if (!frame->accessibleName().isEmpty() && frame->objectName() == QLatin1String("WBFrame"))
      p.drawText(r.adjusted(8, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, frame->accessibleName());
  }
  for (const QObject* o : w->children()) {
    const auto* child = qobject_cast<const QWidget*>(o);
    if (child && !child->isHidden() && !child->isWindow()) paintControls(p, child, at + child->pos());
  }
}
}  // namespace

bool LoadSheet::printOn(QPagedPaintDevice& printer) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRect page = painter.viewport();
  const double scale = std::min(double(page.width()) / width(), double(page.height()) / height());
  painter.scale(scale, scale);
  for (const QObject* o : children()) {
    const auto* child = qobject_cast<const QWidget*>(o);
    if (child && !child->isHidden() && !child->isWindow()) paintControls(painter, child, child->pos());
  }
  return painter.end();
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
