#include "platform/textentry.h"

#include <QLineEdit>
#include <algorithm>

namespace xev {

bool hasControlCharacter(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

QValidator::State ControlCharacterValidator::validate(QString& input, int&) const {
  return hasControlCharacter(input) ? Invalid : Acceptable;
}

void refuseControlCharacters(QLineEdit* box) { box->setValidator(new ControlCharacterValidator(box)); }

}  // namespace xev
