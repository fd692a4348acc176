// Fuel-flow and fuel moment files for the fuel tests, written into a
// temporary aircraft folder, and a data-file layer that reads from it with
// the aircraft type "TJ1".
#pragma once
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "datafiles/datafiles.h"
#include "weightbalance/fuelflow.h"

#include "platform/qstring_print.h"

namespace xev::testing {

inline const QString kTestType = QStringLiteral("TJ1");

struct FlowPoint {
  double isa;
  double weight;
  double flow;
};

inline QString flowRecord(const FlowPoint& p) {
  return QStringLiteral("\"0x00000000\",\"0x0000\",1,%1,%2,%3,\"\",\"\"").arg(p.isa).arg(p.weight).arg(p.flow);
}

// A record of a fuel moment table: weight and moment / 100.
inline QString momentRecord(int weight, double moment) {
  return QStringLiteral("\"0x00000000\",\"0x0000\",%1,%2").arg(weight).arg(moment);
}

inline QString indexRecord(const QString& name, const QString& code) {
  return QStringLiteral("\"0x00000000\",\"0x0000\",1,0,0,0,\"%1\",\"%2\"").arg(name, code);
}

inline QStringList flowRecords(const std::vector<FlowPoint>& points) {
  QStringList records;
  for (const FlowPoint& p : points) records << flowRecord(p);
  return records;
}

// A file of a leading comment item and the given record lines.
inline void writeFuelFile(const QString& folder, const QString& name, const QStringList& records) {
  QFile f(QDir(folder).filePath(name));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  QByteArray text = "\"# test data, not for flight\"\n";
  for (const QString& r : records) text += r.toUtf8() + "\n";
  f.write(text);
}

inline std::vector<FuelFlowRecord> flowTable(const std::vector<FlowPoint>& points) {
  std::vector<FuelFlowRecord> out;
  for (const FlowPoint& p : points) out.push_back({Single(p.isa), Single(p.weight), Single(p.flow), {}, {}});
  return out;
}

// The table of the lookups' worked cases: 30000, 32000 and 34000 lb at ISA 0
// with flows 1500, 1600 and 1700 lb/h.
inline std::vector<FlowPoint> workedTable() {
  return {{0, 30000, 1500}, {0, 32000, 1600}, {0, 34000, 1700}};
}

class FuelFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    files.folders.programFolder = dir.path();
    files.folders.DataFolder = dir.path();
    files.folders.ACFolder = dir.path();
    files.currentAircraftType = [] { return kTestType; };
  }
  void write(const QString& name, const QStringList& records) { writeFuelFile(dir.path(), name, records); }
  QTemporaryDir dir;
  DataFiles files;
};

}  // namespace xev::testing
