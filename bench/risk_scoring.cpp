// Rescoring the risk questionnaire as every click and key on the FRAT page
// does: a 60-line questionnaire with ten computed lines, scored from its
// files (ten range tables and the approval table opened and scanned anew).
// Goal: under 5 ms a scoring.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "datafiles/datafiles.h"
#include "risk/fratdefinition.h"
#include "risk/riskscoring.h"

namespace {

using namespace xev;

void write(const QString& path, const QStringList& records) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return;
  QByteArray text = "\"# benchmark data, not for flight\"\r\n";
  for (const QString& r : records) text += r.toUtf8() + "\r\n";
  f.write(text);
}

// Lines 1..60: every sixth a computed line over the two typed lines before
// it, the rest questions, radio choices and typed values.
QStringList questionnaire() {
  QStringList records;
  for (int n = 1; n <= kLastRiskLine; ++n) {
    QString code = "Q", typed, formula, radio;
    QString yes = QString::number(n % 5 + 1);
    if (n % 6 == 0) {
      code = "C" + QString::number(n / 6);
      formula = QString::number(n - 2) + ":" + QString::number(n - 1);
    } else if (n % 6 == 4 || n % 6 == 5) {
      code = "T";
      typed = "Y";
      yes = "24";
    } else if (n % 6 == 3) {
      code = "R" + QString::number(n % 4);
      radio = "R";
    }
    records << QStringLiteral(R"("0x00000000","0x0000",%1,"%2","Line %1",%3,0,"%4","%5","%6","help","","")")
                   .arg(n)
                   .arg(code, yes, radio, typed, formula);
  }
  return records;
}

void BM_RescoreSixtyLinesWithTenComputed(benchmark::State& state) {
  QTemporaryDir dir;
  DataFiles files;
  files.folders.programFolder = files.folders.DataFolder = files.folders.ACFolder = dir.path();
  files.currentAircraftType = [] { return QStringLiteral("XJ100"); };
  write(dir.filePath("FRAT.qtz"), questionnaire());
  for (int g = 1; g <= 10; ++g) {
    QStringList ranges;
    for (int low = -24; low <= 24; low += 4)
      ranges << QStringLiteral(R"("0x00000000","0x0000",%1,%2,%3)").arg(low).arg(low + 3).arg((24 - low) / 4);
    write(dir.filePath(QStringLiteral("C%1.qtz").arg(g)), ranges);
  }
  write(dir.filePath("FRATResult.qtz"), {R"("0x00000000","0x0000",0,49.99,"Go","ops@example.com")",
                                         R"("0x00000000","0x0000",50,99.99,"Mitigate","duty@example.com")",
                                         R"("0x00000000","0x0000",100,9999,"Chief pilot","chief@example.com")"});
  RiskLineTable lines;
  readFratDefinition(files, "FRAT", lines);
  for (int n = 1; n <= kLastRiskLine; ++n) {
    if (n % 6 == 4) lines[n].FRATAnswer = "14";
    if (n % 6 == 5) lines[n].FRATAnswer = QString::number(n % 11);
    if (n % 6 == 1) lines[n].FRATAnswer = "1";
  }
  RiskScoreResult result;
  for (auto _ : state) {
    result = scoreRisk(lines, kLastRiskLine, files, "FRAT");
    benchmark::DoNotOptimize(result);
  }
  state.SetLabel(("score " + result.scoreText + ", " + result.approval).toStdString());
  if (!result.unreadableTables.isEmpty()) state.SkipWithError("a table could not be read");
}
BENCHMARK(BM_RescoreSixtyLinesWithTenComputed)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
