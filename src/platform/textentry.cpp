#include "platform/textentry.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>
#include <algorithm>

#include "platform/messagebox.h"

namespace xev {

bool hasControlCharacter(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString controlCharacterWords(QChar c) {
  switch (c.unicode()) {
    case '\n':
    case '\r': return QStringLiteral("a line break");
    case '\t': return QStringLiteral("a tab");
    default: return QStringLiteral("a control character (code %1)").arg(c.unicode());
  }
}

QValidator::State RefusingValidator::validate(QString& input, int&) const {
  const std::optional<QString> why = refusal(input);
  if (!why) return Acceptable;
  refusedText_ = input;
  refusedWhy_ = *why;
  return Invalid;
}

std::optional<QString> ControlCharacterValidator::refusal(const QString& text) const {
  for (QChar c : text)
    if (c.category() == QChar::Other_Control)
      return QStringLiteral("The pasted text holds %1, which this box cannot hold%2")
          .arg(controlCharacterWords(c), c == QLatin1Char('\n') || c == QLatin1Char('\r')
                                            ? QStringLiteral(": paste it as one line.")
                                            : QStringLiteral("."));
  return std::nullopt;
}

namespace {

// Watches one box for pastes it refuses or cuts, and tells each once.
class PasteNotice : public QObject {
 public:
  explicit PasteNotice(QLineEdit* box) : QObject(box), box_(box), held_(box->text()) {
    QObject::connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { held_ = text; });
    QObject::connect(box, &QLineEdit::inputRejected, this, [this] { rejected(); });
  }

 private:
  void rejected() {
    // One paste can be rejected twice (cut, then refused): one message,
    // once the box has settled.
    if (pending_) return;
    pending_ = true;
    before_ = held_;
    QTimer::singleShot(0, this, [this] { tell(); });
  }
  void tell() {
    pending_ = false;
    const auto* check = dynamic_cast<const RefusingValidator*>(box_->validator());
    QString message;
    if (check && !check->lastRefusal().isEmpty()) {
      // More than one character at once is a paste; a key typed alone and
      // refused is not worth a message box.
      if (check->lastRefusedText().size() > before_.size() + 1)
        message = check->lastRefusal() + QStringLiteral("\nThe box keeps what it held.");
      check->forgetRefusal();
    } else {
      const QString now = box_->text();
      const int most = box_->maxLength();
      if (now.size() == most && now.size() > before_.size())
        message = QStringLiteral("The pasted text is longer than the %1 characters this box holds: only its first "
                                 "%2 characters were taken.")
                      .arg(QLocale(QLocale::English).toString(most))
                      .arg(QLocale(QLocale::English).toString(now.size() - before_.size()));
    }
    if (!message.isEmpty()) MsgBox(message, kOkOnly);
  }

  QLineEdit* box_;
  QString held_;    // the box's text as it last changed
  QString before_;  // its text when the paste was rejected
  bool pending_ = false;
};

}  // namespace

void tellWhenPasteIsCutOrRefused(QLineEdit* box) { new PasteNotice(box); }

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
