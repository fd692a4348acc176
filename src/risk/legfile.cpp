#include "risk/legfile.h"

#include "datafiles/filenames.h"
#include "datafiles/recordwriter.h"
#include "platform/vberror.h"
#include "risk/fratdefinition.h"

namespace xev {

QString legFileName(const QString& trip, const QString& leg) {
  return QStringLiteral("RA-") + trip + QLatin1Char('-') + leg + QStringLiteral(".qtz");
}

QString legFilePath(const QString& acFolder, const QString& trip, const QString& leg) {
  if (!isSafeFileNamePart(trip) || !isSafeFileNamePart(leg)) return {};
  return safeJoin(acFolder, legFileName(trip, leg));
}

QString legFileContents(const RiskLineTable& lines, int lastRow) {
  RecordWriter w;
  const int last = std::min(lastRow, kLastRiskLine);
  for (int i = kFirstRiskLine; i <= last; ++i) {
    const RiskLine& line = lines[i];
    w.begin(false).integer(i).text(line.FRATCode).text(line.FRATTime).text(line.FRATAnswer).end();
  }
  return w.contents();
}

void writeLegFile(const QString& path, const RiskLineTable& lines, int lastRow) {
  writeWholeFile(path, legFileContents(lines, lastRow));
}

LegFileRead readLegFile(Channel& ch, const QString& path, RiskLineTable& lines) {
  LegFileRead read;
  ch.open(path);
  while (!ch.atEnd()) {
    int row = 0;
    QString time, answer;
    const int err = resumeNext([&] {
      row = riskLineNumber(ch.readItem());
      (void)ch.readItem();  // the type code the row had when saved
      time = ch.readItem();
      answer = ch.readItem();
    });
    if (err != 0) {
      read.damaged = true;
      break;
    }
    if (row == 0) continue;
    lines[row].FRATAnswer = answer;
    lines[row].FRATTime = time;
    ++read.records;
  }
  ch.close();
  return read;
}

}  // namespace xev
