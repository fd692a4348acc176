/*
 * Sorts questionnaire lines by the first letter of their type code, chooses a tick or radio line's
 * answer-cell picture and its bitmap name, and range-checks table slots with the subscript error.
 * clearForBuild wipes answers and settings but keeps code and item text for the next build.
 */
#include "risk/risklines.h"

#include "platform/vberror.h"

namespace xev {

RiskLineKind riskLineKind(const QString& code) {
  // An empty code has no first letter, so it is caught before at(0).
  if (code.isEmpty()) return RiskLineKind::Other;
  switch (code.at(0).unicode()) {
    case 'G': return RiskLineKind::Heading;
    case 'Q': return RiskLineKind::Question;
    case 'T': return RiskLineKind::Value;
    case 'R': return RiskLineKind::Radio;
    case 'C': return RiskLineKind::Computed;
    default: return RiskLineKind::Other;
  }
}

AnswerPicture answerPicture(const RiskLine& line) {
  // An answer whose leading number cannot be held counts as ticked: it is
  // not empty and not 0.
  double v = 1;
  resumeNext([&] { v = Val(line.FRATAnswer); });
  const bool ticked = v != 0;
  // Without a radio marker the line is a checkbox; e.g. marker "1" with answer "0" gives UnRadio.
  if (line.FRATRadio.isEmpty()) return ticked ? AnswerPicture::Checked : AnswerPicture::UnChecked;
  return ticked ? AnswerPicture::Radio : AnswerPicture::UnRadio;
}

QString answerPictureFile(AnswerPicture p) {
  switch (p) {
    case AnswerPicture::Checked: return QStringLiteral("Checked.bmp");
    case AnswerPicture::UnChecked: return QStringLiteral("UnChecked.bmp");
    case AnswerPicture::Radio: return QStringLiteral("Radio.bmp");
    case AnswerPicture::UnRadio: return QStringLiteral("UnRadio.bmp");
    case AnswerPicture::None: break;
  }
  // None yields an empty name.
  return {};
}

RiskLine& RiskLineTable::operator[](int n) {
  // Slot 0 passes the check; 61 throws.
  if (n < 0 || n >= kRiskLineSlots) throw VbError(kErrSubscript, QStringLiteral("Subscript out of range"));
  return lines_[std::size_t(n)];
}

const RiskLine& RiskLineTable::operator[](int n) const {
  if (n < 0 || n >= kRiskLineSlots) throw VbError(kErrSubscript, QStringLiteral("Subscript out of range"));
  return lines_[std::size_t(n)];
}

void RiskLineTable::clearForBuild() {
  for (RiskLine& l : lines_) {
    // Copied first, since the reset below clears them.
    const QString code = l.FRATCode, text = l.FRATText;
    l = RiskLine{};
    l.FRATCode = code;
    l.FRATText = text;
  }
}

}  // namespace xev
