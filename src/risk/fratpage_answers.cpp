// The FRAT page's answering: clicks and keys on the grid, the help pop-up,
// and the leg answer file that keeps the answers of a leg.
#include "ui/forecolor.h"
#include "ui/labelmouse.h"
#include "ui/navprofile.h"
#include "datafiles/datafiles.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "platform/twips.h"
#include "platform/vberror.h"
#include "risk/fratanswers.h"
#include "risk/fratpage.h"
#include "risk/legfile.h"
#include "risk/riskpage.h"
#include "risk/riskpagecontext.h"

namespace xev {

namespace {
// The pop-up is centred on the standard page area, at design twips.
constexpr int kPageAreaLeft = 1140, kPageAreaTop = 780;
constexpr int kPageAreaWidth = 5550, kPageAreaHeight = 3780;
const QString kTitle = QStringLiteral("Risk Assessment");
const QString kLegProfile = QStringLiteral("A1A7B3C1");  // Main, Save, Print, ENTER

QString unnamedLegMessage(const QString& trip, const QString& leg) {
  return QStringLiteral("The answers of trip \"") + trip + QStringLiteral("\" leg \"") + leg +
         QStringLiteral("\" cannot be kept in a file: trip and leg numbers may hold only letters, digits, blanks, "
                        "\"-\", \"_\" and \".\".");
}
}  // namespace

void FRATPage::connectAnswering() {
  QObject::connect(FRATGrid, &FlexGrid::Click, FRATFrame, [this] { resumeNext([&] { FRATGrid_Click(); }); });
  QObject::connect(FRATGrid, &FlexGrid::KeyPress, FRATFrame,
                   [this](int key) { resumeNext([&] { FRATGrid_KeyPress(key); }); });
  onLabelMouse(Label29, {{}, {}, [this] { Label29_Click(); }});
  onLabelMouse(RiskAlert, {{}, {}, [this] { RiskAlert_Click(); }});
  onLabelMouse(RiskMessage, {{}, {}, [this] { RiskMessage_Click(); }});
}

// The crew answering: what is said meanwhile goes on the page, never in a
// box that would take the keys typed next.
struct FRATPage::Answering {
  explicit Answering(FRATPage& page) : page_(page), was_(page.answering_) { page_.answering_ = true; }
  ~Answering() { page_.answering_ = was_; }
  Answering(const Answering&) = delete;
  Answering& operator=(const Answering&) = delete;

