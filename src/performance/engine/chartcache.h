// Parsed chart files kept between evaluations, keyed by their paths: the
// point files (with their label files), the chart directory and the
// obstacle-range file. A file is read again whenever it changed on disk
// (its times, size, presence, or another file put in its place). The
// maximum-weight searches and the level-off scan evaluate the same charts
// hundreds of times in one computation: within a computation each file is
// looked at on disk once, at its first use, and the next computation looks
// again. A label file that was not there is known to be still missing while
// its folder is unchanged (no name can appear in a folder without changing
// it): the folder is looked at once per computation instead of every
// missing label file.
#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <vector>

#include "datafiles/datafiles.h"
#include "performance/engine/chartpoints.h"

namespace xev {

struct ChartDirectory;
struct ObstacleRange;

class ChartCache {
 public:
  // One computation: while an object of this class lives, a file already
  // looked at is taken as it was then. Computations may nest (the takeoff
  // path inside the row building); the outermost one decides.
  class Computation {
   public:
    explicit Computation(ChartCache& cache);
    ~Computation();
    Computation(const Computation&) = delete;
    Computation& operator=(const Computation&) = delete;

   private:
    ChartCache& cache_;
  };

  // The chart of that type and number, read through the data-file layer on a
  // first use or after a change of its files.
  std::shared_ptr<const DigitisedChart> chart(DataFiles& files, const QString& acType, int chartNum);
  // The chart directory and the obstacle-range file of that name, likewise
  // (a missing file gives a directory or range that was not found).
  std::shared_ptr<const ChartDirectory> directory(DataFiles& files, const QString& fileName);
  std::shared_ptr<const ObstacleRange> obstacleRange(DataFiles& files, const QString& fileName);

  void clear();
  int size() const { return static_cast<int>(charts_.size()); }  // parsed charts

  // How long after its last change a folder's times are taken to tell every
  // change: a file system may keep times to the second (or two), so a name
  // added within the same tick could leave them as they were.
  static constexpr long long kFolderSettledNs = 2'000'000'000LL;

  struct FileStamp {
    bool exists = false;
    long long modifiedNs = 0;  // time of last change, nanoseconds
    // A chart update copied with its times kept, or moved into place, can
    // carry the old file's time and size: the inode and the time its status
    // last changed, which no copy keeps, tell it apart.
    long long statusChangedNs = 0;
    unsigned long long inode = 0;
    long long size = 0;  // bytes
    bool operator==(const FileStamp&) const = default;
  };

 private:
  // A folder as looked at: its stamp, and whether its last change lay far
  // enough back then for the stamp to tell any change after it.
  struct FolderStamp {
    FileStamp stamp;
    bool settled = false;
    bool operator==(const FolderStamp&) const = default;
  };

  template <typename T>
  struct Entry {
    FileStamp stamp;
    FileStamp labelStamp;  // charts only: the label file beside the point file
    // Charts only, the label file missing: its folder as looked at before.
    FolderStamp labelFolder;
    std::shared_ptr<const T> value;
  };
  // What this computation already looked at: a chart by its number (and
  // type), a file or a folder by its name. A computation looks at a dozen;
  // they are kept in the order met.
  struct ChartMemo {
    int chartNum = 0;
    QString acType;
    std::shared_ptr<const DigitisedChart> chart;
  };
  template <typename T>
  struct NamedMemo {
    QString name;
    T value;
  };

  // A path, and its bytes as the system calls take them.
  struct SystemPath {
    QString path;
    QByteArray bytes;
    explicit SystemPath(const QString& p = {});
  };
  // Where a chart's point and label files lie. The names depend on the
  // type, the number and the folders alone, so they are made once while the
  // folders stay the same; so do those of the directory and range files.
  struct ChartPaths {
    QString acType;
    SystemPath point;
    SystemPath label;
    SystemPath labelFolder;
  };
  // The label file's stamp: looked at on disk unless it was missing and its
  // folder is as it was then.
  FileStamp labelStampOf(const ChartPaths& paths, const Entry<DigitisedChart>* known, bool remember,
                         FolderStamp& folder);
  // The folder looked at once per computation (every time outside one).
  FolderStamp folderStamp(const SystemPath& folder, bool remember);
  ChartPaths chartPaths(const DataFiles& files, const QString& acType, int chartNum);
  const SystemPath& filePath(const DataFiles& files, const QString& fileName, int channel);
  // The paths above are made anew when the folders change.
  void followFolders(const DataFiles& files);

  // True inside a computation; the memory of looked-at files starts afresh
  // when the files are read from other folders.
  bool remembering(const DataFiles& files);
  void forget();
  template <typename T, typename Read>
  std::shared_ptr<const T> file(DataFiles& files, const QString& fileName, int channel,
                                QHash<QString, Entry<T>>& entries,
                                std::vector<NamedMemo<std::shared_ptr<const T>>>& memo, Read read);

  QHash<QString, Entry<DigitisedChart>> charts_;
  QHash<QString, Entry<ChartDirectory>> directories_;
  QHash<QString, Entry<ObstacleRange>> ranges_;

  QHash<int, ChartPaths> chartPaths_;
  struct FilePath {
    int channel = 0;
    SystemPath path;
  };
  QHash<QString, FilePath> filePaths_;
  Folders pathFolders_;

  int computationDepth_ = 0;
  const DataFiles* memoFiles_ = nullptr;
  Folders memoFolders_;
  std::vector<ChartMemo> chartMemo_;
  std::vector<NamedMemo<std::shared_ptr<const ChartDirectory>>> directoryMemo_;
  std::vector<NamedMemo<std::shared_ptr<const ObstacleRange>>> rangeMemo_;
  std::vector<NamedMemo<FolderStamp>> folderMemo_;
};

}  // namespace xev
