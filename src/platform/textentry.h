// Text typed or pasted into a box that is stored as it stands: a control
// character (a NUL, a tab, a line break, an escape) has no place in it and
// would come back from the database cut short or broken.
#pragma once
#include <QString>
#include <QValidator>

class QLineEdit;

namespace xev {

// True when the text holds a control character (Unicode category Cc).
bool hasControlCharacter(const QString& text);

// Refuses a text with a control character; the box keeps what it had.
class ControlCharacterValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

// Installs a ControlCharacterValidator on the box (owned by the box).
void refuseControlCharacters(QLineEdit* box);

}  // namespace xev
