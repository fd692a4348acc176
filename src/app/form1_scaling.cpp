// Screen scaling: the design geometry recorded once at start-up, the fit
// factors chosen from the screen, and the layout pass that moves and sizes
// every control from its design geometry. Positions follow the fit factors in
// pixels (factor x design twips / 15); font sizes keep their design pixel
// height on any display density and ignore the fit factors.
#include <QGuiApplication>
#include <QHash>
#include <algorithm>
#include <cstdlib>
#include <QPainter>
#include <QScreen>

#include "app/bezelart.h"
#include "app/form1.h"
#include "app/latebuild.h"
#include "app/screenfitpage.h"
#include "platform/messagebox.h"
#include "platform/twips.h"

namespace xev {

namespace {
constexpr int kErrObjectNotSet = 91;
constexpr double kAutoFitWidthPx = 1280;  // the screen the design fills at factor 1
constexpr double kAutoFitHeightPx = 742;
// The window the design fills at fit 1.0, frame and menu included (pixels).
constexpr QSize kDesignWindowPx(550, 750);

QWidget* widgetOf(const ControlEntry& e) {
  if (!e.widget) throw VbError(kErrObjectNotSet, "Object variable or With block variable not set");
  return e.widget;
}

bool carriesDesignFont(ControlKind k) {
  return k == ControlKind::Label || k == ControlKind::Grid || k == ControlKind::TextBox ||
         k == ControlKind::CommandButton || k == ControlKind::CheckBox;
}

Single designTwips(int pixels) { return Single(pixels * kDesignTwipsPerPixel); }

// A design font size is kept as text on the control, as the design's Tag.
constexpr const char* kTagProperty = "Tag";

// A window holds a handful of font sizes over some hundred controls, and
// every layout pass reads each control's: the text of a size and the size
// of a text are worked out once for each.
Single tagFontSize(const QWidget* w) {
  static QHash<QString, Single> sizes;
  const QString tag = w->property(kTagProperty).toString();
  auto found = sizes.constFind(tag);
  if (found == sizes.constEnd()) found = sizes.insert(tag, Sng(Val(tag)));
  return *found;
}

QString fontSizeTag(Single points) {
  static QHash<Single, QString> texts;
  auto found = texts.constFind(points);
  if (found == texts.constEnd()) found = texts.insert(points, CStr(points));
  return *found;
}

void setFontSize(QWidget* w, Single points) {
  if (!(points > 0)) throw VbError(kErrInvalidProperty, "Invalid property value");
  QFont f = w->font();
  f.setPointSizeF(points);
  w->setFont(f);
}

void setFontBold(QWidget* w, bool bold) {
  QFont f = w->font();
  f.setBold(bold);
  w->setFont(f);
}

int toPixels(Single twips, int twipsPerPixel) { return twipsToPixels(twips, twipsPerPixel); }

// The layout pass's error rule: bad indexes and bad values are skipped
// silently, anything else is reported, and the pass always goes on.
template <typename F>
void layoutStatement(F&& statement) {
  try {
    statement();
  } catch (const VbError& e) {
    if (e.code() != kErrSubscript && e.code() != kErrInvalidProperty)
      MsgBox("Resize_Err :" + e.description(), kOkOnly, QString());
  }
}

// The window's frame and menu bar: what its outer size holds beyond the
// client area. The frame is known once a window manager has framed the
// window; offscreen there is none.
QSize decorations(const Form1& f) {
  const QSize frame = f.frameGeometry().size() - f.geometry().size();
  return QSize(std::max(0, frame.width()), std::max(0, frame.height()) + f.menuBarHeight());
}
}  // namespace

void LateBuild::takeDesignSnapshot() {
  for (int i = 0; i < window_.controls.count(); ++i) snapshotControl(i);
  recordWindowStep(WindowStep{});
}

void LateBuild::snapshotControl(int i) {
  auto& g = designGeometry;
  const ControlEntry& e = window_.controls.at(i);
  switch (e.kind) {
    case ControlKind::ComboBox:
      resumeNext([&] { g.DesignLeft.set(i, designTwips(widgetOf(e)->x())); });
      resumeNext([&] { g.DesignTop.set(i, designTwips(widgetOf(e)->y())); });
      resumeNext([&] { g.DesignWidth.set(i, designTwips(widgetOf(e)->width())); });
      break;
    case ControlKind::Line:
      resumeNext([&] { g.DesignX1.set(i, Sng(e.x1)); });
      resumeNext([&] { g.DesignX2.set(i, Sng(e.x2)); });
      resumeNext([&] { g.DesignY1.set(i, Sng(e.y1)); });
      resumeNext([&] { g.DesignY2.set(i, Sng(e.y2)); });
      break;
    case ControlKind::Timer:
      break;
    default:
      resumeNext([&] { g.DesignLeft.set(i, designTwips(widgetOf(e)->x())); });
      resumeNext([&] { g.DesignTop.set(i, designTwips(widgetOf(e)->y())); });
      resumeNext([&] { g.DesignWidth.set(i, designTwips(widgetOf(e)->width())); });
      resumeNext([&] { g.DesignHeight.set(i, designTwips(widgetOf(e)->height())); });
      break;
  }
  if (carriesDesignFont(e.kind))
    resumeNext([&] {
      QWidget* w = widgetOf(e);
      w->setProperty(kTagProperty, fontSizeTag(Sng(w->font().pointSizeF())));
    });
}

// Gives the window its outer size in pixels, frame and menu included (the
// size the screen-size boxes ask for).
void Form1::setOuterSize(const QSize& outer) {
  const QSize inner = outer - decorations(*this) + QSize(0, menuBarHeight());
  setFixedSize(std::max(1, inner.width()), std::max(menuBarHeight() + 1, inner.height()));
  layOutMenuAndClient();
  // The picture covers the client area of the window's own size; a page
  // that widens the window for a while stands beside it, not on it.
  bezelArea_ = ClientArea->size();
}

// How far the bezel picture is stretched over the client area: 1 x 1 at
// the design window (550 x 750 pixels outside), the size at which every
// control at fit 1.0 lies on its place of the picture.
QSizeF Form1::bezelStretch() const {
  const QSize design = kDesignWindowPx - decorations(*this);
  const QSize client = bezelArea_.isEmpty() ? ClientArea->size() : bezelArea_;
  if (design.width() <= 0 || design.height() <= 0) return QSizeF(1, 1);
  return QSizeF(double(client.width()) / design.width(), double(client.height()) / design.height());
}

void Form1::Adjust_Screen_To_Resolution(Single& siScaleFactorX, Single& siScaleFactorY) {
  const double wantedWidth = Val(screenFitPage->Text5[0]->text());
  const double wantedHeight = Val(screenFitPage->Text5[1]->text());
  const int tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
  const ScreenArea screen = screenArea(this);
  st.layout.ScreenPixX = CLng(double(screen.size.width()) * tx / kDesignTwipsPerPixel);
  st.layout.ScreenPixY = CLng(double(screen.size.height()) * ty / kDesignTwipsPerPixel);
  // The window keeps its size in device pixels; only the controls follow the
  // factors. A window fitted automatically never reaches past the screen's
  // free area.
  QSize outer(twipsToPixels(wantedWidth * tx, tx), twipsToPixels(wantedHeight * ty, ty));
  const bool automatic = siScaleFactorX == 0 || siScaleFactorY == 0;
  if (automatic && screen.available.isValid()) outer = outer.boundedTo(screen.available.size());
  setOuterSize(outer);
  // The automatic fit follows the screen, but never lays the head out
  // larger than the picture is stretched over the window, or the keys would
  // leave their places on it and the lower keys the window.
  const QSizeF stretch = bezelStretch();
  if (siScaleFactorX == 0) siScaleFactorX = Sng(std::min(st.layout.ScreenPixX / kAutoFitWidthPx, stretch.width()));
  if (siScaleFactorY == 0) siScaleFactorY = Sng(std::min(st.layout.ScreenPixY / kAutoFitHeightPx, stretch.height()));
  st.layout.NormalWidth = windowWidthTwips();
  Resize_For_Resolution(siScaleFactorX, siScaleFactorY);
}

void Form1::Resize_For_Resolution(Single siScaleFactorX, Single siScaleFactorY) {
  if (st.layout.ScreenPixX >= st.layout.ScreenPixY) move(0, 0);  // landscape: top-left corner
  ClientArea->update();  // the bezel is drawn stretched over the client area
  st.layout.ScaleY = siScaleFactorY;
  st.layout.ScaleX = siScaleFactorX;
  late_.layOutEveryControl(siScaleFactorX, siScaleFactorY, st.layout.FontAdjust, st.layout.GridFontAdjust);
}

void LateBuild::layOutEveryControl(Single fx, Single fy, Single fontAdjust, Single gridFontAdjust) {
  WindowStep pass;
  pass.layout = true;
  pass.fx = fx;
  pass.fy = fy;
  pass.fontAdjust = fontAdjust;
  pass.gridFontAdjust = gridFontAdjust;
  for (int i = 0; i < window_.controls.count(); ++i) {
    pass.tx = TwipsPerPixelX();
    pass.ty = TwipsPerPixelY();
    layOutControl(i, pass);
  }
  pass.tx = TwipsPerPixelX();
  pass.ty = TwipsPerPixelY();
  recordWindowStep(pass);
}

void LateBuild::layOutControl(int i, const WindowStep& pass) {
  const Single fx = pass.fx, fy = pass.fy;
  const int tx = pass.tx, ty = pass.ty;
  const auto& g = designGeometry;
  ControlEntry& e = window_.controls.at(i);
  switch (e.kind) {
    case ControlKind::ComboBox:
      // The height stays as the font makes it.
      layoutStatement([&] { widgetOf(e)->move(toPixels(scaledTwips(fx, g.DesignLeft.get(i), tx), tx), widgetOf(e)->y()); });
      layoutStatement([&] { widgetOf(e)->move(widgetOf(e)->x(), toPixels(scaledTwips(fy, g.DesignTop.get(i), ty), ty)); });
      layoutStatement([&] {
        const Single w = scaledTwips(fx, g.DesignWidth.get(i), tx);
        if (w < 0) throw VbError(kErrInvalidProperty, "Invalid property value");
        widgetOf(e)->resize(toPixels(w, tx), widgetOf(e)->height());
      });
      return;
    case ControlKind::Line:
      layoutStatement([&] { e.x1 = scaledTwips(fx, g.DesignX1.get(i), tx); });
      layoutStatement([&] { e.x2 = scaledTwips(fx, g.DesignX2.get(i), tx); });
      layoutStatement([&] { e.y1 = scaledTwips(fy, g.DesignY1.get(i), ty); });
      layoutStatement([&] { e.y2 = scaledTwips(fy, g.DesignY2.get(i), ty); });
      if (e.widget) placeLine(e, tx, ty);
      return;
    case ControlKind::Timer:
      return;
    case ControlKind::Label:
    case ControlKind::CheckBox:
      layoutStatement([&] { setFontSize(widgetOf(e), displayFontSize(tagFontSize(widgetOf(e)), 0, ty)); });
      break;
    case ControlKind::TextBox:
    case ControlKind::CommandButton:
      if (!e.widget) {
        layoutStatement([&] { setFontBold(widgetOf(e), false); });
        layoutStatement([&] { setFontSize(widgetOf(e), 0); });
        break;
      }
      // FontBold = False, then FontSize, in one change of the font: a size
      // that is refused leaves the bold off, as the two statements one after
      // the other do.
      layoutStatement([&] {
        QWidget* w = e.widget;
        const Single points = displayFontSize(tagFontSize(w), pass.fontAdjust, ty);
        QFont f = w->font();
        f.setBold(false);
        if (points > 0) f.setPointSizeF(points);
        w->setFont(f);
        if (!(points > 0)) throw VbError(kErrInvalidProperty, "Invalid property value");
      });
      break;
    default:
      if (e.name == "PerformGrid" || e.name == "SeatsGrid") {
        layoutStatement([&] {
          setFontSize(widgetOf(e), displayFontSize(tagFontSize(widgetOf(e)), pass.gridFontAdjust, ty));
        });
        layoutStatement([&] { setFontBold(widgetOf(e), false); });
      }
      break;
  }
  layoutStatement([&] {
    const Single left = scaledTwips(fx, g.DesignLeft.get(i), tx);
    const Single top = scaledTwips(fy, g.DesignTop.get(i), ty);
    const Single width = scaledTwips(fx, g.DesignWidth.get(i), tx);
    const Single height = scaledTwips(fy, g.DesignHeight.get(i), ty);
    if (width < 0 || height < 0) throw VbError(kErrInvalidProperty, "Invalid property value");
    widgetOf(e)->setGeometry(toPixels(left, tx), toPixels(top, ty), toPixels(width, tx), toPixels(height, ty));
  });
}

void LateBuild::placeLine(ControlEntry& e, int tx, int ty) {
  // The widget that draws the line covers its end points, at least one pixel thick.
  const int ax = toPixels(Single(e.x1), tx), ay = toPixels(Single(e.y1), ty);
  const int bx = toPixels(Single(e.x2), tx), by = toPixels(Single(e.y2), ty);
  e.widget->setGeometry(std::min(ax, bx), std::min(ay, by), std::max(1, std::abs(bx - ax)),
                        std::max(1, std::abs(by - ay)));
}

void LateBuild::recordWindowStep(const WindowStep& step) {
  // A pass sets every control from the snapshot alone, so it replaces a
  // pass made since the last snapshot; a snapshot right after another
  // records the same.
  if (!windowSteps_.empty() && windowSteps_.back().layout == step.layout) windowSteps_.back() = step;
  else windowSteps_.push_back(step);
}

void LateBuild::restoreDesign(int i, const DesignGeometry::Entry& design) {
  ControlEntry& e = window_.controls.at(i);
  const int tx = kDesignTwipsPerPixel, ty = kDesignTwipsPerPixel;
  switch (e.kind) {
    case ControlKind::ComboBox:
      resumeNext([&] {
        widgetOf(e)->move(toPixels(design.left, tx), toPixels(design.top, ty));
        widgetOf(e)->resize(toPixels(design.width, tx), widgetOf(e)->height());
      });
      break;
    case ControlKind::Line:
      e.x1 = design.x1, e.x2 = design.x2, e.y1 = design.y1, e.y2 = design.y2;
      if (e.widget) placeLine(e, tx, ty);
      break;
    case ControlKind::Timer:
      break;
    default:
      resumeNext([&] {
        widgetOf(e)->setGeometry(toPixels(design.left, tx), toPixels(design.top, ty), toPixels(design.width, tx),
                                 toPixels(design.height, ty));
      });
      break;
  }
}

void Form1::paintClientArea(QPainter& p) {
  // The bezel picture is stretched over the whole client area; the controls
  // lie on it by their fit factors.
  const QSizeF stretch = bezelStretch();
  paintBezel(p, bezelArea_.isEmpty() ? ClientArea->size() : bezelArea_, stretch.width(), stretch.height());
}

}  // namespace xev
