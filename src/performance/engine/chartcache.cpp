// Cache of parsed chart files, refreshed when a file changes.
#include "performance/engine/chartcache.h"

#include <QFile>

#include <algorithm>
#include <chrono>

#include <sys/stat.h>

#include "datafiles/filenames.h"
#include "performance/engine/chartconstants.h"
#include "performance/engine/chartdirectory.h"
#include "performance/engine/takeoffpath.h"

namespace xev {

namespace {

// Turns a stat result already taken into a stamp, with each time in nanoseconds since the epoch:
// 12 s and 5 ns give 12000000005.
ChartCache::FileStamp stampOf(const struct stat& st) {
  ChartCache::FileStamp s;
  s.exists = true;
  s.modifiedNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  s.statusChangedNs = static_cast<long long>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
  s.inode = static_cast<unsigned long long>(st.st_ino);
  s.size = static_cast<long long>(st.st_size);
  return s;
}

// One stat call per file and computation.
ChartCache::FileStamp stampOf(const QByteArray& path) {
  struct stat st {};
  // A failed stat, or a path that is no regular file, gives the default stamp with exists false,
  // so a folder put in a file's place counts as missing and any two missing files compare equal.
  if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  return stampOf(st);
}

// A linear search by name; the memo lists hold only what one computation has looked at.
template <typename Memo, typename Key>
auto findMemo(Memo& memo, const Key& key) {
  return std::find_if(memo.begin(), memo.end(), [&](const auto& m) { return m.name == key; });
}

// The wall clock, on the same epoch as the stat times, so the two can be subtracted in
// folderStamp.
long long nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

bool sameFolders(const Folders& a, const Folders& b) {
  return a.ACFolder == b.ACFolder && a.DataFolder == b.DataFolder && a.programFolder == b.programFolder &&
         a.BaseFolder == b.BaseFolder;
}

}  // namespace

ChartCache::SystemPath::SystemPath(const QString& p) : path(p), bytes(QFile::encodeName(p)) {}

// Only the outermost Computation clears the memo, once when it starts and once when it ends: depth
// 0 to 1 forgets, while 1 to 2 only counts, so a nested computation sees what the outer one
// already looked at.
ChartCache::Computation::Computation(ChartCache& cache) : cache_(cache) {
  if (cache_.computationDepth_++ == 0) cache_.forget();
}

ChartCache::Computation::~Computation() {
  if (--cache_.computationDepth_ == 0) cache_.forget();
}

// Drops only what this computation looked at; the parsed entries stay and are checked against
// fresh stamps on their next use.
void ChartCache::forget() {
  memoFiles_ = nullptr;
  chartMemo_.clear();
  directoryMemo_.clear();
  rangeMemo_.clear();
  folderMemo_.clear();
}

// With remember, the first look at a folder path in a computation is kept and returned for every
// later call; a path that is missing or is no directory gives a default stamp that is not settled.
ChartCache::FolderStamp ChartCache::folderStamp(const SystemPath& folder, bool remember) {
  if (remember) {
    const auto seen = findMemo(folderMemo_, folder.path);
    if (seen != folderMemo_.end()) return seen->value;
  }
  FolderStamp f;
  struct stat st {};
  const long long now = nowNs();
  if (::stat(folder.bytes.constData(), &st) == 0 && S_ISDIR(st.st_mode)) {
    f.stamp = stampOf(st);
    // Settled when the later of its two times lies at least kFolderSettledNs before now: a folder
    // changed 1.5 s ago is not settled, one changed 2 s ago is.
    f.settled = now - std::max(f.stamp.modifiedNs, f.stamp.statusChangedNs) >= kFolderSettledNs;
  }
  if (remember) folderMemo_.push_back({folder.path, f});
  return f;
}

ChartCache::FileStamp ChartCache::labelStampOf(const ChartPaths& paths, const Entry<DigitisedChart>* known,
                                               bool remember, FolderStamp& folder) {
  // The folder first: a name added after this look changes it.
  folder = folderStamp(paths.labelFolder, remember);
  // The kept stamp is reused only when the label file was missing before, its folder was settled
  // then, the folder exists now and has the same stamp; in every other case the label file itself
  // is looked at.
  if (known && !known->labelStamp.exists && known->labelFolder.settled && folder.stamp.exists &&
      known->labelFolder == folder)
    return known->labelStamp;
  return stampOf(paths.label.bytes);
}

bool ChartCache::remembering(const DataFiles& files) {
  // Outside any Computation nothing is memoized, and every call looks at the disk.
  if (computationDepth_ == 0) return false;
  // A folder that changed (an aircraft folder found missing falls back to
  // the program folder) names other files: they are looked at afresh.
  if (memoFiles_ != &files || !sameFolders(memoFolders_, files.folders)) {
    // Another DataFiles object, or other folders, may name other files, so nothing seen so far is
    // taken as it was.
    forget();
    memoFiles_ = &files;
    memoFolders_ = files.folders;
  }
  return true;
}

// Unlike forget, this also drops the parsed files and the cached paths, so every file is read
// again.
void ChartCache::clear() {
  charts_.clear();
  directories_.clear();
  ranges_.clear();
  chartPaths_.clear();
  filePaths_.clear();
  forget();
}

std::shared_ptr<const DigitisedChart> ChartCache::chart(DataFiles& files, const QString& acType,
                                                         int chartNum) {
  const bool remember = remembering(files);
  // A memo hit returns without any stat at all.
  if (remember) {
    for (const ChartMemo& seen : chartMemo_)
      if (seen.chartNum == chartNum && seen.acType == acType) return seen.chart;
  }
  // A type that cannot be part of a file name, or a negative number, gives an empty chart, which
  // is neither cached nor memoized.
  if (!isSafeFileNamePart(acType) || chartNum < 0)
    return std::make_shared<const DigitisedChart>();
  const ChartPaths paths = chartPaths(files, acType, chartNum);
  const QString& pointPath = paths.point.path;
  const FileStamp pointStamp = stampOf(paths.point.bytes);
  const auto it = charts_.constFind(pointPath);
  FolderStamp labelFolder;
  const FileStamp labelStamp =
      labelStampOf(paths, it != charts_.cend() ? &*it : nullptr, remember, labelFolder);

  std::shared_ptr<const DigitisedChart> chart;
  // The parsed chart is reused only while both the point and the label stamps equal those taken
  // when it was parsed; a change in either file parses it again.
  if (it != charts_.cend() && it->stamp == pointStamp && it->labelStamp == labelStamp) {
    chart = it->value;
  } else {
    auto parsed = std::make_shared<const DigitisedChart>(readDigitisedChart(files, acType, chartNum));
    // Only a file that was there and was read at the path checked is kept; a
    // missing one is looked for again on the next use.
    if (!pointStamp.exists || parsed->points.path != pointPath) return parsed;
    // Replaces any older entry for the same point path.
    charts_.insert(pointPath, Entry<DigitisedChart>{pointStamp, labelStamp, labelFolder, parsed});
    chart = std::move(parsed);
  }
  if (remember) {
    // One chart of a number at a time: another type's takes its place.
    const auto old = std::find_if(chartMemo_.begin(), chartMemo_.end(),
                                  [&](const ChartMemo& m) { return m.chartNum == chartNum; });
    // Keeps one entry per chart number: a later type with the same number overwrites the earlier
    // memo entry.
    if (old != chartMemo_.end()) *old = ChartMemo{chartNum, acType, chart};
    else chartMemo_.push_back(ChartMemo{chartNum, acType, chart});
  }
  return chart;
}

void ChartCache::followFolders(const DataFiles& files) {
  // The cached paths are valid only for the folders they were built from.
  if (sameFolders(pathFolders_, files.folders)) return;
  chartPaths_.clear();
  filePaths_.clear();
  pathFolders_ = files.folders;
}

const ChartCache::SystemPath& ChartCache::filePath(const DataFiles& files, const QString& fileName, int channel) {
  followFolders(files);
  // The folder of a chart file follows from its name, its channel and the
  // folders alone.
  auto known = filePaths_.find(fileName);
  // A cached path is reused only for the same channel, since folderFor takes the channel; another
  // channel builds the path anew and replaces the entry.
  if (known == filePaths_.end() || known->channel != channel)
    known = filePaths_.insert(fileName, FilePath{channel, SystemPath(joinPath(files.folderFor(fileName, channel), fileName))});
  return known->path;
}

ChartCache::ChartPaths ChartCache::chartPaths(const DataFiles& files, const QString& acType, int chartNum) {
  followFolders(files);
  const auto known = chartPaths_.constFind(chartNum);
  // Keyed by number alone: another type with the same number rebuilds the paths and replaces the
  // entry.
  if (known != chartPaths_.cend() && known->acType == acType) return *known;
  const QString pointName = chartPointFileName(acType, chartNum);
  const QString labelName = chartLabelFileName(acType, chartNum);
  const QString labelFolder = files.folderFor(labelName, kChartPointsChannel);
  const ChartPaths paths{acType, SystemPath(joinPath(files.folderFor(pointName, kChartPointsChannel), pointName)),
                         SystemPath(joinPath(labelFolder, labelName)), SystemPath(labelFolder)};
  chartPaths_.insert(chartNum, paths);
  return paths;
}

// Shared by the directory and the obstacle-range file: the same memo, stamp and reparse scheme as
// chart, without a label file, so the label fields of Entry stay default.
template <typename T, typename Read>
std::shared_ptr<const T> ChartCache::file(DataFiles& files, const QString& fileName, int channel,
                                          QHash<QString, Entry<T>>& entries,
                                          std::vector<NamedMemo<std::shared_ptr<const T>>>& memo, Read read) {
  const bool remember = remembering(files);
  if (remember) {
    const auto seen = findMemo(memo, fileName);
    if (seen != memo.end()) return seen->value;
  }
  const SystemPath& systemPath = filePath(files, fileName, channel);
  const QString path = systemPath.path;
  const FileStamp stamp = stampOf(systemPath.bytes);
  std::shared_ptr<const T> value;
  const auto it = entries.constFind(path);
  if (it != entries.cend() && it->stamp == stamp) {
    value = it->value;
  } else {
    auto parsed = std::make_shared<const T>(read(files, fileName));
    // A missing file, or one whose parse reports another path than the one checked, is returned
    // but neither cached nor memoized, so its next use reads again.
    if (!stamp.exists || parsed->path != path) return parsed;
    entries.insert(path, Entry<T>{stamp, {}, {}, parsed});
    value = std::move(parsed);
  }
  if (remember) memo.push_back({fileName, value});
  return value;
}

std::shared_ptr<const ChartDirectory> ChartCache::directory(DataFiles& files, const QString& fileName) {
  return file(files, fileName, kChartDirectoryChannel, directories_, directoryMemo_, readChartDirectory);
}

std::shared_ptr<const ObstacleRange> ChartCache::obstacleRange(DataFiles& files, const QString& fileName) {
  return file(files, fileName, kObstacleRangeChannel, ranges_, rangeMemo_, readObstacleRange);
}

}  // namespace xev
