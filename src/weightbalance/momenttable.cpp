// Reading a fuel moment table and looking a moment up in it.
#include "weightbalance/momenttable.h"

#include "datafiles/datafiles.h"
#include "datafiles/filenames.h"
#include "datafiles/recordfile.h"
#include "platform/vberror.h"

namespace xev {

namespace {
constexpr double kMomentFactor = 100;  // the file holds moments / 100

}  // namespace

std::optional<QString> momentTableFileName(const QString& acType, int tank) {
  if (!isSafeFileNamePart(acType)) return std::nullopt;
  return acType + QStringLiteral("_Mnt") + Format(tank, u"#") + QStringLiteral(".qtz");
}

MomentTable loadMomentTable(DataFiles& files, const QString& acType, int tank) {
  MomentTable table;
  const auto name = momentTableFileName(acType, tank);
  if (!name || !FileExists(joinPath(files.folders.ACFolder, *name))) return table;
  constexpr int kFields = 2;  // weight, moment / 100
  int records = 0, unheld = 0;  // the first record holding a number no Single holds
  const RecordsRead read =
      readRecords(files, *name, files.FileNumber(QStringLiteral("FuelMnt")), kFields, [&](const QStringList& f) {
        ++records;
        if (unheld != 0) return;
        const int err = resumeNext([&] {
          const Single weight = FieldSingle(f[0]);
          table.points.push_back({weight, CSng(double(FieldSingle(f[1])) * kMomentFactor)});
        });
        if (err != 0) unheld = records;
      });
  table.found = read.opened;
  table.cutShort = read.cutShort;
  checkMomentTable(table);
  // The file's damage: no moment is taken from any of its records.
  if (unheld != 0)
    table.problem = *name + QStringLiteral(" is damaged (record ") + Format(unheld, u"0") +
                    QStringLiteral(" has a number no value can hold)");
  return table;
}

void checkMomentTable(MomentTable& table) {
  table.problem.clear();
  if (table.points.empty()) {
    table.problem = QStringLiteral("has no records");
    return;
  }
  // Many tables open with the empty tank (0 lb); after it every weight rises.
  if (!(table.points.front().weight >= 0)) {
    table.problem = QStringLiteral("has a weight below 0");
    return;
  }
  for (std::size_t i = 1; i < table.points.size(); ++i) {
    if (!(table.points[i].weight > table.points[i - 1].weight)) {
      table.problem = QStringLiteral("has weights that do not rise from record to record");
      return;
    }
  }
}

TankMomentResult momentAt(const MomentTable& table, Single weight) {
  TankMomentResult out;
  // A tank never holds less than nothing.
  if (!table.usable() || !(weight >= 0)) return out;
  MomentPoint lo;  // an empty tank before the first record
  for (const MomentPoint& hi : table.points) {
    if (weight == hi.weight) return {MomentLookup::Found, hi.moment};
    if (weight < hi.weight) {
      const double slope = (double(hi.moment) - lo.moment) / (double(hi.weight) - lo.weight);
      return {MomentLookup::Found, Sng(double(hi.moment) + (double(weight) - hi.weight) * slope)};
    }
    lo = hi;
  }
  out.status = MomentLookup::AboveTable;
  return out;
}

}  // namespace xev
