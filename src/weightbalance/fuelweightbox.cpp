#include "weightbalance/fuelweightbox.h"

#include <QComboBox>
#include <QLineEdit>

namespace xev {

QValidator::State WeightBoxValidator::validate(QString& input, int&) const {
  return input.contains(QLatin1Char(',')) ? Invalid : Acceptable;
}

void refuseThousandsSeparator(QLineEdit* box, const std::function<void()>& refused) {
  if (!box) return;
  box->setValidator(new WeightBoxValidator(box));
  QObject::connect(box, &QLineEdit::inputRejected, box, [refused] {
    if (refused) refused();
  });
}

void refuseThousandsSeparator(QComboBox* box, const std::function<void()>& refused) {
  if (box && box->lineEdit()) refuseThousandsSeparator(box->lineEdit(), refused);
}

QString thousandsSeparatorMessage() {
  return QStringLiteral("Type weights without a thousands separator: 16500, not 16,500");
}

}  // namespace xev
