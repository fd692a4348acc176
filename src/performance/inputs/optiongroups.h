// The option panel's rules, free of widgets: which chart input names are
// answered by a group of exclusive choices rather than a typed number, the
// keyword table that captions each group and picks its default member, the
// text a numeric input shows (weights in pounds, or kilograms in metric
// units; pressures in inches of mercury), and what an exclusive click leaves.
#pragma once
#include <QString>
#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/typednumber.h"

namespace xev {

// The seven groups of the input page, in the order the page hides them.
enum class OptionGroup { AI, AS, AP, AA, BA, FF, AG };
inline constexpr int kOptionGroupCount = 7;
inline constexpr int kMaxGroupMembers = 3;

// "AI_", "AS_"... : the control name of a group's members.
QString optionGroupName(OptionGroup g);
// The highest member a group can have: 2 for AI_, AP_ and AA_, 1 for the others.
int optionGroupHighestMember(OptionGroup g);

// Keyword tests of the tables: whether an upper-cased name begins with one
// of `keys`; whether a name ends in "INOP" without beginning with "#" (a
// "#2 ENGINE INOP" is a typed value).
bool beginsWithAny(const QString& upperName, std::initializer_list<const char*> keys);
bool endsInop(const QString& name);

// True when the input named `name` is answered by choosing, not typing.
bool isOptionRow(const QString& name);

// Width allowance added to a member's caption width, in twips; "Nac Only"
// is given more.
inline constexpr int kMemberWidthAllowance = 700;
inline constexpr int kNacOnlyWidthAllowance = 900;
inline int memberWidthAllowance(const QString& caption) {
  return caption == QLatin1String("Nac Only") ? kNacOnlyWidthAllowance : kMemberWidthAllowance;
}

// One row of the keyword table applied to a name.
struct GroupAssignment {
  OptionGroup group = OptionGroup::AI;
  int chknum = 1;  // highest member loaded
  // Captions of the members this row captions (none: left as they are).
  std::array<std::optional<QString>, kMaxGroupMembers> captions;
  std::array<bool, kMaxGroupMembers> hidden{};  // members made invisible
  std::array<int, kMaxGroupMembers> widthAllowance{kMemberWidthAllowance, kMemberWidthAllowance,
                                                   kMemberWidthAllowance};
  int defaultMember = 0;
  bool withAI115 = false;  // the factor row: the "115%" box shown, unticked
};

inline QString ai115Caption() { return QStringLiteral("115%"); }

// Every row of the keyword table that holds for `name`, in table order (a
// name can match several rows; a later one re-captions the same group).
// Empty for a name that matches none.
std::vector<GroupAssignment> groupAssignments(const QString& name, bool landing80);

// What a numeric row shows, and what it changes besides.
struct NumericRow {
  QString text;                  // the box's text
  bool grossWeight = false;      // the row may be the gross-weight row
  std::optional<double> value;   // a new ParamValue (the "RCR" row)
};

// The text of a numeric row for slot value `v` (pounds for weights). Whole
// values are written "#"; others "#.00" for "Baro Pressure" and "#.#"
// otherwise. A weight is shown in kilograms with metric units, a fractional
// one too, since the computation reads every weight box back as kilograms.
// A condition whose 0 is a value (zeroIsAValue) shows it as "0": an empty
// row is one nobody gave.
NumericRow numericRow(const QString& name, double v, int rwyCondIndex, bool metric);

// The conditions of the field whose 0 is a value like any other, not the
// absence of one: 0 C, a field at sea level, a calm wind, a level runway.
bool zeroIsAValue(const QString& name);

// The runway condition reading that "RCR" rows take from the chosen runway
// condition (0..5); empty for the conditions that have none.
QString rcrText(int rwyCondIndex);

// The state an exclusive click on member `index` leaves: the selection
// variable and the ticks (only the clicked member; a ticked member clicked
// again stays ticked, so a group is never emptied). "80%" of the factor
// group is held as selection 1, as "60%" is.
struct ClickOutcome {
  int selection = 0;
  std::array<bool, kMaxGroupMembers> ticked{};
};
ClickOutcome exclusiveClick(OptionGroup g, int index, bool landing80);

// A weight typed with a thousands separator ("16,500") would be read with
// the decimal comma as 16.5: such an entry of a weight row is refused with
// this message; none for any other entry.
std::optional<QString> weightEntryRefusal(const QString& caption, const QString& text);

// A weight typed below the aircraft's basic weight (a digit left out, a
// weight in the other unit) is no weight the aircraft can have: the charts
// would give speeds and distances for it, and each maximum-weight search,
// which starts from the basic weight, would name that weight its maximum.
// Such an entry of a weight row is refused with this message. The box holds
// kilograms when `metric`; a basic weight of 0 (none known) refuses nothing.
std::optional<QString> weightBelowBasicRefusal(const QString& caption, const QString& text,
                                               double basicWeightLb, bool metric);

// The range a weight box takes: from the aircraft's basic weight (above 0
// when none is known) up to the station weights' highest (pounds), in
// kilograms when the box holds kilograms. A longer number is a slip of the
// keypad, which appends ("16500" and 14000 pressed give "1650014000").
NumberRange weightBoxRange(bool metric, double basicWeightLb);

// A weight entry that is no number, or a number above weightBoxRange,
// refused with the typed-number message naming the row and the range it
// takes; none for an empty box, a number in range, a number below the
// range (weightBelowBasicRefusal says why), or any other row.
std::optional<QString> weightRangeRefusal(const QString& caption, const QString& text, bool metric,
                                          double basicWeightLb);

// An empty row of a condition nobody gave and nothing stands in for (a
// weight, a temperature, an altitude: needsGivenValue) refused as missing;
// none for any other entry.
std::optional<QString> missingEntryRefusal(const QString& caption, const QString& text);

// The refusal of a weight entry before a computation: none given, else a
// thousands separator, else no number or one above the range, else a
// weight below the basic weight; none for any other entry.
std::optional<QString> weightRefusal(const QString& caption, const QString& text, double basicWeightLb,
                                     bool metric);

// The range a numeric input row other than a weight takes, by the kind its
// name gives: a temperature, an altitude or height, a slope, a wind
// component, an obstacle distance, an altimeter setting, a runway condition
// reading. A name of no kind known here still takes a number, within the
// widest range any of these boxes has, so that eleven nines or a keypad slip
// never reach a chart as a figure.
NumberRange inputRowRange(const QString& name);

// An entry of a numeric row that is no number (a comma read as a point, as
// the computation reads it), or a number beyond inputRowRange, refused with
// the typed-number message naming the row; an empty row of a temperature or
// an altitude refused as missing (missingEntryRefusal); none for any other
// empty row (a calm wind, a level runway), a number in range, a weight row
// (its own refusal, weightRefusal) or an option row.
std::optional<QString> inputRowRefusal(const QString& caption, const QString& text);

// A gross (takeoff) weight above the aircraft's maximum takeoff weight, or a
// landing weight above its maximum landing weight, computed all the same,
// with this warning; none for any other entry or when no maximum is known.
std::optional<QString> weightAboveMaximumWarning(const QString& caption, const QString& text, double maxTakeoffLb,
                                                 double maxLandingLb, bool metric);

}  // namespace xev
