// Refuses, at entry, text that would break a record of a data file when the
// box is saved: a double quote or a line break (typed or pasted). The box
// keeps its previous text instead.
#pragma once
#include <QValidator>

class QLineEdit;

namespace xev {

class RecordTextValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

// Installs a RecordTextValidator on the box (owned by the box).
void refuseRecordBreakingText(QLineEdit* box);

}  // namespace xev
