// The seat page: its design, the side keys that choose the passenger kind,
// the season toggle and the typed passenger weight.
#include "weightbalance/paxpage.h"

#include <QEvent>

#include "ui/designer.h"
#include "ui/forecolor.h"
#include "platform/textentry.h"
#include "platform/vberror.h"
#include "weightbalance/season.h"
#include "weightbalance/wbcalcpage.h"
#include "ui/shell.h"
#include "weightbalance/wbpagecontext.h"
#include "weightbalance/wbstate.h"
#include "weightbalance/seatcelldelegate.h"
#include "weightbalance/weightentry.h"

namespace xev {

namespace {
// Where the page is designed: beside the head with the other pages. The
// station pages show it 60 twips left of and above the standard page place,
// so it is that much larger than a standard page.
constexpr int kDesignLeft = 8400, kDesignTop = 47000;
constexpr int kPageWidth = 5670, kPageHeight = 3975;
constexpr int kMargin = 60;
constexpr int kGridHeight = 2700;
constexpr double kGridFontPoints = 9.75;
constexpr int kBoxRowTop = 2820, kSecondRowTop = 3135, kNoteTop = 3480;
constexpr int kBoxHeight = 300, kNoteHeight = 480;  // the note has room for two lines

constexpr int kSideKeys = 6;
constexpr int kSeasonKey = 5;
constexpr int kEnteredWeightKey = 4;
constexpr int kEnteredWeightProfile = 5;

// A box that shows a choice made elsewhere (the side keys, the season key):
// the crew cannot tick it by itself, so exactly one kind stays ticked.
class ShowOnly : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        return true;
      default:
        return false;
    }
  }
};

void showOnly(QCheckBox* box) {
  box->installEventFilter(new ShowOnly(box));
  box->setFocusPolicy(Qt::NoFocus);
}
}  // namespace

PaxPage* PaxPage::build(Designer& d, WeightBalancePages& pages) {
  auto* page = new PaxPage(pages);
  page->buildControls(d, kDesignLeft, kDesignTop);
  page->connectEvents();
  return ownedByFrame(page, page->Pax);
}

