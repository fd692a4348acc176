// Scratch folders and files for the data-file tests: every test writes its
// .qtz files into a fresh temporary folder.
#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

#include "support/testfiles.h"

// Readable failure messages for texts.
#include "platform/qstring_print.h"

namespace dftest {

using testsupport::readBytes;
using testsupport::writeBytes;

// A temporary folder that lives as long as the test.
class ScratchDir {
 public:
  ScratchDir() { EXPECT_TRUE(dir_.isValid()); }
  QString path() const { return dir_.path(); }
  QString file(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }
  QString write(const QString& name, const QByteArray& bytes) const {
    writeBytes(file(name), bytes);
    return file(name);
  }

 private:
  QTemporaryDir dir_;
};

}  // namespace dftest
