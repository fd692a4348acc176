// The performance inputs page (frame "Chart4Frame"): one row per input the
// chosen charts name, its name on the left and, flush with the right-hand
// side, a box for a typed value or a group of exclusive choices ("Off" /
// "On", "0%" / "60%" / "80%"...). Eight rows a page; the side arrows page
// through the three pages. The rules are optiongroups.h's and
// parameterlayout.h's; the page moves texts, ticks and places.
#pragma once
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <optional>
#include <vector>

#include "performance/engine/calcperf.h"
#include "performance/inputs/optiongroups.h"
#include "performance/inputs/parameterlayout.h"

namespace xev {

class Designer;
struct PerfPages;

class PerfInputsPage {
 public:
  PerfInputsPage(PerfPages& pages, Designer& d, int left, int top);

  // ---- controls -------------------------------------------------------------
  QFrame* Chart4Frame = nullptr;
  std::array<QLabel*, kInputPageRows> LCondition{};
  std::array<QLineEdit*, kInputPageRows> TCondition{};
  // The unit beside each numeric row's box ("ft", "kg", "\u00b0C"...), shown
  // with the box when the input has one.
  std::array<QLabel*, kInputPageRows> UnitLabel{};
  std::array<QCheckBox*, 3> AI_{};
  std::array<QCheckBox*, 2> AS_{};
  std::array<QCheckBox*, 3> AP_{};
  std::array<QCheckBox*, 3> AA_{};
  std::array<QCheckBox*, 2> BA_{};
  std::array<QCheckBox*, 2> FF_{};
  std::array<QCheckBox*, 2> AG_{};
  QCheckBox* AI115 = nullptr;
  // 1 while a click behaviour runs, so that its own tick changes are not
  // taken for clicks.
  int OptionBusy = 0;

  // ---- procedures -------------------------------------------------------------
  // Captions, values, group captions, widths and defaults of every named
  // slot from ParamIdx to 18; leaves ParamIdx at 19.
  void button2assignment();
  // Lays out the page of rows beginning at slot StartButton (0, 9 or 17).
  void ShowParameters(int StartButton);
  // Make members 0..chknum of a group available (none made twice).
  void LoadAI(int chknum) { load(OptionGroup::AI, chknum); }
  void LoadAS(int chknum) { load(OptionGroup::AS, chknum); }
  void LoadAP(int chknum) { load(OptionGroup::AP, chknum); }
  void LoadAA(int chknum) { load(OptionGroup::AA, chknum); }
  void LoadBA(int chknum) { load(OptionGroup::BA, chknum); }
  void LoadFF(int chknum) { load(OptionGroup::FF, chknum); }
  void LoadAG(int chknum) { load(OptionGroup::AG, chknum); }
  // The first page laid out again, its group members sized by their
  // captions, after a layout pass of the window put every row back at its
  // design place; changes no value, caption or tick.
  void restoreLayout();
  // The engine's input step: result rows and slots built from the charts,
  // what it refused shown, and this page opened on its first rows; without
  // rows the Configuration page stays, and the crew is told why. A row the
  // crew typed over keeps the crew's entry through the rebuild (the same
  // aircraft, segment, units and caption) unless what the program offers
  // for it has changed since, or, for a weight, the loading's weight has
  // changed since to one above it: then the new offer stands and the crew
  // is told which entry it replaced. A choice ticked comes back with its
  // row where the row still shows it; where not, the row's default stands,
  // named so.
  void fInput();
  // Another aircraft was selected: nothing typed or ticked on these rows is
  // an entry of its trip, even should the crew come back to this aircraft
  // before the rows are built again.
  void forgetTypedRows() { rowsBuiltFor_.reset(); }
  // The rows as the crew left them, for the computation: a row the current
  // chart set does not name is handed over empty (its label and box still
  // hold an earlier chart set's name and entry, and a stale "Landing Weight"
  // would otherwise cap this computation's weights).
  CalcPerfEntries calcEntries() const;
  // Back from this page: to the Configuration page, opened again.
  void fBack2Perf();
  // Back from the results to this page: the rows as they stood when the
  // results are still valid, rebuilt from the charts when an input changed.
  // Rows the loading feeds (the gross and landing weights, a CG, the fuel
  // load) that still hold the program's offer are offered the loading as it
  // is now; Next then computes whenever the figures are not current, even
  // with no row changed.
  void fBack3();
  // Offers again, in the rows the loading feeds, each value the loading now
  // gives otherwise than when it was offered; a row the crew typed over and
  // the crew's other entries stay, except a weight the loading's weight for
  // its row has since changed to outweigh (loadingOutweighsTyped), which
  // is offered the loading's weight in its place. Returns those replaced,
  // "Gross Weight 16420 in place of the 15500 typed".
  QStringList offerLoading();
  // A weight typed with a thousands separator or below the aircraft's basic
  // weight, or an entry of any numeric row that is no number in its row's
  // range, is refused with a message naming the row and its box takes the
  // focus; true when every entry can be computed with.
  bool entriesAcceptable();
  // A gross weight above the aircraft's maximum takeoff weight, or a landing
  // weight above its maximum landing weight: computed all the same, with
  // these warnings.
  QStringList weightWarnings() const;

