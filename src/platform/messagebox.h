// The one seam through which the program shows message boxes and asks for a
// line of input. The program shows modal dialogs; tests install a recorder
// and assert the exact texts and titles.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace xev {

enum MsgButtons { kOkOnly = 0, kOkCancel = 1, kYesNo = 4 };
enum MsgResult { kResultOk = 1, kResultCancel = 2, kResultYes = 6, kResultNo = 7 };

class MessageSeam {
 public:
  virtual ~MessageSeam() = default;
  virtual int msgBox(const QString& text, MsgButtons buttons, const QString& title) = 0;
  // Returns the typed text, or an empty text when cancelled.
  virtual QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
  // A message from work the crew did not start (a background poll, a check
  // at start-up): shown without waiting for an answer, and never more than
  // one at a time, a newer text replacing the one shown.
  virtual void notice(const QString& text, const QString& title) = 0;
};

// Modal QMessageBox / QInputDialog, parented to the active window.
class DialogMessageSeam : public MessageSeam {
 public:
  int msgBox(const QString& text, MsgButtons buttons, const QString& title) override;
  QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
  void notice(const QString& text, const QString& title) override;
};

// Records every message; answers with queued replies (or OK / Yes / "" when none).
class RecordingMessageSeam : public MessageSeam {
 public:
  struct Shown {
    QString text;
    QString title;
    MsgButtons buttons;
  };
  int msgBox(const QString& text, MsgButtons buttons, const QString& title) override;
  QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
  void notice(const QString& text, const QString& title) override;

  std::vector<Shown> shown;
  std::vector<Shown> notices;    // notices, apart from the boxes the crew must answer
  QStringList prompts;
  QStringList inputTitles;       // title of each inputBox, in step with prompts
  QStringList inputDefaults;     // default text of each inputBox
  std::vector<int> replies;      // answers for msgBox, used front first
  QStringList inputReplies;      // answers for inputBox, used front first
  QStringList texts() const;
};

MessageSeam& messages();
void setMessages(MessageSeam* seam);  // nullptr restores the dialogs

// Shorthands with the runtime's defaults (OK only, no title).
int MsgBox(const QString& text, MsgButtons buttons = kOkOnly, const QString& title = {});
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});
void Notice(const QString& text, const QString& title = {});

}  // namespace xev
