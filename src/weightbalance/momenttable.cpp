// Reading a fuel moment table and looking a moment up in it.
#include "weightbalance/momenttable.h"

#include "datafiles/datafiles.h"
#include "datafiles/filenames.h"
#include "datafiles/numberfield.h"
#include "datafiles/recordfile.h"
#include "platform/vberror.h"

namespace xev {

namespace {
constexpr double kMomentFactor = 100;  // the file holds moments / 100

// A weight or moment as written. A comma in it (a decimal comma, or a
// thousands separator) leaves it no number: read either way it could be a
// weight the table does not mean.
QString numberText(const QString& field) { return field.trimmed(); }

}  // namespace

std::optional<QString> momentTableFileName(const QString& acType, int tank) {
  if (!isSafeFileNamePart(acType)) return std::nullopt;
  return acType + QStringLiteral("_Mnt") + Format(tank, u"#") + QStringLiteral(".qtz");
}

MomentTable loadMomentTable(DataFiles& files, const QString& acType, int tank) {
  MomentTable table;
  const auto name = momentTableFileName(acType, tank);
  if (name) table.fileName = *name;
  if (!name || !FileExists(joinPath(files.folders.ACFolder, *name))) return table;
  constexpr int kFields = 2;  // weight, moment / 100
  int records = 0, bad = 0;  // the first record whose weight or moment is no usable number
  QString badWhy;
  const RecordsRead read =
      readRecords(files, *name, files.FileNumber(QStringLiteral("FuelMnt")), kFields, [&](const QStringList& f) {
        ++records;
        if (bad != 0) return;
        // Text, an empty field or half a number where a number belongs is
        // the file's damage, not a weight of 0: the table's weights would
        // no longer be the tank's.
        try {
          const Single weight = singleField(numberText(f[0]), QStringLiteral("weight"));
          const Single moment = singleField(numberText(f[1]), QStringLiteral("moment"));
          table.points.push_back({weight, CSng(double(moment) * kMomentFactor)});
        } catch (const FieldError& e) {
          bad = records;
          badWhy = QStringLiteral(": ") + e.why() + QLatin1Char(')');
        } catch (const VbError&) {
          bad = records;
          badWhy = QStringLiteral(": its moment is beyond what a moment can hold)");
        }
      });
  table.found = read.opened;
  table.cutShort = read.cutShort;
  checkMomentTable(table);
  if (!table.problem.isEmpty()) table.problem = *name + QStringLiteral(" ") + table.problem;
  // The file's damage: no moment is taken from any of its records, nor from
  // the records before a cut (the tank would end where the file broke off).
  if (bad != 0)
    table.problem = *name + QStringLiteral(" is damaged (record ") + Format(bad, u"0") + badWhy;
  else if (read.cutShort)
    table.problem = *name + QStringLiteral(" is damaged (record ") + Format(read.cutRecord, u"0") +
                    QStringLiteral(" is cut short or holds too few or too many fields)");
  return table;
}

void checkMomentTable(MomentTable& table) {
  table.problem.clear();
  if (table.points.empty()) {
    table.problem = QStringLiteral("has no records");
    return;
  }
  // A table is a line between records: one record alone draws none.
  if (table.points.size() < 2) {
    table.problem = QStringLiteral("has one record (a table needs two)");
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

QString unusableTableText(const MomentTable& table) {
  if (table.usable()) return {};
  if (!table.found)
    return table.fileName.isEmpty() ? QStringLiteral("no moment table") : table.fileName + QStringLiteral(" is missing");
  return table.problem;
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
