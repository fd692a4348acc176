// A main window started on a temporary program folder and a temporary shared
// settings folder, with the clock, the message boxes and the printer list
// replaced, so that start-up runs its five-second splash at once and its
// messages can be asserted.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "app/form1.h"
#include "ui/programprinter.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "platform/twips.h"
#include "support/screenshot.h"
#include "support/testpaths.h"

#include "platform/qstring_print.h"

namespace xev::testing {

class StartupFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(program.isValid());
    ASSERT_TRUE(shared.isValid());
    setMessages(&messages);
    setClock(&clock);
    setPrinters(&printerList);
    setTwipsPerPixel(15, 15);
  }
  void TearDown() override {
    form.reset();
    setPrinters(nullptr);
    setClock(nullptr);
    setMessages(nullptr);
    setTwipsPerPixel(0, 0);
  }

  QString programFile(const QString& name) const { return program.path() + "/" + name; }
  QString sharedFile(const QString& name) const { return shared.path() + "/" + name; }

  static void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  static QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Copies a file of the demo data into the program folder.
  void copyDemo(const QString& name) { write(programFile(name), read(testpaths::demoDir() + "/" + name)); }
  // Every file of the demo data, its sub-folders (holdover tables, seat
  // pictures) kept: the program as the build places it for a demonstration.
  void copyWholeDemo() {
    const QDir demo(testpaths::demoDir());
    QDirIterator it(demo.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) copyDemo(demo.relativeFilePath(it.next()));
  }
  void copyAllDemo() {
    for (const char* name : {"CIinfo.qtz", "XEVPassword.qtz", "ACInfo.qtz"}) copyDemo(name);
  }

  // The window started on the whole demo, the active window as the crew's is.
  Form1& startOnWholeDemo() {
    copyWholeDemo();
    start();
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    return *form;
  }

  // A new window on the folders; start-up runs it.
  Form1& start() {
    form = std::make_unique<Form1>(program.path(), shared.path());
    form->endProgram = [this] { ++programEnds; };
    if (isOnline) form->isOnline = isOnline;
    form->Form_Load();
    return *form;
  }

  QTemporaryDir program, shared;
  RecordingMessageSeam messages;
  ManualClock clock;
  FixedPrinterSystem printerList{{"Office Laser", "Ops Printer"}, "Office Laser"};
  std::unique_ptr<Form1> form;
  // How the window started by start() sees the network, set before its
  // start-up as the program sets it; unset: the window's own (offline).
  std::function<bool()> isOnline;
  int programEnds = 0;
};

// One settings-password file: records 1 to 6 with the given values.
inline QByteArray passwordFile(const QStringList& values) {
  QByteArray out = "\"# test data, not for flight\"\r\n";
  for (int i = 0; i < values.size(); ++i)
    out += QString("\"0x00000000\",\"0x0000\",%1,\"%2\"\r\n").arg(i + 1).arg(values[i]).toLatin1();
  return out;
}

}  // namespace xev::testing
