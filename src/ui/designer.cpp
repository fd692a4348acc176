/*
 * Builds each kind of control the window's pages are made of, places it from design twips and
 * enters it in the window's control collection. Every builder makes its widget, sets its font
 * where it has text, and hands it to place(), which names it with controlObjectName, sizes it with
 * designRect and adds it to controls_ with its kind and array index, so controls enter the list in
 * the order a page builds them. Frames, picture boxes and browser panes are made hidden and wait
 * for their page to show them. A frame draws its own caption from its accessible name, at its top
 * left or, after showCaptionCentred, large in its middle.
 */
#include "ui/designer.h"

#include <QPainter>
#include <algorithm>
#include <charconv>
#include <iterator>

#include "platform/textboxstart.h"
#include "platform/textentry.h"
#include "platform/twips.h"
#include "platform/webpane.h"

namespace xev {

// Returns the name alone for a control outside an array (index below 0); an array member gets the
// name, an underscore and its index, so ("NavButton", 3) gives "NavButton_3".
QString controlObjectName(const QString& name, int index) {
  if (index < 0) return name;
  // Made in one piece: every member of every control array is named so.
  char digits[16];
  // to_chars writes no terminator, so the digits' length is written.ptr - digits (2 for index 12);
  // sixteen characters hold any int.
  const auto written = std::to_chars(std::begin(digits), std::end(digits), index);
  QString objectName;
  objectName.reserve(name.size() + 1 + int(written.ptr - digits));
  objectName.append(name).append(QLatin1Char('_')).append(QLatin1String(digits, int(written.ptr - digits)));
  return objectName;
}

// Each of the four values is converted on its own, so a width is never worked out from two
// converted edges.
QRect Designer::designRect(int left, int top, int width, int height) {
  auto px = [](int t) { return twipsToPixels(t, kDesignTwipsPerPixel); };
  return QRect(px(left), px(top), px(width), px(height));
}

void Designer::place(QWidget* w, const QString& name, int index, ControlKind kind,
                     int left, int top, int width, int height) {
  // The collection keeps the name and index apart from the object name, so find() and widget()
  // look controls up by the pair, not by this joined string.
  w->setObjectName(controlObjectName(name, index));
  w->setGeometry(designRect(left, top, width, height));
  controls_.add(w, kind, name, index);
}

// Bold is only ever switched on here: passing false keeps whatever boldness the widget's font
// already had.
static void setPointSize(QWidget* w, double pt, bool bold = false) {
  QFont f = w->font();
  f.setFamily(QStringLiteral("Liberation Sans"));
  f.setPointSizeF(pt);
  if (bold) f.setBold(true);
  w->setFont(f);
}

namespace {
constexpr const char* kCaptionCentred = "xevCaptionCentred";
constexpr double kCaptionPoints = 8.25;
constexpr int kCaptionInsetPx = 8;

// A frame shows its caption as its title, at its top left above whatever it
// holds (a control placed over that corner covers it, as in the design). An
// empty frame such as the splash shows it large in its middle instead. The
// caption is the frame's accessible name, so that a page that re-captions
// its frame shows the new caption.
class CaptionedFrame : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  void paintEvent(QPaintEvent* event) override {
    // The plain frame is painted first and the caption drawn over it; an empty accessible name
    // leaves only the frame.
    QFrame::paintEvent(event);
    const QString caption = accessibleName();
    if (caption.isEmpty()) return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    QFont f = font();
    f.setFamily("Liberation Sans");
    if (property(kCaptionCentred).toBool()) {
      f.setBold(true);
      // The centred caption takes a fifth of the frame's height, never under 12 pixels: a
      // 300-pixel-high frame gets 60-pixel text.
      f.setPixelSize(std::max(12, height() / 5));
      p.setFont(f);
      p.drawText(rect(), Qt::AlignCenter, caption);
      return;
    }
    f.setPointSizeF(kCaptionPoints);
    p.setFont(f);
    // The caption's bounding box, 8 pixels in from the left edge, is the exact area the text will
    // fill, so the covering test checks only that area.
    const QRect title = p.boundingRect(rect().adjusted(kCaptionInsetPx, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                                       caption);
    if (coveredByAControl(title)) return;
    p.drawText(title, Qt::AlignLeft | Qt::AlignTop, caption);
  }

