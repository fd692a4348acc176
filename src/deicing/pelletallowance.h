// Allowance times for ice pellets (and snow pellets and hail, which take the
// same times): fixed in the program, given only for Type IV fluid applied
// undiluted, by intensity, by what the pellets are mixed with and by outside
// air temperature band (degrees Celsius). Everything else is refused.
#pragma once
#include <QString>

namespace xev {

struct PelletAllowance {
  bool authorized = false;
  QString time = QStringLiteral("0:00");  // hours and minutes; "0:00" when refused
  QString note;                           // the note line of the result page
};

// `intensityCode` "00".."03"; `mixedWith` 0 (nothing) .. 6 (moderate snow).
PelletAllowance pelletAllowance(const QString& fluidTypeCode, const QString& fluidMixCode,
                                const QString& intensityCode, int mixedWith, double oat);

// The notes of the result page. The allowance note's lines end with the
// blanks it has always had; they are part of the text.
QString allowanceNote();
// The same note once the clock runs, ending on the time of day up to which
// the fluid may be considered effective ("... effective up to: 16:05").
QString allowanceClockNote(const QString& effectiveUntil);
QString notAuthorizedNote();
QString precipitationMustEndNote();

}  // namespace xev
