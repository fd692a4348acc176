// The performance inputs page: its design, the option-group pass, the page
// layout and the handlers that mark the results out of date.
#include "performance/inputs/perfinputspage.h"

#include <QFontMetrics>
#include <algorithm>

#include "ui/designer.h"
#include "ui/focusevents.h"
#include "ui/forecolor.h"
#include "performance/engine/perfstate.h"
#include "performance/engine/slotvalues.h"
#include "performance/inputs/perfpagecontext.h"
#include "performance/inputs/windowperfinputs.h"
#include "ui/shell.h"
#include "weightbalance/stationtable.h"
#include "platform/messagebox.h"
#include "platform/twips.h"
#include "platform/vberror.h"

namespace xev {

namespace {
constexpr int kPageWidth = 5595, kPageHeight = 3405;  // twips
constexpr int kLabelWidth = 1995, kLabelHeight = 345;
// The box leaves room for its unit and still begins where the design put
// it (3535 twips on the 5595-twip page).
constexpr int kBoxWidth = 1160, kBoxHeight = 375;
constexpr int kMemberWidth = 1590, kMemberHeight = 435;
constexpr int kAI115Width = 1230;
constexpr double kPageFontPoints = 12;
constexpr VbColor kPageBack = RGB(0, 0, 0);
constexpr VbColor kPageText = RGB(224, 224, 224);
constexpr int kLastShownRow = 18;
constexpr int kUpperArrow = 0, kLowerArrow = 5;

void bold(QWidget* w) {
  QFont font = w->font();
  font.setBold(true);
  w->setFont(font);
}

void blackAndGrey(QWidget* w) {
  setBackColor(w, kPageBack);
  setForeColor(w, kPageText);
}

double widthTwips(const QWidget* w) { return pixelsToTwips(w->width(), TwipsPerPixelX()); }
double heightTwips(const QWidget* w) { return pixelsToTwips(w->height(), TwipsPerPixelY()); }
double topTwips(const QWidget* w) { return pixelsToTwips(w->y(), TwipsPerPixelY()); }

void moveTwips(QWidget* w, double left, double top) {
  w->move(twipsToPixels(left, TwipsPerPixelX()), twipsToPixels(top, TwipsPerPixelY()));
}
}  // namespace

PerfInputsPage::PerfInputsPage(PerfPages& pages, Designer& d, int left, int top) : pages_(pages) {
  loaded_.fill(1);
  Chart4Frame = d.frame(&pages.shell.mainWindow(), "Chart4Frame", designCaption(), left, top, kPageWidth, kPageHeight);
  blackAndGrey(Chart4Frame);
  for (int i = 0; i < kInputPageRows; ++i) {
    // The design text of every label; a label shows only once a slot's
    // name has replaced it.
    QLabel* l = d.label(Chart4Frame, "LCondition", i, "LCondition", kLabelLeft, 0, kLabelWidth, kLabelHeight,
                        kPageFontPoints);
    bold(l);
    blackAndGrey(l);
    l->hide();
    LCondition[std::size_t(i)] = l;
    const int boxLeft = int(numericBoxLeft(kPageWidth, kBoxWidth));
    QLineEdit* t = d.textBox(Chart4Frame, "TCondition", i, "", boxLeft, 0, kBoxWidth, kBoxHeight, kPageFontPoints);
    bold(t);
    t->hide();
    TCondition[std::size_t(i)] = t;
    QLabel* u = d.label(Chart4Frame, "UnitLabel", i, "", int(unitLeft(boxLeft, kBoxWidth)), 0,
                        kUnitColumnWidth - kUnitGap, kLabelHeight, kPageFontPoints);
    bold(u);
    blackAndGrey(u);
    u->hide();
    UnitLabel[std::size_t(i)] = u;
  }
  auto members = [&](auto& group, OptionGroup g) {
    for (std::size_t k = 0; k < group.size(); ++k) {
      QCheckBox* c = d.checkBox(Chart4Frame, optionGroupName(g), int(k), "", 0, 0, kMemberWidth, kMemberHeight,
                                kPageFontPoints);
      bold(c);
      blackAndGrey(c);
      c->hide();
      group[k] = c;
    }
  };
  members(AI_, OptionGroup::AI);
  members(AS_, OptionGroup::AS);
  members(AP_, OptionGroup::AP);
  members(AA_, OptionGroup::AA);
  members(BA_, OptionGroup::BA);
  members(FF_, OptionGroup::FF);
  members(AG_, OptionGroup::AG);
  AI115 = d.checkBox(Chart4Frame, "AI115", -1, ai115Caption(), 0, 0, kAI115Width, kMemberHeight, kPageFontPoints);
  bold(AI115);
  blackAndGrey(AI115);
  AI115->hide();
  connectEvents();
}

void PerfInputsPage::connectEvents() {
  for (int i = 0; i < kInputPageRows; ++i)
    QObject::connect(TCondition[std::size_t(i)], &QLineEdit::textChanged, Chart4Frame,
                     [this, i] { TCondition_Change(i); });
  for (int g = 0; g < kOptionGroupCount; ++g) {
    const auto group = OptionGroup(g);
    for (int k = 0; k <= optionGroupHighestMember(group); ++k)
      QObject::connect(anyMember(group, k), &QCheckBox::clicked, Chart4Frame,
                       [this, group, k] { groupClick(group, k); });
  }
  QObject::connect(AI115, &QCheckBox::clicked, Chart4Frame, [this] { AI115_Click(); });
}

QCheckBox* PerfInputsPage::anyMember(OptionGroup g, int index) const {
  auto pick = [index](const auto& group) -> QCheckBox* {
    return index >= 0 && index < int(group.size()) ? group[std::size_t(index)] : nullptr;
  };
  switch (g) {
    case OptionGroup::AI: return pick(AI_);
    case OptionGroup::AS: return pick(AS_);
    case OptionGroup::AP: return pick(AP_);
    case OptionGroup::AA: return pick(AA_);
    case OptionGroup::BA: return pick(BA_);
    case OptionGroup::FF: return pick(FF_);
    case OptionGroup::AG: return pick(AG_);
  }
  return nullptr;
}

QCheckBox* PerfInputsPage::member(OptionGroup g, int index) const {
  return index < loaded_[std::size_t(g)] ? anyMember(g, index) : nullptr;
}

int& PerfInputsPage::selection(OptionGroup g) {
  OptionSelections& o = pages_.perf.options;
  switch (g) {
    case OptionGroup::AI: return o.AISel;
    case OptionGroup::AS: return o.ASSel;
    case OptionGroup::AP: return o.APSel;
    case OptionGroup::AA: return o.AASel;
    case OptionGroup::BA: return o.BASel;
    case OptionGroup::FF: return o.FFSel;
    case OptionGroup::AG: return o.AGSel;
  }
  return o.AISel;
}

void PerfInputsPage::load(OptionGroup g, int chknum) {
  const int wanted = std::min(chknum, optionGroupHighestMember(g)) + 1;
  int& have = loaded_[std::size_t(g)];
  if (wanted > have) have = wanted;
}

// ---- option groups ----------------------------------------------------------

void PerfInputsPage::groupClick(OptionGroup g, int Index) {
  if (OptionBusy != 0) return;
  OptionBusy = 1;
  tickMember(g, Index);
  OptionBusy = 0;
  pages_.perf.rows.ResultsValid = 0;
}

void PerfInputsPage::tickMember(OptionGroup g, int index) {
  const ClickOutcome out = exclusiveClick(g, index, pages_.shell.common().settings.Landing80 == 1);
  selection(g) = out.selection;
  for (int k = 0; k <= optionGroupHighestMember(g); ++k)
    if (QCheckBox* m = member(g, k)) m->setChecked(out.ticked[std::size_t(k)]);
}

void PerfInputsPage::AI115_Click() { pages_.perf.rows.ResultsValid = 0; }

void PerfInputsPage::TCondition_Change(int) { pages_.perf.rows.ResultsValid = 0; }

int PerfInputsPage::captionWidthTwips(const QString& caption) const {
  // Measured in the window's own font, as the design does, not the boxes'.
  return int(pixelsToTwips(QFontMetrics(pages_.shell.mainWindow().font()).horizontalAdvance(caption), TwipsPerPixelX()));
}

void PerfInputsPage::applyGroup(const GroupAssignment& a) {
  load(a.group, a.chknum);
  auto size = [this](QCheckBox* box, const QString& caption, int allowance) {
    box->resize(twipsToPixels(captionWidthTwips(caption) + allowance, TwipsPerPixelX()), box->height());
  };
  for (int k = 0; k < kMaxGroupMembers; ++k) {
    QCheckBox* m = member(a.group, k);
    if (!m) continue;
    const auto s = std::size_t(k);
    if (a.captions[s]) m->setText(*a.captions[s]);
    if (a.hidden[s]) m->hide();
    else if (a.captions[s]) size(m, *a.captions[s], a.widthAllowance[s]);
  }
  if (a.withAI115) {
    AI115->setText(ai115Caption());
    AI115->show();
    size(AI115, ai115Caption(), kMemberWidthAllowance);
  }
  // The default applied as a click would leave it; the click behaviour is
  // not run, so "80%" can never be the default held as selection 1.
  bool changed = false;
  for (int k = 0; k < kMaxGroupMembers; ++k) {
    QCheckBox* m = member(a.group, k);
    if (!m) continue;
    const bool tick = k == a.defaultMember;
    changed = changed || m->isChecked() != tick;
    m->setChecked(tick);
  }
  if (a.withAI115) {
    changed = changed || AI115->isChecked();
    AI115->setChecked(false);
  }
  selection(a.group) = a.defaultMember;
  if (changed) pages_.perf.rows.ResultsValid = 0;
}

void PerfInputsPage::fitRow(int slot) {
  QLabel* label = LCondition[std::size_t(slot)];
  QLineEdit* box = TCondition[std::size_t(slot)];
  box->resize(box->width(), label->height());
  label->adjustSize();  // the label sizes itself to its text
  label->resize(label->width(), box->height());
}

void PerfInputsPage::restoreLayout() {
  auto size = [this](QCheckBox* box) {
    const QString caption = box->text();
    if (caption.isEmpty()) return;
    box->resize(twipsToPixels(captionWidthTwips(caption) + memberWidthAllowance(caption), TwipsPerPixelX()),
                box->height());
  };
  for (int g = 0; g < kOptionGroupCount; ++g)
    for (int k = 0; k < loaded_[std::size_t(g)]; ++k) size(anyMember(OptionGroup(g), k));
  size(AI115);
  const ParameterSlots& p = pages_.perf.params;
  for (int i = 0; i <= kLastShownRow; ++i)
    if (!p.ParamName[std::size_t(i)].isEmpty()) fitRow(i);
  ShowParameters(kFirstPageStart);
}

void PerfInputsPage::assignNumeric(int slot) {
  ParameterSlots& p = pages_.perf.params;
  const auto s = std::size_t(slot);
  const NumericRow row =
      numericRow(p.ParamName[s], p.ParamValue[s], pages_.perf.config.RwyCondIndex, pages_.shell.common().settings.MetricUnits == 1);
  if (row.value) p.ParamValue[s] = *row.value;
  if (row.grossWeight && p.GrossWeightSlot == -1) p.GrossWeightSlot = slot;
  // What the program offers, kept beside the box: left as it is, the box
  // stands for this value (not for its kilograms read back).
  p.HandedPounds[s] = p.ParamValue[s];
  p.HandedText[s] = row.text;
  // The loading's weight the row stands for as offered: a weight the crew
  // types over it stays until the loading changes to one above it.
  offeredLoading_[s] = loadingWeightForRow(p.ParamName[s], perfInputs(pages_).weights);
  TCondition[s]->setText(row.text);
}

QStringList PerfInputsPage::offerLoading() {
  ParameterSlots& p = pages_.perf.params;
  const PerfInputs in = perfInputs(pages_);
  const bool metric = pages_.shell.common().settings.MetricUnits == 1;
  QStringList outweighed;
  for (int i = 0; i <= kLastShownRow; ++i) {
    const auto s = std::size_t(i);
    if (!rowOfChartSet(i) || isOptionRow(p.ParamName[s])) continue;
    const std::optional<double> v = loadingSlotValue(p.ParamName[s], in);
    // Only a value the loading now gives otherwise than when it was offered,
    // and only in a row that still holds the offer: a weight the crew typed
    // in its place is what the figures are for, and stays as typed, until
    // the loading's weight for the row has changed to one above it.
    if (!v) continue;
    const QString text = TCondition[s]->text();
    if (text != p.HandedText[s]) {
      const std::optional<double> weightNow = loadingWeightForRow(p.ParamName[s], in.weights);
      const QString typed = conditionText({p.ParamName[s], text}, metric);
      if (!weightNow || !offeredLoading_[s] || typed.isEmpty() ||
          !loadingOutweighsTyped(Val(typed), *offeredLoading_[s], *weightNow))
        continue;
      p.ParamValue[s] = *v;
      assignNumeric(i);
      outweighed << p.ParamName[s] + QLatin1Char(' ') + p.HandedText[s] + QStringLiteral(" in place of the ") + text +
                        QStringLiteral(" typed");
      continue;
    }
    if (*v == p.HandedPounds[s]) continue;
    p.ParamValue[s] = *v;
    assignNumeric(i);
  }
  return outweighed;
}

void PerfInputsPage::button2assignment() {
  ParameterSlots& p = pages_.perf.params;
  p.HandedPounds.fill(0);
  p.HandedText.fill(QString());
  offeredLoading_.fill(std::nullopt);
  for (; p.ParamIdx <= kLastShownRow; ++p.ParamIdx) {
    const int i = p.ParamIdx;
    const auto s = std::size_t(i);
    const QString& name = p.ParamName[s];
    builtName_[s] = name;
    if (name.isEmpty()) continue;
    resumeNext([&] {
      TCondition[s]->setText(QString());
      LCondition[s]->setText(name);
      fitRow(i);
      if (isOptionRow(name)) {
        for (const GroupAssignment& a : groupAssignments(name, pages_.shell.common().settings.Landing80 == 1)) applyGroup(a);
      } else {
        assignNumeric(i);
      }
    });
  }
}

// ---- layout -----------------------------------------------------------------

void PerfInputsPage::placeGroups(int slot, double top) {
  const QString& name = pages_.perf.params.ParamName[std::size_t(slot)];
  const double frameWidth = widthTwips(Chart4Frame);
  auto widget = [this](const PlacedMember& m) -> QWidget* { return m.ai115 ? AI115 : member(m.group, m.index); };
  for (const GroupPlacement& p : groupPlacements(name, pages_.shell.common().settings.Landing80 == 1)) {
    std::vector<double> widths;
    for (const PlacedMember& m : p.members) {
      QWidget* w = widget(m);
      widths.push_back(w ? widthTwips(w) : 0);
    }
    const std::vector<double> lefts = memberLefts(frameWidth, widths, p.members);
    for (std::size_t k = 0; k < p.members.size(); ++k) {
      if (QWidget* w = widget(p.members[k])) {
        moveTwips(w, lefts[k], top);
        w->show();
      }
    }
    for (const PlacedMember& m : p.hiddenAfter)
      if (QWidget* w = widget(m)) w->hide();
    if (p.antiIceLabel) LCondition[std::size_t(slot)]->setText(antiIceLabel());
  }
}

void PerfInputsPage::ShowParameters(int StartButton) {
  ParameterSlots& p = pages_.perf.params;
  const double gap = rowGap(pages_.shell.common().layout.FontAdjust);
  for (int k = 0; k <= kLastShownRow; ++k) {
    TCondition[std::size_t(k)]->hide();
    UnitLabel[std::size_t(k)]->hide();
    LCondition[std::size_t(k)]->hide();
    for (int g = 0; g < kOptionGroupCount; ++g)
      if (QCheckBox* m = member(OptionGroup(g), k)) m->hide();
  }
  AI115->hide();

  const int last = lastSlotOfPage(StartButton);
  for (p.ParamIdx = StartButton; p.ParamIdx <= last; ++p.ParamIdx) {
    const int i = p.ParamIdx;
    const auto s = std::size_t(i);
    const QString& name = p.ParamName[s];
    if (name.isEmpty()) continue;  // a blank line: the rows below keep their places
    resumeNext([&] {
      QLabel* label = LCondition[s];
      label->setText(name);
      label->show();
      moveTwips(label, kLabelLeft, rowTop(i, StartButton, gap, heightTwips(TCondition[s])));
      const double top = topTwips(label);
      if (isOptionRow(name)) {
        placeGroups(i, top);
      } else {
        QLineEdit* box = TCondition[s];
        box->show();
        const double boxLeft = numericBoxLeft(widthTwips(Chart4Frame), widthTwips(box));
        moveTwips(box, boxLeft, top);
        // The unit the box is read in, beside it; it follows the unit
        // option whenever the page is laid out.
        const QString unit = inputUnit(name, pages_.shell.common().settings.MetricUnits == 1);
        QLabel* unitLabel = UnitLabel[s];
        unitLabel->setText(unit);
        if (!unit.isEmpty()) {
          unitLabel->adjustSize();
          unitLabel->resize(unitLabel->width(), box->height());
          moveTwips(unitLabel, unitLeft(boxLeft, widthTwips(box)), top);
          unitLabel->show();
        }
      }
    });
  }
  // Labels are never emptied, so the first page always offers the next one.
  if (StartButton == kFirstPageStart && !LCondition[kSecondPageStart]->text().isEmpty())
    pages_.shell.flashRightKey(kLowerArrow, "Y");
}

void PerfInputsPage::showPageOf(int slot) {
  const int start = pageStartOf(slot);
  ShowParameters(start);
  // The key press hid both arrows; the page shown gets those it pages with.
  const auto& names = pages_.perf.params.ParamName;
  const bool thirdPage = !names[kThirdPageStart].isEmpty() || !names[kThirdPageStart + 1].isEmpty();
  if (start != kFirstPageStart) pages_.shell.flashRightKey(kUpperArrow, "Y");
  if (start == kSecondPageStart && thirdPage) pages_.shell.flashRightKey(kLowerArrow, "Y");
}

QStringList PerfInputsPage::weightWarnings() const {
  const StationTable& t = pages_.stations();
  const double maxTakeoff = ValComma(t.StaWgt[stationslot::MaxTakeoff]);
  const double maxLanding = ValComma(t.StaWgt[stationslot::MaxLanding]);
  const bool metric = pages_.shell.common().settings.MetricUnits == 1;
  QStringList out;
  for (int i = 0; i <= kLastShownRow; ++i) {
    if (!rowOfChartSet(i)) continue;
    const auto s = std::size_t(i);
    if (const auto warning =
            weightAboveMaximumWarning(LCondition[s]->text(), TCondition[s]->text(), maxTakeoff, maxLanding, metric))
      out << *warning;
  }
  return out;
}

bool PerfInputsPage::entriesAcceptable() {
  // The set-up may have changed since the inputs page was built.
  if (const std::optional<QString> problem = perfSetUpProblem(pages_)) {
    MsgBox(*problem);
    return false;
  }
  const double basicWeight = ValComma(pages_.stations().StaWgt[stationslot::BasicWeight]);
  const bool metric = pages_.shell.common().settings.MetricUnits == 1;
  // Only the rows the computation reads: a slot that a computation named
  // after the page was assigned (a kept result's keyword) still shows an
  // earlier chart set's row, which is no input and must not block this one.
  for (int i = 0; i <= kLastShownRow; ++i) {
    const auto s = std::size_t(i);
    if (!rowOfChartSet(i)) continue;
    const QString caption = LCondition[s]->text();
    const QString text = TCondition[s]->text();
    std::optional<QString> refusal = weightRefusal(caption, text, basicWeight, metric);
    if (!refusal) refusal = inputRowRefusal(caption, text);
    if (refusal) {
      showPageOf(i);
      MsgBox(*refusal);
      giveFocus(TCondition[s]);
      TCondition[s]->selectAll();
      return false;
    }
  }
  return true;
}

}  // namespace xev