 private:
  // A button or box of the frame's own lying over the title's corner (the
  // main menu's first row) hides the title, as it does in the design; a
  // cut-off line of text would read as a fault. Labels are see-through.
  bool coveredByAControl(const QRect& title) const {
    // Only the frame's direct children count, and hidden ones do not: a control inside a nested
    // frame is that frame's own concern.
    for (const QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (!child->isHidden() && !qobject_cast<const QLabel*>(child) && child->geometry().intersects(title))
        return true;
    return false;
  }
};
}  // namespace

void showCaptionCentred(QFrame* frame) {
  frame->setProperty(kCaptionCentred, true);
  // Asks for a repaint so the caption moves to the middle without waiting for some other change.
  frame->update();
}

QFrame* Designer::frame(QWidget* parent, const QString& name, const QString& caption,
                        int left, int top, int width, int height) {
  auto* f = new CaptionedFrame(host(parent));
  // No border and a filled background: a shown frame hides whatever lies under it, and the caption
  // is its only mark.
  f->setFrameShape(QFrame::NoFrame);
  f->setAccessibleName(caption);
  f->setAutoFillBackground(true);
  place(f, name, -1, ControlKind::Frame, left, top, width, height);
  // Made hidden, so a page stays off screen until its own code shows it.
  f->hide();
  return f;
}

QFrame* Designer::pictureBox(QWidget* parent, const QString& name, int left, int top, int width,
                             int height) {
  auto* f = new QFrame(host(parent));
  f->setFrameShape(QFrame::Box);
  f->setAutoFillBackground(true);
  place(f, name, -1, ControlKind::PictureBox, left, top, width, height);
  f->hide();
  return f;
}

QLabel* Designer::label(QWidget* parent, const QString& name, int index, const QString& caption,
                        int left, int top, int width, int height, double fontSize, bool bold) {
  auto* l = new QLabel(caption, host(parent));
  setPointSize(l, fontSize, bold);
  place(l, name, index, ControlKind::Label, left, top, width, height);
  return l;
}

QLabel* Designer::image(QWidget* parent, const QString& name, int index,
                        int left, int top, int width, int height) {
  auto* l = new QLabel(host(parent));
  place(l, name, index, ControlKind::Image, left, top, width, height);
  return l;
}

QLineEdit* Designer::textBox(QWidget* parent, const QString& name, int index, const QString& text,
                             int left, int top, int width, int height, double fontSize) {
  auto* t = new QLineEdit(text, host(parent));
  setPointSize(t, fontSize);
  showTextFromStartWhenCut(t);
  tellWhenPasteIsCutOrRefused(t);
  place(t, name, index, ControlKind::TextBox, left, top, width, height);
  return t;
}

QPushButton* Designer::button(QWidget* parent, const QString& name, int index, const QString& caption,
                              int left, int top, int width, int height, double fontSize) {
  auto* b = new QPushButton(caption, host(parent));
  setPointSize(b, fontSize);
  place(b, name, index, ControlKind::CommandButton, left, top, width, height);
  return b;
}

QCheckBox* Designer::checkBox(QWidget* parent, const QString& name, int index, const QString& caption,
                              int left, int top, int width, int height, double fontSize) {
  auto* c = new QCheckBox(caption, host(parent));
  setPointSize(c, fontSize);
  place(c, name, index, ControlKind::CheckBox, left, top, width, height);
  return c;
}

QRadioButton* Designer::optionButton(QWidget* parent, QButtonGroup* group, const QString& name, int index,
                                     const QString& caption, int left, int top, int width, int height,
                                     double fontSize) {
  auto* b = new QRadioButton(caption, parent);
  setPointSize(b, fontSize);
  place(b, name, index, ControlKind::OptionButton, left, top, width, height);
  // The member index doubles as the button's id in the group, so the group's checked id is the
  // array index of the chosen button.
  group->addButton(b, index);
  return b;
}

QComboBox* Designer::comboBox(QWidget* parent, const QString& name, int left, int top, int width) {
  auto* c = new QComboBox(host(parent));
  // A combo box takes only a width; its height is always 315 twips.
  place(c, name, -1, ControlKind::ComboBox, left, top, width, 315);
  return c;
}

QListWidget* Designer::listBox(QWidget* parent, const QString& name, int left, int top,
                               int width, int height) {
  auto* l = new QListWidget(host(parent));
  place(l, name, -1, ControlKind::ListBox, left, top, width, height);
  return l;
}

WebPane* Designer::browser(QWidget* parent, const QString& name, int left, int top, int width, int height) {
  auto* b = new WebPane(host(parent));
  place(b, name, -1, ControlKind::Browser, left, top, width, height);
  // A browser pane starts hidden like a frame, since the collection treats both as pages.
  b->hide();
  return b;
}

}  // namespace xev
