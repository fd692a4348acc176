#include "platform/textboxstart.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>

namespace xev {

namespace {

// The room a box keeps between its frame and its text, pixels on each side
// (the line edit's own fixed margin).
constexpr int kInnerMargin = 2;

bool movesCaret(const QKeyEvent* k) {
  switch (k->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    default:
      return false;
  }
}

class StartWhenCut : public QObject {
 public:
  explicit StartWhenCut(QLineEdit* box) : QObject(box), box_(box) {
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, [this] { apply(); });
    connect(box, &QLineEdit::cursorPositionChanged, this, [this] { apply(); });
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != box_) return QObject::eventFilter(watched, e);
    // A box being destroyed gives up its focus after its line-edit part is
    // gone: it is no line edit any more, and there is nothing to show.
    if (qobject_cast<QLineEdit*>(watched) != box_) return QObject::eventFilter(watched, e);
    switch (e->type()) {
      case QEvent::KeyPress: {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (movesCaret(k)) {
          crewCaret_ = true;
        } else if (!k->text().isEmpty() && shownFromStart_ && !crewCaret_ && !box_->hasSelectedText()) {
          // Typing adds to the end, where the caret stood before the box
          // was shown from its start.
          setCaret(int(box_->text().size()));
        }
        break;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        crewCaret_ = true;
        break;
      case QEvent::FocusOut:
        crewCaret_ = false;
        apply();
        break;
      case QEvent::FocusIn:
      case QEvent::Resize:
      case QEvent::FontChange:
      case QEvent::Show:
        apply();
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, e);
  }

 private:
  void setCaret(int position) {
    adjusting_ = true;
    box_->setCursorPosition(position);
    adjusting_ = false;
  }

  void apply() {
    if (adjusting_ || crewCaret_) return;
    const int length = int(box_->text().size());
    if (!textCutInBox(box_)) {
      // The whole text shows again: the caret goes back to the end.
      if (shownFromStart_ && box_->hasFocus() && box_->cursorPosition() == 0) setCaret(length);
      shownFromStart_ = false;
      return;
    }
    shownFromStart_ = true;
    if (box_->cursorPosition() == 0) return;
    if (box_->hasSelectedText()) {
      // A whole text selected (to be typed over) stays selected, the caret
      // at its start.
      if (box_->selectionStart() == 0 && box_->selectedText().size() == length) {
        adjusting_ = true;
        box_->setSelection(length, -length);
        adjusting_ = false;
      }
      return;
    }
    setCaret(0);
  }

  QLineEdit* box_;
  bool shownFromStart_ = false;  // the caret was put at the start to show the text from there
  bool crewCaret_ = false;       // the crew placed the caret: the box follows it
  bool adjusting_ = false;       // the caret is being moved here
};

}  // namespace

bool textCutInBox(const QLineEdit* box) {
  if (!box) return false;
  const int frame = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
  const QMargins m = box->textMargins();
  const int room = box->width() - 2 * frame - 2 * kInnerMargin - m.left() - m.right();
  return QFontMetrics(box->font()).horizontalAdvance(box->displayText()) > room;
}

void showTextFromStartWhenCut(QLineEdit* box) {
  if (box) new StartWhenCut(box);
}

}  // namespace xev
