// Risk data files for the tests: a questionnaire, range and approval tables
// and leg files written into a temporary data folder, record by record.
#pragma once
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "datafiles/datafiles.h"

namespace xev::testing {

// One questionnaire record: line, type code, item text, yes- and no-points
// (as written in the file), radio marker, typed flag, formula, help.
struct DefLine {
  QString number = {};
  QString code = {};
  QString text = {};
  QString yes = "0";
  QString no = "0";
  QString radio = {};
  QString typed = {};
  QString formula = {};
  QString help = {};
};

inline QString quoted(const QString& s) { return "\"" + s + "\""; }

inline QString recordLine(const DefLine& l) {
  return QStringList{"\"0x00000000\"", "\"0x0000\"", l.number, quoted(l.code), quoted(l.text), l.yes, l.no,
                     quoted(l.radio), quoted(l.typed), quoted(l.formula), quoted(l.help), "\"\"", "\"\""}
      .join(",");
}

// A file of a leading comment item and the given record lines.
inline void writeDataFile(const QString& folder, const QString& name, const QStringList& records) {
  QFile f(QDir(folder).filePath(name));
  if (!f.open(QIODevice::WriteOnly)) return;
  QByteArray text = "\"# test data, not for flight\"\r\n";
  for (const QString& r : records) text += r.toUtf8() + "\r\n";
  f.write(text);
}

inline void writeQuestionnaire(const QString& folder, const QString& fratName, const std::vector<DefLine>& lines) {
  QStringList records;
  for (const DefLine& l : lines) records << recordLine(l);
  writeDataFile(folder, fratName + ".qtz", records);
}

// A range record low, high, points, or an approval record low, high, text,
// recipient, as written in the file.
inline QString rangeRecord(const QString& low, const QString& high, const QString& points) {
  return QStringLiteral("\"0x00000000\",\"0x0000\",%1,%2,%3").arg(low, high, points);
}
inline QString approvalRecord(const QString& low, const QString& high, const QString& text, const QString& to) {
  return QStringLiteral("\"0x00000000\",\"0x0000\",%1,%2,%3,%4").arg(low, high, quoted(text), quoted(to));
}

// A data-file layer whose data and aircraft folders are one temporary folder.
struct RiskDataFolder {
  RiskDataFolder() {
    files.folders.programFolder = dir.path();
    files.folders.DataFolder = dir.path();
    files.folders.ACFolder = dir.path();
    files.currentAircraftType = [] { return QStringLiteral("XJ100"); };
  }
  QString path() const { return dir.path(); }
  QTemporaryDir dir;
  DataFiles files;
};

}  // namespace xev::testing
