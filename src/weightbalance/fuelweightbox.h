// Weight boxes of the fuel pages refuse a thousands separator at entry: the
// leading-number reading would take "16,500" for 16 pounds. The refused key
// or paste leaves the box as it was and the page shows why.
#pragma once
#include <QString>
#include <QValidator>
#include <functional>

class QLineEdit;
class QComboBox;

namespace xev {

class WeightBoxValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

// Installs the validator; `refused` runs whenever an entry is refused.
void refuseThousandsSeparator(QLineEdit* box, const std::function<void()>& refused);
void refuseThousandsSeparator(QComboBox* box, const std::function<void()>& refused);

QString thousandsSeparatorMessage();

}  // namespace xev
