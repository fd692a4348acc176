// A full computation on a fixture aircraft, as the window runs it: fInput
// builds the rows and slots, the input page offers each slot's value with
// the crew's typed values over them, and CalcPerf fills the result lines.
#pragma once
#include <QMap>
#include <QString>

#include "performance/engine/calcperf.h"
#include "performance/engine/perffixture.h"
#include "performance/engine/resultrows.h"

namespace enginetest {

struct ComputationFixture : PerfFixture {
  xev::ResultLines lines;
  xev::CalcPerfEntries entries;
  QMap<QString, QString> typed;  // caption -> what the crew types over the offered value
  // The slot index the input page leaves once laid out (the computation's
  // start value): 8 after the first page of rows; 0 for the bare engine.
  int paramIdxAfterLayout = 0;

  using PerfFixture::PerfFixture;

  // fInput, then the input page as the crew leaves it: each row shows its
  // slot's name and offered value, with the typed values over them.
  void buildInputs() {
    fInput(perf, files, in);
    perf.params.ParamIdxStart = paramIdxAfterLayout;
    for (int i = 0; i < xev::kInputRows; ++i) {
      const QString name = perf.params.ParamName[std::size_t(i)];
      entries.rows[std::size_t(i)] = {name, typed.value(name, perf.params.CondValue[std::size_t(i)])};
    }
  }

  xev::CalcPerfOutcome compute() {
    perf.rows.ResultsValid = 0;
    return xev::CalcPerf(perf, files, in, entries, lines);
  }

  int lineOf(const QString& name) const {
    for (int i = 0; i < xev::kResultLines; ++i)
      if (lines[std::size_t(i)].name == name) return i;
    return -1;
  }
};

}  // namespace enginetest