void PaxPage::buildControls(Designer& d, int left, int top) {
  Pax = d.frame(&p_.shell.mainWindow(), "Pax", "", left, top, kPageWidth, kPageHeight);
  SeatsGrid = new FlexGrid(Pax);
  QFont font = SeatsGrid->font();
  font.setFamily("Liberation Sans");
  font.setPointSizeF(kGridFontPoints);
  SeatsGrid->setFont(font);
  SeatsGrid->setObjectName("SeatsGrid");
  SeatsGrid->setGeometry(Designer::designRect(kMargin, kMargin, kPageWidth - 2 * kMargin, kGridHeight));
  SeatsGrid->setCols(5);
  SeatsGrid->setItemDelegate(new SeatCellDelegate(SeatsGrid));
  p_.shell.addControl(SeatsGrid, ControlKind::Grid, "SeatsGrid");

  struct Kind {
    QCheckBox** box;
    const char* name;
    const char* caption;
    int left, width;
  };
  const Kind kinds[] = {
      {&MalePax, "MalePax", "Male", kMargin, 840},       {&FemalePax, "FemalePax", "Female", 900, 960},
      {&ChildPax, "ChildPax", "Child", 1860, 840},       {&EmptyPax, "EmptyPax", "Empty", 2700, 900},
      {&OtherPax, "OtherPax", "Actual Weight", 3600, 1500},
  };
  for (const Kind& k : kinds) {
    *k.box = d.checkBox(Pax, k.name, -1, k.caption, k.left, kBoxRowTop, k.width, kBoxHeight);
    showOnly(*k.box);
  }
  Summer = d.checkBox(Pax, "Summer", -1, "Summer", kMargin, kSecondRowTop, 1200, kBoxHeight);
  showOnly(Summer);
  ActualWgt = d.textBox(Pax, "ActualWgt", -1, "", 3600, kSecondRowTop, 1080, 330);
  ActualWgt->setAlignment(Qt::AlignRight);
  ActualWgt->hide();
  SeatNote = d.label(Pax, "SeatNote", -1, "", kMargin, kNoteTop, kPageWidth - 2 * kMargin, kNoteHeight);
  SeatNote->setStyleSheet("color: rgb(192, 0, 0)");
  SeatNote->setWordWrap(true);
  SeatNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PaxPage::connectEvents() {
  for (int i = 0; i < kSideKeys; ++i)
    p_.shell.onLeftKeyClick(i, [this, i] { LeftSide_Click(i); });
  QObject::connect(SeatsGrid, &QTableWidget::cellClicked, Pax, [this](int row, int col) {
    // The clicked cell becomes the grid's current cell, as the grid control does.
    // A seat change that fails leaves the cabin as it was; the error goes
    // no further than this click.
    resumeNext([&] {
      SeatsGrid->setRow(row);
      SeatsGrid->setCol(col);
      SeatsGrid_Click();
    });
  });
  weightEntry_ = new KeystrokeEntry(ActualWgt, [](const QString& text) { return passengerWeightKeystrokeRefusal(text); });
  weightEntry_->taken = [this](const QString&) {
    entryNote_.clear();
    showNotes();
  };
  weightEntry_->refused = [this](const QString& why) {
    entryNote_ = why;
    showNotes();
  };
}

void PaxPage::SetLeftButton(int profile) {
  ActualWgt->hide();
  if (p_.stations) p_.stations->WBCalcFrame->hide();
  auto keys = [&](int chosen) {
    for (int i = 0; i < kSideKeys; ++i)
      p_.shell.setLeftKeyColour(i, i == chosen ? kVbGreen : kVbYellow);
  };
  auto tick = [&](QCheckBox* chosen) {
    for (QCheckBox* box : {MalePax, FemalePax, ChildPax, OtherPax, EmptyPax}) box->setChecked(box == chosen);
  };
  switch (profile) {
    case 0:
      for (int key = 0; key < kSideKeys; ++key) p_.shell.setLeftKeyColour(key, kVbWindowText);
      p_.shell.focusKeyCapture();
      break;
    case 1:
    case 2:
    case 3:
    case 4: {
      keys(profile - 1);
      QCheckBox* const boxes[] = {MalePax, FemalePax, ChildPax, EmptyPax};
      tick(boxes[profile - 1]);
      p_.shell.focusKeyCapture();
      break;
    }
    case kEnteredWeightProfile:
      keys(kEnteredWeightKey);
      tick(OtherPax);
      weightEntry_->write({});
      ActualWgt->show();
      ActualWgt->setFocus();
      break;
    default:
      break;
  }
}

void PaxPage::showSeason() {
  const bool summer = p_.wb.season.summer;
  Summer->setChecked(summer);
  p_.shell.setLeftKeyCaption(kSeasonKey, seasonKeyCaption(summer));
  const QString tip = seasonTooltip(summer, p_.shell.common().aircraft.currentName());
  Pax->setToolTip(tip);
  SeatsGrid->setToolTip(tip);
}

void PaxPage::fSummer() {
  // The snapshot of the last load or save counts, not what was typed since.
  applySeason(p_.wb.season, !Summer->isChecked());
  // The passengers weigh the season's standard weights.
  CalculatePaxMnt();
  showSeason();
}

void PaxPage::LeftSide_Click(int Index) {
  if (Index < 0 || Index >= kSideKeys) return;
  if (p_.shell.leftKeyColour(Index) == kVbWindowText) return;  // inert
  // A seat map another page lies over takes none of its keys.
  if (!isInFront(Pax)) return;
  switch (Index) {
    case 0: fMalePax(); break;
    case 1: fFemalePax(); break;
    case 2: fChildPax(); break;
    case 3: fEmptyPax(); break;
    case 4: fOtherPax(); break;
    case kSeasonKey: fSummer(); break;
    default: break;
  }
}

void PaxPage::showNotes() {
  QStringList notes;
  for (const QString* note : {&layoutNote_, &picturesNote_, &sumsNote_, &entryNote_})
    if (!note->isEmpty()) notes << *note;
  SeatNote->setText(notes.join(QLatin1Char(' ')));
  SeatNote->setToolTip(SeatNote->text());
}

}  // namespace xev
