// The "Move Controls" page: its design and its handlers.
#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include "app/screenfitpage.h"

#include "ui/designer.h"
#include "ui/forecolor.h"
#include "ui/labelmouse.h"
#include "ui/recordtextvalidator.h"
#include "ui/shell.h"
#include "datafiles/settingsfile.h"
#include "platform/messagebox.h"
#include "platform/typednumber.h"
#include "platform/vbtext.h"

namespace xev {

namespace {
constexpr Single kNudgeStep = 0.001f;
constexpr int kNudgeFirstRepeatMs = 400;  // a click is one step; holding repeats after this
constexpr int kNudgeRepeatMs = 40;
constexpr double kDesignWidthPx = 550, kDesignHeightPx = 750;  // the window the design fills at factor 1
constexpr VbColor kPageColor = 0xC0C0C0;
constexpr int kArrowSize = 384;  // twips
constexpr int kArrowLeft[4] = {552, 1260, 1908, 1260};
constexpr int kArrowTop[4] = {1608, 1020, 1608, 2220};
constexpr const char* kNudgeIndexProperty = "xevNudgeIndex";

// A typed window size: true with its pixels when the whole text is a plain
// number in the sane range of a stored size (no hex, exponent or currency
// form, which the platform's numeric test would take).
bool typedWindowSize(const QString& text, double& pixels) {
  const std::optional<double> typed = typedNumber(text);
  if (!typed) return false;
  pixels = *typed;
  return pixels >= kMinWindowPixels && pixels <= kMaxWindowPixels;
}

QString windowSizeMessage(int box) {
  return QStringLiteral("The window %1 must be a number of pixels from %2 to %3.")
      .arg(box == 0 ? QStringLiteral("width") : QStringLiteral("height"))
      .arg(kMinWindowPixels)
      .arg(kMaxWindowPixels);
}

// Arrow `index` of the page: 0 left, 1 up, 2 right, 3 down.
QPixmap nudgeArrow(int index, int sizePx = 48) {
  QPixmap pm(sizePx, sizePx);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.translate(sizePx / 2.0, sizePx / 2.0);
  p.rotate(90.0 * index);  // drawn pointing left, turned a quarter per index
  const double s = sizePx / 2.0;
  QPainterPath arrow;
  arrow.moveTo(-0.8 * s, 0);
  arrow.lineTo(-0.1 * s, -0.6 * s);
  arrow.lineTo(-0.1 * s, -0.25 * s);
  arrow.lineTo(0.75 * s, -0.25 * s);
  arrow.lineTo(0.75 * s, 0.25 * s);
  arrow.lineTo(-0.1 * s, 0.25 * s);
  arrow.lineTo(-0.1 * s, 0.6 * s);
  arrow.closeSubpath();
  p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.5));
  p.setBrush(QColor(0x00, 0x66, 0xcc));
  p.drawPath(arrow);
  return pm;
}

// Ends a held arrow when the window loses the mouse: it is deactivated or
// the pointer leaves it, so no release would ever reach the arrow.
class NudgeRelease : public QObject {
 public:
  NudgeRelease(QWidget* window, ScreenFitPage* page) : QObject(window), page_(page) {
    setObjectName(Shell::kWindowFilterName);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (page_->NudgeHeld &&
        (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::Leave ||
         event->type() == QEvent::Hide))
      page_->Image2_MouseUp(page_->NudgeRepeat->property(kNudgeIndexProperty).toInt());
    return false;
  }

 private:
  ScreenFitPage* page_;
};
}  // namespace