 private:
  FRATPage& page_;
  bool was_;
};

void FRATPage::showRiskMessage(const QString& text) {
  const int tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
  const double width = pixelsToTwips(RiskAlert->width(), tx), height = pixelsToTwips(RiskAlert->height(), ty);
  RiskAlert->move(twipsToPixels((kPageAreaWidth - width) / 2 + kPageAreaLeft, tx),
                  twipsToPixels((kPageAreaHeight - height) / 2 + kPageAreaTop, ty));
  RiskAlert->raise();
  RiskAlert->show();
  RiskMessage->setText(text);
}

void FRATPage::FRATGrid_Click() {
  // A report's cells are no answers: its rows are months, not lines.
  if (holdsReport_) return;
  const Answering answering(*this);
  const QString stamp = answerTimeStamp(clock().utcNow());
  const int r = FRATGrid->Row();
  if (r != editingRow_) completeTypedEntry();
  if (r < kFirstRiskLine || r > kLastRiskLine) return;
  RiskLineTable& lines = pages_.risk.lines;
  if (FRATGrid->Col() == 0) {
    showRiskMessage(lines[r].FRATHelp);
  } else {
    for (int row : clickAnswerCell(lines, r, lastRow(), stamp)) showAnswerCell(row);
    FRATGrid->setRow(r);
    FRATGrid->setCol(1);
    FRATGrid->setCellPictureAlignment(Qt::AlignCenter);
    if (pages_.trip->tripAndLegGiven()) pages_.shell.SetNavButton(kLegProfile);
  }
  RiskCalc();
}

void FRATPage::FRATGrid_KeyPress(int KeyAscii) {
  if (holdsReport_) return;
  const Answering answering(*this);
  const int r = FRATGrid->Row();
  RiskLineTable& lines = pages_.risk.lines;
  if (r >= kFirstRiskLine && r <= kLastRiskLine && isTypedLine(lines[r])) {
    // Keys edit the answer cell, also while the item cell is current.
    const QString before = FRATGrid->TextMatrix(r, 1);
    const std::optional<QString> text = typedValueAfterKey(lines[r], before, KeyAscii);
    // A key refused, or a value emptied above the maximum, is said on the
    // page: the next key typed still reaches the grid.
    if (const QString refusal = typedKeyRefusal(lines[r], before, KeyAscii); !refusal.isEmpty())
      showRiskMessage(refusal);
    if (text) {
      FRATGrid->setTextMatrix(r, 1, *text);
      FRATGrid->setRow(r);
      FRATGrid->setCol(1);
      FRATGrid->setCellAlignment(Qt::AlignCenter);
      lines[r].FRATAnswer = *text;
      editingRow_ = r;
    }
  }
  RiskCalc();
}

void FRATPage::completeTypedEntry() {
  const int r = editingRow_;
  editingRow_ = 0;
  if (r < kFirstRiskLine || r > kLastRiskLine || r > lastRow()) return;
  RiskLine& line = pages_.risk.lines[r];
  if (!isTypedLine(line)) return;
  const QString done = completedTypedValue(line, line.FRATAnswer);
  if (done == line.FRATAnswer) return;
  // A value below the minimum is emptied, and the crew told which.
  const QString refusal = completedValueRefusal(line, line.FRATAnswer);
  line.FRATAnswer = done;
  FRATGrid->setTextMatrix(r, 1, done);
  if (!refusal.isEmpty()) showRiskMessage(refusal);
  RiskCalc();
}

void FRATPage::Label29_Click() { RiskAlert->hide(); }
void FRATPage::RiskAlert_Click() { RiskAlert->hide(); }
void FRATPage::RiskMessage_Click() { RiskAlert->hide(); }

// ---- leg answer file ----------------------------------------------------------------

QString FRATPage::legPath() const {
  const RiskPage& trip = *pages_.trip;
  return legFilePath(pages_.files.folders.ACFolder, trip.field(kTripNumber), trip.field(kLegNumber));
}

void FRATPage::SaveRisk() {
  completeTypedEntry();
  const RiskPage& trip = *pages_.trip;
  const QString path = legPath();
  if (path.isEmpty()) {
    MsgBox(unnamedLegMessage(trip.field(kTripNumber), trip.field(kLegNumber)) + QStringLiteral(" Nothing was saved."),
           kOkOnly, kTitle);
    return;
  }
  // A leg file that could not be read gave this page none of its answers:
  // the page's written over it would lose them.
  if (pages_.files.unreadable.holds(path)) {
    MsgBox(QStringLiteral("The answers of this leg were not saved. ") + heldBackMessage({path}, legFileRereading()),
           kOkOnly, kTitle);
    return;
  }
  try {
    writeLegFile(path, pages_.risk.lines, lastRow());
  } catch (const VbError& e) {
    MsgBox(QStringLiteral("The answers of this leg could not be saved to \"") + path + QStringLiteral("\": ") +
               e.description(),
           kOkOnly, kTitle);
    return;
  }
  pages_.shell.setKeyColour(kNavKeySave, kVbWindowText);
}

void FRATPage::readLegAnswers() {
  const RiskPage& trip = *pages_.trip;
  if (!trip.tripAndLegGiven()) return;
  const QString path = legPath();
  if (path.isEmpty()) {
    reportOnce(unnamedLegMessage(trip.field(kTripNumber), trip.field(kLegNumber)));
    return;
  }
  if (!anythingAt(path)) {
    pages_.files.unreadable.forget(path);  // gone: nothing a save could lose
    return;
  }
  Channel& ch = pages_.files.channel(pages_.files.FileNumber(QStringLiteral("TRIPRA")));
  LegFileRead read;
  const int err = resumeNext([&] { read = readLegFile(ch, path, pages_.risk.lines); });
  ch.close();
  // There but not to be read: no answer is taken, as from no file, and
  // Save does not write over it.
  if (err != 0 && pages_.files.unreadable.noteOpen(path, ch)) {
    reportOnce(cannotBeReadMessage(QStringLiteral("leg answer file"), path, *pages_.files.unreadable.reason(path),
                                   QStringLiteral("None of its answers is taken."), legFileRereading()));
    return;
  }
  if (err == 0) pages_.files.unreadable.forget(path);
  if (err != 0 || read.damaged)
    reportOnce(QStringLiteral("The saved answers of this leg in \"") + path + QStringLiteral("\" ") +
               (err != 0 ? QStringLiteral("could not be read") : QStringLiteral("are damaged (") + read.why + ')') +
               QStringLiteral(": none of them was taken. Answer the questionnaire again; Save writes them whole."));
}

}  // namespace xev
