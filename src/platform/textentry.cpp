#include "platform/textentry.h"

#include <QKeyEvent>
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

bool onlyAddsTo(const QString& before, const QString& after) {
  if (after.size() <= before.size()) return false;
  qsizetype head = 0;
  while (head < before.size() && before[head] == after[head]) ++head;
  qsizetype tail = 0;
  while (tail < before.size() - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
  return head + tail == before.size();
}

KeystrokeEntry::KeystrokeEntry(QLineEdit* box, Check check)
    : QObject(box), box_(box), check_(std::move(check)), held_(box->text()) {
  QObject::connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { changed(text); });
  box->installEventFilter(this);
}

void KeystrokeEntry::write(const QString& text) {
  refusal_.reset();
  held_ = text;
  writing_ = true;
  box_->setText(text);
  writing_ = false;
}

void KeystrokeEntry::putBack() {
  writing_ = true;
  box_->setText(held_);
  writing_ = false;
}

void KeystrokeEntry::changed(const QString& text) {
  if (writing_) return;
  // Keys typed on behind a refused one are part of the same refused entry.
  if (refusal_ && onlyAddsTo(held_, text)) {
    putBack();
    if (refused) refused(*refusal_);
    return;
  }
  if (std::optional<QString> why = check_ ? check_(text) : std::nullopt) {
    refusal_ = std::move(why);
    putBack();
    if (refused) refused(*refusal_);
    return;
  }
  refusal_.reset();
  held_ = text;
  if (taken) taken(text);
}

bool KeystrokeEntry::eventFilter(QObject* watched, QEvent* event) {
  // Backspace or Delete in an empty box whose entry was refused: nothing is
  // left to take out, and the crew starts again.
  if (watched == box_ && event->type() == QEvent::KeyPress && refusal_ && box_->text().isEmpty()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
      refusal_.reset();
      held_.clear();
      if (taken) taken(held_);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace xev