ScreenFitPage::ScreenFitPage(Designer& d, Shell& shell, QWidget* window, Hands hands)
    : shell_(shell), hands_(std::move(hands)) {
  MoveControls = d.frame(window, "MoveControls", "Move Controls", 2244, 1032, 2925, 3375);
  setBackColor(MoveControls, kPageColor);
  // Shown over the page the crew is on, which keeps its keys.
  markPopUp(MoveControls);
  const char* captions[2] = {"Width", "Height"};
  for (int i = 0; i < 2; ++i) {
    Label16[std::size_t(i)] = d.label(MoveControls, "Label16", i, captions[i], 240 + 1320 * i, 345, 1125, 240);
    // Empty until start-up fills them: a size never stored reads as the design's 550 x 750.
    Text5[std::size_t(i)] = d.textBox(MoveControls, "Text5", i, "", 240 + 1320 * i, 585, 1125, 330);
  }
  for (int i = 0; i < 4; ++i) {
    auto* arrow = d.image(MoveControls, "Image2", i, kArrowLeft[i], kArrowTop[i], kArrowSize, kArrowSize);
    arrow->setPixmap(nudgeArrow(i));
    arrow->setScaledContents(true);
    Image2[std::size_t(i)] = arrow;
  }
  const char* buttons[2] = {"Save", "Default"};
  for (int i = 0; i < 2; ++i)
    Command6[std::size_t(i)] = d.button(MoveControls, "Command6", i, buttons[i], 240 + 1320 * i, 2790, 1125, 420);

  NudgeRepeat = new QTimer(window);
  QObject::connect(NudgeRepeat, &QTimer::timeout, MoveControls, [this] {
    if (!NudgeHeld) {
      NudgeRepeat->stop();
      return;
    }
    NudgeRepeat->setInterval(kNudgeRepeatMs);
    Nudge_Resolution(NudgeRepeat->property(kNudgeIndexProperty).toInt());
  });
  window->installEventFilter(new NudgeRelease(window, this));
  MoveControls->installEventFilter(new NudgeRelease(window, this));

  for (int i = 0; i < 2; ++i) {
    refuseRecordBreakingText(Text5[std::size_t(i)]);
    QObject::connect(Text5[std::size_t(i)], &QLineEdit::textChanged, MoveControls, [this, i] { Text5_Change(i); });
    QObject::connect(Command6[std::size_t(i)], &QPushButton::clicked, MoveControls, [this, i] { Command6_Click(i); });
  }
  for (int i = 0; i < 4; ++i)
    onLabelMouse(Image2[std::size_t(i)], {[this, i] { Image2_MouseDown(i); }, [this, i] { Image2_MouseUp(i); },
                                          nullptr});
}

void ScreenFitPage::Nudge_Resolution(int n) {
  auto& l = shell_.common().layout;
  switch (n) {
    case 0: l.FitFactorX = l.FitFactorX - kNudgeStep; break;
    case 1: l.FitFactorY = l.FitFactorY - kNudgeStep; break;
    case 2: l.FitFactorX = l.FitFactorX + kNudgeStep; break;
    case 3: l.FitFactorY = l.FitFactorY + kNudgeStep; break;
    default: break;
  }
  hands_.resizeForResolution(l.FitFactorX, l.FitFactorY);
}

void ScreenFitPage::Image2_MouseDown(int Index) {
  NudgeHeld = true;
  NudgeRepeat->setProperty(kNudgeIndexProperty, Index);
  Nudge_Resolution(Index);
  // Held on, the arrow repeats from the timer; the window stays live between steps.
  NudgeRepeat->start(kNudgeFirstRepeatMs);
}

void ScreenFitPage::Image2_MouseUp(int) {
  NudgeHeld = false;
  NudgeRepeat->stop();
  for (auto* b : Command6) b->update();
  for (auto* t : Text5) t->update();
}

void ScreenFitPage::Command6_Click(int Index) {
  auto& l = shell_.common().layout;
  if (Index == 0) {
    // The typed size must be one a window can have, or the next start would
    // lay the window out at none.
    double pixels[2] = {0, 0};
    for (int i : {0, 1})
      if (!typedWindowSize(Text5[std::size_t(i)]->text(), pixels[i])) {
        MsgBox(windowSizeMessage(i), kOkOnly);
        Text5[std::size_t(i)]->setFocus();
        return;
      }
    if (l.FitFactorX == 1 && l.FitFactorY == 1) {
      // Untouched by the arrows: the fit follows the typed window size.
      l.FitFactorX = Sng(pixels[0] / kDesignWidthPx);
      l.FitFactorY = Sng(pixels[1] / kDesignHeightPx);
    }
  } else if (Index == 1) {
    Text5[0]->setText("550");
    Text5[1]->setText("750");
    l.FitFactorX = 1;
    l.FitFactorY = 1;
  } else {
    return;
  }
  if (!hands_.saveCompany()) return;  // not written: the page stays for another try
  MoveControls->hide();
  shell_.focusKeyCapture();
}

void ScreenFitPage::Text5_Change(int) {
  shell_.common().layout.FitFactorX = 1;
  shell_.common().layout.FitFactorY = 1;
}

}  // namespace xev
