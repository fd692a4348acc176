// The about box: its design and its handlers. The update script is started
// directly with its argument list, never through a shell.
#include "app/aboutboxpage.h"

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QWindow>

#include "ui/designer.h"
#include "ui/designgeometry.h"
#include "ui/forecolor.h"
#include "ui/shell.h"
#include "datafiles/datafiles.h"
#include "platform/messagebox.h"
#include "platform/twips.h"

namespace xev {

namespace {
const QString kUpdateScript = QStringLiteral("XEV_Update.sh");
constexpr int kUpdate = 0, kExit = 1;
constexpr int kAboutLeft = 1500, kAboutTop = 1000;   // design twips, scaled with the layout
constexpr int kParkLeft = 8400, kParkTop = 24000;    // designed out of sight
constexpr VbColor kAboutColor = 0xE0E0E0;

bool inside(const QWidget* w, const QWidget* box) { return w && (w == box || box->isAncestorOf(w)); }

// Closes the about box when a press lands elsewhere in the window: a press
// on a key or a label moves no focus, yet the crew has left the box.
class AboutBoxOutsidePress : public QObject {
 public:
  AboutBoxOutsidePress(QWidget* window, AboutBoxPage* page) : QObject(window), window_(window), page_(page) {
    setObjectName(Shell::kWindowFilterName);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress || page_->AboutAppBox->isHidden()) return false;
    if (!watched->isWindowType() || watched != window_->windowHandle()) return false;
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (!inside(window_->childAt(at), page_->AboutAppBox)) page_->AboutAppBox_LostFocus();
    return false;
  }

 private:
  QWidget* window_;
  AboutBoxPage* page_;
};
}  // namespace

AboutBoxPage::AboutBoxPage(Designer& d, Shell& shell, const DataFiles& files, QWidget* window, QMenuBar* menuBar,
                           Hands hands)
    : shell_(shell), files_(files), hands_(std::move(hands)) {
  AboutAppBox = d.pictureBox(window, "AboutAppBox", kParkLeft, kParkTop, 4815, 3240);
  setBackColor(AboutAppBox, kAboutColor);
  AboutAppBox->setFocusPolicy(Qt::StrongFocus);
  AboutApp = d.frame(AboutAppBox, "AboutApp", "About XEV-Pro", 60, 45, 4605, 3045);
  AboutApp->setFrameShape(QFrame::Box);
  setBackColor(AboutApp, kAboutColor);
  AboutApp->show();
  AboutText = d.label(AboutApp, "AboutText", -1, "", 270, 330, 4125, 1905);
  AboutText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  AboutText->setWordWrap(true);
  setBackColor(AboutText, 0xFFFFFF);
  ExitXEV[kUpdate] = d.button(AboutApp, "ExitXEV", kUpdate, "Update", 3225, 2505, 1140, 450);
  ExitXEV[kExit] = d.button(AboutApp, "ExitXEV", kExit, "Exit", 225, 2505, 1170, 450);
  for (int i : {kUpdate, kExit})
    QObject::connect(ExitXEV[std::size_t(i)], &QPushButton::clicked, AboutAppBox, [this, i] { ExitXEV_Click(i); });

  // The window's menu has this one item, clicked straight from the menu bar.
  AboutXEV = menuBar->addAction("Update Info");
  AboutXEV->setObjectName("AboutXEV");
  QObject::connect(AboutXEV, &QAction::triggered, AboutAppBox, [this] { AboutXEV_Click(); });

  // The window's own teardown moves the focus too: the watch goes with the
  // window's filters, before anything of the window is destroyed.
  auto* focusWatch = new QObject(window);
  focusWatch->setObjectName(Shell::kWindowFilterName);
  QObject::connect(qApp, &QApplication::focusChanged, focusWatch,
          [this, box = QPointer<QFrame>(AboutAppBox)](QWidget* old, QWidget* now) {
            if (box && !box->isHidden() && inside(old, box) && !inside(now, box)) AboutAppBox_LostFocus();
          });
  qApp->installEventFilter(new AboutBoxOutsidePress(window, this));
}

void AboutBoxPage::AboutXEV_Click() {
  const int tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
  AboutAppBox->raise();
  AboutAppBox->move(twipsToPixels(scaledTwips(shell_.common().layout.ScaleX, kAboutLeft, tx), tx),
                    twipsToPixels(scaledTwips(shell_.common().layout.ScaleY, kAboutTop, ty), ty));
  // Hiding every page also hid the frame inside the box.
  AboutApp->show();
  AboutAppBox->show();
  AboutAppBox->setFocus();
}

void AboutBoxPage::AboutAppBox_LostFocus() { ExitXEV_Click(kExit); }

void AboutBoxPage::ExitXEV_Click(int Index) {
  if (Index == kExit) {
    AboutAppBox->hide();
    return;
  }
  if (Index != kUpdate) return;
  const CommonState& st = shell_.common();
  if (!st.settings.settingsPasswordStored.isEmpty() && st.shell.SettingsOK != 1) {
    AboutAppBox->hide();
    hands_.showPasswordPromptIfNeeded();
    return;
  }
  const QString script = joinPath(files_.folders.programFolder, kUpdateScript);
  if (!FileExists(script)) {
    MsgBox("The update script " + kUpdateScript + " is not in the program folder.", kOkOnly, "Update");
    return;
  }
  // The update replaces this program: the tunnel is closed before handing over.
  hands_.closeTunnel();
  if (!QProcess::startDetached(script, {}, files_.folders.programFolder)) {
    MsgBox("The update script " + kUpdateScript + " could not be started.", kOkOnly, "Update");
    return;
  }
  hands_.endAtOnce();
}

}  // namespace xev
