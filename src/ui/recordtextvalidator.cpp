#include "ui/recordtextvalidator.h"

#include <QLineEdit>

#include "datafiles/recordwriter.h"

namespace xev {

QValidator::State RecordTextValidator::validate(QString& input, int&) const {
  return breaksRecord(input) ? Invalid : Acceptable;
}

void refuseRecordBreakingText(QLineEdit* box) { box->setValidator(new RecordTextValidator(box)); }

}  // namespace xev
