#include "ui/recordtextvalidator.h"

#include <QLineEdit>

#include "datafiles/recordwriter.h"

namespace xev {

std::optional<QString> RecordTextValidator::refusal(const QString& text) const {
  if (text.contains(QLatin1Char('"')))
    return QStringLiteral("The pasted text holds a double quote, which this box cannot hold: use ' instead.");
  if (breaksRecord(text)) return ControlCharacterValidator().refusal(text);
  return std::nullopt;
}

void refuseRecordBreakingText(QLineEdit* box) { box->setValidator(new RecordTextValidator(box)); }

}  // namespace xev
