// Builds controls at their design places: positions and sizes in twips at 15
// twips per pixel, every control added to the window's collection in the order
// it is made, and each given its object name so that tests can find it.
#pragma once
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "ui/controls.h"

namespace xev {

class WebPane;

// Frames show their design caption as their title (see frame below).
class Designer {
 public:
  // Controls given `window` as their parent are placed on `client` instead:
  // the window's client area below its menu bar, where design coordinates
  // begin. Without them controls go where they are told.
  explicit Designer(ControlCollection& controls, QWidget* window = nullptr, QWidget* client = nullptr)
      : controls_(controls), window_(window), client_(client) {}

  // A frame (a page): `caption` is shown as its title at its top left and
  // kept as its accessible name.
  QFrame* frame(QWidget* parent, const QString& name, const QString& caption,
                int left, int top, int width, int height);
  // A label in bold (a bezel key) gets its bold with its design font.
  QLabel* label(QWidget* parent, const QString& name, int index, const QString& caption,
                int left, int top, int width, int height, double fontSize = 8.25, bool bold = false);
  // A picture box: a container that is no frame, so hiding every page leaves it be.
  QFrame* pictureBox(QWidget* parent, const QString& name, int left, int top, int width, int height);
  QLabel* image(QWidget* parent, const QString& name, int index,
                int left, int top, int width, int height);
  QLineEdit* textBox(QWidget* parent, const QString& name, int index, const QString& text,
                     int left, int top, int width, int height, double fontSize = 8.25);
  QPushButton* button(QWidget* parent, const QString& name, int index, const QString& caption,
                      int left, int top, int width, int height, double fontSize = 8.25);
  QCheckBox* checkBox(QWidget* parent, const QString& name, int index, const QString& caption,
                      int left, int top, int width, int height, double fontSize = 8.25);
  // An option button; the members of one choice share `group`, which makes
  // them exclusive and numbers them by their index.
  QRadioButton* optionButton(QWidget* parent, QButtonGroup* group, const QString& name, int index,
                             const QString& caption, int left, int top, int width, int height,
                             double fontSize = 8.25);
  QComboBox* comboBox(QWidget* parent, const QString& name, int left, int top, int width);
  QListWidget* listBox(QWidget* parent, const QString& name, int left, int top, int width, int height);
  // A browser pane, hidden until a page is opened in it.
  WebPane* browser(QWidget* parent, const QString& name, int left, int top, int width, int height);

  // Design twips to pixels at the design density.
  static QRect designRect(int left, int top, int width, int height);

 private:
  void place(QWidget* w, const QString& name, int index, ControlKind kind,
             int left, int top, int width, int height);
  QWidget* host(QWidget* parent) const { return parent && parent == window_ ? client_ : parent; }
  ControlCollection& controls_;
  QWidget* window_;
  QWidget* client_;
};

// A page object holds only pointers to controls the window owns; it is
// deleted when `frame` (the page's frame, or the control it holds) goes.
// Returns the page, so a builder can keep it where the window looks for it.
template <typename Page>
Page* ownedByFrame(Page* page, QObject* frame) {
  QObject::connect(frame, &QObject::destroyed, [page] { delete page; });
  return page;
}

// Shows a frame's caption large in its middle rather than as a title at its
// top left (the splash, which holds nothing else).
void showCaptionCentred(QFrame* frame);

// The object name a control gets: "NavButton_6" for member 6 of an array,
// the plain name otherwise.
QString controlObjectName(const QString& name, int index);

}  // namespace xev
