// Text typed or pasted into a box that is stored as it stands: a control
// character (a NUL, a tab, a line break, an escape) has no place in it and
// would come back from the database cut short or broken.
#pragma once
#include <QObject>
#include <QString>
#include <QValidator>
#include <functional>
#include <optional>

class QLineEdit;

namespace xev {

// True when the text holds a control character (Unicode category Cc).
bool hasControlCharacter(const QString& text);

// A control character by the name a crew knows it by: "a line break", "a
// tab", "a control character (code 27)".
QString controlCharacterWords(QChar c);

// A validator that can say why it refuses a text, so that a paste it
// refuses is told to the crew (tellWhenPasteIsCutOrRefused). The text it
// refused last, and why, stay until they are told.
class RefusingValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
  // Why the box cannot hold `text`, in a sentence ("The pasted text holds
  // a line break, which this box cannot hold: paste it as one line."); none
  // when it can.
  virtual std::optional<QString> refusal(const QString& text) const = 0;

  QString lastRefusedText() const { return refusedText_; }
  QString lastRefusal() const { return refusedWhy_; }
  void forgetRefusal() const {
    refusedText_.clear();
    refusedWhy_.clear();
  }

 private:
  mutable QString refusedText_;
  mutable QString refusedWhy_;
};

// Refuses a text with a control character; the box keeps what it had.
class ControlCharacterValidator : public RefusingValidator {
 public:
  using RefusingValidator::RefusingValidator;
  std::optional<QString> refusal(const QString& text) const override;
};

// Tells the crew, once the box has settled, when a paste was refused whole
// by the box's RefusingValidator or cut to the box's greatest length: a
// text box must never drop or shorten a paste without a word. A key typed
// and refused alone stays silent, as a key the box does not take. Owned by
// the box.
void tellWhenPasteIsCutOrRefused(QLineEdit* box);

// Installs a ControlCharacterValidator on the box (owned by the box).
void refuseControlCharacters(QLineEdit* box);

// A box whose text is used at every keystroke (a tank load, a passenger's
// own weight). A text the box cannot take is refused and the box goes back
// to what it held; the entry then stays refused while the crew types on
// behind it, so that "1e400" never becomes 1400 and "1,5" never 15. The crew
// ends a refused entry by taking characters out (Backspace, Delete, typing
// over a selection), after which the text is judged on its own; the page
// ends it by writing the box itself. Every change counts, typed, pasted or
// from the on-screen keypad. Owned by the box.
class KeystrokeEntry : public QObject {
 public:
  // The refusal of a text, naming the box; none when the box takes it.
  using Check = std::function<std::optional<QString>(const QString&)>;
  KeystrokeEntry(QLineEdit* box, Check check);

  std::function<void(const QString&)> taken;    // a text the box takes
  std::function<void(const QString&)> refused;  // the refusal that holds

  // The page's own text: kept as it stands, and any refused entry ends.
  void write(const QString& text);
  bool isRefused() const { return refusal_.has_value(); }
  const std::optional<QString>& refusal() const { return refusal_; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void changed(const QString& text);
  void putBack();

  QLineEdit* box_;
  Check check_;
  QString held_;                     // the text the box last took
  std::optional<QString> refusal_;   // set while the entry stays refused
  bool writing_ = false;
};

// True when `after` is `before` with characters added and none taken out.
bool onlyAddsTo(const QString& before, const QString& after);

}  // namespace xev
