// Scratch data folders for the weight-and-balance tests: a data-file layer
// whose data, aircraft and program folders are one temporary folder, and
// helpers that write .qtz records into it.
#pragma once
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

#include "datafiles/datafiles.h"
#include "weightbalance/stationtable.h"

namespace wbtest {

// One station slot's name, weight and arm, as the definition file gives them.
inline void setStation(xev::StationTable& t, int slot, const char* name, const char* weight, const char* arm) {
  t.StaName[std::size_t(slot)] = name;
  t.StaWgt[std::size_t(slot)] = weight;
  t.StaArm[std::size_t(slot)] = arm;
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  f.write(bytes);
}

inline QByteArray readBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One record line: the record prefix, then every field quoted.
inline QByteArray record(const QStringList& fields) {
  QByteArray line = "\"0x00000000\",\"0x0000\"";
  for (const QString& f : fields) line += ",\"" + f.toUtf8() + "\"";
  return line + "\r\n";
}

// `size` bytes of any value, for files damaged beyond recognition.
inline QByteArray randomBytes(QRandomGenerator& rng, qsizetype size) {
  QByteArray bytes(size, '\0');
  for (char& b : bytes) b = char(rng.bounded(256));
  return bytes;
}

inline QByteArray commented(const QByteArray& records) { return "\"# test data, not for flight\"\r\n" + records; }

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    files.folders.programFolder = dir.path();
    files.folders.DataFolder = dir.path();
    files.folders.ACFolder = dir.path();
  }
  QString path(const QString& name) const { return dir.path() + "/" + name; }
  void write(const QString& name, const QByteArray& bytes) { writeBytes(path(name), bytes); }

  QTemporaryDir dir;
  xev::DataFiles files;
};

}  // namespace wbtest
