#include "app/designer.h"

#include "platform/twips.h"

namespace xev {

QString controlObjectName(const QString& name, int index) {
  return index < 0 ? name : name + "_" + QString::number(index);
}

QRect Designer::designRect(int left, int top, int width, int height) {
  auto px = [](int t) { return twipsToPixels(t, kDesignTwipsPerPixel); };
  return QRect(px(left), px(top), px(width), px(height));
}

void Designer::place(QWidget* w, const QString& name, int index, ControlKind kind,
                     int left, int top, int width, int height) {
  w->setObjectName(controlObjectName(name, index));
  w->setGeometry(designRect(left, top, width, height));
  controls_.add(w, kind, name, index);
}

static void setPointSize(QWidget* w, double pt) {
  QFont f = w->font();
  f.setFamily("Liberation Sans");
  f.setPointSizeF(pt);
  w->setFont(f);
}

QFrame* Designer::frame(QWidget* parent, const QString& name, const QString& caption,
                        int left, int top, int width, int height) {
  auto* f = new QFrame(parent);
  f->setFrameShape(QFrame::NoFrame);
  f->setAccessibleName(caption);
  f->setAutoFillBackground(true);
  place(f, name, -1, ControlKind::Frame, left, top, width, height);
  f->hide();
  return f;
}

QFrame* Designer::pictureBox(QWidget* parent, const QString& name, int left, int top, int width,
                             int height) {
  auto* f = new QFrame(parent);
  f->setFrameShape(QFrame::Box);
  f->setAutoFillBackground(true);
  place(f, name, -1, ControlKind::PictureBox, left, top, width, height);
  f->hide();
  return f;
}

QLabel* Designer::label(QWidget* parent, const QString& name, int index, const QString& caption,
                        int left, int top, int width, int height, double fontSize) {
  auto* l = new QLabel(caption, parent);
  setPointSize(l, fontSize);
  place(l, name, index, ControlKind::Label, left, top, width, height);
  return l;
}

QLabel* Designer::image(QWidget* parent, const QString& name, int index,
                        int left, int top, int width, int height) {
  auto* l = new QLabel(parent);
  place(l, name, index, ControlKind::Image, left, top, width, height);
  return l;
}

QLineEdit* Designer::textBox(QWidget* parent, const QString& name, int index, const QString& text,
                             int left, int top, int width, int height, double fontSize) {
  auto* t = new QLineEdit(text, parent);
  setPointSize(t, fontSize);
  place(t, name, index, ControlKind::TextBox, left, top, width, height);
  return t;
}

QPushButton* Designer::button(QWidget* parent, const QString& name, int index, const QString& caption,
                              int left, int top, int width, int height, double fontSize) {
  auto* b = new QPushButton(caption, parent);
  setPointSize(b, fontSize);
  place(b, name, index, ControlKind::CommandButton, left, top, width, height);
  return b;
}

QCheckBox* Designer::checkBox(QWidget* parent, const QString& name, int index, const QString& caption,
                              int left, int top, int width, int height, double fontSize) {
  auto* c = new QCheckBox(caption, parent);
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
  group->addButton(b, index);
  return b;
}

QComboBox* Designer::comboBox(QWidget* parent, const QString& name, int left, int top, int width) {
  auto* c = new QComboBox(parent);
  place(c, name, -1, ControlKind::ComboBox, left, top, width, 315);
  return c;
}

QListWidget* Designer::listBox(QWidget* parent, const QString& name, int left, int top,
                               int width, int height) {
  auto* l = new QListWidget(parent);
  place(l, name, -1, ControlKind::ListBox, left, top, width, height);
  return l;
}

}  // namespace xev
