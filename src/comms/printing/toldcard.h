// The takeoff/landing card: aircraft, airport, runway and every result row
// in the left column, the conditions the results were computed for in the
// right one, both from the top of the sheet, and a folding instruction at
// its foot so that the sheet folds into a quarter-page card.
#pragma once
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "comms/resultdocument.h"
#include "platform/vbtext.h"

namespace xev {

class PrinterSurface;

struct ToldCard {
  // Left column.
  QString aircraftName;
  QString airport;
  QString runwayId;      // the picked runway
  QString runwayNumber;  // the runway number typed on the weather page
  std::vector<ResultGridLine> results;  // the results grid, empty rows kept
  // Right column.
  QString aircraftType;
  QDate today;
  QString runwayCondition;
  bool hasGrossWeightSlot = false;  // the charts take the gross weight as an input
  QString grossWeightEntry;         // that input's text (kilograms when metric)
  // Without a gross-weight input: the landing weight, as its input showed
  // it (kilograms when metric), else in pounds.
  QString landingWeightEntry;
  Single landingWgt = 0;            // lb
  QString flap;
  // The conditions the figures were computed for, each in the unit its
  // line names; none prints no figure (a row that held none).
  std::optional<double> pressAlt;        // ft
  std::optional<double> fieldElevation;  // ft, or m when elevationInMetres
  bool elevationInMetres = false;
  std::optional<double> headwind;        // kt, negative for a tailwind
  std::optional<double> temperature;     // deg C, or deg F when not celsius
  bool celsius = true;                   // the scale the temperature's figure is in
  // Metric units were on: the weight boxes held kilograms, and the card
  // prints them so, with their unit.
  bool metric = false;
  QString runwayLength;  // as it was given
  bool runwayLengthInMetres = false;
  QString runwaySlope;   // percent
  QString iceCaption;      // the icing key, "Ice Off" ...
  QString antiIceCaption;  // the chosen anti-ice option
};

inline const QString kFoldInstruction =
    QStringLiteral("Fold bottom half behind top half, then fold right side behind left.");

// The runway line: the picked runway, else the typed runway number, else "NA".
QString cardRunwayText(const QString& runwayId, const QString& runwayNumber);
// The anti-ice line: "Off" when the icing key ends in "off" (any case), else
// the anti-ice option's caption, else "On".
QString cardAntiIceText(const QString& iceCaption, const QString& antiIceCaption);

// The gross-weight line: the input's weight, or the landing weight, each
// with the unit the screen showed it in.
QString cardGrossWeightText(const ToldCard& c);

// Prints the card as one job and ends it; the surface's font is as it was
// afterwards. Every figure carries its unit, the one the screen showed it
// in. False when the printer did not take the job.
bool printToldCard(PrinterSurface& p, const ToldCard& card);

}  // namespace xev
