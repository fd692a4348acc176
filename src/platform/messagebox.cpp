#include "platform/messagebox.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

namespace xev {

int DialogMessageSeam::msgBox(const QString& text, MsgButtons buttons, const QString& title) {
  QMessageBox box(QApplication::activeWindow());
  // Messages can carry text from files and the database: never read as markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
  switch (buttons) {
    case kOkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case kYesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    default:
      box.setStandardButtons(QMessageBox::Ok);
  }
  switch (box.exec()) {
    case QMessageBox::Cancel: return kResultCancel;
    case QMessageBox::Yes: return kResultYes;
    case QMessageBox::No: return kResultNo;
    default: return kResultOk;
  }
}

QString DialogMessageSeam::inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) {
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setLabelText(prompt);
  dialog.setTextValue(defaultText);
  for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

void DialogMessageSeam::notice(const QString& text, const QString& title) {
  // One box, reused: a notice that comes again while it shows does not add
  // a second one.
  static QPointer<QMessageBox> box;
  if (!box) {
    box = new QMessageBox(QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->setTextFormat(Qt::PlainText);
    box->setStandardButtons(QMessageBox::Ok);
  }
  box->setText(text);
  box->setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
  box->show();
  box->raise();
}

int RecordingMessageSeam::msgBox(const QString& text, MsgButtons buttons, const QString& title) {
  shown.push_back({text, title, buttons});
  if (!replies.empty()) {
    int r = replies.front();
    replies.erase(replies.begin());
    return r;
  }
  return buttons == kYesNo ? kResultYes : kResultOk;
}

QString RecordingMessageSeam::inputBox(const QString& prompt, const QString& title,
                                       const QString& defaultText) {
  prompts << prompt;
  inputTitles << title;
  inputDefaults << defaultText;
  return inputReplies.isEmpty() ? QString() : inputReplies.takeFirst();
}

void RecordingMessageSeam::notice(const QString& text, const QString& title) {
  notices.push_back({text, title, kOkOnly});
}

QStringList RecordingMessageSeam::texts() const {
  QStringList out;
  for (const auto& s : shown) out << s.text;
  return out;
}

namespace {
MessageSeam* g_seam = nullptr;
}

MessageSeam& messages() {
  static DialogMessageSeam dialogs;
  return g_seam ? *g_seam : dialogs;
}

void setMessages(MessageSeam* seam) { g_seam = seam; }

int MsgBox(const QString& text, MsgButtons buttons, const QString& title) {
  return messages().msgBox(text, buttons, title);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  return messages().inputBox(prompt, title, defaultText);
}

void Notice(const QString& text, const QString& title) { messages().notice(text, title); }

}  // namespace xev
