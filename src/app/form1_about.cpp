// The ways out of the normal page flow: the about box (with the program
// update), the Update action, which hands over to the update script of the
// program folder and ends, and the OFF key, which hands over to the log-off
// program when one is installed and otherwise ends. Outside programs are
// started directly with their argument list, never through a shell.
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QWindow>

#include "ui/designer.h"
#include "ui/forecolor.h"
#include "app/form1.h"
#include "datafiles/datafiles.h"
#include "platform/messagebox.h"
#include "platform/twips.h"

namespace xev {

namespace {
const QString kUpdateScript = QStringLiteral("XEV_Update.sh");
const QString kLogoffProgram = QStringLiteral("Logoff");
constexpr int kUpdate = 0, kExit = 1;
constexpr int kAboutLeft = 1500, kAboutTop = 1000;   // design twips, scaled with the layout
constexpr int kParkLeft = 8400, kParkTop = 24000;    // designed out of sight
constexpr VbColor kAboutColor = 0xE0E0E0;

bool inside(const QWidget* w, const QWidget* box) { return w && (w == box || box->isAncestorOf(w)); }

// Closes the about box when a press lands elsewhere in the window: a press
// on a key or a label moves no focus, yet the crew has left the box.
class AboutBoxOutsidePress : public QObject {
 public:
  explicit AboutBoxOutsidePress(Form1* f) : QObject(f), form_(f) { setObjectName(Form1::kWindowFilterName); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress || form_->AboutAppBox->isHidden()) return false;
    if (!watched->isWindowType() || watched != form_->windowHandle()) return false;
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (!inside(form_->childAt(at), form_->AboutAppBox)) form_->AboutAppBox_LostFocus();
    return false;
  }

 private:
  Form1* form_;
};
}  // namespace

void Form1::buildAboutBox(Designer& d) {
  AboutAppBox = d.pictureBox(this, "AboutAppBox", kParkLeft, kParkTop, 4815, 3240);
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
    connect(ExitXEV[std::size_t(i)], &QPushButton::clicked, this, [this, i] { ExitXEV_Click(i); });

  // The window's menu has this one item, clicked straight from the menu bar.
  AboutXEV = MenuBar->addAction("Update Info");
  AboutXEV->setObjectName("AboutXEV");
  connect(AboutXEV, &QAction::triggered, this, [this] { AboutXEV_Click(); });

  // The window's own teardown moves the focus too: the watch goes with the
  // window's filters, before anything of the window is destroyed.
  auto* focusWatch = new QObject(this);
  focusWatch->setObjectName(kWindowFilterName);
  connect(qApp, &QApplication::focusChanged, focusWatch,
          [this, box = QPointer<QFrame>(AboutAppBox)](QWidget* old, QWidget* now) {
            if (box && !box->isHidden() && inside(old, box) && !inside(now, box)) AboutAppBox_LostFocus();
          });
  qApp->installEventFilter(new AboutBoxOutsidePress(this));
}

void Form1::AboutXEV_Click() {
  const int tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
  AboutAppBox->raise();
  AboutAppBox->move(twipsToPixels(scaledTwips(st.layout.ScaleX, kAboutLeft, tx), tx),
                    twipsToPixels(scaledTwips(st.layout.ScaleY, kAboutTop, ty), ty));
  // Hiding every page also hid the frame inside the box.
  AboutApp->show();
  AboutAppBox->show();
  AboutAppBox->setFocus();
}

void Form1::AboutAppBox_LostFocus() { ExitXEV_Click(kExit); }

void Form1::ExitXEV_Click(int Index) {
  if (Index == kExit) {
    AboutAppBox->hide();
    return;
  }
  if (Index != kUpdate) return;
  if (!st.settings.settingsPasswordStored.isEmpty() && st.shell.SettingsOK != 1) {
    AboutAppBox->hide();
    showPasswordPromptIfNeeded();
    return;
  }
  const QString script = joinPath(files.folders.programFolder, kUpdateScript);
  if (!FileExists(script)) {
    MsgBox("The update script " + kUpdateScript + " is not in the program folder.", kOkOnly, "Update");
    return;
  }
  // The update replaces this program: the tunnel is closed before handing over.
  CloseTunnel();
  if (!QProcess::startDetached(script, {}, files.folders.programFolder)) {
    MsgBox("The update script " + kUpdateScript + " could not be started.", kOkOnly, "Update");
    return;
  }
  endAtOnce();
}

void Form1::ExitProgram_Click() {
  const QString logoff = joinPath(files.folders.programFolder, kLogoffProgram);
  if (FileExists(logoff)) {
    // The log-off program ends the session and this program with it; the
    // tunnel must not outlive the program.
    CloseTunnel();
    if (QProcess::startDetached(logoff, {}, files.folders.programFolder)) return;
  }
  endAtOnce();
}

void Form1::endAtOnce() {
  CloseTunnel();
  // During start-up the event loop has not begun: leaving it now would be
  // undone when it begins. Start-up stops instead and leaves the loop as
  // soon as it runs.
  if (starting_) endRequested_ = true;
  if (endProgram) {
    endProgram();
    return;
  }
  if (!starting_) QCoreApplication::exit(0);
}

}  // namespace xev