  // ---- event handlers ---------------------------------------------------------
  void AI__Click(int Index) { groupClick(OptionGroup::AI, Index); }
  void AS__Click(int Index) { groupClick(OptionGroup::AS, Index); }
  void AP__Click(int Index) { groupClick(OptionGroup::AP, Index); }
  void AA__Click(int Index) { groupClick(OptionGroup::AA, Index); }
  void BA__Click(int Index) { groupClick(OptionGroup::BA, Index); }
  void FF__Click(int Index) { groupClick(OptionGroup::FF, Index); }
  void AG__Click(int Index) { groupClick(OptionGroup::AG, Index); }
  void AI115_Click();
  void TCondition_Change(int Index);

  // True for the rows the current chart set named when the page was last
  // assigned. The others still show an earlier chart set's name and entry
  // (labels are never emptied) and are no input of this computation.
  bool rowOfChartSet(int slot) const {
    return slot >= 0 && slot < kInputPageRows && !builtName_[std::size_t(slot)].isEmpty();
  }

  // Member `index` of a group once loaded, null before.
  QCheckBox* member(OptionGroup g, int index) const;
  // Members made available so far, per group (member 0 from the start).
  int loadedMembers(OptionGroup g) const { return loaded_[std::size_t(g)]; }

  static QString designCaption() { return QStringLiteral("Performance Inputs"); }

 private:
  QCheckBox* anyMember(OptionGroup g, int index) const;
  int& selection(OptionGroup g);
  void load(OptionGroup g, int chknum);
  void groupClick(OptionGroup g, int Index);
  // The selection and ticks an exclusive click on member `index` leaves.
  void tickMember(OptionGroup g, int index);
  void applyGroup(const GroupAssignment& a);
  void assignNumeric(int slot);
  // A row's box as high as its label, the label as wide as its text.
  void fitRow(int slot);
  void placeGroups(int slot, double top);
  int captionWidthTwips(const QString& caption) const;
  // Lays out the page that holds `slot`, with the arrows it pages with.
  void showPageOf(int slot);
  void connectEvents();

  PerfPages& pages_;
  std::array<int, kOptionGroupCount> loaded_{};
  // The chart input each row was built for (an anti-ice row's label is the
  // page's own); empty for a row the current chart set does not name.
  std::array<QString, kInputPageRows> builtName_{};
  // The loading's weight each weight row stood for when it was offered
  // (loadingWeightForRow); none for the other rows.
  std::array<std::optional<double>, kInputPageRows> offeredLoading_{};
  // The rows the crew typed over, by caption, and what they were built for:
  // the offer, and for a weight row the pounds typed and the loading's
  // weight for the row at the offer.
  struct TypedRow {
    QString caption, text, offered;
    double typedLb = 0;
    std::optional<double> loadingThen;
  };
  // The ticks of a group of choices, by the option row that captions it,
  // with the members' captions.
  struct TickedOption {
    QString row;
    OptionGroup group = OptionGroup::AI;
    std::array<bool, kMaxGroupMembers> ticked{};
    std::array<QString, kMaxGroupMembers> captions;
    bool ai115 = false;
  };
  // What the rows were built for: rows typed for another aircraft, the
  // other segment or in the other units are no entries of the new rows.
  struct RowsBuiltFor {
    QString aircraft;
    int metricUnits = 0;
    int segment = 0;
    bool landing80 = false;
  };
  std::optional<RowsBuiltFor> rowsBuiltFor_;
  RowsBuiltFor rowsBuiltNow() const;
  struct TypedRows {
    std::optional<RowsBuiltFor> builtFor;
    std::vector<TypedRow> rows;
    std::vector<TickedOption> options;
  };
  TypedRows typedRows() const;
  // The entries a rebuild could not keep, by why.
  struct ReplacedRows {
    QStringList conditions;  // the field conditions or the configuration offer otherwise
    QStringList loading;     // a weight the loading now outweighs
    QStringList choices;     // a choice the row no longer shows
  };
  static QString replacedRowsMessage(const ReplacedRows& replaced);
  // Puts the typed entries and the choices ticked back into the rebuilt
  // rows; those it could not keep.
  ReplacedRows keepTypedRows(const TypedRows& typed);
  void keepTickedOptions(const TypedRows& typed, ReplacedRows& replaced);
};

}  // namespace xev
