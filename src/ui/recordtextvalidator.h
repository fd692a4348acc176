// Refuses, at entry, text that would break a record of a data file when the
// box is saved: a double quote or a line break (typed or pasted). The box
// keeps its previous text instead, and a paste refused so is told.
#pragma once
#include <QValidator>

#include "platform/textentry.h"

class QLineEdit;

namespace xev {

class RecordTextValidator : public RefusingValidator {
 public:
  using RefusingValidator::RefusingValidator;
  std::optional<QString> refusal(const QString& text) const override;
};

// Installs a RecordTextValidator on the box (owned by the box).
void refuseRecordBreakingText(QLineEdit* box);

}  // namespace xev
