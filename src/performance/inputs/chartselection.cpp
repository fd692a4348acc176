// Chart selection: captions, option stepping, the directory scan, the ticks,
// the reset of the chart state and the runway values.
#include "performance/inputs/chartselection.h"

#include <QDir>

#include "performance/engine/resultrows.h"
#include "performance/inputs/entrynumbers.h"
#include "platform/vberror.h"
#include "platform/vbtext.h"

namespace xev {

namespace {
constexpr int kFlapUp = 0;
constexpr int kFlapDown = 100;  // the landing-gear style "down" setting of some charts
constexpr int kInFlight = 1;
constexpr int kLastListedSlot = 20;  // clearcharts empties positions 0..20
constexpr int kClearedStepInputs = 10;  // and the step inputs 0..9
}  // namespace

QString segmentCaption(int segment) {
  switch (segment) {
    case 1: return QStringLiteral("InFlight");
    case 2: return QStringLiteral("Landing");
    default: return QStringLiteral("Takeoff");
  }
}

int segmentAfter(const QString& caption, int segment) {
  if (caption == QLatin1String("Takeoff")) return 1;
  if (caption == QLatin1String("InFlight")) return 2;
  if (caption == QLatin1String("Landing")) return 0;
  return segment;
}

QString flapKeyCaption(const QString& flapText) {
  const double v = entryNumber(flapText, false).value_or(kFlapUp);
  if (v == kFlapUp) return QStringLiteral("Flaps Up");
  if (v == kFlapDown) return QStringLiteral("Flaps Down");
  return QStringLiteral("Flaps ") + flapText;
}

QString flapKeyCaption(int segment, const QString& flapText) {
  if (segment == kInFlight) return QStringLiteral("Flaps Up");
  return flapKeyCaption(flapText);
}

OptionChoice optionOrFirst(const StationSlotText& slotText, int index) {
  auto captionOf = [&](int option) {
    const int slot = kFirstOptionCaptionSlot + option;
    if (option < 0 || slot > kLastStationSlot) return QString();
    return slotText(slot);
  };
  const QString own = captionOf(index);
  if (!own.isEmpty()) return {own, index};
  return {captionOf(0), 0};
}

int iceIndexAfter(int IceIndex) {
  const int next = IceIndex + 1;
  return kFirstOptionCaptionSlot + next > kLastStationSlot || next < 0 ? 0 : next;
}

int runwayConditionAfter(int RwyCondIndex) {
  const int next = RwyCondIndex + 1;
  return next >= kRunwayConditionCount || next < 0 ? 0 : next;
}

int flapIndexAfter(const std::array<QString, kFlapListSize>& FlapList, int FlapIndex) {
  const int next = FlapIndex + 1;
  if (next < 0 || next >= kFlapListSize) return 0;
  return FlapList[std::size_t(next)].isEmpty() ? 0 : next;
}

QString defaultFlapText(const QString& ACFlap) {
  const std::optional<double> v = entryNumber(ACFlap, false);
  if (!v) return QString();
  QString text;
  if (resumeNext([&] { text = Format(*v, u"#0"); }) != 0) return QString();
  return text;
}

std::vector<QString> selectCharts(const std::vector<ChartDirRecord>& records, const SelectionChoice& choice,
                                  std::array<QString, kFlapListSize>& FlapList) {
  std::vector<QString> titles;
  const bool flapChosen = choice.flapIndex >= 0 && choice.flapIndex < kFlapListSize;
  for (const ChartDirRecord& rec : records) {
    if (rec.DirACId != choice.acType || rec.DirSegment != choice.segment) continue;
    // The flap list: first appearance, six settings at most.
    const QString flap = Format(rec.DirFlap, u"#0");
    for (int s = 0; s < kFlapsOffered; ++s) {
      QString& slot = FlapList[std::size_t(s)];
      if (slot == flap || slot.isEmpty()) {
        slot = flap;
        break;
      }
    }
    // The chart list, read after the flap list so that a first record can
    // offer the setting it is listed under.
    if (!flapChosen) continue;
    const QString& chosen = FlapList[std::size_t(choice.flapIndex)];
    if (chosen.isEmpty() || entryNumber(chosen, false) != double(rec.DirFlap)) continue;
    if (rec.DirIce != choice.iceIndex || rec.DirRwyCond != choice.rwyCondIndex) continue;
    if (int(titles.size()) < kLastChartPosition) titles.push_back(rec.DirChartName);
  }
  return titles;
}

UnmatchedChoice unmatchedChoice(const std::vector<ChartDirRecord>& records, const SelectionChoice& choice,
                                const QString& flapText) {
  bool segment = false, flap = false, ice = false;
  for (const ChartDirRecord& rec : records) {
    if (rec.DirACId != choice.acType || rec.DirSegment != choice.segment) continue;
    segment = true;
    if (flapText.isEmpty() || entryNumber(flapText, false) != double(rec.DirFlap)) continue;
    flap = true;
    if (rec.DirIce != choice.iceIndex) continue;
    ice = true;
    if (rec.DirRwyCond == choice.rwyCondIndex) return UnmatchedChoice::None;
  }
  if (!segment) return UnmatchedChoice::Segment;
  if (!flap) return UnmatchedChoice::Flap;
  return ice ? UnmatchedChoice::RunwayCondition : UnmatchedChoice::Ice;
}

namespace {

// A choice as a message names it: what was chosen ("a wet runway", "flaps
// 20") and which key chooses another ("runway condition").
struct NamedChoice {
  QString what, other;
};

NamedChoice namedChoice(UnmatchedChoice unmatched, const ChoiceCaptions& captions) {
  // A condition captioned as a runway ("Wet Runway") reads as one; any
  // other caption is quoted as the key shows it.
  auto runway = [](const QString& caption) {
    return caption.endsWith(QLatin1String(" Runway"), Qt::CaseInsensitive)
               ? QStringLiteral("a ") + caption.toLower()
               : QStringLiteral("the runway condition \"") + caption + QLatin1Char('"');
  };
  NamedChoice n;
  // A choice without a caption is named by its key's place.
  auto named = [&](const QString& caption, const QString& spelled) {
    return caption.isEmpty() ? QStringLiteral("this ") + n.other : spelled;
  };
  switch (unmatched) {
    case UnmatchedChoice::None:
      // Every choice has a chart of the kind asked, yet none is listed:
      // more than the list holds are, and the list is full of others.
      n.what = QStringLiteral("these choices");
      n.other = QStringLiteral("flap setting, ice option or runway condition");
      break;
    case UnmatchedChoice::Segment:
      n.what = QStringLiteral("the ") + captions.segment + QStringLiteral(" segment");
      n.other = QStringLiteral("segment");
      break;
    case UnmatchedChoice::Flap:
      n.other = QStringLiteral("flap setting");
      n.what = named(captions.flap, captions.flap.toLower());
      break;
    case UnmatchedChoice::Ice:
      n.other = QStringLiteral("ice option");
      n.what = named(captions.ice, captions.ice.toLower());
      break;
    case UnmatchedChoice::RunwayCondition:
      n.other = QStringLiteral("runway condition");
      n.what = named(captions.runwayCondition, runway(captions.runwayCondition));
      break;
  }
  return n;
}

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// Why a chart of this use gives no result, as a message says it.
QString whyNotComputed(ChartUse use, const QString& title, const QString& acType) {
  switch (use) {
    case ChartUse::Tabulated: return quoted(title) + QStringLiteral(" is tabulated data, not computed");
    case ChartUse::PathWithoutGradient:
      return QStringLiteral("the takeoff path is computed only for a required gradient");
    case ChartUse::NoRowList: return quoted(title) + QStringLiteral(" lists no results for the ") + acType;
    case ChartUse::Untitled: return QStringLiteral("a chart has no title");
    case ChartUse::Computed: break;
  }
  return {};
}

}  // namespace

QString noChartMessage(UnmatchedChoice unmatched, const ChoiceCaptions& captions, const QString& aircraftName) {
  if (unmatched == UnmatchedChoice::None) return {};
  const NamedChoice n = namedChoice(unmatched, captions);
  return QStringLiteral("No chart for ") + n.what + QStringLiteral(" for ") + aircraftName +
         QStringLiteral(": choose another ") + n.other + QLatin1Char('.');
}

ChartUse chartUse(const QString& title, const QString& acType, RequiredClimb climb) {
  if (title.isEmpty()) return ChartUse::Untitled;
  if (title == tabularDataTitle()) return ChartUse::Tabulated;
  // Ticked with a gradient and a height that are not 0; computed only for
  // a gradient above 0.
  if (title == takeoffPathTitle())
    return climb.ReqGradient > 0 && climb.DPTop != 0 ? ChartUse::Computed : ChartUse::PathWithoutGradient;
  if (isPageKind(title) && !fixedRowList(title, acType)) return ChartUse::NoRowList;
  return ChartUse::Computed;
}

QString noRowsMessage(const std::vector<ChartDirRecord>& records, const std::vector<QString>& listed,
                      const SelectionAsked& asked) {
  const SelectionChoice& choice = asked.choice;
  if (listed.empty())
    return noChartMessage(unmatchedChoice(records, choice, asked.flapText), asked.captions, asked.aircraftName);
  QStringList reasons;
  bool wantsGradient = false;
  for (const QString& title : listed) {
    const ChartUse use = chartUse(title, choice.acType, asked.climb);
    if (use == ChartUse::Computed) return {};
    wantsGradient = wantsGradient || use == ChartUse::PathWithoutGradient;
    const QString why = whyNotComputed(use, title, choice.acType);
    if (!reasons.contains(why)) reasons << why;
  }
  // The choice named is the one that leaves no chart to compute, as for a
  // choice that lists none.
  std::vector<ChartDirRecord> computed;
  for (const ChartDirRecord& rec : records)
    if (chartUse(rec.DirChartName, choice.acType, asked.climb) == ChartUse::Computed) computed.push_back(rec);
  const NamedChoice n = namedChoice(unmatchedChoice(computed, choice, asked.flapText), asked.captions);
  const QString remedy = wantsGradient ? QStringLiteral("enter a required gradient on the departure page, or choose another ")
                                       : QStringLiteral("choose another ");
  return QStringLiteral("No chart to compute for ") + n.what + QStringLiteral(" for ") + asked.aircraftName +
         QStringLiteral(" (") + reasons.join(QStringLiteral("; ")) + QStringLiteral("): ") + remedy + n.other +
         QLatin1Char('.');
}

QString damagedDirectoryNextMessage(const QString& aircraftName) {
  return QStringLiteral("No chart for ") + aircraftName +
         QStringLiteral(": its chart directory is damaged; select another aircraft.");
}

QString missingDirectoryMessage(const QString& aircraftName, const QStringList& fileNames, const QString& folder) {
  QStringList names;
  for (const QString& name : fileNames) names << quoted(name);
  return QStringLiteral("No chart for ") + aircraftName + QStringLiteral(": its chart directory ") +
         names.join(QStringLiteral(" or ")) + QStringLiteral(" is not in ") + QDir::toNativeSeparators(folder) +
         QStringLiteral("; select another aircraft.");
}

std::array<int, kChartPositions> chartTicks(const std::array<QString, kChartPositions>& ChartTitle,
                                            Single ReqGradient, int DPTop) {
  std::array<int, kChartPositions> tick{};
  for (int i = kFirstChartPosition; i <= kLastChartPosition; ++i) {
    const QString& c = ChartTitle[std::size_t(i)];
    if (c == tabularDataTitle()) continue;
    if (c == takeoffPathTitle() && (ReqGradient == 0 || DPTop == 0)) continue;
    tick[std::size_t(i)] = 1;
    // A takeoff-path chart replaces the plain takeoff-data chart listed just
    // before it; a negative gradient or height does not.
    if (c == takeoffPathTitle() && ChartTitle[std::size_t(i - 1)] == takeoffDataTitle() && ReqGradient > 0 &&
        DPTop > 0)
      tick[std::size_t(i - 1)] = 0;
  }
  return tick;
}

void clearcharts(PerfState& perf) {
  for (int i = 0; i <= kLastListedSlot; ++i) {
    const auto s = std::size_t(i);
    perf.config.ChartTitle[s].clear();
    perf.config.ChartTick[s] = 0;
    perf.params.ParamName[s].clear();
    perf.params.CondValue[s].clear();
    perf.params.ParamValue[s] = 0;
    perf.rows.SlotText[s].clear();
    perf.rows.RowName[s].clear();
    perf.rows.MajorName[s].clear();
    perf.rows.MinorName[s].clear();
  }
  // The row names are gone, so no row is left to compute.
  perf.rows.RowCount = 0;
  perf.chart.MajorLabel0.clear();
  perf.chart.MinorLabel0.clear();
  for (int k = 0; k < kClearedStepInputs; ++k) perf.chart.StepInput[std::size_t(k)] = 0;
  perf.env.LevelOffHgt = 0;
}

std::optional<int> runwayLengthFeet(const QString& RLengthText, int MetricUnits) {
  const std::optional<int> typed = entryWholeNumber(RLengthText);
  if (!typed || MetricUnits != 1) return typed;
  return metresToFeet(*typed);
}

std::optional<Single> requiredGradient(const QString& RequiredGradientText, bool bankNeeded) {
  const std::optional<Single> g = entrySingle(RequiredGradientText, true);
  if (!g) return std::nullopt;
  return Sng(*g + (bankNeeded ? 1 : 0));
}

}  // namespace xev
